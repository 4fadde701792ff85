#!/usr/bin/env bash
# Installs what is missing, builds Carteo and runs every test through CTest.
#   ./test.sh               the normal build, in build/
#   ./test.sh --sanitize    AddressSanitizer + UndefinedBehaviorSanitizer, in build-sanitize/
#   ./test.sh --release     the Release build type (-O3) that packagers use, in build-release/
#   ./test.sh --fuzz SECS   also builds the libFuzzer targets with clang (fuzz-build/) and runs each
#                           for SECS seconds from its first inputs
set -euo pipefail
cd "$(dirname "$0")"

mode=normal
fuzz_seconds=
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) mode=sanitize ;;
    --release) mode=release ;;
    --fuzz)
      [ $# -ge 2 ] || { echo "--fuzz needs a number of seconds" >&2; exit 2; }
      fuzz_seconds=$2
      shift
      ;;
    *) echo "usage: $0 [--sanitize|--release] [--fuzz SECONDS]" >&2; exit 2 ;;
  esac
  shift
done

if [ -n "$fuzz_seconds" ]; then
  scripts/deps.sh clang libclang-rt-dev
else
  scripts/deps.sh
fi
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
  release)
    scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
    ctest --test-dir build-release --output-on-failure -j "$(nproc)"
    ;;
esac

if [ -n "$fuzz_seconds" ]; then
  scripts/fuzz.sh "$fuzz_seconds"
fi
