#!/usr/bin/env bash
# Builds the editor and starts it; the sample rules lie beside the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting the editor inside Xvfb." >&2
    exec xvfb-run -a -s '-screen 0 1280x1024x24' build/quorvath "$@"
fi
exec build/quorvath "$@"
