#!/usr/bin/env bash
# Starts the real game in a virtual X display and plays it with real key presses, clicks and mouse
# moves: the main menu's save notice, its settings and play, then a walk and a turn in the street.
# Each must change what the window shows. Usage: game_view_test.sh GAME
set -euo pipefail
if [[ -z "${KV_IN_XVFB:-}" ]]; then
  exec env KV_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
game=$1
dir=$(mktemp -d)
pid=
cleanup() {
  [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1" >&2
  cat "$dir/game.log" >&2
  exit 1
}
# How different two pictures are, as a share of full scale.
differs() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -E 's/.*\((.*)\).*/\1/'; }
shot() { import -window "$wid" "$dir/$1.png"; }
mean() { convert "$1" -format '%[fx:mean]' info:; }
# A loaded machine draws slowly: each wait polls for what it needs, for up to a minute.
polls=150
# Until a fade has ended: three pictures in a row as bright as each other, and not black. People
# blinking and walking barely move the mean, a fade moves it all.
until_steady() {
  local name=$1 last=-1 steady=0 now
  for _ in $(seq "$polls"); do
    sleep 0.4
    shot "$name"
    now=$(mean "$dir/$name.png")
    if [[ $(awk -v a="$last" -v b="$now" 'BEGIN{d = a - b; print (b > 0.1 && d < 0.002 && d > -0.002)}') == 1 ]]; then
      steady=$((steady + 1))
      [[ $steady -ge 2 ]] && return 0
    else
      steady=0
    fi
    last=$now
  done
  return 1
}

"$game" --data-dir "$dir/data" --size 640x360 >"$dir/game.log" 2>&1 &
pid=$!
wid=$(xdotool search --sync --name '^Kavelori$' | head -1)
# The save notice fades in over the menu: let it settle first.
until_steady start || fail "the main menu never settled on screen"
sleep 1
shot still
# Clouds drift, people blink and the menu's view pans: what changes with no input sets the bar for
# what input must change.
idle=$(differs "$dir/start.png" "$dir/still.png")
least=0.1
moved() { awk -v d="$1" -v idle="$idle" -v least="$least" 'BEGIN{print (d > least && d > 3 * idle)}'; }
until_changed() {
  local from=$1 name=$2
  for _ in $(seq "$polls"); do
    sleep 0.4
    shot "$name"
    local d; d=$(differs "$dir/$from.png" "$dir/$name.png")
    [[ $(moved "$d") == 1 ]] && return 0
  done
  return 1
}
# The main menu, as a new player meets it: a click on the notice's backdrop takes the focus only.
xdotool mousemove --window "$wid" 320 180 click 1
xdotool key Return
until_changed still menu || fail "Return did not close the save notice"
# The settings button, on the 1280 x 720 layout at (258, 402), in a window half that size.
xdotool mousemove --window "$wid" 129 201 click 1
until_changed menu settings || fail "a click on the settings button did not open the settings"
xdotool key Escape
until_changed settings closed || fail "Escape did not close the settings"
xdotool key Return
until_changed closed cafe || fail "Return on the menu did not play"
# The street loads behind the black, which then lifts.
until_steady arrived || fail "the black never lifted over the street"
# In the street a step must change the view more than the menu's dialogs did.
sleep 1
shot still
idle=$(differs "$dir/arrived.png" "$dir/still.png")
least=0.2
xdotool mousemove --window "$wid" 320 180 click 1
xdotool keydown w
until_changed still walked || { xdotool keyup w; fail "holding W did not walk"; }
xdotool keyup w
# Then until the view stands still again.
shot stopped
calm=0
for _ in $(seq 30); do
  sleep 0.4
  shot settled
  if [[ $(awk -v d="$(differs "$dir/stopped.png" "$dir/settled.png")" 'BEGIN{print (d < 0.02)}') == 1 ]]; then
    calm=$((calm + 1))
    [[ $calm -ge 3 ]] && break
  else
    calm=0
    cp "$dir/settled.png" "$dir/stopped.png"
  fi
done
xdotool mousemove_relative -- 300 0
until_changed stopped turned || fail "moving the mouse did not turn the view"
kill -TERM "$pid"
wait "$pid" || fail "the game did not quit in order on SIGTERM"
pid=

# Full screen fills the display, whatever the window size asked for.
"$game" --data-dir "$dir/data" --size 640x360 --fullscreen >"$dir/game.log" 2>&1 &
pid=$!
wid=$(xdotool search --sync --name '^Kavelori$' | head -1)
size=
for _ in $(seq 50); do
  size=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ {print $2}')
  [[ $size == 1280x720 ]] && break
  sleep 0.1
done
[[ $size == 1280x720 ]] || fail "full screen gave a window of $size"
kill -TERM "$pid"
wait "$pid" || fail "the full-screen game did not quit in order"
pid=
echo "walked and turned, and filled the screen"
