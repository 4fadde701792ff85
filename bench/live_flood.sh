#!/usr/bin/env bash
# Sends COUNT ADIF datagrams of one new QSO each, RATE datagrams a second, to `carteo --listen` and
# counts the QSOs the list kept. With REPEATS, each new QSO is followed by REPEATS datagrams that
# send QSOs already sent again (a logger that re-sends its log), all at the same rate: the
# duplicates must cost nothing, so that every new QSO is still kept.
# Usage: bench/live_flood.sh [BUILD_DIR=build] [COUNT=1000] [RATE=1000] [REPEATS=0]
# e.g. bench/live_flood.sh build 400 400; bench/live_flood.sh build 400 1000;
#      bench/live_flood.sh build 500 1000 4
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$top/$build ;; esac
carteo=$build/src/gui/carteo
count=${2:-1000}
rate=${3:-1000}
repeats=${4:-0}
[ -x "$carteo" ] || { echo "no program at $carteo; build first (scripts/build.sh)" >&2; exit 1; }

work=$(mktemp -d)
listener=
trap '[ -n "$listener" ] && kill "$listener" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
cd "$work"

port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$carteo" --listen --adif-udp "$port" >taken.txt 2>err.txt &
listener=$!
for _ in $(seq 100); do
  grep -q 'listening to' err.txt 2>/dev/null && break
  sleep 0.1
done
grep -q 'listening to' err.txt || { cat err.txt >&2; exit 1; }

python3 - "$port" "$count" "$rate" "$repeats" <<'PY'
import random, socket, sys, time
port, count, rate, repeats = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)

def qso(i):
    call = "K%dX" % i
    minute = i % 1440
    return ("<call:%d>%s<qso_date:8>20261217<time_on:4>%02d%02d<freq:6>14.074<mode:3>FT8<eor>" % (
        len(call), call, minute // 60, minute % 60)).encode()

order = []
for i in range(count):
    order.append(i)
    order.extend(random.randint(0, i) for _ in range(repeats))
start = time.monotonic()
for n, i in enumerate(order):
    due = start + n / rate
    now = time.monotonic()
    if due > now:
        time.sleep(due - now)
    s.sendto(qso(i), ("127.0.0.1", port))
print("sent %d datagrams (%d new QSOs) in %.2f s" % (len(order), count, time.monotonic() - start))
PY
# The listener takes what is still queued, then ends.
for _ in $(seq 300); do
  [ "$(wc -l <taken.txt)" -ge "$count" ] && break
  sleep 0.1
done
kill -TERM "$listener"
wait "$listener" || true
listener=
kept=$("$carteo" --list | wc -l)
printf 'live flood: %s of %s new QSOs kept (%s datagrams a second, %s repeats each; the list holds at most 1000)\n' \
  "$kept" "$count" "$rate" "$repeats"
