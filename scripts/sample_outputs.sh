#!/usr/bin/env bash
# Writes what Carteo prints of the bundled sample (samples/), so two builds can be compared:
#   scripts/sample_outputs.sh BINARY DIR           PDF and PNG pages of the default card and of
#                                                  samples/sample.qsl, and the QSO list, into DIR
#   scripts/sample_outputs.sh --compare DIR1 DIR2  exit 0 when both sets are the same byte for byte
# Qt's PDF writer stamps the time of writing and may list its fonts in another order from run to
# run, so PDF files are compared by what they draw: their pages rendered at 72 pixels per inch.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --compare ]; then
  a=$2 b=$3 differ=0
  pages=$(mktemp -d)
  trap 'rm -rf "$pages"' EXIT
  # What a file shows; the two sides render into folders of their own, as they run at once.
  drawn() {
    case $1 in
      *.pdf)
        rm -rf "${pages:?}/$2" && mkdir "$pages/$2"
        pdftoppm -r 72 "$1" "$pages/$2/page"
        cat "$pages/$2"/*
        ;;
      *) cat "$1" ;;
    esac
  }
  for f in $(cd "$a" && ls -- *.pdf *.png *.txt); do
    if ! cmp -s <(drawn "$a/$f" a) <(drawn "$b/$f" b); then
      echo "differs: $f"
      differ=1
    fi
  done
  [ "$differ" -eq 0 ] && echo "the same: $(cd "$a" && ls -- *.pdf *.png *.txt | wc -l) files"
  exit "$differ"
fi

bin=$(realpath "$1")
out=$(realpath -m "$2")
rm -rf "$out"
mkdir -p "$out/home"
# A profile of its own, so the user's settings don't change the cards.
export QT_QPA_PLATFORM=offscreen HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config"
cd "$top/samples"
"$bin" --export-pdf "$out/default.pdf"
"$bin" --export-pdf "$out/sample.pdf" sample.qsl
"$bin" --export-png "$out/default"
"$bin" --export-png "$out/sample" sample.qsl
"$bin" --list >"$out/list.txt"
rm -rf "$out/home"
