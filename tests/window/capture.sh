#!/usr/bin/env bash
# Starts the game hidden with --capture and checks the screenshot has the
# window's size; --small gives the smaller window. Needs a display (Xvfb).
set -euo pipefail
game=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
source "$(dirname "$0")/../../tools/lib.sh"

check() {
  local expected=$1
  shift
  rm -f "$out/shot.png"
  HOME="$out/home" XDG_DATA_HOME="$out/data" "$game" "$@" --capture "$out/shot.png"
  if [ ! -s "$out/shot.png" ]; then
    echo "no screenshot written for: $*" >&2
    exit 1
  fi
  local size
  size=$(png_size "$out/shot.png")
  if [ "$size" != "$expected" ]; then
    echo "screenshot is $size, expected $expected for: $*" >&2
    exit 1
  fi
}

check "1280 800"
check "960 600" --small
# A preview session never creates the data folder.
if [ -e "$out/data/LumoraPoker" ] || [ -e "$out/home/.local/share/LumoraPoker" ]; then
  echo "a capture session created the data folder" >&2
  exit 1
fi
echo "capture: ok"
