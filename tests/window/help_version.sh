#!/usr/bin/env bash
# --help and --version answer without a display (so no window is opened) and
# create nothing; the version is the project's. Unknown arguments are still
# ignored by a windowed start.
set -uo pipefail
game=$1
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
headless() { env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home/home" XDG_DATA_HOME="$home/data" timeout 30 "$game" "$@"; }

out=$(headless --version)
code=$?
[ "$code" -eq 0 ] || fail "--version exit $code"
[ "$out" = "lumora-poker $version" ] || fail "--version printed '$out', expected 'lumora-poker $version'"

out=$(headless --small --help unknown)
code=$?
[ "$code" -eq 0 ] || fail "--help exit $code"
for option in --test-session --smoke-test --keys --capture --scene --list-scenes --small --help --version; do
  grep -q "^  $option " <<<"$out" || fail "--help does not list $option"
done

# One table of preview scenes: --help names each scene --list-scenes prints,
# and the README's table lists the same scenes with the same words.
scenes=$(headless --list-scenes)
[ "$(wc -l <<<"$scenes")" -ge 15 ] || fail "--list-scenes printed only: $scenes"
help_text=$(headless --help)
while IFS=$'\t' read -r name shows; do
  grep -Eq "[ ,]$name(,| or|$)" <<<"$help_text" || fail "--help does not name the scene $name"
  grep -Fxq "| \`$name\` | $shows |" "$(dirname "$0")/../../README.md" || fail "the README does not list the scene $name ($shows)"
done <<<"$scenes"
readme_rows=$(grep -c '^| `[a-z0-9-]*` | ' "$(dirname "$0")/../../README.md")
[ "$readme_rows" -eq "$(wc -l <<<"$scenes")" ] || fail "the README lists $readme_rows scenes, the game $(wc -l <<<"$scenes")"

[ -z "$(ls -A "$home")" ] || fail "--help or --version created files: $(find "$home")"

# With a display, unknown text around a capture changes nothing.
if [ -n "${DISPLAY:-}" ]; then
  HOME="$home/home" XDG_DATA_HOME="$home/data" timeout 60 "$game" --frobnicate x --capture "$home/shot.png" --what
  code=$?
  [ "$code" -eq 0 ] || fail "a capture with unknown arguments exit $code"
  [ -s "$home/shot.png" ] || fail "a capture with unknown arguments wrote no screenshot"
fi

[ "$failures" -eq 0 ] && echo "help and version: ok"
exit $((failures > 0))
