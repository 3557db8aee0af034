#!/usr/bin/env bash
# Builds LumoraPoker-windows-x86_64.zip in out/: both programs, the game's
# licence, the open fonts the game falls back to on Windows machines without
# its system fonts, their licences and those of the libraries built into the
# programs, and a README.
# Run as root on Debian 12 (installs what it lacks).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-windows.sh
source tools/deps.sh
source tools/lib.sh
install_missing package-windows fonts-open-sans fonts-crosextra-caladea zip

build=build-windows
configure_windows "$build"
cmake --build "$build" -j "$(nproc)" --target lumora-poker lumora-sim

name=LumoraPoker-windows-x86_64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root="$stage/LumoraPoker"
mkdir -p "$root/fonts" "$root/licences"
x86_64-w64-mingw32-strip -o "$root/lumora-poker.exe" "$build/lumora-poker.exe"
x86_64-w64-mingw32-strip -o "$root/lumora-sim.exe" "$build/tools/sim/lumora-sim.exe"
# The game's own licence, with Windows line ends for Notepad.
sed 's/$/\r/' LICENSE > "$root/LICENSE.txt"

# The open faces standing in for the Windows fonts the game asks for first.
cp /usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf \
  /usr/share/fonts/truetype/crosextra/Caladea-Bold.ttf "$root/fonts/"
cp /usr/share/doc/fonts-open-sans/copyright "$root/licences/OpenSans-copyright.txt"
cp /usr/share/common-licenses/Apache-2.0 "$root/licences/Apache-2.0.txt"
cp /usr/share/doc/fonts-crosextra-caladea/copyright "$root/licences/Caladea-copyright-OFL.txt"
# Built into the programs: raylib, GLFW and the mingw-w64 runtime (winpthreads).
cp "$WINDOWS_PREFIX/share/licences/"* "$root/licences/"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$root/licences/mingw-w64-runtime-copyright.txt"

cat > "$root/README.txt" <<'TEXT'
Lumora Poker for Windows (64-bit)

Unzip the folder anywhere and start lumora-poker.exe. Nothing is installed.

Your run in progress and your saved builds are kept in
%LOCALAPPDATA%\LumoraPoker. Delete that folder to start afresh.

lumora-sim.exe is the command-line replayer and bench, run from a command
prompt: "lumora-sim replay ACTIONS", "lumora-sim load FILE", "lumora-sim bench".

The game draws its text with the Windows fonts Segoe UI and Georgia; where they
are missing it uses the open fonts in the "fonts" folder. Their licences, and
those of the libraries built into the programs, are in the "licences" folder.

Lumora Poker itself is under the MIT licence: see LICENSE.txt.
TEXT
sed -i 's/$/\r/' "$root/README.txt"

mkdir -p out
rm -f "out/$name.zip"
(cd "$stage" && zip -qr9 - LumoraPoker) > "out/$name.zip"
echo "package-windows: out/$name.zip ($(du -h "out/$name.zip" | cut -f1))"
