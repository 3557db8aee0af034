#!/usr/bin/env bash
# Installs the mingw-w64 cross compiler (run as root) and cross-builds GLFW and
# raylib for 64-bit Windows, static, into their own cache beside the Linux one.
# Safe to run again: a finished build is kept.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh

packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake dpkg-dev ca-certificates libgtest-dev zip)
install_missing setup-windows "${packages[@]}"

if [ -f "$WINDOWS_PREFIX/.complete" ]; then
  echo "setup-windows: raylib $RAYLIB_VERSION for Windows already built in $WINDOWS_PREFIX"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source tools/fetch-sources.sh
fetch_sources "$work"

toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
jobs="${LUMORA_WINDOWS_JOBS:-$(nproc)}"
cmake -S "$glfw_src" -B "$work/glfw-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$WINDOWS_PREFIX" -DBUILD_SHARED_LIBS=OFF \
  -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
cmake --build "$work/glfw-build" -j "$jobs"
cmake --install "$work/glfw-build"

cmake -S "$raylib_src" -B "$work/raylib-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DLUMORA_WINDOWS_PREFIX="$WINDOWS_PREFIX" -DCMAKE_INSTALL_PREFIX="$WINDOWS_PREFIX" \
  -DCMAKE_PREFIX_PATH="$WINDOWS_PREFIX" -DBUILD_SHARED_LIBS=OFF \
  -DUSE_EXTERNAL_GLFW=ON -DPLATFORM=Desktop -DBUILD_EXAMPLES=OFF
cmake --build "$work/raylib-build" -j "$jobs"
cmake --install "$work/raylib-build"

# Their licences travel with the programs they are built into.
mkdir -p "$WINDOWS_PREFIX/share/licences"
cp "$raylib_src/LICENSE" "$WINDOWS_PREFIX/share/licences/raylib-LICENSE.txt"
cp "$glfw_src/LICENSE.md" "$WINDOWS_PREFIX/share/licences/GLFW-LICENSE.txt"

touch "$WINDOWS_PREFIX/.complete"
echo "setup-windows: raylib $RAYLIB_VERSION for Windows built into $WINDOWS_PREFIX"
