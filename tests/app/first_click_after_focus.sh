#!/bin/bash
# The first click into the game's window while another window has the focus counts in the game: it presses the
# welcome screen's Play button, seen on the screen as the welcome screen's dark veil giving way to the level (the
# pointer resting on the button changes only the button, so hovering alone does not pass). Runs inside a
# virtual display with a window manager; skipped (77) without openbox, xdotool or ImageMagick's import.
# Usage: first_click_after_focus.sh GAME WORK_FOLDER
set -u
game=$1 work=$2
for tool in openbox xdotool import; do command -v $tool >/dev/null || { echo "no $tool"; exit 77; }; done
rm -rf "$work" && mkdir -p "$work/a" "$work/b"
openbox >/dev/null 2>&1 &
wm=$!
pids=()
trap 'kill "${pids[@]}" $wm 2>/dev/null' EXIT
sleep 1
window_of() {
    for _ in $(seq 1 100); do
        w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | tail -1)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
}
"$game" --data-dir "$work/a" --size 500x800 >"$work/a.log" 2>&1 &
pids+=($!)
a=$(window_of $!)
"$game" --data-dir "$work/b" --size 300x400 >"$work/b.log" 2>&1 &
pids+=($!)
b=$(window_of $!)
[ -n "$a" ] && [ -n "$b" ] || { echo "FAILED: the windows did not open"; exit 1; }
sleep 2
xdotool windowmove "$b" 900 50
xdotool windowactivate --sync "$b" >/dev/null 2>&1
sleep 1
[ "$(xdotool getactivewindow)" = "$b" ] || { echo "FAILED: the other window did not take the focus"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$a")"
# The middle of the Play button: the window's centre, 86 % of the way down.
x=$((X + WIDTH / 2)) y=$((Y + HEIGHT * 86 / 100))
colour() { import -window root -crop "1x1+$x+$y" txt:- | tail -1 | grep -o 'srgb([0-9,]*)'; }
before=$(colour)
[ "$before" = "srgb(250,199,64)" ] || { echo "FAILED: no Play button at $x,$y ($before)"; exit 1; }
# The mean brightness of the window's upper part, well away from the button.
brightness() { import -window root -crop "${WIDTH}x$((HEIGHT * 6 / 10))+$X+$Y" -colorspace gray -format '%[fx:mean*1000]' info: | cut -d. -f1; }
xdotool mousemove "$x" "$y"
sleep 1
veiled=$(brightness)
xdotool click 1
sleep 2
shown=$(brightness)
echo "brightness under the veil $veiled, after the click $shown (of 1000)"
[ "$shown" -gt $((veiled + 100)) ] || { echo "FAILED: the first click was swallowed (the welcome screen stays)"; exit 1; }
echo "first click: ok"
