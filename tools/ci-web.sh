#!/usr/bin/env bash
# The browser build in CI: builds it (tools/build-web.sh), installs Debian's
# Chromium and the page driver (tools/web/package.json), serves the build on
# 127.0.0.1 and runs tools/web/check.mjs against it, with the save that
# lumora-sim gives for the same replay. Needs build/ for lumora-sim.
#   tools/ci-web.sh [BUILD] [WEB_BUILD]   (default build/ and build-web/)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
source tools/lib.sh
build=$(realpath "${1:-build}")
web=${2:-build-web}
started=$SECONDS

bash tools/build-web.sh "$web"
install_missing ci-web chromium
# npm comes with the machine's Node.js, or else from Debian.
command -v npm >/dev/null || install_missing ci-web npm
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
echo "ci-web: built and installed in $((SECONDS - started)) s"

work=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
replay=tests/web/whole-run.lumorareplay
"$build/tools/sim/lumora-sim" replay "$replay" >"$work/expected.save"

# Port 0: the system picks a free one, which the server prints.
python3 tools/web/serve.py "$web" 0 >"$work/server.out" 2>&1 &
server=$!
for _ in $(seq 100); do
  grep -q '^Lumora Poker: http' "$work/server.out" && break
  sleep 0.1
done
url=$(sed -n 's/^Lumora Poker: //p' "$work/server.out")
[ -n "$url" ] || {
  echo "ci-web: the server did not start" >&2
  cat "$work/server.out" >&2
  exit 1
}
code=0
LUMORA_SIM="$build/tools/sim/lumora-sim" LUMORA_SELFCHECK_STEPS=$selfcheck_steps node tools/web/check.mjs "$url" "$work/expected.save" "$replay" "$web/checks" ||
  code=1
# Every preview scene at both sizes, to look at: asked for with
# LUMORA_WEB_SCENES=1, as the pictures take a minute of the CI budget and
# the desktop's captures already prove every scene draws.
if [ "${LUMORA_WEB_SCENES:-0}" = 1 ]; then
  mapfile -t preview_scenes < <(preview_scene_names "$build/lumora-poker")
  [ "${#preview_scenes[@]}" -gt 0 ] || { echo "ci-web: the game listed no preview scenes" >&2; code=1; }
  node tools/web/scenes.mjs "$url" "$web/scenes" "${preview_scenes[@]}" || code=1
fi
[ "$code" -eq 0 ] || exit 1
echo "ci-web: done in $((SECONDS - started)) s; pictures in $web/checks and $web/scenes"
