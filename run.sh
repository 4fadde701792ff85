#!/usr/bin/env bash
# Installs what is missing, builds Carteo and starts it. Without a display (and without arguments)
# it prints the bundled sample contacts of samples/CarteoSavedQSOCache.bin onto the default card
# instead, as a PDF in out/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# Build progress goes to standard error so standard output carries only what the program prints.
scripts/build.sh build >&2
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  mkdir -p out
  # The program reads the QSO cache file from its working directory.
  (cd samples && ../build/src/gui/carteo --export-pdf ../out/sample.pdf)
  echo "No display: wrote the sample cards to $PWD/out/sample.pdf"
  exit 0
fi
exec build/src/gui/carteo "$@"
