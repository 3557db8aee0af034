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
  clang libclang-rt-14-dev
  xvfb xauth xdotool
  fonts-open-sans fonts-crosextra-caladea fonts-dejavu-core
  desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages (${missing[*]}); run this script as root" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$PREFIX/.complete" ] && pkg-config --exists 'raylib >= 5.5' 2>/dev/null; then
  echo "setup: using the system raylib $(pkg-config --modversion raylib)"
  exit 0
fi

if [ -f "$PREFIX/.complete" ]; then
  echo "setup: raylib $RAYLIB_VERSION already built in $PREFIX"
  exit 0
fi

# The deb-src entry reuses the mirror the system's own apt sources name.
mirror=""
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  mirror=$(awk '/^URIs:/ {for (i = 2; i <= NF; i++) if ($i !~ /security/) {print $i; exit}}' "$f")
  [ -n "$mirror" ] && break
done
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  mirror=$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' /etc/apt/sources.list)
fi
if [ -z "$mirror" ]; then
  echo "setup: no Debian mirror found in the apt sources" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sources.list.d" "$work/lists/partial" "$work/cache/archives/partial" "$work/src"
cat > "$work/sources.list.d/lumora-src.sources" <<SRC
Types: deb-src
URIs: $mirror
Suites: unstable trixie
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
apt_opts=(
  -o Dir::Etc::SourceList=/dev/null
  -o "Dir::Etc::SourceParts=$work/sources.list.d"
  -o "Dir::State::Lists=$work/lists"
  -o "Dir::Cache=$work/cache"
)
apt-get "${apt_opts[@]}" update
(cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only "glfw3/trixie" "raylib/unstable")
(cd "$work/src" && for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)

glfw_src=$(find "$work/src" -maxdepth 1 -type d -name "glfw3-$GLFW_VERSION*" | head -n 1)
raylib_src=$(find "$work/src" -maxdepth 1 -type d -name "raylib-$RAYLIB_VERSION*" | head -n 1)
if [ -z "$glfw_src" ] || [ -z "$raylib_src" ]; then
  echo "setup: expected glfw $GLFW_VERSION and raylib $RAYLIB_VERSION sources, found: $(ls "$work/src")" >&2
  exit 1
fi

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
