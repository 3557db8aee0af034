#!/usr/bin/env bash
# The system asking the game to end (SIGTERM, SIGINT, SIGHUP) quits it as a
# closed window does: exit code 0, with the change made just before on disk.
# Each signal gets a game of its own, with its data folder under a fresh
# XDG_DATA_HOME; the change is a selected card, which the save records.
# Needs Xvfb and xdotool; runs on an X server of its own.
set -euo pipefail
game=$1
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

for signal in TERM INT HUP; do
  home="$data/$signal"
  save="$home/LumoraPoker/run-v2.save"
  mkdir -p "$home"
  # Job control on: without it a script's background job starts with SIGINT
  # ignored, and the game rightly leaves an ignored signal ignored.
  set -m
  env -u LOCALAPPDATA XDG_DATA_HOME="$home" HOME="$home/home" "$game" >/dev/null 2>&1 &
  pid=$!
  set +m
  wid=
  for _ in $(seq 1 300); do
    wid=$(xdotool search --all --pid "$pid" --name "^Lumora Poker - Desktop Edition$" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "SIG$signal: the game window did not appear" >&2; exit 1; }
  sleep 0.5
  # Escape closes the set-up (sent again until it takes: a key sent before
  # the window takes input is lost), then 1 selects the first card.
  xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
  for _ in $(seq 1 10); do
    xdotool key --window "$wid" Escape
    sleep 0.3
    xdotool key --window "$wid" 1
    for _ in $(seq 1 10); do
      [ "$(selected_count "$save")" = 1 ] && break 2
      sleep 0.1
    done
  done
  [ "$(selected_count "$save")" = 1 ] || { echo "SIG$signal: the game did not save the selection" >&2; exit 1; }
  # A second card, and the signal while its save may still be on its way.
  xdotool key --window "$wid" 2
  sleep 0.2
  kill -s "$signal" "$pid"
  code=0
  timeout 10 tail --pid="$pid" -f /dev/null || { echo "SIG$signal: the game did not quit" >&2; exit 1; }
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || { echo "SIG$signal: the game ended with $code, not as a closed window" >&2; exit 1; }
  [ "$(selected_count "$save")" = 2 ] || { echo "SIG$signal: the save lost the last change" >&2; exit 1; }
done
echo "quit signal: ok"
