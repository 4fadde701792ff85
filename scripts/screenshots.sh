#!/usr/bin/env bash
# Takes the screenshots in docs/ from the real program on a virtual X server, with the default card
# and the bundled sample QSO list (samples/):
#   docs/screenshot.png   the main window with a card window
#   docs/qso-list.png     QSOs > Edit, the QSO List dialog
#   docs/set-dialog.png   Set > Call, the Call Sign Properties dialog
# Usage: scripts/screenshots.sh [BINARY]        (default: build/src/gui/carteo)
# Needs Xvfb, xdotool and ImageMagick's import; on Debian: apt-get install xvfb xdotool imagemagick
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$top/build/src/gui/carteo}")
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "$0 needs $tool: apt-get install xvfb xdotool imagemagick" >&2
    exit 1
  }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A screen of its own, at the size of the main window.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 900x1200x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "$0: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# A profile of its own, so the user's settings don't change the card, and the sample QSO list in
# the working directory, where the program keeps it.
mkdir -p "$work/home" "$work/run" "$work/cards"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
cp "$top/samples/CarteoSavedQSOCache.bin" "$work/cards/"
cd "$work/cards"
"$bin" -Embedding >/dev/null 2>&1 &
pids+=($!)

main=$(xdotool search --sync --onlyvisible --name '^Carteo - ')
xdotool windowmove --sync "$main" 0 0
xdotool windowsize --sync "$main" 900 1200
xdotool windowfocus --sync "$main"
# Window > Cascade fits the card window to the larger area.
xdotool key alt+w c
sleep 1
import -window root "$top/docs/screenshot.png"

# Opens a dialog with KEY, brings it to WIDTH x HEIGHT when given, takes it into FILE, and closes
# it again.
shoot_dialog() {
  local key=$1 title=$2 file=$3 width=${4:-} height=${5:-} dialog
  xdotool windowfocus --sync "$main"
  xdotool key "$key"
  dialog=$(xdotool search --sync --onlyvisible --name "^$title\$")
  [ -n "$width" ] && xdotool windowsize --sync "$dialog" "$width" "$height"
  xdotool windowfocus --sync "$dialog"
  sleep 1
  import -window "$dialog" "$top/docs/$file"
  xdotool key Escape
  while xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do sleep 0.1; done
}
# The QSO List a little wider than it first opens, so every column shows whole.
shoot_dialog ctrl+q 'QSO List' qso-list.png 600 300
shoot_dialog ctrl+l 'Call Sign Properties' set-dialog.png
echo "docs/screenshot.png, docs/qso-list.png and docs/set-dialog.png taken"
