#!/usr/bin/env bash
# Without a display the window cannot open: exit code 1 and nothing created,
# not even the data folder.
set -uo pipefail
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" timeout 30 "$game"
code=$?
if [ "$code" -ne 1 ]; then
  echo "expected exit code 1 without a display, got $code" >&2
  exit 1
fi
if [ -n "$(ls -A "$home")" ]; then
  echo "files were created without a window:" >&2
  find "$home" >&2
  exit 1
fi
echo "no display: ok"
