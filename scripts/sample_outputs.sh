#!/usr/bin/env bash
# Writes what Carteo prints of the bundled sample (samples/), so two builds can be compared:
#   scripts/sample_outputs.sh BINARY DIR           PDF and PNG pages of the default card and of
#                                                  samples/sample.qsl, and the QSO list, into DIR
#   scripts/sample_outputs.sh --compare DIR1 DIR2  exit 0 when both sets are the same byte for byte
# Qt's PDF writer lists its fonts in hash order and stamps the time of writing: the hash order is
# pinned for these runs, and the time is masked when comparing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --compare ]; then
  a=$2 b=$3 differ=0
  for f in $(cd "$a" && ls -- *.pdf *.png *.txt); do
    mask='s/CreationDate \(D:\d+Z\)/CreationDate ()/'
    if ! cmp -s <(perl -pe "$mask" "$a/$f") <(perl -pe "$mask" "$b/$f"); then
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
# The same cards give the same PDF bytes only in one hash order.
export QT_HASH_SEED=0
# A profile of its own, so the user's settings don't change the cards.
export QT_QPA_PLATFORM=offscreen HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config"
cd "$top/samples"
"$bin" --export-pdf "$out/default.pdf"
"$bin" --export-pdf "$out/sample.pdf" sample.qsl
"$bin" --export-png "$out/default"
"$bin" --export-png "$out/sample" sample.qsl
"$bin" --list >"$out/list.txt"
rm -rf "$out/home"
