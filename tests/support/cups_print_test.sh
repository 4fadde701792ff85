#!/usr/bin/env bash
# Prints through a real CUPS queue: a cups-pdf printer "CarteoPDF" whose default paper is Letter
# (its driver's own default is A4), 5 saved QSOs on a template with 2 cards a page, printed with
# `-pt card.qsl CarteoPDF` and the question that follows answered Yes. The PDF that cups-pdf writes
# must hold 3 Letter pages with the QSOs' calls on them, and the list must be left empty.
# Then the program itself prints with -pt and -p on Qt's offscreen platform, where no one can
# answer: each run must end by itself, keeping the QSOs unless --remove-printed says otherwise.
# cupsd is started when it is not running (and stopped again); where it can't be (not root,
# packages missing) the test is skipped with exit status 77.
# Usage: cups_print_test.sh DRIVER CARTEO   (DRIVER: the cups_print_driver program; CARTEO: the
# program)
set -uo pipefail

driver=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
carteo=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
queue=CarteoPDF
instance=carteo                           # cups-pdf:/carteo reads cups-pdf-carteo.conf
conf=/etc/cups/cups-pdf-$instance.conf
out=/var/spool/cups-pdf/CARTEO           # inside what the cups-pdf AppArmor rules allow
packages="cups cups-bsd printer-driver-cups-pdf poppler-utils"

skip() {
  echo "SKIPPED: $* (needs root and the Debian packages $packages)"
  exit 77
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "not root, so no printer can be added"
for tool in cupsd lpadmin lpstat pdfinfo pdftotext flock; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed"
ppd=$(find /usr/share/ppd /usr/share/cups/model -name CUPS-PDF_opt.ppd 2>/dev/null | head -n 1)
[ -n "$ppd" ] || skip "the cups-pdf PPD is not installed"

# One run at a time on a machine: the queue and its output folder are shared.
exec 9>/run/lock/carteo-cups-print-test.lock || exec 9>/tmp/carteo-cups-print-test.lock
flock -w 600 9 || fail "another run holds the lock"

work=$(mktemp -d /tmp/carteo_cups_XXXXXX)
cupsd_pid=
pdf=
cleanup() {
  lpadmin -x "$queue" >/dev/null 2>&1
  rm -f "$conf" "${pdf:-}"
  rm -rf "$out" "$work"
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
}
trap cleanup EXIT

scheduler_runs() { lpstat -r 2>/dev/null | grep -q 'is running'; }
if ! scheduler_runs; then
  cupsd -f >/dev/null 2>&1 &
  cupsd_pid=$!
  for _ in $(seq 50); do
    scheduler_runs && break
    kill -0 "$cupsd_pid" 2>/dev/null || break
    sleep 0.2
  done
  scheduler_runs || {
    cupsd_pid=
    skip "cupsd could not be started"
  }
fi

rm -rf "$out"
printf 'Out %s\nAnonDirName %s\nGrp lpadmin\n' "$out" "$out" >"$conf"
# The PDF reaches cups-pdf as PostScript; pdftocairo makes that PostScript with the fonts' text
# intact (the other renderers lose it), so that pdftotext can read the calls back.
lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" -o media=Letter \
  -o pdftops-renderer-default=pdftocairo 2>/dev/null ||
  fail "lpadmin could not add the printer $queue"

# The program's profile and working folder: the test's own.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$work" || fail "no working folder"
printf 'Num Cards=2\r\n**END**\r\n' >card.qsl
# The cache file: a count of 5, then 5 records of six 20-byte fields, each text NUL-filled.
field() {
  printf '%s' "$1"
  head -c $((20 - ${#1})) /dev/zero
}
calls=(W1AW K1ABC DL2XYZ JA1ZZZ VK2ABC)
save_qsos() {
  {
    printf '\005\000\000\000'
    for call in "${calls[@]}"; do
      field "$call"; field 5-Mar-02; field 12:34; field "14.025 CW"; field 100; field 599
    done
  } >CarteoSavedQSOCache.bin
}
save_qsos

started=$(date +%s.%N)
asked=$("$driver" yes -pt card.qsl "$queue") || fail "printing ended with status $?"
[ "$asked" = "Remove the 5 printed QSOs from the list?" ] || fail "asked: '$asked'"
[ "$(stat -c %s CarteoSavedQSOCache.bin)" -eq 4 ] || fail "the printed QSOs are still saved"

# cups-pdf writes the file as the job ends: into $out, or where its defaults put it when something
# (an AppArmor profile, say) kept it from reading $conf.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
for _ in $(seq 600); do
  pdf=$(find "$out" "$home/PDF" /var/spool/cups-pdf/ANONYMOUS -name '*.pdf' -newer card.qsl \
    2>/dev/null | head -n 1)
  [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
  sleep 0.1
done
[ -n "$pdf" ] || fail "cups-pdf wrote no PDF into $out"
printed=$(date +%s.%N)

info=$(pdfinfo "$pdf") || fail "pdfinfo can't read $pdf"
echo "$info" | grep -Eq '^Pages: +3$' || fail "not 3 pages: $info"
echo "$info" | grep -Eq '^Page size: +612(\.[0-9]+)? x 792(\.[0-9]+)? pts' || fail "not Letter: $info"
for page in 1 3; do
  text=$(pdftotext -f "$page" -l "$page" "$pdf" -) || fail "pdftotext can't read page $page"
  case $page in
    1) want=${calls[0]} ;;
    3) want=${calls[4]} ;;
  esac
  grep -q "$want" <<<"$text" || fail "page $page lacks $want: $text"
done
seconds=$(awk -v a="$started" -v b="$printed" 'BEGIN { printf "%.1f", b - a }')
echo "3 Letter pages printed through $queue in $seconds s (start to PDF written): $pdf"

# The program alone, with no one to answer: each run ends by itself (timeout's 124 says it did
# not), and the list is kept unless --remove-printed takes it away.
unattended() {
  local want=$1
  shift
  save_qsos
  timeout 120 "$carteo" "$@" </dev/null >/dev/null 2>"$work/err"
  local status=$?
  [ "$status" -ne 124 ] || fail "carteo $* did not end: it waits for an answer"
  [ "$status" -eq 0 ] || fail "carteo $* ended with status $status: $(cat "$work/err")"
  [ "$(stat -c %s CarteoSavedQSOCache.bin)" -eq "$want" ] || fail "carteo $* left the list wrong"
}
kept=$((4 + 5 * 120))
unattended "$kept" -pt card.qsl "$queue"
unattended "$kept" --keep-printed -pt card.qsl "$queue"
unattended 4 -pt card.qsl "$queue" --remove-printed
PRINTER=$queue unattended "$kept" -p card.qsl
echo "printed unattended with -pt and -p: the QSOs kept, or removed with --remove-printed"
# The jobs finish before the queue goes.
for _ in $(seq 600); do
  [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
  sleep 0.1
done
