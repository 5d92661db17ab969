#!/usr/bin/env bash
# The daily streak through the real game: the day's level from the level tool is solved with the tool's solution
# on fixed days, each day in a new run over the same data folder.
# Usage: streak-across-days.sh GAME LEVEL_TOOL FOLDER
set -eu
game=$1 tool=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder"

# Runs the game on DAY: opens the main menu, prints the state, and when asked solves the day's puzzle.
run() {
    local day=$1 solve=$2 script="$folder/script-$1.txt"
    { echo "click PlayButton"; echo "wait idle"; echo "click MainMenuButton"; echo "wait idle"; echo state
      if [ "$solve" = solve ]; then
          echo "click DailyPuzzleButton"; echo "wait idle"; echo state
          local solution
          solution=$("$tool" daily "$day" 2>/dev/null | sed -n 's/.*"solutionString": "\([^"]*\)".*/\1/p')
          [ -n "$solution" ] || { echo "no solution from the level tool for $day" >&2; exit 1; }
          for move in $solution; do echo "swipe $move"; echo "wait idle"; done
          echo "wait idle"; echo state
      fi
    } > "$script"
    "$game" --headless --data-dir "$folder/data" --daily-date "$day" --script "$script" 2>"$folder/log-$day.txt" \
        | grep -o '"screen":"[A-Za-z]*"\|"dailyStreak":[0-9]*\|"dailyPlaying":[a-z]*\|"movesLeft":[0-9]*' | tr '\n' ' '
    echo
}

expect() {
    case $2 in
        *$3*) echo "ok: $1" ;;
        *) echo "FAILED: $1: wanted $3 in: $2"; exit 1 ;;
    esac
}

out=$(run 2027-02-28 solve)
expect "first day solved" "$out" '"screen":"MainMenu" "movesLeft":1 "dailyStreak":0 "dailyPlaying":false "screen":"GameMenu" "movesLeft":'*' "dailyStreak":0 "dailyPlaying":true "screen":"MainMenu" "movesLeft":1 "dailyStreak":1 '
out=$(run 2027-03-01 solve)
expect "the next day: kept over the restart, then 2" "$out" '"screen":"MainMenu" "movesLeft":1 "dailyStreak":1 "dailyPlaying":false "screen":"GameMenu"'
expect "the next day solved" "$out" '"dailyPlaying":true "screen":"MainMenu" "movesLeft":1 "dailyStreak":2 '
out=$(run 2027-03-03 solve)
expect "a day missed: 0 on the menu, 1 once solved" "$out" '"screen":"MainMenu" "movesLeft":1 "dailyStreak":0 "dailyPlaying":false "screen":"GameMenu"'
expect "a day missed, then solved" "$out" '"dailyPlaying":true "screen":"MainMenu" "movesLeft":1 "dailyStreak":1 '
out=$(run 2027-03-03 look)
expect "kept over a restart on the same day" "$out" '"screen":"MainMenu" "movesLeft":1 "dailyStreak":1 '

# A damaged record: the streak starts over, the file is kept aside and the log says so.
printf '{"lastSolved": "2027-13-40", "streak": "many"}' > "$folder/data/daily.json"
out=$(run 2027-03-04 look)
expect "a damaged record reads as no streak" "$out" '"screen":"MainMenu" "movesLeft":1 "dailyStreak":0 '
[ -f "$folder/data/daily.json.bad" ] || { echo "FAILED: the damaged record was not kept aside"; exit 1; }
grep -q 'daily.json.*kept as daily.json.bad' "$folder/log-2027-03-04.txt" || { echo "FAILED: no log line"; exit 1; }
echo "the streak holds"
