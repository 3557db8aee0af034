#!/usr/bin/env bash
# Builds the file-reader fuzzers with clang and runs each for a bounded time
# (LUMORA_FUZZ_SECONDS, default 22: six targets stay within the CI budget
# that three of 45 s took) from the committed seeds. Any crash, leak,
# sanitizer report or hang fails the script; the input is kept in build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${LUMORA_FUZZ_SECONDS:-22}"
jobs="${LUMORA_FUZZ_JOBS:-2}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMORA_FUZZ=ON -DLUMORA_GAME=OFF -DLUMORA_TESTS=OFF -DLUMORA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target run_save_fuzz library_fuzz share_fuzz journal_fuzz history_fuzz settings_fuzz

mkdir -p build-fuzz/artifacts
run() {
  local fuzzer="$1" seeds="$2" max_len="$3"
  local corpus="build-fuzz/corpus/$seeds"
  mkdir -p "$corpus"
  local seed
  for seed in tests/fuzz/seeds/"$seeds"/*; do
    [ -e "$corpus/$(basename "$seed")" ] || cp "$seed" "$corpus/"
  done
  echo "fuzz: $fuzzer for ${seconds}s"
  "build-fuzz/tests/fuzz/$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$fuzzer-" "$corpus" 2>"build-fuzz/$fuzzer.log" || {
    tail -n 60 "build-fuzz/$fuzzer.log" >&2
    echo "fuzz: $fuzzer found a problem; see build-fuzz/artifacts" >&2
    return 1
  }
  grep -E "stat::number_of_executed_units|Done" "build-fuzz/$fuzzer.log" || true
}
run run_save_fuzz run_save 12000
run library_fuzz library 20000
run share_fuzz share 9000
run journal_fuzz journal 24000
run history_fuzz history 20000
run settings_fuzz settings 4096
echo "fuzz: no findings"
