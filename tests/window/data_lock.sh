#!/usr/bin/env bash
# Two copies of the real game on one data folder: the second is refused and
# writes nothing there, and quits on Escape, and so is a third once .lock has
# been deleted under the first; the lock goes with the first copy, whether it
# quits from its menu or is killed, and the next copy takes it. The locks (on
# the folder itself and on .lock, which older copies take) are watched from
# outside with flock(1). Needs Xvfb (it runs on an X server of its own) and
# xdotool.
set -euo pipefail
game=$1
data=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  stop_own_display
  rm -rf "$data"
}
trap cleanup EXIT
source "$(dirname "$0")/own_display.bash"
start_own_display

folder="$data/LumoraPoker"
lock="$folder/.lock"

start_copy() {
  LOCALAPPDATA="$data" HOME="$data/home" "$game" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  wid=
  for _ in $(seq 1 100); do
    wid=$(xdotool search --all --pid "$pid" --name "^Lumora Poker - Desktop Edition$" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.2
  done
  if [ -z "$wid" ]; then
    echo "the game window did not appear" >&2
    exit 1
  fi
  sleep 1.5
}

lock_is_held() { ! flock -n "$folder" true; }
file_lock_is_held() { ! flock -n "$lock" true; }

# Keys go to the window with the input focus; with no window manager, focus
# is given by hand (a closed window leaves it nowhere).
press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool key --window "$1" "$2"
}

# Escape, then a click at canvas (X, Y) in window WID, sent again until the
# command after them succeeds (waiting 2 s each time): a key or click sent
# before the window takes input is lost.
escape_and_click_until() {
  local wid=$1 x=$2 y=$3
  shift 3
  for _ in $(seq 1 6); do
    press "$wid" Escape
    sleep 0.5
    xdotool mousemove --window "$wid" "$x" "$y"
    sleep 0.3
    xdotool click 1
    for _ in $(seq 1 20); do
      "$@" && return 0
      sleep 0.1
    done
  done
  return 1
}

# Everything in the folder with its size, time and checksum.
folder_state() { find "$folder" -type f -printf '%P %s %T@\n' | sort; find "$folder" -type f -exec md5sum {} + | sort; }

wait_for_exit() {
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "$2 did not quit" >&2
  exit 1
}

# The first copy: close the set-up, select a card so there is a save to guard.
start_copy
first=$pid
first_wid=$wid
lock_is_held || { echo "the first copy does not hold the lock" >&2; exit 1; }
file_lock_is_held || { echo "the first copy does not hold .lock" >&2; exit 1; }
# Escape closes the set-up (or a menu a lost click left open), and the click
# selects the first card.
escape_and_click_until "$first_wid" 362 645 test -f "$folder/run-v2.save" || true
[ -f "$folder/run-v2.save" ] || { echo "the first copy did not save" >&2; exit 1; }
sleep 0.5
before=$(folder_state)

# The second copy: refused, changes nothing, quits on Escape.
start_copy
second=$pid
kill -0 "$second" || { echo "the second copy did not stay up to say why" >&2; exit 1; }
press "$wid" Escape
wait_for_exit "$second" "the refused copy, on Escape,"
[ "$(folder_state)" = "$before" ] || { echo "the refused copy changed the data folder" >&2; exit 1; }
lock_is_held || { echo "the first copy lost its lock" >&2; exit 1; }

# .lock deleted while the first copy plays: the next copy is still refused,
# and leaves the folder as it found it.
rm "$lock"
before=$(folder_state)
start_copy
kill -0 "$pid" || { echo "the copy started after .lock was deleted did not stay up to say why" >&2; exit 1; }
press "$wid" Escape
wait_for_exit "$pid" "the copy started after .lock was deleted, on Escape,"
[ "$(folder_state)" = "$before" ] || { echo "the copy started after .lock was deleted changed the data folder" >&2; exit 1; }

# The first copy quits from its menu (Escape, then Save & quit at canvas 640,
# 590).
first_gone() { ! kill -0 "$first" 2>/dev/null; }
escape_and_click_until "$first_wid" 640 590 first_gone || true
wait_for_exit "$first" "the first copy, from its menu,"
lock_is_held && { echo "the lock outlived the copy that quit" >&2; exit 1; }
file_lock_is_held && { echo ".lock outlived the copy that quit" >&2; exit 1; }

# A new copy takes the lock; killed, it leaves no lock behind.
start_copy
third=$pid
lock_is_held || { echo "a new copy did not take the free lock" >&2; exit 1; }
kill -9 "$third"
wait "$third" 2>/dev/null || true
lock_is_held && { echo "the lock outlived a killed copy" >&2; exit 1; }
echo "data lock: ok"
