#!/usr/bin/env bash
# The game checking itself in CI: runs the scripted self-check (--smoke-test)
# at both window sizes, with the 3D table and with the flat table forced, and
# the same steps by focus keys alone (--smoke-test --keys) at both sizes, and
# fails when any run fails, printing its report; captures all the preview
# scenes at both sizes into BUILD/scenes; runs the frame bench once briefly.
# Usage: tools/ci-selfcheck.sh [BUILD]   (default build/). Needs a display:
# without one it starts itself again under Xvfb. The self-checks and the
# captures run LUMORA_SELFCHECK_PARALLEL at a time (default 2): neither
# reaches the real pointer or the data folder, and a self-check counts frames,
# not seconds, so a neighbour only slows it down. The bench runs alone.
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
parallel="${LUMORA_SELFCHECK_PARALLEL:-2}"
# Every run gets a data folder of its own, so nothing of the player's is read.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data"
logs="$home/logs"
mkdir -p "$logs"

# in_parallel COMMAND...: runs COMMAND in the background with its output held
# back until it is done, waiting first while `parallel` runs are going.
running=()
outputs=()
job=0
in_parallel() {
  [ "${#running[@]}" -lt "$parallel" ] || finish_oldest
  local out="$logs/$job.out"
  job=$((job + 1))
  "$@" >"$out" 2>&1 &
  running+=("$!")
  outputs+=("$out")
}
# Prints the oldest run's output (on stderr when it failed) once it is done.
finish_oldest() {
  if wait "${running[0]}"; then
    cat "${outputs[0]}"
  else
    cat "${outputs[0]}" >&2
    failed=1
  fi
  running=("${running[@]:1}")
  outputs=("${outputs[@]:1}")
}
finish_all() {
  while [ "${#running[@]}" -gt 0 ]; do finish_oldest; done
}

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
    return 1
  fi
}

in_parallel selfcheck large --
in_parallel selfcheck small -- --small
in_parallel selfcheck flat "$flat_switch" --
in_parallel selfcheck flat-small "$flat_switch" -- --small
in_parallel selfcheck keys -- --keys
in_parallel selfcheck keys-small -- --keys --small

# capture SIZE SCENE: one preview scene, to look at after each run.
capture() {
  local out="$build/scenes/$1/$2.png"
  rm -f "$out"
  local opts=(--scene "$2" --capture "$out")
  [ "$1" = small ] && opts+=(--small)
  timeout 60 "$game" "${opts[@]}"
  if [ ! -s "$out" ]; then
    echo "scene $2 ($1): no picture written" >&2
    return 1
  fi
}
mapfile -t preview_scenes < <(preview_scene_names "$game")
for size in large small; do
  mkdir -p "$build/scenes/$size"
  for scene in "${preview_scenes[@]}"; do in_parallel capture "$size" "$scene"; done
done
finish_all
echo "scenes captured into $build/scenes"

if ! timeout 300 "$bench" --frames 20; then
  echo "frame bench failed" >&2
  failed=1
fi

exit "$failed"
