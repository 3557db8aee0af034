#!/usr/bin/env bash
# --play-replay plays a replay through the game's own run session into its
# data folder: the save it leaves is the one lumora-sim prints for the same
# file, byte for byte, and a file that is no replay ends with exit code 2
# and no save. $1 is the game binary; $2 is the build's tests directory.
set -uo pipefail
game=$1
sim="$2/../tools/sim/lumora-sim"
replay="$(dirname "$0")/../web/whole-run.lumorareplay"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
play() { env HOME="$home/home" XDG_DATA_HOME="$home/$1" timeout 120 "$game" --play-replay "$2" >/dev/null 2>&1; }

"$sim" replay "$replay" >"$home/expected.save" || fail "lumora-sim replay failed"
play data "$replay"
code=$?
[ "$code" -eq 0 ] || fail "--play-replay exit $code"
cmp -s "$home/expected.save" "$home/data/LumoraPoker/run-v2.save" ||
  fail "the game's save differs from lumora-sim's"

printf 'not a replay\n' >"$home/junk.lumorareplay"
play junk "$home/junk.lumorareplay"
code=$?
[ "$code" -eq 2 ] || fail "--play-replay of a non-replay: exit $code, expected 2"
[ ! -e "$home/junk/LumoraPoker/run-v2.save" ] || fail "a non-replay left a save"

[ "$failures" -eq 0 ] && echo "play_replay: ok"
exit $((failures > 0))
