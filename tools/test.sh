#!/usr/bin/env bash
# Sets up, builds and runs every test: the sanitizer build of the unit tests,
# the bounded fuzz runs, the full suite (windowed tests under Xvfb), then the
# Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
bash tools/ci-install.sh
bash tools/sanitize.sh
bash tools/fuzz.sh
xvfb-run -a -s "-screen 0 1600x1000x24" ctest --test-dir build --output-on-failure -j "$(nproc)"
bash tools/ci-selfcheck.sh build
bash tools/ci-windows.sh
