#!/usr/bin/env bash
# The game checking itself in CI: runs the scripted self-check (--smoke-test)
# at both window sizes, with the 3D table and with the flat table forced, and
# fails when any run fails, printing its report; captures all eleven preview
# scenes at both sizes into BUILD/scenes; runs the frame bench once briefly.
# Usage: tools/ci-selfcheck.sh [BUILD]   (default build/). Needs a display:
# without one it starts itself again under Xvfb.
set -uo pipefail
cd "$(dirname "$0")/.."
source tools/lib.sh
build=$(realpath "${1:-build}")
game="$build/lumora-poker"
bench="$build/tools/frame-bench/lumora-frame-bench"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" "$build"
fi

# The switch that makes the 3D scene give way to the flat table.
flat_switch="LUMORA_FLAT_TABLE=1"

failed=0
# Every run gets a data folder of its own, so nothing of the player's is read.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data"

# selfcheck LABEL [ENV=VALUE...] -- [OPTIONS...]: the report and any failure
# picture stay in BUILD/selfcheck/LABEL.
selfcheck() {
  local label=$1
  shift
  local envs=()
  while [ "$1" != "--" ]; do
    envs+=("$1")
    shift
  done
  shift
  local dir="$build/selfcheck/$label"
  rm -rf "$dir"
  mkdir -p "$dir"
  (cd "$dir" && env "${envs[@]}" timeout 300 "$game" --smoke-test "$@")
  local code=$?
  local passes=0
  [ -f "$dir/ui-smoke.txt" ] && passes=$(grep -c '^PASS ' "$dir/ui-smoke.txt")
  echo "self-check $label: exit code $code, $passes steps passed"
  if [ "$code" -ne 0 ] || [ "$passes" -ne "$selfcheck_steps" ]; then
    echo "--- $dir/ui-smoke.txt" >&2
    cat "$dir/ui-smoke.txt" >&2 2>/dev/null || echo "(no report)" >&2
    [ -f "$dir/ui-smoke-failure.png" ] && echo "failure picture: $dir/ui-smoke-failure.png" >&2
    failed=1
  fi
}

selfcheck large --
selfcheck small -- --small
selfcheck flat "$flat_switch" -- 
selfcheck flat-small "$flat_switch" -- --small

# The preview scenes, to look at after each run.
for size in large small; do
  out="$build/scenes/$size"
  mkdir -p "$out"
  for scene in "${preview_scenes[@]}"; do
    rm -f "$out/$scene.png"
    opts=(--scene "$scene" --capture "$out/$scene.png")
    [ "$size" = small ] && opts+=(--small)
    timeout 60 "$game" "${opts[@]}"
    if [ ! -s "$out/$scene.png" ]; then
      echo "scene $scene ($size): no picture written" >&2
      failed=1
    fi
  done
done
echo "scenes captured into $build/scenes"

if ! timeout 300 "$bench" --frames 20; then
  echo "frame bench failed" >&2
  failed=1
fi

exit "$failed"
