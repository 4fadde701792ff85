#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into fuzz-build/ and runs each for the given seconds,
# starting from its committed first inputs (new inputs go to a scratch folder, not into the tree).
# Usage: scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?seconds}
shift
CC=clang CXX=clang++ cmake -S "$top" -B "$top/fuzz-build" -DCARTEO_FUZZ=ON -DCARTEO_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/fuzz-build" -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$top"/fuzz/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
  # The Qt-linked targets are built only where Qt was found.
  for f in "$top"/fuzz/qt/*.cpp; do
    t=$(basename "$f" .cpp)
    if [ -x "$top/fuzz-build/fuzz/fuzz_$t" ]; then targets+=("$t"); fi
  done
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The longest input each target is given: a whole message of the largest block for the transfer
# reader, a file of some size for the file readers, libFuzzer's default for the command line.
max_len_of() {
  case "$1" in
    transfer) echo 200000 ;;
    batch_args) echo 4096 ;;
    *) echo 65536 ;;
  esac
}

# Runs one target; its log stays in the scratch folder. Its temporary files go to a folder of its
# own, which must be empty again when the target has ended.
fuzz_one() {
  local t=$1
  mkdir -p "$scratch/$t" "$scratch/$t.tmp"
  local corpus_dirs=()
  [ -d "$top/fuzz/corpus/$t" ] && corpus_dirs=("$top/fuzz/corpus/$t")
  (cd "$scratch" && TMPDIR="$scratch/$t.tmp" "$top/fuzz-build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 \
    -max_len="$(max_len_of "$t")" \
    -artifact_prefix="$top/fuzz-build/artifacts/$t-" \
    -rss_limit_mb=2048 -print_final_stats=1 "$scratch/$t" "${corpus_dirs[@]}" >"$scratch/$t.log" 2>&1)
}

# As many targets at once as there are cores, each for the full time.
mkdir -p "$top/fuzz-build/artifacts"
jobs_max=$(nproc)
declare -A pids=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  echo "== fuzz_$t for ${seconds}s"
  fuzz_one "$t" &
  pids[$t]=$!
done
status=0
for t in "${targets[@]}"; do
  if ! wait "${pids[$t]}"; then
    echo "-- fuzz_$t FAILED:" >&2
    tail -n 60 "$scratch/$t.log" >&2
    status=1
  elif [ -n "$(ls -A "$scratch/$t.tmp")" ]; then
    echo "-- fuzz_$t FAILED: it left temporary files behind: $(ls -A "$scratch/$t.tmp")" >&2
    status=1
  else
    echo "-- fuzz_$t: $(grep -E '^#[0-9]+.*DONE' "$scratch/$t.log" | tail -n 1)"
  fi
done
exit $status
