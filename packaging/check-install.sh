#!/usr/bin/env bash
# Installs the build into a scratch root and runs the installed game from there: the files land where the
# desktop expects them, the desktop entry and metainfo validate, the manual pages read, and the game plays a
# level headless from its installed data only.
# Usage: check-install.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
root=$2
rm -rf "$root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
id=org.meadowstep.Meadowstep

fail() { echo "check-install: $*" >&2; exit 1; }
for f in bin/meadowstep bin/meadowstep-levels share/meadowstep/Levels/1/1.json share/meadowstep/texts \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png share/man/man6/meadowstep.6 share/man/man6/meadowstep-levels.6; do
  [ -e "$usr/$f" ] || fail "missing $f"
done
desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
# The manual pages are the programs' own --help.
grep -q 'portrait' "$usr/share/man/man6/meadowstep.6" || fail "meadowstep.6 lacks the options"
grep -q 'generate' "$usr/share/man/man6/meadowstep-levels.6" || fail "meadowstep-levels.6 lacks the commands"

# The installed game plays from its own data. Move the whole tree elsewhere first: the data must be found from
# the program's place, not from where it was built or installed.
moved="$root.moved"
rm -rf "$moved"
mv "$root" "$moved"
trap 'rm -rf "$moved"' EXIT
game="$moved/usr/bin/meadowstep"
data=$(mktemp -d)
trap 'rm -rf "$moved" "$data"' EXIT
printf 'wait idle\nclick PlayButton\nwait idle\nstate\n' >"$data/session"
# Each output is taken whole before it is searched: a search that stops early must not cut the game off.
version=$("$game" --version)
grep -q '^meadowstep ' <<<"$version" || fail "--version"
ran=$("$game" --headless --frames 30 --level 1-3 --data-dir "$data")
grep -q 'level 1-3 ran 30 frames headless' <<<"$ran" || fail "the installed game did not run level 1-3"
played=$("$game" --headless --script "$data/session" --data-dir "$data")
grep -q '"screen":"GameMenu"' <<<"$played" || fail "the installed game's scripted session did not reach the game screen"
"$moved/usr/bin/meadowstep-levels" validate "$moved/usr/share/meadowstep/Levels/1" >/dev/null \
  || fail "the installed level tool did not validate the installed levels"
# Without its installed level the game has nothing to fall back on: it says so and opens the next one.
rm "$moved/usr/share/meadowstep/Levels/1/3.json"
missing=$("$game" --headless --frames 5 --level 1-3 --data-dir "$data" 2>&1 || true)
grep -q 'level 1-3 cannot be played' <<<"$missing" \
  || fail "level 1-3 ran without its installed file: the data came from somewhere else"
echo "check-install: ok"
