#!/usr/bin/env bash
# Installs what is missing, builds Carteo and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh build
exec build/src/gui/carteo --print-default-card "$@"
