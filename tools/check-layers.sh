#!/usr/bin/env bash
# Fails on an include that climbs a layer. Each folder names the folders its
# quoted includes may come from (raylib's and GLFW's headers count as the
# folder "raylib"); the rules engine and the save files take nothing else in
# angle brackets but the standard library. Tests may include anything. The
# screens' texts spell no number the rules decide.
# Usage: tools/check-layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [core]="core"
  [persistence]="core persistence platform"
  [platform]="platform raylib"
  [session]="core persistence platform session"
  [ui]="core platform ui raylib"
  [screens]="core persistence platform session ui app screens raylib"
  [app]="core persistence platform session ui screens app raylib"
  [tools/sim]="core persistence tools/sim"
  [tools]="core persistence platform session ui screens app raylib"
)
standard_only=" core persistence session "

# Sets `from` to the folder an included file belongs to; a bare name is the
# including file's own.
folder_of() {
  local name=$1 own=$2 rest
  case "$name" in
    raylib.h | raymath.h | rlgl.h | GLFW/*) from=raylib ;;
    tools/*/*)
      rest=${name#tools/}
      from=tools/${rest%%/*}
      ;;
    */*) from=${name%%/*} ;;
    *) from=$own ;;
  esac
}

failed=0
include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS= read -r match; do
  file=${match%%:*}
  line=${match#*:}
  own=${file%/*}
  case "$own" in
    core | persistence | platform | session | ui | screens | app | tools/sim) layer=$own ;;
    tools/*) layer=tools ;;
    *) continue ;;
  esac
  may="${allowed[$layer]}"
  [ "$layer" = tools ] && may="$may $own"
  [[ $line =~ $include_line ]] || continue
  quote=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]}
  folder_of "$name" "$own"
  if [ "$quote" = "<" ]; then
    if [[ $standard_only == *" $layer "* ]] && ! [[ $name =~ ^[a-z_]+$ ]]; then
      echo "check-layers: $file includes <$name>: $layer takes only the standard library" >&2
      failed=1
    fi
    # Angle brackets name system headers, except raylib's and GLFW's.
    [ "$from" = raylib ] || continue
  fi
  if [[ " $may " != *" $from "* ]]; then
    echo "check-layers: $file includes $name: $layer may include only from $may" >&2
    failed=1
  fi
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
  xargs -0 grep -HE '^[[:space:]]*#[[:space:]]*include')

# The screens ask the rules for their numbers: a text in screens/ that spells
# out a price ("$4"), a bonus ("+35"), a percentage ("10%") or a factor
# ("x1.5") restates a rule that has its home in core/.
rule_number='"[^"]*([$][0-9]|[+][0-9]|[0-9]%|x[0-9][.][0-9])[^"]*"'
while IFS= read -r match; do
  code=${match#*:*:}
  code=${code%%[[:space:]]//*}  # a comment after the code says what it likes
  [[ $code =~ ^[[:space:]]*// ]] && continue
  [[ $code =~ $rule_number ]] || continue
  echo "check-layers: ${match%%:*}:$(cut -d: -f2 <<<"$match") spells a rule's number; ask core for it" >&2
  failed=1
done < <(git ls-files -z --cached --others --exclude-standard -- 'screens/*.cpp' 'screens/*.h' |
  xargs -0 grep -HnE "$rule_number" || true)

[ "$failed" -eq 0 ] && echo "check-layers: every include stays within its layer, and the screens spell no rule's number"
exit "$failed"
