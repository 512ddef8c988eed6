#!/usr/bin/env bash
# Builds the editor and its screenshot tool, then grabs every tab and the change overview of
# the sample rules in a real window under Xvfb into docs/screenshots/.
# BUILD_DIR (default: build-screenshots) names the build folder, JOBS the parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
# An Arial-metric font, as the pages are designed for; without one the pictures depend on
# whatever fonts the machine happens to have.
tools/install-deps.sh fonts-liberation
build="${BUILD_DIR:-build-screenshots}"
out="docs/screenshots"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" \
    --target quorvath-screenshots quorvath tamblor pellomar
mkdir -p "$out"
xvfb-run -a -s '-screen 0 1920x1200x24' \
    "$build/tools/screenshots/quorvath-screenshots" "$out" "$build" "$build/components"
