#!/usr/bin/env bash
# The game's start-up, frame, memory and solver figures beside their goals, measured in one run:
#   bench/figures.sh BUILD_DIR [REPEATS]
# Start-up runs alternate between the game and the floor (a bare SDL2 window with an OpenGL 3.3 core context and
# one SDL_ttf text, presented once), REPEATS times each (5 unless given), and report medians. Without a display
# it starts a virtual one. FIGURES_LEVELS=0 leaves out the table of every shipped level (a few minutes).
set -euo pipefail
build=${1:?usage: bench/figures.sh BUILD_DIR [REPEATS]}
repeats=${2:-5}
game="$build/bin/meadowstep"
floor="$build/bin/meadowstep-floor"
solver="$build/bin/bench_solver"
here=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ]; then
  display=:$((90 + RANDOM % 400))
  Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  export DISPLAY=$display
  sleep 1
fi

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "nan" }'; }
field() { sed -n "s/^$1 \([0-9.]*\).*/\1/p"; }

tmp=$(mktemp -d)
for i in $(seq "$repeats"); do
  "$floor" > "$tmp/floor-$i.txt"
  "$game" --resources "$here/data" --profile > "$tmp/game-$i.txt" 2>/dev/null
done
floorFirst=$(cat "$tmp"/floor-*.txt | field 'first frame presented after:' | median)
floorRss=$(cat "$tmp"/floor-*.txt | field 'peak resident memory:' | median)
gameFirst=$(cat "$tmp"/game-*.txt | field 'first frame presented after:' | median)
gameReady=$(cat "$tmp"/game-*.txt | field 'game screen ready after:' | median)
gameWait=$(cat "$tmp"/game-*.txt | sed -n 's/.*loading scene.s configured wait: \([0-9.]*\).*/\1/p' | median)
gameSlowest=$(cat "$tmp"/game-*.txt | sed -n 's/^slowest frame after the first[^:]*: \([0-9.]*\).*/\1/p' | median)
gameRss=$(cat "$tmp"/game-*.txt | field 'peak resident memory:' | median)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v < goal ? "met" : "NOT MET") }'; }
echo "== start-up (median of $repeats runs, game and floor alternating)"
printf '  floor: first frame %s ms, peak memory %s MB\n' "$floorFirst" "$floorRss"
printf '  game:  first frame %s ms (%sx the floor; goal under 1.2x: %s)\n' "$gameFirst" "$(ratio "$gameFirst" "$floorFirst")" \
  "$(verdict "$(ratio "$gameFirst" "$floorFirst")" 1.2)"
printf '         game screen ready %s ms (%sx the floor; goal under 1.6x: %s), of which %s ms the loading scene'"'"'s configured wait\n' \
  "$gameReady" "$(ratio "$gameReady" "$floorFirst")" "$(verdict "$(ratio "$gameReady" "$floorFirst")" 1.6)" "$gameWait"
printf '         slowest frame after the first %s ms (goal under 33 ms: %s)\n' "$gameSlowest" "$(verdict "$gameSlowest" 33)"
printf '         peak memory %s MB at start-up (goal under 100 MB for a session: %s; the floor alone %s MB)\n' \
  "$gameRss" "$(verdict "$gameRss" 100)" "$floorRss"

if [ "${FIGURES_LEVELS:-1}" != 0 ]; then
  echo "== every shipped level"
  for size in 1280x720 1920x1080; do
    "$game" --resources "$here/data" --profile-all --size "$size" --frames 90 > "$tmp/all-$size.txt" 2>/dev/null
    worstMedian=$(sed -n 's/^worst median frame time: \([0-9.]*\).*/\1/p' "$tmp/all-$size.txt")
    worstP95=$(sed -n 's/^worst 95th percentile: \([0-9.]*\).*/\1/p' "$tmp/all-$size.txt")
    which=$(sed -n 's/^worst median frame time: .*(level \(.*\))/\1/p' "$tmp/all-$size.txt")
    whichP95=$(sed -n 's/^worst 95th percentile: .*(level \(.*\))/\1/p' "$tmp/all-$size.txt")
    if [ "$size" = 1280x720 ]; then
      printf '  %s: worst median %s ms on %s (goal under 4 ms: %s), worst 95th percentile %s ms on %s (goal under 6 ms: %s)\n' \
        "$size" "$worstMedian" "$which" "$(verdict "$worstMedian" 4)" "$worstP95" "$whichP95" "$(verdict "$worstP95" 6)"
    else
      printf '  %s: worst median %s ms on %s (goal under 7 ms: %s), worst 95th percentile %s ms on %s\n' \
        "$size" "$worstMedian" "$which" "$(verdict "$worstMedian" 7)" "$worstP95" "$whichP95"
    fi
  done
  echo "  (tables: $tmp/all-1280x720.txt, $tmp/all-1920x1080.txt)"
fi

if [ -x "$solver" ]; then
  echo "== solver (7x7 benchmark level, one core)"
  line=$("$solver" --benchmark_filter=7x7 --benchmark_min_time=0.5 2>/dev/null | grep BM_Solve7x7)
  rate=$(echo "$line" | sed -n 's/.*states_per_second=\([0-9.]*\)M\/s.*/\1/p')
  bytes=$(echo "$line" | sed -n 's/.*bytes_per_state=\([0-9.]*\).*/\1/p')
  printf '  %s M states/s (goal at least 3: %s), %s bytes per stored state\n' "$rate" \
    "$(awk -v v="$rate" 'BEGIN { print (v >= 3 ? "met" : "NOT MET") }')" "$bytes"
fi
