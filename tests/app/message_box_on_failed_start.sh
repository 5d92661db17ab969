#!/bin/bash
# A player's start that cannot open the game (no font at all, or an OpenGL older than 3.3) says why in a message
# box as well as on standard error, waits for the player to close it, and then ends with exit code 1. Runs inside a
# virtual display; skipped (77) without xdotool or xwininfo.
# Usage: message_box_on_failed_start.sh GAME WORK_FOLDER no-fonts|old-gl
set -u
game=$1 work=$2 mode=$3
for tool in xdotool xwininfo; do command -v $tool >/dev/null || { echo "no $tool"; exit 77; }; done
rm -rf "$work" && mkdir -p "$work/none"
case $mode in
no-fonts)
    printf '<?xml version="1.0"?><fontconfig><dir>%s/none</dir></fontconfig>\n' "$work" >"$work/fonts.conf"
    setting="FONTCONFIG_FILE=$work/fonts.conf" reason="No Latin font found" ;;
old-gl) setting="MESA_GL_VERSION_OVERRIDE=3.0" reason="No OpenGL 3.3 core context" ;;
*) echo "unknown mode $mode"; exit 2 ;;
esac
env "$setting" "$game" --data-dir "$work/data" --size 400x600 >"$work/log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
# The reason is written once the game's own window is gone; the only window of that name is then the box.
for _ in $(seq 1 100); do grep -q "cannot open the game window" "$work/log" && break; sleep 0.1; done
grep -q "cannot open the game window: $reason" "$work/log" || { echo "FAILED: no reason on standard error"; cat "$work/log"; exit 1; }
box=
for _ in $(seq 1 50); do
    box=$(xwininfo -root -tree | grep '"Meadowstep"' | awk '{print $1}' | head -1)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || { echo "FAILED: no message box"; cat "$work/log"; exit 1; }
kill -0 $pid 2>/dev/null || { echo "FAILED: the game ended without waiting for the box to be read"; exit 1; }
xdotool key --window "$box" Return 2>/dev/null
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && { echo "FAILED: the game did not end when the box was closed"; exit 1; }
wait $pid
code=$?
[ $code = 1 ] || { echo "FAILED: exit code $code"; exit 1; }
grep -q "no message box" "$work/log" && { echo "FAILED: the box failed"; exit 1; }
echo "message box: ok"
