#!/usr/bin/env bash
# The load scenario on a damaged main save beside a good backup: the backup's player comes back,
# the cafe opens and the game quits in order. Usage: load_test.sh PLAYTEST SAMPLE_SAVE
set -euo pipefail
playtest=$1
sample=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/data/saves"
cp "$sample" "$dir/data/saves/KaveloBackup.savSn"
echo "not a save" >"$dir/data/saves/KaveloKW.savSn"
"$playtest" load --seed 5 --data-dir "$dir/data" >"$dir/out" 2>&1 || { cat "$dir/out"; exit 1; }
grep -q '^PASS load' "$dir/out" || { cat "$dir/out"; exit 1; }
grep -q 'a returning player with Lp1250000' "$dir/out" || { echo "FAIL: the backup's record was not used" >&2; cat "$dir/out"; exit 1; }
echo "load test passed"
