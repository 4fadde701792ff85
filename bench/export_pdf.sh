#!/usr/bin/env bash
# Times `carteo --export-pdf` for 1000 QSOs on 4-card pages (250 pages), on 2-card pages
# (500 pages), on 4-card pages with a 1650 x 1050 bitmap wallpaper, and on 4-card pages of three
# QSOs per card with 1000 QSOs of 400 stations sorted by call (461 cards, 116 pages): median CPU
# (user + sys) and wall time of RUNS runs, pages per CPU second, peak RSS.
# Runs without a display and with built-in settings (an empty profile in a temporary folder).
# Usage: bench/export_pdf.sh [BUILD_DIR=build] [RUNS=5]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
carteo=$top/${1:-build}/src/gui/carteo
runs=${2:-5}
[ -x "$carteo" ] || { echo "no program at $carteo; build first (scripts/build.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$top/samples/make_sample_cache.py" "$work/CarteoSavedQSOCache.bin" 1000
# The cache is read from the working folder; the stations' list gets a folder of its own.
mkdir "$work/stations"
python3 "$top/samples/make_sample_cache.py" "$work/stations/CarteoSavedQSOCache.bin" 1000 400
printf 'Num Cards=4\r\nBlock Pos=25 130\r\nQSOs Per Card=3\r\n**END**\r\n' >"$work/stations/three.qsl"
printf 'Num Cards=4\r\n**END**\r\n' >"$work/four.qsl"
printf 'Num Cards=2\r\n**END**\r\n' >"$work/two.qsl"
printf 'Num Cards=4\r\nWallpaper=wallpaper.bmp\r\n**END**\r\n' >"$work/wallpaper.qsl"
# A 24-bit bitmap of 1650 x 1050 pixels (a 5.5 x 3.5 inch card at 300 per inch), 5 MB.
python3 - "$work/wallpaper.bmp" <<'PY'
import struct, sys
w, h = 1650, 1050
stride = (w * 3 + 3) // 4 * 4
rows = bytearray()
for y in range(h):
    rows += bytes((x * 7 + y) % 256 if i == 0 else (y * 3) % 256 if i == 1 else (x ^ y) % 256
                  for x in range(w) for i in range(3))
    rows += bytes(stride - w * 3)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(rows), 0, 0, 0, 0)
with open(sys.argv[1], "wb") as f:
    f.write(b"BM" + struct.pack("<IHHI", 14 + 40 + len(rows), 0, 0, 54) + info + rows)
PY
export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

for template in four two wallpaper three; do
  if [ "$template" = three ]; then cd "$work/stations"; else cd "$work"; fi
  : >cpu.txt
  : >wall.txt
  : >rss.txt
  for _ in $(seq "$runs"); do
    if ! /usr/bin/time -f '%U %S %e %M' -o time.txt "$carteo" --export-pdf out.pdf \
      "$template.qsl" 2>err.txt; then
      cat err.txt >&2
      exit 1
    fi
    read -r user sys wall rss <time.txt
    awk -v u="$user" -v s="$sys" 'BEGIN {print u + s}' >>cpu.txt
    echo "$wall" >>wall.txt
    echo "$rss" >>rss.txt
  done
  pages=$(grep -a -c -E '/Type /Page([^s]|$)' out.pdf)
  cpu=$(median <cpu.txt)
  wall=$(median <wall.txt)
  rss=$(sort -g rss.txt | tail -1)
  awk -v t="$template" -v p="$pages" -v c="$cpu" -v w="$wall" -v r="$rss" \
    -v b="$(stat -c %s out.pdf)" -v n="$runs" 'BEGIN {
      printf "%s: %d pages, CPU %.2f s, wall %.2f s (medians of %d), %.0f pages per CPU second, peak RSS %.1f MB, PDF %.0f KB\n",
        (t == "two" ? "2-card pages" : t == "four" ? "4-card pages" : \
         t == "three" ? "4-card pages, 3 QSOs per card" : "4-card pages, wallpaper"),
        p, c, w, n, (c > 0 ? p / c : 0), r / 1024, b / 1024 }'
done
