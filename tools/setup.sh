#!/usr/bin/env bash
# Installs everything the game, its tests and its tools need on a Debian 12
# machine (run as root), then builds raylib into a cache outside the clone when
# the system has no raylib 5.5 or newer. Safe to run again: finished work is kept.
set -euo pipefail

source "$(dirname "$0")/deps.sh"

packages=(
  build-essential cmake pkg-config dpkg-dev ca-certificates
  libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxi-dev libxext-dev
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri mesa-utils
  libfontconfig-dev fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool
  fonts-open-sans fonts-crosextra-caladea fonts-dejavu-core
  desktop-file-utils appstream
)

install_missing setup "${packages[@]}"

if [ ! -f "$PREFIX/.complete" ] && pkg-config --exists 'raylib >= 5.5' 2>/dev/null; then
  echo "setup: using the system raylib $(pkg-config --modversion raylib)"
  exit 0
fi

if [ -f "$PREFIX/.complete" ]; then
  echo "setup: raylib $RAYLIB_VERSION already built in $PREFIX"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/fetch-sources.sh"
fetch_sources "$work"

jobs=$(nproc)
cmake -S "$glfw_src" -B "$work/glfw-build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
  -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_X11=ON \
  -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF
cmake --build "$work/glfw-build" -j "$jobs"
cmake --install "$work/glfw-build"

cmake -S "$raylib_src" -B "$work/raylib-build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DUSE_EXTERNAL_GLFW=ON -DPLATFORM=Desktop \
  -DBUILD_EXAMPLES=OFF -DGLFW_BUILD_WAYLAND=OFF
cmake --build "$work/raylib-build" -j "$jobs"
cmake --install "$work/raylib-build"

touch "$PREFIX/.complete"
echo "setup: raylib $RAYLIB_VERSION built into $PREFIX"
