#!/usr/bin/env bash
# Configures and builds into build/ (or $KV_BUILD_DIR). Extra arguments go to cmake.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${KV_BUILD_DIR:-$here/build}
jobs=${KV_JOBS:-$(nproc)}
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null
elif [[ $# -gt 0 ]]; then
  cmake "$dir" "$@" >/dev/null
fi
ninja -C "$dir" -j "$jobs" | grep -v '^\[' || true
test "${PIPESTATUS[0]}" -eq 0
