#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building and testing Carteo need, when they are missing.
# Usage: scripts/deps.sh [extra-package...]
set -euo pipefail

# hamradio-files: the country file (cty.dat) that fills a card's country fields. fonts-noto-core and
# fonts-noto-cjk: glyphs for names in every alphabet. zbar-tools: a test reads the card's QR code.
# cups, cups-bsd, printer-driver-cups-pdf and poppler-utils: a test prints through a real CUPS queue
# with a PDF printer and reads what it wrote. qpdf checks the structure of the PDF files we join.
# libqrencode-dev encodes a card's QR code; zbar-tools scans it back in a test.
packages=(cmake g++ make pkg-config libgtest-dev libbenchmark-dev qt6-base-dev libgl-dev
  libpng-dev libjpeg-dev libsqlite3-dev libqrencode-dev fonts-liberation2 cups cups-bsd
  printer-driver-cups-pdf poppler-utils qpdf zbar-tools hamradio-files fonts-noto-core fonts-noto-cjk
  "$@")
# The ADIF export is checked with an npm parser. A Node.js that came another way (a machine image,
# nvm) is used as it is; Debian's is installed only where there is none.
command -v node >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo=(sudo)
else
  echo "Carteo needs these packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing ${missing[*]} ..." >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
