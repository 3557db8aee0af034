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

# install_missing WHO PACKAGE...: apt-installs the packages not yet installed
# (as root; WHO names the calling script in the refusal otherwise).
install_missing() {
  local who=$1 p
  shift
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "$who: missing packages (${missing[*]}); run this script as root" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
}
