# Sourced by the set-up scripts: fetch_sources WORK downloads the GLFW and
# raylib source packages from Debian into WORK/src and unpacks them, then sets
# glfw_src and raylib_src. Needs deps.sh sourced first and root for apt-get.

fetch_sources() {
  local work=$1 mirror="" f
  # The deb-src entry reuses the mirror the system's own apt sources name.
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
    return 1
  fi

  mkdir -p "$work/sources.list.d" "$work/lists/partial" "$work/cache/archives/partial" "$work/src"
  cat > "$work/sources.list.d/lumora-src.sources" <<SRC
Types: deb-src
URIs: $mirror
Suites: unstable trixie
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  local apt_opts=(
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
    return 1
  fi
}
