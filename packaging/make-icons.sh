#!/usr/bin/env bash
# Draws the application icon with the game's own creature art (a ladybug on a transparent background) at each
# size the desktop asks for, into data/icons/ (the window shows one of them too). Run after a build; the
# pictures are committed.
# Usage: make-icons.sh [BUILD_DIR]   (uses $DISPLAY, or a virtual display of its own when there is none)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
game="$build/bin/meadowstep"
[ -x "$game" ] || { echo "make-icons: build the game first ($game)" >&2; exit 1; }
out="$here/../data/icons"
mkdir -p "$out"
draw() {
  for size in 48 128 256; do
    "$game" --portrait ladybug --size "${size}x${size}" --screenshot "$out/meadowstep-$size.png"
  done
}
if [ -n "${DISPLAY:-}" ]; then
  draw
else
  export -f draw
  export game out
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c draw
fi
echo "make-icons: wrote $out/meadowstep-{48,128,256}.png"
