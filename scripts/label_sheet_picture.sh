#!/usr/bin/env bash
# Draws the README's picture of a label sheet with the program itself: the sample QSO list
# (samples/CarteoSavedQSOCache.bin) as labels of the default card on sheet letter-2x10 from place
# 3, into docs/label-sheet.png (needs pdftoppm from poppler-utils).
# Usage: scripts/label_sheet_picture.sh [BUILD_DIR=build]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
carteo=$top/${1:-build}/src/gui/carteo
[ -x "$carteo" ] || { echo "no program at $carteo; build first (scripts/build.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/samples/CarteoSavedQSOCache.bin" "$work/"
cd "$work"
export QT_QPA_PLATFORM=offscreen HOME=$work XDG_CONFIG_HOME=$work/config
"$carteo" --export-labels labels.pdf --sheet letter-2x10 --start 3
pdftoppm -png -r 75 -singlefile labels.pdf "$top/docs/label-sheet"
echo "wrote $top/docs/label-sheet.png"
