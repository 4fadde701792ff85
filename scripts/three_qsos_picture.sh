#!/usr/bin/env bash
# Draws the README's picture of cards of several QSOs with the program itself: samples/three_qsos.qsl
# (three QSOs per card, two cards a page) over five QSOs, three with one station and two with
# another, into docs/three-qsos-1.png.
# Usage: scripts/three_qsos_picture.sh [BUILD_DIR=build]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
carteo=$top/${1:-build}/src/gui/carteo
[ -x "$carteo" ] || { echo "no program at $carteo; build first (scripts/build.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The cache file: the count, then records of six 20-byte NUL-filled texts.
python3 - "$work/CarteoSavedQSOCache.bin" <<'PY'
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
cp "$top/samples/three_qsos.qsl" "$work/"
cd "$work"
export QT_QPA_PLATFORM=offscreen HOME=$work XDG_CONFIG_HOME=$work/config
"$carteo" --export-png "$top/docs/three-qsos" three_qsos.qsl
echo "wrote $top/docs/three-qsos-1.png"
