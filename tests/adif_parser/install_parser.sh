#!/bin/sh
# Installs the pinned ADIF parser into a folder of the build tree, once: a later run whose lock file
# is unchanged finds it there. Exits 77 (skipped) where npm is not installed.
# Usage: install_parser.sh SOURCE_DIR DEST_DIR
set -eu
src=$1
dest=$2
if ! command -v npm >/dev/null 2>&1; then
  echo "npm is not installed, so the ADIF export is not checked with adif-parser-ts;" \
    "scripts/deps.sh installs Node.js and npm"
  exit 77
fi
mkdir -p "$dest"
if [ -f "$dest/node_modules/adif-parser-ts/package.json" ] &&
  cmp -s "$src/package-lock.json" "$dest/package-lock.json"; then
  echo "adif-parser-ts is installed in $dest"
  exit 0
fi
cp "$src/package.json" "$src/package-lock.json" "$dest/"
cd "$dest"
npm ci --no-audit --no-fund --ignore-scripts
