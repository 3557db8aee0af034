#!/usr/bin/env bash
# Sets up, builds and runs every test; windowed tests run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
xvfb-run -a -s "-screen 0 1600x1000x24" ctest --test-dir build --output-on-failure -j "$(nproc)"
