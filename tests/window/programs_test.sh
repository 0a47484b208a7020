#!/usr/bin/env bash
# The programs' command lines: mistakes give one clear line and exit 2, a data folder that cannot
# be used or a missing display gives one line and a failure, and the playtester plays in a folder
# of its own. Usage: programs_test.sh BUILD_DIR
set -euo pipefail
game=$1/kavelori
playtest=$1/kavelori-playtest
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# check WANT_CODE PATTERN -- COMMAND...: exit code, and stderr is one line matching PATTERN.
check() {
  local want=$1 pattern=$2
  shift 3
  local code=0
  "$@" >"$dir/out" 2>"$dir/err" || code=$?
  local lines
  lines=$(wc -l <"$dir/err")
  if [[ $code -ne $want || $lines -ne 1 ]] || ! grep -Eq -- "$pattern" "$dir/err"; then
    echo "FAIL: $* gave exit $code and $lines lines: $(cat "$dir/err")" >&2
    failures=$((failures + 1))
  fi
}

check 2 'argument was not expected: --bogus' -- "$game" --bogus
check 2 "--size wants WIDTHxHEIGHT" -- "$game" --size 12
check 2 '--size 100x100 is outside' -- "$game" --size 100x100
check 2 'seed' -- "$game" --seed many
touch "$dir/file"
check 1 "^kavelori: cannot make the data folder $dir/file/kavelori" -- "$game" --data-dir "$dir/file/kavelori"
check 1 '^kavelori: no display' -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$dir/d"
check 1 "^kavelori: no display: only the 'offscreen'" -- env SDL_VIDEODRIVER=offscreen "$game" --data-dir "$dir/d"
check 2 "no scenario named 'nope'" -- "$playtest" nope
check 2 'not expected' -- "$playtest" button --bogus

[[ $("$game" --version) == "kavelori 0.1.0" ]] || { echo "FAIL: --version" >&2; failures=$((failures + 1)); }
help=$("$game" --help)
for o in --data-dir --cloud-dir --size --fullscreen --touch --seed --dev --help --version; do
  grep -q -- "$o" <<<"$help" || { echo "FAIL: --help lacks $o" >&2; failures=$((failures + 1)); }
done

grep -q '^button ' <("$playtest" --list) || { echo "FAIL: --list lacks button" >&2; failures=$((failures + 1)); }
mkdir "$dir/tmp"
if ! TMPDIR="$dir/tmp" "$playtest" button --seed 3 >"$dir/out" 2>&1 || ! grep -q '^PASS button' "$dir/out"; then
  echo "FAIL: the button scenario: $(cat "$dir/out")" >&2
  failures=$((failures + 1))
fi
[[ -z $(ls "$dir/tmp") ]] || { echo "FAIL: the playtester left $(ls "$dir/tmp")" >&2; failures=$((failures + 1)); }
"$playtest" button --seed 8 --data-dir "$dir/data" --shots "$dir/shots" >/dev/null 2>&1 || true
[[ $(ls "$dir/shots" | grep -c '\.png$') -eq 4 ]] || { echo "FAIL: --shots gave $(ls "$dir/shots")" >&2; failures=$((failures + 1)); }

((failures == 0)) || exit 1
echo "programs test passed"
