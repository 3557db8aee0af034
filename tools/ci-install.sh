#!/usr/bin/env bash
# Installs the build in build/ into a temporary prefix and checks the layout,
# validates the desktop entry and the AppStream metadata, builds the .deb,
# unpacks it and runs both programs from the unpacked tree. Reuses build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib.sh
started=$SECONDS
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "ci-install: $*" >&2
  exit 1
}
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no project version in CMakeLists.txt"

# Layout of an install: exactly these files, named after the desktop entry's id.
prefix="$work/prefix"
cmake --install build --prefix "$prefix" >/dev/null
desktops=("$prefix"/share/applications/*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "expected one desktop entry"
app_id=$(basename "${desktops[0]}" .desktop)
expected="bin/lumora-poker
bin/lumora-sim
share/applications/$app_id.desktop
share/doc/lumora-poker/copyright
share/icons/hicolor/128x128/apps/lumora-poker.png
share/icons/hicolor/256x256/apps/lumora-poker.png
share/icons/hicolor/64x64/apps/lumora-poker.png
share/man/man6/lumora-poker.6.gz
share/man/man6/lumora-sim.6.gz
share/metainfo/$app_id.metainfo.xml"
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:$(diff <(echo "$expected") <(echo "$installed") || true)"
for size in 64 128 256; do
  got=$(png_size "$prefix/share/icons/hicolor/${size}x$size/apps/lumora-poker.png")
  [ "$got" = "$size $size" ] || fail "the ${size} pixel icon is $got"
done

# The entry and the metadata agree and pass the ecosystem's checks.
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
grep -qx 'Exec=lumora-poker' "$desktop" || fail "desktop entry does not start lumora-poker"
grep -qx 'Icon=lumora-poker' "$desktop" || fail "desktop entry does not name the installed icon"
# The window's class is its title, which the game sets in app/.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] && grep -rqF "\"$wm_class\"" app/ || fail "no window in app/ is titled '$wm_class' as the desktop entry expects"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "metainfo launches another entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo does not name release $version"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo does not name the MIT licence"
cmp -s "$prefix/share/doc/lumora-poker/copyright" packaging/linux/copyright || fail "the copyright file is not installed"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net --strict "$metainfo" >"$work/appstream.log" 2>&1 || {
  cat "$work/appstream.log" >&2
  fail "appstreamcli refused the metainfo"
}
for page in lumora-poker lumora-sim; do
  gzip -dc "$prefix/share/man/man6/$page.6.gz" | grep -q "^\.TH $(echo "$page" | tr a-z A-Z) 6 .*$version" ||
    fail "man page $page has no section 6 title with version $version"
done

# The .deb: its dependencies, its files, and both programs run from it.
deb=$(bash tools/package-deb.sh "$work/deb")
depends=$(dpkg-deb -f "$deb" Depends)
for need in 'fonts-open-sans' 'fonts-crosextra-caladea | fonts-dejavu-core' 'libc6' 'libfontconfig1' 'libx11-6' 'libgl1'; do
  [[ ", $depends," == *", $need"[\ ,\(]* ]] || fail "the .deb does not depend on $need: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the .deb is not version $version"
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort)
[ "$packaged" = "$expected" ] || fail "the .deb's files differ:$(diff <(echo "$expected") <(echo "$packaged") || true)"
root="$work/root"
dpkg-deb -x "$deb" "$root"
HOME="$work/home" XDG_DATA_HOME="$work/data" xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$root/usr/bin/lumora-poker" --capture "$work/shot.png" >"$work/game.log" 2>&1 || {
  cat "$work/game.log" >&2
  fail "the packaged game failed to capture"
}
[ "$(png_size "$work/shot.png")" = "1280 800" ] || fail "the packaged game's capture is $(png_size "$work/shot.png")"
"$root/usr/bin/lumora-sim" bench --runs 10 >"$work/bench.txt" || fail "the packaged lumora-sim bench failed"
grep -Eq '^signature [0-9a-f]{16}$' "$work/bench.txt" || fail "the packaged bench printed no signature"
for program in lumora-poker lumora-sim; do
  [ "$(env -u DISPLAY "$root/usr/bin/$program" --version)" = "$program $version" ] ||
    fail "the packaged $program does not report version $version"
done

echo "ci-install: $(basename "$deb") checked in $((SECONDS - started)) s"
