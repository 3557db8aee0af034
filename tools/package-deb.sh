#!/usr/bin/env bash
# Builds the .deb of the game and lumora-sim with CPack from the build in
# build/ (set up and built first when there is none) and prints its path.
# Usage: tools/package-deb.sh [OUT_DIR]   (default build/packages)
set -euo pipefail
cd "$(dirname "$0")/.."
# cpack brings the build up to date itself before it installs.
[ -f build/CMakeCache.txt ] || bash tools/build.sh
out="${1:-build/packages}"
mkdir -p "$out"
out=$(realpath "$out")
rm -f "$out"/*.deb
(cd build && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || {
  cat "$out/cpack.log" >&2
  exit 1
}
deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { echo "package-deb: cpack wrote no .deb" >&2; exit 1; }
echo "$deb"
