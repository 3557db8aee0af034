#!/usr/bin/env bash
# End-to-end checks of the lumora-sim binary: exit codes, what reaches standard
# output and standard error, the log, and the load round trip.
# Usage: bash cli.sh SIM_BINARY WORK_DIR
set -u
sim=$(realpath "$1")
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
yes '# a comment line' | head -n 1100000 > big.actions
expect_refused "large script" "the script is larger than 16777216 bytes" "$sim" replay big.actions
grep -q "^lumora-sim: big.actions: line $((16777216 / 17 + 1)): " limit.err || fail "large script: line not named: $(cat limit.err)"
printf 'key 1\npl\0ay\n' > nul.actions
expect_refused "NUL byte" 'line 2: unknown action "pl\x00ay"' "$sim" replay nul.actions
printf '\xef\xbb\xbfplay\n' > bom.actions
expect_refused "byte-order mark" 'unknown action "\xef\xbb\xbfplay"' "$sim" replay bom.actions
printf 'toggle %s\n' "$(head -c 200 /dev/zero | tr '\0' '9')x" > wordy.actions
expect_refused "long quote" "\"$(head -c 60 /dev/zero | tr '\0' '9')...\" is not a number" "$sim" replay wordy.actions

# 6. A write error on standard output is a failure, said on standard error.
for command in "replay short.actions" "load first.save" "bench --runs 1"; do
  # shellcheck disable=SC2086
  "$sim" $command > /dev/full 2> full.err
  code=$?
  [ "$code" -eq 1 ] || fail "$command > /dev/full: exit $code, expected 1"
  grep -q "cannot write to standard output" full.err || fail "$command > /dev/full said: $(cat full.err)"
done

# 7. A small bench completes and reports its signature.
"$sim" bench --runs 4 --seed 1 > bench.out || fail "bench exit $?"
grep -Eq '^signature [0-9a-f]{16}$' bench.out || fail "bench printed no signature"
grep -q '^runs per second: ' bench.out || fail "bench printed no run rate"

[ "$failures" -eq 0 ] && echo "all lumora-sim checks passed"
exit $((failures > 0))
