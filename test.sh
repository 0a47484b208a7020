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
  ctest --test-dir "$here/build-asan" --output-on-failure -j "$(nproc)" -L quick
  ctest --test-dir "$KV_BUILD_DIR" --output-on-failure -L long
  # The save reader under libFuzzer and the sanitizers, ten minutes.
  # Warnings are checked by the main build: these flags are the other compiler's.
  cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKV_SANITIZE=ON -DKV_FUZZ=ON >/dev/null
  ninja -C "$here/build-fuzz" save_reader_fuzz | grep -v '^\[' || true
  test "${PIPESTATUS[0]}" -eq 0
  "$here/build-fuzz/tests/game/save/save_reader_fuzz" -max_total_time=600 -rss_limit_mb=1024 \
    -seed_inputs="$here/tests/fixtures/save/sample.savSn"
fi
