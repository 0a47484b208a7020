#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every check.
# --long adds the sanitizer build, fuzzing and the long play-throughs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
long=0
for a in "$@"; do
  case "$a" in
    --long) long=1 ;;
    *) echo "unknown option: $a (use --long)" >&2; exit 2 ;;
  esac
done
"$here/scripts/install-packages.sh"
export KV_BUILD_DIR=${KV_BUILD_DIR:-$here/build}
"$here/scripts/build.sh" -DKV_WERROR=ON
"$here/scripts/check-format.sh"
ctest --test-dir "$KV_BUILD_DIR" --output-on-failure -j "$(nproc)" -L quick
if [[ $long -eq 1 ]]; then
  KV_BUILD_DIR="$here/build-asan" "$here/scripts/build.sh" -DKV_WERROR=ON -DKV_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$here/build-asan" --output-on-failure -j "$(nproc)" -L quick
  ctest --test-dir "$KV_BUILD_DIR" --output-on-failure -L long
fi
