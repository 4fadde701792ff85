#!/usr/bin/env bash
# Sends COUNT ADIF datagrams of one QSO each, RATE a second, to `carteo --listen` and counts the
# QSOs the list kept: the QSOs of the datagrams read at once are one change of the QSO store, and
# a burst from a contest logger must not outrun it.
# Usage: bench/live_flood.sh [BUILD_DIR=build] [COUNT=1000] [RATE=1000]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
carteo=$top/${1:-build}/src/gui/carteo
count=${2:-1000}
rate=${3:-1000}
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

python3 - "$port" "$count" "$rate" <<'PY'
import socket, sys, time
port, count, rate = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
start = time.monotonic()
for i in range(count):
    due = start + i / rate
    now = time.monotonic()
    if due > now:
        time.sleep(due - now)
    call = "K%dX" % i
    minute = i % 1440
    qso = "<call:%d>%s<qso_date:8>20261217<time_on:4>%02d%02d<freq:6>14.074<mode:3>FT8<eor>" % (
        len(call), call, minute // 60, minute % 60)
    s.sendto(qso.encode(), ("127.0.0.1", port))
print("sent %d datagrams in %.2f s" % (count, time.monotonic() - start))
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
printf 'live flood: %s of %s QSOs kept (the list holds at most 1000)\n' "$kept" "$count"
