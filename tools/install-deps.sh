#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, unless they are there.
set -euo pipefail

# dpkg-dev (dpkg-shlibdeps), file and desktop-file-utils: packing and checking the Debian package.
# qt6-l10n-tools and qt6-tools-dev: lupdate and lrelease, and CMake's qt_add_translations.
# xvfb, xauth and xdotool: end-to-end tests that type into the program's windows.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgl-dev xvfb xauth xdotool
    dpkg-dev file desktop-file-utils "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
