#!/bin/sh
# Starts the game's program in a virtual display, clicks into its window, and checks that the click
# reached the input at the right picture pixel: first in a window of the picture's size, then in a
# wider one, where the picture keeps its shape between bars.
#   window_click.sh PROGRAM
set -eu
program=$1
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  echo "skipped: Xvfb and xdotool are needed for this test"
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- program log"
  cat "$work/log" 2>/dev/null || true
  exit 1
}

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# The program opens a real window: no video driver chosen for it, leaks of the display libraries ignored.
env -u SDL_VIDEODRIVER TUMBLEBOX_LOG=debug SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
  "$program" --size 640x360 --data-dir "$work/data" 2>"$work/log" &
game_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tumblebox$' | head -n 1) || fail "no window appeared"
expect_click() {  # window x, window y, expected log line
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.2
  xdotool click 1
  for _ in $(seq 50); do grep -q "$3" "$work/log" && return 0; sleep 0.1; done
  fail "clicking at ($1, $2) in the window did not log '$3'"
}

# y grows upward in the picture: 90 from the top of a 360-high picture is 270.
expect_click 160 90 'mouse button 0 down at (160, 270)'
expect_click 160 90 'mouse button 0 up at (160, 270)'

# Twice as wide: the picture stays 640x360, centred with 320 pixels of bar on each side.
xdotool windowsize "$window" 1280 360
sleep 0.5
expect_click 800 270 'mouse button 0 down at (480, 90)'

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the program exited with $status after being asked to stop"
[ -d "$work/data" ] || fail "the data folder was not created"
echo "ok"
