#!/usr/bin/env bash
# Configures and builds Carteo into the folder given (default: build); after "--", only the
# targets named.
# Usage: scripts/build.sh BUILD_DIR [cmake options...] [-- target...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
shift || true
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  options+=("$1")
  shift
done
[ $# -gt 0 ] && shift
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
launcher=()
# A compiler cache, where one is installed, makes rebuilds of other trees and modes cheap.
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$top/$dir" -DCARTEO_WERROR=ON "${launcher[@]}" "${options[@]}" >/dev/null
cmake --build "$top/$dir" -j "$(nproc)" "${targets[@]}"
