#!/bin/sh
# Builds a QSO list with the real program from the import fixtures (ADIF, Log-EQF, TR and YPLog
# label files, so the list holds each importer's forms and typed ones), exports it with
# carteo --export-adif and reads the file with adif-parser-ts. Exits 77 (skipped) where Node.js or the parser is missing.
# Usage: check_export.sh CARTEO VERSION PARSER_DIR FIXTURE_DIR
set -eu
carteo=$1
version=$2
parser=$3
fixtures=$4
if ! command -v node >/dev/null 2>&1; then
  echo "Node.js is not installed, so the ADIF export is not checked with adif-parser-ts;" \
    "scripts/deps.sh installs it"
  exit 77
fi
if [ ! -f "$parser/node_modules/adif-parser-ts/package.json" ]; then
  echo "adif-parser-ts is not installed in $parser (its set-up test installs it with npm ci)"
  exit 77
fi

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# A profile and a QSO list of its own, and no display.
export HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
"$carteo" --import adif "$fixtures/adif_crlf.adi" --sent any >/dev/null
"$carteo" --import eqf "$fixtures/logeqf_lf.log" >/dev/null
"$carteo" --import tr "$fixtures/tr_labels_crlf.txt" >/dev/null
# Texts as a user types them or a label file holds them, and a mode that ADIF doesn't know.
"$carteo" --import yplog "$here/typed_labels.txt" >/dev/null
"$carteo" --export-adif sent.adi --via E >export.out
cat export.out
last=$(tail -n 1 export.out)
if [ "$last" != "1 text that no ADIF field can hold was left out." ]; then
  echo "the export's last line does not count the mode left out: $last"
  exit 1
fi
NODE_PATH="$parser/node_modules" node "$here/check_export.js" sent.adi "$here/expected.json" "$version"
