#!/usr/bin/env bash
# Brings the .ts files up to date with the texts in the sources: new texts appear unfinished,
# texts no longer in the sources are dropped. Translate the new ones, then rebuild.
# With a folder, writes updated copies there and leaves translations/ alone (the test of the
# translations does so).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-translations}
if [ "$out" != translations ]; then
    cp translations/*.ts "$out"/
fi
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=lupdate
options=(-no-obsolete -locations none -source-language de -target-language en)

# The program, its libraries and the command line.
"$lupdate" "${options[@]}" common rules registry resources valuegrid unitgrid pages loader mainwin translations \
    -ts "$out/quorvath_en.ts"
# The change list component carries its own texts (the status bar shows only its caller's).
"$lupdate" "${options[@]}" changes -ts "$out/tamblor_en.ts"
