#!/usr/bin/env bash
# Builds the core unit tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitize and runs them; then the settings saver's and the run session's
# tests, whose writes run on a thread of their own, with ThreadSanitizer in
# build-tsan.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${LUMORA_SANITIZE_JOBS:-2}"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMORA_SANITIZE=ON -DLUMORA_GAME=OFF -DLUMORA_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs" --target lumora-core-tests
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-sanitize/tests/lumora-core-tests --gtest_brief=1

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMORA_TSAN=ON -DLUMORA_GAME=OFF -DLUMORA_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target lumora-saver-tests lumora-session-tests
# Without address randomisation: ThreadSanitizer's fixed memory layout does not
# fit every kernel's randomised one.
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 setarch "$(uname -m)" -R \
  build-tsan/tests/lumora-saver-tests --gtest_brief=1 --gtest_repeat=3
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 setarch "$(uname -m)" -R \
  build-tsan/tests/lumora-session-tests --gtest_brief=1 --gtest_repeat=2
