#!/usr/bin/env bash
# The desktop package as a player gets it: installs the build into a temporary prefix (and, with
# "deb", builds the .deb and unpacks it into a temporary root), starts the installed game offscreen
# with a fresh home, and checks that it wrote its record in the XDG data directory.
set -euo pipefail
build="$1"; mode="${2:-install}"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$mode" = deb ]; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack could not build the .deb"; }
  deb=$(ls "$work"/pkg/chestbound_*.deb 2>/dev/null | head -1)
  [ -n "$deb" ] || fail "no .deb in $work/pkg"
  depends=$(dpkg-deb --field "$deb" Depends)
  [[ "$depends" == *qml6-module-qtquick* ]] || fail ".deb does not depend on the QML modules"
  dpkg-deb -x "$deb" "$work/root"
  prefix="$work/root/usr"
else
  cmake --install "$build" --prefix "$work/root/usr" >/dev/null
  prefix="$work/root/usr"
fi

for f in bin/chestbound bin/chestbound_headless bin/chestbound-sim share/applications/chestbound.desktop \
         share/metainfo/org.chestbound.Chestbound.metainfo.xml share/man/man6/chestbound.6 \
         share/icons/hicolor/scalable/apps/chestbound.svg share/icons/hicolor/48x48/apps/chestbound.png \
         share/icons/hicolor/256x256/apps/chestbound.png share/chestbound/data/heroes.json \
         share/chestbound/data/Localization.tsv share/chestbound/data/Music/Music_0.wav \
         share/chestbound/data/art/Fx/star.png share/chestbound/data/art/Fx/star@2x.png; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
grep -q '^Exec=chestbound$' "$prefix/share/applications/chestbound.desktop" || fail "desktop entry without Exec"

# A fresh player: nothing but a home; the game must find its data through its own install. The
# player's settings file in the XDG config directory is damaged: the game names it and starts.
home="$work/home"; mkdir -p "$home/.config/chestbound"
printf '{"ads": {"fill":' >"$home/.config/chestbound/settings.json"
env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen CHESTBOUND_SILENT=1 \
  "$prefix/bin/chestbound" --quit-after 1 >"$work/run.log" 2>&1 || { cat "$work/run.log"; fail "installed game failed"; }
record="$home/.local/share/chestbound/Save"
[ -s "$record" ] || { cat "$work/run.log"; fail "no record at $record"; }
python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$record" || fail "record is not JSON"
grep -q "Settings: $home/.config/chestbound/settings.json is not a JSON object" "$home/.local/share/chestbound/debug.log" ||
  fail "the damaged settings file in the config directory is not named in debug.log"
echo "installed game ($mode) wrote $record"
