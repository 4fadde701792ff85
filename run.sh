#!/usr/bin/env bash
# Installs what is missing, builds Carteo and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# Build progress goes to standard error so standard output carries only what the program prints.
scripts/build.sh build >&2
exec build/src/gui/carteo --print-default-card "$@"
