#!/usr/bin/env bash
# Sets up, builds and runs every test: the layer and format checks, the
# sanitizer builds of the unit tests, the bounded fuzz runs, the full suite
# (windowed tests under Xvfb), the self-check, the browser build in headless
# Chromium, then the Windows build under Wine.
#
#   tools/test.sh --quick     builds and runs the unit tests only (no window,
#                             seconds when warm), after the layer and format checks
#   tools/test.sh --screens   the same, then the windowed screen tests under Xvfb
#                             (a few minutes); both on build/ as it is configured
set -euo pipefail
cd "$(dirname "$0")/.."
display=(xvfb-run -a -s "-screen 0 1600x1000x24")

if [ "${1:-}" = "--quick" ] || [ "${1:-}" = "--screens" ]; then
  source tools/deps.sh
  [ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  bash tools/check-layers.sh
  bash tools/check-format.sh
  cmake --build build -j "$(nproc)" --target lumora-core-tests lumora-session-tests lumora-sim-tests lumora-ui-tests
  ctest --test-dir build --output-on-failure -j "$(nproc)" -L unit -LE slow
  if [ "$1" = "--screens" ]; then
    cmake --build build -j "$(nproc)" --target lumora-screen-tests lumora-scene3d-tests lumora-poker
    "${display[@]}" ctest --test-dir build --output-on-failure -j "$(nproc)" -L window -LE slow
  fi
  exit 0
fi

bash tools/build.sh -DLUMORA_WERROR=ON
bash tools/check-layers.sh
bash tools/check-format.sh
bash tools/ci-install.sh
bash tools/sanitize.sh
bash tools/fuzz.sh
"${display[@]}" ctest --test-dir build --output-on-failure -j "$(nproc)"
bash tools/ci-selfcheck.sh build
bash tools/ci-web.sh
bash tools/ci-windows.sh
