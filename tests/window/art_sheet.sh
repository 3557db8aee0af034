#!/usr/bin/env bash
# Renders the art sheet in a hidden window and checks a PNG was written.
# $1 is the game binary (unused here); $2 is the build's tests directory.
set -euo pipefail
tool="$2/../tools/art-sheet/lumora-art-sheet"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" "$out/sheet.png"
test -s "$out/sheet.png"
# PNG signature: \x89 P N G
[ "$(head -c 4 "$out/sheet.png" | od -An -tx1 | tr -d ' \n')" = "89504e47" ]
echo "art sheet written: $(stat -c %s "$out/sheet.png") bytes"
