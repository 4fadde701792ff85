#!/usr/bin/env bash
# Times `carteo --export-pdf` for 1000 QSOs on 4-card pages (250 pages) and on 2-card pages
# (500 pages): median CPU (user + sys) and wall time of RUNS runs, pages per CPU second, peak RSS.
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
printf 'Num Cards=4\r\n**END**\r\n' >"$work/four.qsl"
printf 'Num Cards=2\r\n**END**\r\n' >"$work/two.qsl"
export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

cd "$work"
for template in four two; do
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
      printf "%s-card pages: %d pages, CPU %.2f s, wall %.2f s (medians of %d), %.0f pages per CPU second, peak RSS %.1f MB, PDF %.0f KB\n",
        (t == "four" ? 4 : 2), p, c, w, n, (c > 0 ? p / c : 0), r / 1024, b / 1024 }'
done
