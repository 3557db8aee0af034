#!/usr/bin/env bash
# Builds the file-reader fuzzers with clang and runs each for a bounded time
# (LUMORA_FUZZ_SECONDS, default 16: seven targets stay within the CI budget
# that three of 45 s took) from the committed seeds, LUMORA_FUZZ_PARALLEL at a
# time (default: one per core; each fuzzer uses one, so each still gets its
# whole time). Any crash, leak, sanitizer report or hang fails the script; the
# input is kept in build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${LUMORA_FUZZ_SECONDS:-16}"
jobs="${LUMORA_FUZZ_JOBS:-2}"
parallel="${LUMORA_FUZZ_PARALLEL:-$(nproc)}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMORA_FUZZ=ON -DLUMORA_GAME=OFF -DLUMORA_TESTS=OFF -DLUMORA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target run_save_fuzz library_fuzz share_fuzz journal_fuzz history_fuzz settings_fuzz achievements_fuzz

mkdir -p build-fuzz/artifacts
# fuzz FUZZER SEEDS MAX_LEN: one bounded run on its own corpus.
fuzz() {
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

# run FUZZER SEEDS MAX_LEN: queues a fuzzer for the rounds below.
queued=()
run() {
  queued+=("$*")
}
run run_save_fuzz run_save 12000
run library_fuzz library 20000
run share_fuzz share 9000
run journal_fuzz journal 24000
run history_fuzz history 20000
run settings_fuzz settings 4096
run achievements_fuzz achievements 4096

# Rounds of `parallel` fuzzers, each one's output shown once its round is done.
failed=0
for ((first = 0; first < ${#queued[@]}; first += parallel)); do
  round=("${queued[@]:first:parallel}")
  pids=()
  for entry in "${round[@]}"; do
    read -r fuzzer seeds max_len <<<"$entry"
    fuzz "$fuzzer" "$seeds" "$max_len" >"build-fuzz/$fuzzer.out" 2>&1 &
    pids+=("$!")
  done
  for i in "${!round[@]}"; do
    read -r fuzzer _ <<<"${round[$i]}"
    if wait "${pids[$i]}"; then
      cat "build-fuzz/$fuzzer.out"
    else
      cat "build-fuzz/$fuzzer.out" >&2
      failed=1
    fi
  done
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: no findings"
