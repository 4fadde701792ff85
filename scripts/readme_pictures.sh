#!/usr/bin/env bash
# Draws the README's pictures with the program itself, each in a folder and profile of its own:
# - docs/three-qsos-1.png: samples/three_qsos.qsl (three QSOs per card, two cards a page) over five
#   QSOs, three with one station and two with another;
# - docs/label-sheet.png: the sample QSO list (samples/CarteoSavedQSOCache.bin) as labels of the
#   default card on sheet letter-2x10 from place 3 (needs pdftoppm from poppler-utils).
# Usage: scripts/readme_pictures.sh [BUILD_DIR=build]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
carteo=$top/${1:-build}/src/gui/carteo
[ -x "$carteo" ] || { echo "no program at $carteo; build first (scripts/build.sh)" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export QT_QPA_PLATFORM=offscreen

# Runs the program in a new folder $1 under $root, with the rest of the arguments.
run_in() {
  local work=$root/$1
  shift
  (cd "$work" && HOME=$work XDG_CONFIG_HOME=$work/config "$carteo" "$@")
}

mkdir "$root/three"
# The cache file: the count, then records of six 20-byte NUL-filled texts.
python3 - "$root/three/CarteoSavedQSOCache.bin" <<'PY'
import struct, sys
qsos = [("W1AW", "5-Mar-24", "12:34", "14.025 CW", "100", "599"),
        ("W1AW", "9-Mar-24", "18:02", "7.030 CW", "100", "579"),
        ("W1AW", "2-Apr-24", "21:15", "21.074 FT8", "50", "-10"),
        ("DL2XYZ", "6-Mar-24", "07:41", "3.525 CW", " ", "559"),
        ("DL2XYZ", "1-May-24", "16:20", "14.230 SSB", " ", "59")]
with open(sys.argv[1], "wb") as f:
    f.write(struct.pack("<i", len(qsos)))
    for q in qsos:
        f.write(b"".join(t.encode("cp1252").ljust(20, b"\0") for t in q))
PY
cp "$top/samples/three_qsos.qsl" "$root/three/"
run_in three --export-png "$top/docs/three-qsos" three_qsos.qsl
echo "wrote $top/docs/three-qsos-1.png"

mkdir "$root/labels"
cp "$top/samples/CarteoSavedQSOCache.bin" "$root/labels/"
run_in labels --export-labels labels.pdf --sheet letter-2x10 --start 3
pdftoppm -png -r 75 -singlefile "$root/labels/labels.pdf" "$top/docs/label-sheet"
echo "wrote $top/docs/label-sheet.png"
