#!/usr/bin/env bash
# Builds the game for the browser: installs Debian's emscripten (as root,
# when missing), builds raylib for the web once into the cache beside the
# desktop one, then the game into build-web/: index.html, index.js,
# index.wasm and index.data (the fonts). Play it with tools/web/serve.py.
#   tools/build-web.sh [BUILD]   (default build-web/)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
build=${1:-build-web}

install_missing build-web emscripten nodejs node-acorn fonts-open-sans fonts-crosextra-caladea python3
# Debian's emscripten finds its JavaScript optimiser's parser there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian's emscripten ships its C and C++ libraries built, in its own cache.
web_prefix="$CACHE_ROOT/raylib-$RAYLIB_VERSION-web"
if [ ! -f "$web_prefix/.complete" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  source tools/fetch-sources.sh
  fetch_sources "$work"
  # raylib calls two GLFW 3.3 functions that the browser's GLFW 3.2 lacks.
  emcmake cmake -S "$raylib_src" -B "$work/raylib-web" -DCMAKE_BUILD_TYPE=Release -DPLATFORM=Web \
    "-DOPENGL_VERSION=ES 3.0" -DBUILD_EXAMPLES=OFF -DCMAKE_INSTALL_PREFIX="$web_prefix" \
    -DCMAKE_C_FLAGS="-include $PWD/platform/web/glfw_stand_ins.h" >/dev/null
  cmake --build "$work/raylib-web" -j "$(nproc)"
  cmake --install "$work/raylib-web" >/dev/null
  mkdir -p "$web_prefix/share/licences"
  cp "$raylib_src/LICENSE" "$web_prefix/share/licences/raylib-LICENSE.txt"
  touch "$web_prefix/.complete"
  echo "build-web: raylib $RAYLIB_VERSION for the web built into $web_prefix"
fi

emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMORA_TESTS=OFF -DLUMORA_BENCH=OFF \
  -DLUMORA_WEB_PREFIX="$web_prefix" >/dev/null
cmake --build "$build" -j "$(nproc)"

# The licences of what the page carries: the fonts and raylib.
mkdir -p "$build/licences"
cp /usr/share/doc/fonts-open-sans/copyright "$build/licences/OpenSans-copyright.txt"
cp /usr/share/doc/fonts-crosextra-caladea/copyright "$build/licences/Caladea-copyright.txt"
cp "$web_prefix/share/licences/raylib-LICENSE.txt" "$build/licences/"
cp LICENSE "$build/licences/LumoraPoker-LICENSE.txt"
echo "build-web: the game is in $build/ (serve it with: python3 tools/web/serve.py $build)"
