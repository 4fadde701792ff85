#!/usr/bin/env bash
# Installs what is missing, builds Carteo and runs every test through CTest.
#   ./test.sh               the normal build, in build/
#   ./test.sh --sanitize    AddressSanitizer + UndefinedBehaviorSanitizer, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"

mode=normal
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) mode=sanitize ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
  esac
  shift
done

scripts/deps.sh
case "$mode" in
  normal)
    scripts/build.sh build
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  sanitize)
    scripts/build.sh build-sanitize -DCARTEO_SANITIZE=ON -DCARTEO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
    ;;
esac
