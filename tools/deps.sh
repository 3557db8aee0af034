# Sourced by the set-up and build scripts: where the cached raylib lives.
GLFW_VERSION=3.4
RAYLIB_VERSION=6.0
CACHE_ROOT="${LUMORA_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumora-deps}"
PREFIX="$CACHE_ROOT/raylib-$RAYLIB_VERSION-glfw-$GLFW_VERSION"
if [ -f "$PREFIX/.complete" ]; then
  export PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
fi
# The Windows build's own GLFW and raylib, cross-built with mingw-w64.
WINDOWS_PREFIX="$CACHE_ROOT/raylib-$RAYLIB_VERSION-glfw-$GLFW_VERSION-mingw64"
