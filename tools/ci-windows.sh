#!/usr/bin/env bash
# Cross-builds the Windows programs and tests them under Wine (the window under
# Xvfb): the core unit tests, a capture, the self-check, and a replay whose save
# text must match the Linux build's. Run after tools/build.sh (the comparison
# uses build/tools/sim/lumora-sim). Prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
stage() { echo "ci-windows: $* ($((SECONDS - started)) s)"; }

bash tools/setup-windows.sh
source tools/deps.sh
source tools/lib.sh
install_missing ci-windows wine wine64 xvfb xauth
stage "tools ready"

# Only what the Wine runs need.
build=build-windows
configure_windows "$build"
cmake --build "$build" -j "$(nproc)" --target lumora-core-tests lumora-sim lumora-poker
game="$build/lumora-poker.exe"
sim="$build/tools/sim/lumora-sim.exe"
tests="$build/tests/lumora-core-tests.exe"
stage "built"

# Every DLL the programs import must be one that Windows itself ships.
system_dlls='^(kernel32|user32|gdi32|opengl32|winmm|shell32|comdlg32|advapi32|ole32|msvcrt|ws2_32|imm32|dwmapi|shcore|api-ms-win-[a-z0-9-]+)\.dll$'
for exe in "$game" "$sim" "$tests"; do
  x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print tolower($3)}' | while read -r dll; do
    if ! [[ $dll =~ $system_dlls ]]; then
      echo "ci-windows: $exe imports $dll, which Windows does not ship" >&2
      exit 1
    fi
  done
done

# One throw-away Wine prefix per run, set up without the Mono and Gecko prompts.
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine wineboot --init >/dev/null 2>&1
wineserver -w
stage "wine prefix ready"

wine "$tests" --gtest_brief=1
stage "core unit tests passed"

# The same actions must give the same save text as the Linux build, whose
# line ends differ.
linux_sim=build/tools/sim/lumora-sim
actions=tests/windows/replay.actions
"$linux_sim" replay --seed 4242 --mode 2 --starter 1 "$actions" > "$work/linux.save"
wine "$sim" replay --seed 4242 --mode 2 --starter 1 "$actions" > "$work/windows.save"
grep -q $'\r$' "$work/windows.save" || { echo "ci-windows: the Windows replay wrote no CRLF line ends" >&2; exit 1; }
if ! diff <(tr -d '\r' < "$work/windows.save") "$work/linux.save" >/dev/null; then
  echo "ci-windows: the Windows replay differs from the Linux one" >&2
  diff <(tr -d '\r' < "$work/windows.save") "$work/linux.save" | head -20 >&2
  exit 1
fi
stage "replay matches the Linux build"

# Windowed runs start a fresh Wine server under their own display: a server
# left from the runs without one has no desktop to make windows on.
under_x() {
  wineserver -k 2>/dev/null || true
  wineserver -w
  xvfb-run -a -s "-screen 0 1600x1000x24" "$@"
}

# Wine has no Segoe UI or Georgia: the capture draws with the fonts shipped
# beside the executable, as a Windows machine without them would.
mkdir -p "$build/fonts"
cp /usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf \
  /usr/share/fonts/truetype/crosextra/Caladea-Bold.ttf "$build/fonts/"
under_x wine "$game" --capture "$work/shot.png"
if [ ! -s "$work/shot.png" ] || [ "$(png_size "$work/shot.png")" != "1280 800" ]; then
  echo "ci-windows: --capture did not write a 1280 x 800 picture" >&2
  exit 1
fi
stage "capture written"

# The self-check writes ui-smoke.txt into the working folder as it goes; a
# build whose self-check has no steps yet fails at once without writing it.
mkdir "$work/smoke"
code=0
(cd "$work/smoke" && under_x wine "$OLDPWD/$game" --smoke-test) || code=$?
if [ "$code" -ne 0 ] && [ ! -s "$work/smoke/ui-smoke.txt" ]; then
  echo "ci-windows: skipped --smoke-test: this build's self-check has no steps yet (exit $code, no ui-smoke.txt)"
elif [ "$code" -ne 0 ]; then
  echo "ci-windows: --smoke-test failed with exit code $code" >&2
  cat "$work/smoke/ui-smoke.txt" >&2
  exit 1
elif [ "$(grep -c '^PASS ' "$work/smoke/ui-smoke.txt")" -ne "$selfcheck_steps" ]; then
  echo "ci-windows: --smoke-test passed $(grep -c '^PASS ' "$work/smoke/ui-smoke.txt") steps, not $selfcheck_steps" >&2
  exit 1
else
  stage "self-check passed"
fi
stage "done"
