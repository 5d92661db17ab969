#!/usr/bin/env bash
# The game's start-up, rest, frame, memory and solver figures beside their goals, measured in one run:
#   bench/figures.sh BUILD_DIR [REPEATS]
# Start-up runs alternate between the game and the floor (a bare SDL2 window with an OpenGL 3.3 core context and
# one SDL_ttf text, presented once), REPEATS times each (5 unless given), and report medians, timed both from
# main and from exec (the moment just before the program is started). Without a display it starts a virtual
# one. The figures are taken on five cores (all of them on a machine with fewer than seven), then again on two
# with the software renderer on two threads; beside them, where it is installed, the desktop puzzle
# collection's Inertia at rest. FIGURES_LEVELS=0 leaves out the tables of every shipped level (a few minutes
# each), FIGURES_REST=0 the minute at rest, FIGURES_TWO_CORES=0 the two-core figures; FIGURES_REST_SECONDS sets
# the time on each screen at rest (20).
set -euo pipefail
build=${1:?usage: bench/figures.sh BUILD_DIR [REPEATS]}
repeats=${2:-5}
game="$build/bin/meadowstep"
floor="$build/bin/meadowstep-floor"
solver="$build/bin/bench_solver"
here=$(cd "$(dirname "$0")/.." && pwd)
font=$(fc-match -f '%{file}' 'DejaVu Sans:bold')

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
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v <= goal ? "met" : "NOT MET") }'; }
tmp=$(mktemp -d)

# Runs a program after noting the moment, then appends the time from exec to its first present to its output.
timed() {
  local out=$1; shift
  local start
  start=$(date +%s%N)
  "$@" > "$out" 2>/dev/null
  local at
  at=$(field 'first frame presented at:' < "$out")
  awk -v at="$at" -v s="$start" 'BEGIN { printf "first frame presented after exec: %.1f ms\n", at - s / 1e6 }' >> "$out"
}

# Every figure on the cores and renderer threads given by the prefix (empty: the whole machine).
figures() {
  local label=$1; shift
  local run=("$@")
  local dir="$tmp/$label"
  mkdir -p "$dir"
  local loadBefore
  loadBefore=$(cut -d' ' -f1-3 /proc/loadavg)
  for i in $(seq "$repeats"); do
    timed "$dir/floor-$i.txt" "${run[@]}" "$floor" --font "$font"
    timed "$dir/game-$i.txt" "${run[@]}" "$game" --resources "$here/data" --profile
  done
  local floorMain floorExec floorRss gameMain gameExec gameReady gameWait gameSlowest gameRss
  floorMain=$(cat "$dir"/floor-*.txt | field 'first frame presented after:' | median)
  floorExec=$(cat "$dir"/floor-*.txt | field 'first frame presented after exec:' | median)
  floorRss=$(cat "$dir"/floor-*.txt | field 'peak resident memory:' | median)
  gameMain=$(cat "$dir"/game-*.txt | field 'first frame presented after:' | median)
  gameExec=$(cat "$dir"/game-*.txt | field 'first frame presented after exec:' | median)
  gameReady=$(cat "$dir"/game-*.txt | field 'game screen ready after:' | median)
  gameWait=$(cat "$dir"/game-*.txt | sed -n 's/.*loading scene.s configured wait: \([0-9.]*\).*/\1/p' | median)
  gameSlowest=$(cat "$dir"/game-*.txt | sed -n 's/^slowest frame after the first[^:]*: \([0-9.]*\).*/\1/p' | median)
  gameRss=$(cat "$dir"/game-*.txt | field 'peak resident memory:' | median)
  echo "== $label: start-up (median of $repeats runs, game and floor alternating)"
  # Other work on the machine moves every figure: the load the runs met is part of the result.
  printf '  load average before the runs: %s\n' "$loadBefore"
  printf '  floor: first frame %s ms from main, %s ms from exec; peak memory %s MB\n' "$floorMain" "$floorExec" "$floorRss"
  printf '  game:  first frame %s ms from main (%sx the floor), %s ms from exec (%sx the floor; goal under 1.3x: %s)\n' \
    "$gameMain" "$(ratio "$gameMain" "$floorMain")" "$gameExec" "$(ratio "$gameExec" "$floorExec")" \
    "$(verdict "$(ratio "$gameExec" "$floorExec")" 1.3)"
  printf '         game screen ready %s ms from main (%sx the floor), of which %s ms the loading scene'"'"'s configured wait\n' \
    "$gameReady" "$(ratio "$gameReady" "$floorMain")" "$gameWait"
  printf '         slowest frame after the first %s ms (goal under 33 ms: %s)\n' "$gameSlowest" "$(verdict "$gameSlowest" 33)"
  printf '         peak memory at start %s MB, %sx the floor (goal at most 100 MB: %s)\n' \
    "$gameRss" "$(ratio "$gameRss" "$floorRss")" "$(verdict "$gameRss" 100)"

  if [ "${FIGURES_REST:-1}" != 0 ]; then
    echo "== $label: at rest, ${FIGURES_REST_SECONDS:-20} s untouched on each screen at 600x1000 (goal under 10% of one core)"
    "${run[@]}" "$game" --resources "$here/data" --size 600x1000 --profile-rest "${FIGURES_REST_SECONDS:-20}" > "$dir/rest.txt" 2>/dev/null
    sed -n 's/^at rest on \(.*\) for [0-9]* s: \([0-9.]*\)% of one core, \([0-9.]*\) frames presented a second (second half: \([0-9.]*\)%.*sent \([0-9.]*\)% of the window.*/\1|\2|\3|\4|\5/p' \
      "$dir/rest.txt" | while IFS='|' read -r screen share fps half sent; do
        printf '  %-20s %5s%% of one core over the whole time (%s), %s frames presented a second; %s%% in its second half; a frame sent %s%% of the window\n' \
          "$screen" "$share" "$(verdict "$share" 10)" "$fps" "$half" "$sent"
      done
  fi

  # The desktop puzzle collection's Inertia, where it is installed, as a comparison: its memory once its window
  # is up and its processor time untouched for the same 20 s.
  local inertia
  inertia=$(command -v sgt-inertia || ls /usr/games/sgt-inertia 2>/dev/null || true)
  if [ -n "$inertia" ] && [ "${FIGURES_REST:-1}" != 0 ]; then
    "${run[@]}" "$inertia" >/dev/null 2>&1 &
    local pid=$!
    sleep 2
    local ticks0 ticks1 hz rss
    hz=$(getconf CLK_TCK)
    ticks0=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo 0)
    sleep "${FIGURES_REST_SECONDS:-20}"
    ticks1=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo 0)
    rss=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null || echo nan)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "== $label: Inertia (the desktop puzzle collection's), for comparison"
    awk -v a="$ticks0" -v b="$ticks1" -v hz="$hz" -v s="${FIGURES_REST_SECONDS:-20}" -v rss="$rss" 'BEGIN {
      printf "  at rest %.1f%% of one core over %s s untouched; peak memory %s MB\n", (b - a) / hz / s * 100, s, rss }'
  fi

  if [ "${FIGURES_LEVELS:-1}" != 0 ]; then
    echo "== $label: every shipped level (median and 95th percentile of each level's frames)"
    for size in 1280x720 1920x1080; do
      "${run[@]}" "$game" --resources "$here/data" --profile-all --size "$size" --frames 90 > "$dir/all-$size.txt" 2>/dev/null
      local goalMedian=7 goalP95=9
      [ "$size" = 1280x720 ] && goalMedian=4 goalP95=6
      awk -v size="$size" -v gm="$goalMedian" -v gp="$goalP95" '
        # level, theme (one word or more), median, p95, worst, processor time, draws
        $1 ~ /^[0-9]+-[0-9]+$/ && NF >= 7 {
          n++; m = $(NF - 4); p = $(NF - 3); theme = $2; for (i = 3; i <= NF - 5; i++) theme = theme " " $i
          if (m > gm) overMedian++; if (p > gp) overP95++; line[n] = $1 " " m " " p " " theme; median[n] = m }
        /^peak resident memory:/ { rss = $4 }
        END {
          printf "  %s: %d levels; %d over the %s ms median (%s), %d over the %s ms 95th percentile (%s); peak memory after all %s MB\n",
            size, n, overMedian, gm, overMedian ? "NOT MET" : "met", overP95, gp, overP95 ? "NOT MET" : "met", rss
          for (k = 1; k <= 10 && k <= n; k++) { best = 0; for (i = 1; i <= n; i++) if (!(i in used) && (best == 0 || median[i] > median[best])) best = i; used[best] = 1; worst = worst (k > 1 ? ", " : "") line[best] }
          printf "    worst ten (level median p95 theme): %s\n", worst
        }' "$dir/all-$size.txt"
      if [ "$size" = 1920x1080 ]; then
        rss=$(field 'peak resident memory:' < "$dir/all-$size.txt")
        printf '    peak memory after every level at 1920x1080: %s MB (goal at most 130 MB: %s)\n' "$rss" "$(verdict "$rss" 130)"
      fi
    done
    echo "  (tables: $dir/all-1280x720.txt, $dir/all-1920x1080.txt)"
  fi
  printf '  load average after the runs: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
}

# Five cores where the machine has them (the figures' usual setting), else all of them.
if command -v taskset >/dev/null && [ "$(nproc)" -ge 7 ]; then
  figures "five cores" taskset -c 2-6
else
  figures "all cores"
fi
if [ "${FIGURES_TWO_CORES:-1}" != 0 ] && command -v taskset >/dev/null; then
  figures "two cores" env LP_NUM_THREADS=2 taskset -c 0,1
fi

if [ -x "$solver" ]; then
  echo "== solver (7x7 benchmark level, one core)"
  line=$("$solver" --benchmark_filter=7x7 --benchmark_min_time=0.5 2>/dev/null | grep BM_Solve7x7)
  rate=$(echo "$line" | sed -n 's/.*states_per_second=\([0-9.]*\)M\/s.*/\1/p')
  bytes=$(echo "$line" | sed -n 's/.*bytes_per_state=\([0-9.]*\).*/\1/p')
  printf '  %s M states/s (goal at least 3: %s), %s bytes per stored state\n' "$rate" \
    "$(awk -v v="$rate" 'BEGIN { print (v >= 3 ? "met" : "NOT MET") }')" "$bytes"
fi
