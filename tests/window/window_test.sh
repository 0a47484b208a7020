#!/usr/bin/env bash
# Drives the real window under a virtual X display with real key presses, clicks, typing and mouse
# moves, and checks what the game received. Usage: window_test.sh PROBE
set -euo pipefail
if [[ -z "${KV_IN_XVFB:-}" ]]; then
  exec env KV_IN_XVFB=1 xvfb-run -a -s "-screen 0 800x600x24" "$0" "$@"
fi
probe=$1
# Job control, so that the probes do not start with SIGINT ignored, as background jobs of scripts do.
set -m
dir=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $1" >&2
  for f in "$dir"/*.log; do echo "--- $f" >&2; cat "$f" >&2; done
  exit 1
}
# Waits up to 5 s for a line matching a pattern in a probe's log.
expect() {
  local log=$1 pattern=$2
  for _ in $(seq 100); do
    grep -Eq "$pattern" "$dir/$log.log" && return 0
    sleep 0.05
  done
  fail "$log never printed /$pattern/"
}
# Starts a probe window; its X window id goes to $wid.
start() {
  "$probe" "$1" ${2:-} >"$dir/$1.log" 2>&1 &
  pids+=($!)
  expect "$1" '^ready 320 240$'
  wid=$(xdotool search --sync --name "^$1\$" | head -1)
}

start probe-a
xdotool windowfocus --sync "$wid"
xdotool mousemove --window "$wid" 160 120
sleep 0.2

# A click lands on its pixel, counted from the bottom-left.
xdotool mousemove --window "$wid" 40 30 click 1
expect probe-a '^click 40 209$'

# The wheel scrolls in notches, up positive.
xdotool click 4
expect probe-a '^scroll 1$'
xdotool click 5
expect probe-a '^scroll -1$'

# Typed text arrives as text.
xdotool type --delay 50 'hi'
expect probe-a '^text i$'
[[ $(grep '^text ' "$dir/probe-a.log" | sed 's/^text //' | tr -d '\n') == hi ]] || fail "typed text"

# A held key stays held across frames and moves the player.
xdotool keydown d
expect probe-a '^move 1 0$'
sleep 0.3
xdotool keyup d
expect probe-a '^up D held [0-9]+$'
held=$(grep -E '^up D held' "$dir/probe-a.log" | awk '{print $4}')
((held >= 3)) || fail "D held only $held frames"
expect probe-a '^move 0 0$'

# While the cursor is captured, every mouse move arrives as a delta (y up).
xdotool key l
expect probe-a '^locked 1$'
sleep 0.2
xdotool mousemove_relative 25 0
sleep 0.1
xdotool mousemove_relative -- 0 -10
sleep 0.2
xdotool key l
expect probe-a '^locked 0$'
grep -q '^moved 25 10$' "$dir/probe-a.log" || fail "captured moves: $(grep '^moved' "$dir/probe-a.log")"

# Losing focus lets go of held keys.
xdotool keydown a
expect probe-a '^down A$'
start probe-b
xdotool windowfocus --sync "$wid"
expect probe-a '^focus 0$'
expect probe-a '^up A held'
xdotool keyup a

# Minimising is the application pause; restoring ends it. The window manager's mark is set by hand,
# since the virtual display runs none.
xprop -id "$wid" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
expect probe-b '^pause 1$'
xprop -id "$wid" -remove _NET_WM_STATE
expect probe-b '^pause 0$'

# On a touch screen a tap is a touch, not a touch and a click as well.
start probe-t touch
xdotool windowfocus --sync "$wid"
xdotool key t
expect probe-t '^touch 0 ended$'
grep -q '^touch 0 began$' "$dir/probe-t.log" || fail "the tap never began"
! grep -q '^click' "$dir/probe-t.log" || fail "a tap also clicked"
kill -TERM "${pids[2]}"
wait "${pids[2]}" || fail "probe-t exited with $? on SIGTERM"

# SIGTERM and SIGINT quit in order, with exit code 0.
kill -TERM "${pids[0]}"
wait "${pids[0]}" || fail "probe-a exited with $? on SIGTERM"
expect probe-a '^quit$'
kill -INT "${pids[1]}"
wait "${pids[1]}" || fail "probe-b exited with $? on SIGINT"
expect probe-b '^quit$'
echo "window test passed"
