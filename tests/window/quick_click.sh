#!/usr/bin/env bash
# Clicks the real game the way a window system delivers them: a tap whose
# press and release arrive together (as a touchpad sends them) and a click
# held for 0.3 s must both select a card. Reads the run save, which every
# selection writes. Needs Xvfb and xdotool; runs on an X server of its own.
set -euo pipefail
game=$1
data=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  stop_own_display
  rm -rf "$data"
}
trap cleanup EXIT
source "$(dirname "$0")/own_display.bash"
start_own_display

LOCALAPPDATA="$data" HOME="$data/home" "$game" >/dev/null 2>&1 &
pid=$!
wid=
for _ in $(seq 1 150); do
  # --all: without it xdotool takes a window matching either condition.
  wid=$(xdotool search --all --pid "$pid" --name "^Lumora Poker - Desktop Edition$" 2>/dev/null | head -1 || true)
  [ -n "$wid" ] && break
  sleep 0.2
done
if [ -z "$wid" ]; then
  echo "the game window did not appear" >&2
  exit 1
fi
sleep 2

save="$data/LumoraPoker/run-v2.save"
# The selection is the third list after the 52 card lines: line 58 of the save.
selected_count() { sed -n 58p "$save" 2>/dev/null | cut -d' ' -f1; }
wait_for_count() {
  for _ in $(seq 1 50); do
    [ "$(selected_count)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "$2: expected $1 selected card(s), the save shows '$(selected_count)'" >&2
  exit 1
}

# Without a saved run the set-up dialog is open; Escape closes it (a key tap, latched too).
xdotool key --window "$wid" Escape
sleep 0.5
# Cards 1 and 2 of eight, centred at canvas (362, 645) and (479, 645); the window shows the canvas 1:1.
xdotool mousemove --window "$wid" 362 645
sleep 0.3
xdotool mousedown 1 mouseup 1
wait_for_count 1 "a tap on the first card"
xdotool mousemove --window "$wid" 479 645
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
wait_for_count 2 "a held click on the second card"
echo "quick click: ok"
