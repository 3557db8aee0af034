#!/usr/bin/env bash
# Builds the core unit tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitize and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${LUMORA_SANITIZE_JOBS:-2}"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMORA_SANITIZE=ON -DLUMORA_GAME=OFF -DLUMORA_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs" --target lumora-core-tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-sanitize/tests/lumora-core-tests --gtest_brief=1
