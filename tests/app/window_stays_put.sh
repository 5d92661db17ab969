#!/bin/bash
# Under a window manager that frames its windows, the game opens again exactly where it was closed, start after
# start, and Ctrl+Q closes it as the window's close button does (its place is kept). Runs inside a virtual
# display; skipped (77) without a window manager or xdotool.
# Usage: window_stays_put.sh GAME WORK_FOLDER
set -u
game=$1 work=$2
command -v openbox >/dev/null && command -v xdotool >/dev/null || { echo "no openbox or xdotool"; exit 77; }
rm -rf "$work" && mkdir -p "$work/data"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
sleep 1
first=""
for run in 1 2 3 4 5; do
    "$game" --data-dir "$work/data" --size 500x700 >"$work/run$run.log" 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "FAILED: run $run shows no window"; kill "$pid"; exit 1; }
    sleep 1.5 # the window manager frames the window and the game settles
    place=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p')
    echo "run $run at $place"
    [ -z "$first" ] && first=$place
    [ "$place" = "$first" ] || { echo "FAILED: run $run opened at $place, run 1 at $first"; kill "$pid"; exit 1; }
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    xdotool key --window "$window" ctrl+q
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then echo "FAILED: Ctrl+Q did not close the game"; kill "$pid"; exit 1; fi
    wait "$pid" || { echo "FAILED: run $run ended with $?: $(cat "$work/run$run.log")"; exit 1; }
    grep -q '"window_x"' "$work/data/preferences.json" || { echo "FAILED: the place was not kept at Ctrl+Q"; exit 1; }
done
echo "window stays put: ok"
