#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into fuzz-build/ and runs each for the given seconds,
# starting from its committed seed corpus (new inputs go to a scratch folder, not into the tree).
# Usage: scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?seconds}
shift
CC=clang CXX=clang++ cmake -S "$top" -B "$top/fuzz-build" -DCARTEO_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/fuzz-build" -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$top"/fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for t in "${targets[@]}"; do
  mkdir -p "$scratch/$t"
  seeds=()
  [ -d "$top/fuzz/corpus/$t" ] && seeds=("$top/fuzz/corpus/$t")
  echo "== fuzz_$t for ${seconds}s"
  mkdir -p "$top/fuzz-build/artifacts"
  if ! (cd "$scratch" && "$top/fuzz-build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$top/fuzz-build/artifacts/$t-" \
        -rss_limit_mb=2048 -print_final_stats=1 "$scratch/$t" "${seeds[@]}" 2>"$scratch/$t.log"); then
    tail -n 60 "$scratch/$t.log" >&2
    status=1
  else
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$scratch/$t.log" || true
  fi
done
exit $status
