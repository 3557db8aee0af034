# Sourced by the scripts that check the programs: what they share.

# The self-check's steps, all of which must pass.
selfcheck_steps=47

# The preview scenes, as --scene names them.
preview_scenes=(modes draft rules contracts shop deck lost won selected selected-four-colour settings locked replay scoring stats
  discard deal payout relic-bought reroll upgrade boss)

# png_size FILE: width and height from the PNG header (IHDR at bytes 16..23, big-endian).
png_size() {
  od -An -t u1 -j 16 -N 8 "$1" | awk '{printf "%d %d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}

# configure_windows BUILD [CMAKE OPTION...]: the Windows cross build in BUILD,
# on the GLFW and raylib of tools/setup-windows.sh (deps.sh sourced first).
configure_windows() {
  local build=$1
  shift
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DLUMORA_WINDOWS_PREFIX="$WINDOWS_PREFIX" -DCMAKE_PREFIX_PATH="$WINDOWS_PREFIX" -DLUMORA_BENCH=OFF "$@" >/dev/null
}
