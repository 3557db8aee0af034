#!/usr/bin/env bash
# End-to-end checks of the lumora-sim binary: exit codes, what reaches standard
# output and standard error, the log, and the load round trip.
# Usage: bash cli.sh SIM_BINARY WORK_DIR
set -u
sim=$(realpath "$1")
project_file="$(realpath "$(dirname "$0")")/../../CMakeLists.txt"
work=$2/sim-cli
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cat > short.actions <<'SCRIPT'
# Two hands of the first blind, with a refusal in between.
key 1
key 2
play
key 9
key 1
discard
key 3
key 4
play
SCRIPT

# 1. A replay is deterministic, from a file and from standard input alike.
"$sim" replay --seed 4242 --mode 2 --starter 1 --log first.log short.actions > first.save || fail "replay exit $?"
"$sim" replay --seed 4242 --mode 2 --starter 1 --log second.log - < short.actions > second.save || fail "replay - exit $?"
head -1 first.save | grep -qx 'LUMORA_DESKTOP 2' || fail "replay does not print a version 2 save"
cmp -s first.save second.save || fail "two replays of one script differ"
cmp -s first.log second.log || fail "two logs of one script differ"
[ "$(wc -l < first.log)" -eq 9 ] || fail "log should have one line per action"
grep -q $'^key 9\t0\t' first.log || fail "key 9 should be logged as refused"
grep -qx $'discard\t1\tFresh cards dealt.' first.log || fail "discard line missing from the log"

# 2. A malformed line: exit 2, its line number on standard error, nothing on standard output.
printf 'key 1\nplay\n\nsell\n' > bad.actions
"$sim" replay bad.actions > bad.out 2> bad.err
code=$?
[ "$code" -eq 2 ] || fail "malformed script exit $code, expected 2"
[ ! -s bad.out ] || fail "malformed script printed to standard output"
grep -q 'line 4' bad.err || fail "error does not name line 4: $(cat bad.err)"

# 3. load: a good save comes back byte for byte; anything else is refused.
"$sim" load first.save > loaded.save || fail "load of a replayed save exit $?"
cmp -s first.save loaded.save || fail "load changed the save text"
printf 'LUMORA_DESKTOP 2\n1 2 3\n' > truncated.save
mkdir -p folder.save
for file in truncated.save missing.save folder.save; do
  "$sim" load "$file" > refused.out 2> refused.err
  code=$?
  [ "$code" -eq 1 ] || fail "load $file exit $code, expected 1"
  [ ! -s refused.out ] || fail "load $file printed to standard output"
  [ "$(cat refused.err)" = "not a valid run save" ] || fail "load $file said: $(cat refused.err)"
done

# 4. Files that are not regular files are refused at once, without blocking or
#    reading without end.
mkfifo pipe.save
ln -s /dev/zero zero.save
for file in pipe.save zero.save; do
  timeout 10 "$sim" load "$file" > refused.out 2> refused.err
  code=$?
  [ "$code" -eq 1 ] || fail "load $file exit $code, expected 1"
  [ "$(cat refused.err)" = "not a valid run save" ] || fail "load $file said: $(cat refused.err)"
done

# 4b. So are a named script or replay file that is not a regular file, and a
#     log into a folder or into a pipe nobody reads: exit 2, nothing played.
mkfifo pipe.actions pipe.lumorareplay lonely.pipe
ln -s /dev/zero zero.actions
mkdir -p folder.actions folder.log
for way in "pipe.actions" "pipe.lumorareplay" "zero.actions" "folder.actions" "--log lonely.pipe short.actions" \
  "--log folder.log short.actions"; do
  # shellcheck disable=SC2086
  timeout 10 "$sim" replay $way > refused.out 2> refused.err
  code=$?
  [ "$code" -eq 2 ] || fail "replay $way: exit $code, expected 2"
  [ ! -s refused.out ] || fail "replay $way: printed to standard output"
  grep -Eq 'is not a regular file|cannot write' refused.err || fail "replay $way said: $(cat refused.err)"
done
[ -p lonely.pipe ] || fail "the refused log replaced the pipe"

# 5. Replay bounds what it reads and shows bytes it quotes: exit 2, the line
#    named, nothing played.
expect_refused() {
  local what="$1" pattern="$2"
  shift 2
  "$@" > limit.out 2> limit.err
  local code=$?
  [ "$code" -eq 2 ] || fail "$what: exit $code, expected 2"
  [ ! -s limit.out ] || fail "$what: printed to standard output"
  grep -qF -- "$pattern" limit.err || fail "$what: expected '$pattern' in: $(head -c 300 limit.err)"
}
expect_refused "endless line" "line 1: longer than 4096 bytes" timeout 20 "$sim" replay - < /dev/zero
head -c 5000 /dev/zero | tr '\0' 'k' > long.actions
expect_refused "long line" "line 1: longer than 4096 bytes" "$sim" replay long.actions
# A script on disk is measured before it is read; one through a pipe is read
# up to the limit only, and its size is the fault even when a line before it
# is bad too.
{ echo plya; yes '# a comment line'; } | head -n 1100000 > big.actions
expect_refused "large script" "the script is larger than 16777216 bytes" "$sim" replay big.actions
[ "$(cat limit.err)" = "lumora-sim: big.actions: the script is larger than 16777216 bytes" ] ||
  fail "large script: read before it was refused: $(cat limit.err)"
{ echo plya; yes '# a comment line'; } | expect_refused "endless pipe" "the script is larger than 16777216 bytes" \
  timeout 20 "$sim" replay -
grep -q "^lumora-sim: -: line $((16777216 / 17 + 1)): " limit.err || fail "endless pipe: line not named: $(cat limit.err)"
printf 'key 1\npl\0ay\n' > nul.actions
expect_refused "NUL byte" 'line 2: unknown action "pl\x00ay"' "$sim" replay nul.actions
printf '\xef\xbb\xbfplay\n' > bom.actions
expect_refused "byte-order mark" 'unknown action "\xef\xbb\xbfplay"' "$sim" replay bom.actions
printf 'toggle %s\n' "$(head -c 200 /dev/zero | tr '\0' '9')x" > wordy.actions
expect_refused "long quote" "\"$(head -c 60 /dev/zero | tr '\0' '9')...\" is not a number" "$sim" replay wordy.actions

# 6. The log never writes over the script, nor over the file on standard
#    input; it replaces an older log only once it is complete, and a pipe or a
#    device it is written to stays what it is.
cp short.actions same.actions
for way in "same.actions same.actions" "same.actions - < same.actions" "same.actions short.actions < same.actions"; do
  eval "\"\$sim\" replay --log $way" > same.out 2> same.err
  code=$?
  [ "$code" -eq 2 ] || fail "log over the script ($way): exit $code, expected 2"
  [ ! -s same.out ] || fail "log over the script ($way): printed to standard output"
  grep -q 'the log would write over it' same.err || fail "log over the script ($way) said: $(cat same.err)"
  cmp -s short.actions same.actions || fail "log over the script ($way): the script was changed"
done
for _ in $(seq 60); do echo "key 9"; done > many.actions
echo "the log of an earlier run" > kept.log
# Past a file size limit the log cannot be written whole: the run fails, the old log stays.
(
  trap '' XFSZ
  ulimit -f 1
  "$sim" replay --log kept.log many.actions > /dev/null 2> kept.err
)
code=$?
[ "$code" -eq 1 ] || fail "log past the size limit: exit $code, expected 1"
grep -q 'cannot write' kept.err || fail "log past the size limit said: $(cat kept.err)"
[ "$(cat kept.log)" = "the log of an earlier run" ] || fail "a failed run changed the older log"
[ "$(ls kept.log*)" = "kept.log" ] || fail "a failed run left files beside the log: $(ls kept.log*)"
mkfifo log.pipe
timeout 20 cat log.pipe > piped.log &
reader=$!
"$sim" replay --seed 4242 --mode 2 --starter 1 --log log.pipe short.actions > /dev/null || fail "log into a pipe: exit $?"
wait "$reader"
[ -p log.pipe ] || fail "the log replaced the pipe it was written to"
cmp -s piped.log first.log || fail "the log written into a pipe differs"

# 7. A write error on standard output is a failure, said on standard error.
for command in "replay short.actions" "load first.save" "bench --runs 1"; do
  # shellcheck disable=SC2086
  "$sim" $command > /dev/full 2> full.err
  code=$?
  [ "$code" -eq 1 ] || fail "$command > /dev/full: exit $code, expected 1"
  grep -q "cannot write to standard output" full.err || fail "$command > /dev/full said: $(cat full.err)"
done

# 8. A small bench completes and reports its signature.
"$sim" bench --runs 4 --seed 1 > bench.out || fail "bench exit $?"
grep -Eq '^signature [0-9a-f]{16}$' bench.out || fail "bench printed no signature"
grep -q '^runs per second: ' bench.out || fail "bench printed no run rate"

# 8b. Threads change only the timings; shards print exact sums that add up to
#     the whole bench (the signature too, modulo 2^64).
untimed() { grep -v -e '^runs [0-9]*, hands' -e ' per second: ' -e '^shard seconds ' "$1"; }
"$sim" bench --runs 10 --seed 5 --jobs 1 > one.out || fail "bench --jobs 1 exit $?"
"$sim" bench --runs 10 --seed 5 --jobs 2 > two.out || fail "bench --jobs 2 exit $?"
cmp -s <(untimed one.out) <(untimed two.out) || fail "bench --jobs 2 printed other results than --jobs 1"
"$sim" bench --runs 3 --seed 5 --first-run 0 > shard1.out || fail "first shard exit $?"
"$sim" bench --runs 7 --seed 5 --first-run 3 > shard2.out || fail "second shard exit $?"
shard_value() { sed -n "s/^shard $2 //p" "$1"; }
runs=$(($(shard_value shard1.out runs) + $(shard_value shard2.out runs)))
hands=$(($(shard_value shard1.out hands) + $(shard_value shard2.out hands)))
sum=$(printf '%016x' $((0x$(shard_value shard1.out signature) + 0x$(shard_value shard2.out signature))))
grep -q "^runs $runs, hands $hands, " one.out || fail "shards add up to $runs runs and $hands hands: $(head -1 one.out)"
grep -q "^signature $sum\$" one.out || fail "the shards' signatures add up to $sum: $(grep '^signature' one.out)"
[ "$(grep -c '^shard group ' shard1.out)" -eq 12 ] || fail "a shard prints a line for each mode and starter"
"$sim" bench --runs 2 --jobs 0 > /dev/null 2>&1
[ $? -eq 2 ] || fail "bench --jobs 0 was accepted"

# 9. --help and --version answer on standard output with exit 0; the version is the project's.
"$sim" --help > help.out 2> help.err || fail "--help exit $?"
[ ! -s help.err ] || fail "--help wrote to standard error"
for option in replay bench load --seed --mode --starter --echo-mult --echo-fav --log --runs --first-run --jobs --help --version; do
  grep -q -- "^  $option " help.out || fail "--help does not list $option on its own line"
done
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' "$project_file")
[ "$("$sim" --version)" = "lumora-sim $version" ] || fail "--version printed '$("$sim" --version)', expected 'lumora-sim $version'"
"$sim" bench --version > /dev/null 2>&1
code=$?
[ "$code" -eq 2 ] || fail "an option after the command is still checked: bench --version exit $code, expected 2"

[ "$failures" -eq 0 ] && echo "all lumora-sim checks passed"
exit $((failures > 0))
