#!/usr/bin/env bash
# Races Carteo against its yardsticks, whole processes as a user runs them (start-up included),
# and prints each row as a ratio measured in this one run:
#   HOST  a CPU-bound Python loop alone and two side by side: how busy the machine was;
#   ADIF  carteo --import adif of a 500,000-record log with --sent any --after D (the last ~900
#         kept) against `wc -l` of the same file and against npm adif-parser-ts;
#   PDF   1000 QSOs on 4-card pages (250 pages) against glabels-3-batch of a comparable card;
#   PNG   the same pages at 100 pixels per inch, milliseconds per page;
#   START from starting `carteo` to its main window mapped on a virtual X display (Xvfb).
# Wall times are medians of RUNS runs (`date +%s%N` around each), with a warm page cache. A peer
# that is not installed prints "skipped"; /work/shared/peers/ style runners install them:
#   npm install adif-parser-ts@0.7.7 (in PEERS_NPM, default /tmp/peers-data/npm)
#   apt-get install glabels fonts-liberation2
# Usage: bench/race.sh [BUILD_DIR=build] [RUNS=3]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/${1:-build}
runs=${2:-3}
carteo=$build/src/gui/carteo
gen=$build/bench/gen_adif
for program in "$carteo" "$gen"; do
  [ -x "$program" ] || { echo "no program at $program; build first (scripts/build.sh)" >&2; exit 1; }
done
peers_npm=${PEERS_NPM:-/tmp/peers-data/npm/node_modules}

work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
cd "$work"

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# Median wall seconds of RUNS runs of a command; its output is dropped. PREP runs before each.
prep=:
wall() {
  local t0 t1
  for _ in $(seq "$runs"); do
    eval "$prep"
    t0=$(date +%s%N)
    "$@" >/dev/null 2>"$work/err.txt" || { cat "$work/err.txt" >&2; return 1; }
    t1=$(date +%s%N)
    awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.4f\n", (b - a) / 1e9}'
  done | median
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", (b > 0 ? a / b : 0)}'; }

# How busy the machine is, which every figure below moves with: a CPU-bound loop alone and two of
# them side by side. With two cores free the two times are about equal.
loop() { python3 -c 'sum(range(10000000))'; }
two_loops() {
  loop &
  loop
  wait
}
printf 'Host: a CPU-bound loop takes %s s alone, %s s two side by side\n' "$(wall loop)" \
  "$(wall two_loops)"

# ADIF: the log, its date test, and the yardsticks.
after=$("$gen" 500000 log.adi)
cat log.adi >/dev/null
wc_s=$(wall wc -l log.adi)
prep='rm -f CarteoSavedQSOCache.bin'
import_s=$(wall "$carteo" --import adif log.adi --sent any --after "$after")
prep=:
rss=$(/usr/bin/time -f %M "$carteo" --import adif log.adi --sent any --after "$after" \
  2>&1 >/dev/null | tail -1)
kept=$(python3 -c 'import struct,sys; print(struct.unpack("<i", open(sys.argv[1], "rb").read(4))[0])' \
  CarteoSavedQSOCache.bin)
rm -f CarteoSavedQSOCache.bin
if [ -d "$peers_npm/adif-parser-ts" ]; then
  ts_s=$(PEERS_NPM=$peers_npm wall node /work/shared/peers/adif/parse_adif_parser_ts.js log.adi)
  ts_ratio="$(ratio "$ts_s" "$import_s")x faster ($ts_s s)"
else
  ts_ratio="skipped (adif-parser-ts not installed)"
fi
printf 'ADIF import, 500,000 records, %s MB, %s kept: %s s, peak RSS %.1f MB\n' \
  "$(($(stat -c %s log.adi) / 1000000))" "$kept" "$import_s" "$(awk -v k="$rss" 'BEGIN {print k / 1024}')"
printf '  vs wc -l (%s s): %sx its time (goal: within 3x)\n' "$wc_s" "$(ratio "$import_s" "$wc_s")"
printf '  vs adif-parser-ts: %s\n' "$ts_ratio"
rm -f log.adi

# PDF and PNG: 1000 QSOs on 4-card pages.
python3 "$top/samples/make_sample_cache.py" CarteoSavedQSOCache.bin 1000
printf 'Num Cards=4\r\n**END**\r\n' >four.qsl
pdf_s=$(wall "$carteo" --export-pdf out.pdf four.qsl)
pages=$(grep -a -c -E '/Type /Page([^s]|$)' out.pdf)
if command -v glabels-3-batch >/dev/null && command -v node >/dev/null; then
  node /work/shared/peers/glabels/make_qsl_csv.js 1000 qsl.csv >/dev/null 2>&1
  node /work/shared/peers/glabels/make_template.js qsl-4up.glabels qsl.csv >/dev/null 2>&1
  gl_s=$(wall glabels-3-batch -o glabels.pdf -i qsl.csv qsl-4up.glabels)
  gl_ratio="$(ratio "$gl_s" "$pdf_s")x faster ($gl_s s) (goal: 15x)"
else
  gl_ratio="skipped (glabels-3-batch not installed)"
fi
printf 'PDF, 1000 QSOs, %s pages: %s s\n  vs glabels-3-batch: %s\n' "$pages" "$pdf_s" "$gl_ratio"
png_s=$(wall "$carteo" --export-png page four.qsl)
png_pages=$(find . -maxdepth 1 -name 'page-*.png' | wc -l)
printf 'PNG, the same %s pages at 100 per inch: %s s, %s ms per page (goal: 10 ms)\n' "$png_pages" \
  "$png_s" "$(awk -v s="$png_s" -v p="$png_pages" 'BEGIN {printf "%.1f", s * 1000 / p}')"

# START: from the fork to the main window mapped, on a display of its own.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  # Xvfb picks a free display and writes its number once it takes connections. It keeps running
  # as it is when its last client leaves (-noreset): a server that starts over then refuses the
  # next run's connection for a moment.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>display.txt >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 600); do [ -s display.txt ] && break; sleep 0.05; done
  [ -s display.txt ] || { echo "Xvfb did not start" >&2; exit 1; }
  DISPLAY=:$(cat display.txt)
  export DISPLAY
  for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    "$carteo" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" --name 'Carteo' >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || { echo "carteo ended before its window showed" >&2; exit 1; }
    done
    t1=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.4f\n", (b - a) / 1e9}'
  done | median >start.txt
  printf 'Start to the main window mapped: %s s (goal: 0.3 s)\n' "$(cat start.txt)"
else
  echo "Start to the main window mapped: skipped (Xvfb and xdotool not installed)"
fi
