#!/usr/bin/env bash
# Closing the window the way a window manager asks (WM_DELETE_WINDOW, sent by
# lumora-close-request): a close quits with exit code 0 and the last change
# saved; with saving failing, the first close is held so the banner can say
# so, and a second one, even within that moment, is never lost: the game
# quits. Needs Xvfb and xdotool; runs on an X server of its own.
set -euo pipefail
game=$1
close_request=$2/lumora-close-request
data=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  stop_own_display
  rm -rf "$data"
}
trap cleanup EXIT
source "$(dirname "$0")/own_display.bash"
start_own_display

# The selection is the third list after the 52 card lines: line 58 of the save.
selected_count() { sed -n 58p "$1" 2>/dev/null | cut -d' ' -f1; }

# Starts the game on data folder $1/LumoraPoker; sets pid and wid.
start_game() {
  env -u LOCALAPPDATA XDG_DATA_HOME="$1" HOME="$1/home" "$game" >/dev/null 2>&1 &
  pid=$!
  wid=
  # Up to 30 s: on a loaded machine, with other windowed tests beside it, a window can take over 10 s to appear.
  for _ in $(seq 1 300); do
    wid=$(xdotool search --all --pid "$pid" --name "^Lumora Poker - Desktop Edition$" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "the game window did not appear" >&2; exit 1; }
  sleep 0.5
  xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
}

# Escape closes the set-up and 1 selects the first card, sent again until the
# command after them succeeds: a key sent before the window takes input is lost.
select_first_card_until() {
  for _ in $(seq 1 10); do
    xdotool key --window "$wid" Escape
    sleep 0.3
    xdotool key --window "$wid" 1
    sleep 0.3
    "$@" && return 0
  done
  return 1
}

# Waits up to 10 s for the game to end; its exit code in `code`.
wait_for_end() {
  timeout 10 tail --pid="$pid" -f /dev/null || { echo "$1: the game did not quit" >&2; exit 1; }
  code=0
  wait "$pid" || code=$?
  pid=
}

# One close: the game saves and quits.
saved="$data/saved"
start_game "$saved"
one_selected() { [ "$(selected_count "$saved/LumoraPoker/run-v2.save")" = 1 ]; }
select_first_card_until one_selected || { echo "the game did not save the selection" >&2; exit 1; }
xdotool key --window "$wid" 2
sleep 0.3
"$close_request" "$wid"
wait_for_end "a close"
[ "$code" -eq 0 ] || { echo "a close ended the game with $code" >&2; exit 1; }
[ "$(selected_count "$saved/LumoraPoker/run-v2.save")" = 2 ] || { echo "a close lost the last change" >&2; exit 1; }

# Saving fails: the run's temporary is taken by a folder that is not empty.
failing="$data/failing"
mkdir -p "$failing/LumoraPoker/run-v2.save.tmp/taken"
start_game "$failing"
alive() { kill -0 "$pid" 2>/dev/null; }
# A change that cannot be saved: with nothing waiting, a close just quits.
for _ in 1 2 3; do
  xdotool key --window "$wid" Escape
  sleep 0.3
  xdotool key --window "$wid" 1
  sleep 0.3
done
"$close_request" "$wid"
sleep 0.5
alive || { echo "the first close with saving failing was not held" >&2; exit 1; }
"$close_request" "$wid"
wait_for_end "a second close while the first was held"
[ "$code" -eq 0 ] || { echo "the second close ended the game with $code" >&2; exit 1; }
echo "window close: ok"
