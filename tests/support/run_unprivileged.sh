#!/usr/bin/env bash
# Runs GoogleTest cases that only mean something without the super-user's rights (refused access)
# as the user nobody, when the tests run as root. Elsewhere they have already run as they are.
# Usage: run_unprivileged.sh BINARY TEST_NAME [BINARY TEST_NAME ...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: these cases ran in their own test programs"
  exit 77
fi
if ! id nobody >/dev/null 2>&1 || ! command -v setpriv >/dev/null 2>&1; then
  echo "skip: no user nobody or no setpriv to become it"
  exit 77
fi
# The build folder may sit where nobody can't reach it (root's home), so each program is copied.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -m 1777 "$scratch/tmp"
status=0
while [ $# -ge 2 ]; do
  binary=$1 name=$2
  shift 2
  cp "$binary" "$scratch/program"
  chmod 755 "$scratch/program"
  out=$(cd "$scratch/tmp" && setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" \
    --clear-groups -- env HOME="$scratch/tmp" TMPDIR="$scratch/tmp" \
    "$scratch/program" --gtest_filter="$name" 2>&1) || status=1
  echo "$out"
  # A case that skipped or matched nothing did not show what it is for.
  if ! grep -q '^\[  PASSED  \] 1 test' <<<"$out" || grep -q '^\[  SKIPPED \]' <<<"$out"; then
    echo "FAILED: $name did not run and pass as nobody" >&2
    status=1
  fi
done
exit $status
