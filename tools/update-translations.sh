#!/usr/bin/env bash
# Brings the .ts files up to date with the texts in the sources: new texts appear unfinished,
# texts no longer in the sources are dropped. Translate the new ones, then rebuild.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=lupdate

# The program, its libraries and the command line.
"$lupdate" -no-obsolete -locations none -source-language de -target-language en \
    common rules registry resources valuegrid unitgrid pages loader mainwin translations \
    -ts translations/quorvath_en.ts
# The change list component carries its own texts (the status bar shows only its caller's).
"$lupdate" -no-obsolete -locations none -source-language de -target-language en changes \
    -ts translations/tamblor_en.ts
