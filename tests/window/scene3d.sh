#!/usr/bin/env bash
# Captures the table with the 3D scene and with the flat fallback forced, and
# checks the two differ over the table only and the fallback shows the flat
# table. Both pictures stay in the build folder's captures/ to be looked at,
# beside the screen tests' pictures of play, which show the scene too.
set -euo pipefail
game=$1
tests=$2
shots="$tests/../captures"
mkdir -p "$shots"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

capture() {
  local file=$1
  shift
  rm -f "$shots/$file"
  HOME="$home" XDG_DATA_HOME="$home/data" "$game" --test-session "$@" --capture "$shots/$file"
  test -s "$shots/$file" || { echo "no capture written: $file" >&2; exit 1; }
}

capture scene3d-table.png
LUMORA_FLAT_TABLE=1 capture flat-table.png
"$tests/lumora-capture-compare" "$shots/scene3d-table.png" "$shots/flat-table.png"
echo "scene3d: ok, captures in $shots"
