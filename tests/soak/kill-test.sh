#!/usr/bin/env bash
# Kill test on the real game: plays every level headless into one data folder and kills it with SIGKILL at a
# random moment, again and again. After every kill the saved progress must read as a complete record (never
# repaired, never set aside), its completed levels must never go backwards, and the game must still start.
# Usage: kill-test.sh MEADOWSTEP KILLS [PARALLEL]
set -uo pipefail

GAME=$1
KILLS=$2
PARALLEL=${3:-4}
# A fresh folder every so many kills, so that kills land on every stage of a player's progress.
FRESH_EVERY=25
# The longest random wait before a kill, in microseconds: unless given, nine tenths of one whole uninterrupted run
# of every level, timed below, so that kills land at start-up, between levels and in the middle of saves alike.
MAX_WAIT_US=${MAX_WAIT_US:-}

RECORD='^\{"currentLevel":\{"packNo":[0-9]+,"levelNo":[0-9]+\},"completedLevels":\[(\{"packNo":[0-9]+,"levelNo":[0-9]+\},?)*\],"coins":[0-9]+,"videoHints":\{"remaining":[0-9]+,"depletionTime":[0-9]+\},"ratedGame":(true|false),"visitedFacebookPage":(true|false)\}$'

root=$(mktemp -d "${TMPDIR:-/tmp}/meadowstep-kill-XXXXXX")
trap 'rm -rf "$root"' EXIT

if [[ -z $MAX_WAIT_US ]]; then
    start_ns=$(date +%s%N)
    if ! "$GAME" --headless --autoplay all --data-dir "$root/timing" >/dev/null 2>&1; then
        echo "kill test: an uninterrupted run of every level failed"; exit 1
    fi
    MAX_WAIT_US=$(( ($(date +%s%N) - start_ns) / 1000 * 9 / 10 ))
    rm -rf "$root/timing"
fi
echo "kill test: kills at random within the first $((MAX_WAIT_US / 1000)) ms of each run"

# Prints "pack:level" per completed pack of a record.
completed() { grep -oE '"completedLevels":\[[^]]*\]' <<<"$1" | grep -oE '"packNo":[0-9]+,"levelNo":[0-9]+' |
              sed -E 's/"packNo":([0-9]+),"levelNo":([0-9]+)/\1:\2/'; }

worker() {
    local id=$1 count=$2 data="" fails=0 kills=0 i=0 max_wait=$MAX_WAIT_US
    declare -A best
    # Until this worker's share of kills has landed mid-run (a run that ends before its kill is checked as well).
    for ((i = 0; kills < count && i < 4 * count; i++)); do
        if ((i % FRESH_EVERY == 0)); then
            data="$root/w$id-$i"
            mkdir -p "$data"
            best=()
        fi
        "$GAME" --headless --autoplay all --data-dir "$data" >/dev/null 2>&1 &
        local pid=$!
        # $RANDOM is 15 bits; two of them give 30.
        local wait_us=$(( (RANDOM * 32768 + RANDOM) % max_wait ))
        sleep "$(printf '%d.%06d' $((wait_us / 1000000)) $((wait_us % 1000000)))"
        # A run that ended before its kill: the machine is quicker now than when the run was timed; wait less.
        if kill -KILL "$pid" 2>/dev/null; then kills=$((kills + 1)); else max_wait=$((max_wait * 9 / 10 + 1)); fi
        wait "$pid" 2>/dev/null
        local out err
        err=$("$GAME" --dump-progress --data-dir "$data" 2>&1 >/dev/null)
        out=$("$GAME" --dump-progress --data-dir "$data" 2>/dev/null)
        if ! [[ $out =~ $RECORD ]]; then
            echo "kill $id-$i: not a valid record: $out"; fails=$((fails + 1)); continue
        fi
        if [[ -n $err ]]; then
            echo "kill $id-$i: the record needed repair or a file was unreadable: $err"; fails=$((fails + 1))
        fi
        if compgen -G "$data/*.unreadable-*" >/dev/null; then
            echo "kill $id-$i: a progress file was set aside as unreadable"; fails=$((fails + 1))
        fi
        local entry pack level
        for entry in $(completed "$out"); do
            pack=${entry%%:*}; level=${entry##*:}
            if ((level < ${best[$pack]:-0})); then
                echo "kill $id-$i: pack $pack went back from ${best[$pack]} to $level"; fails=$((fails + 1))
            fi
            best[$pack]=$level
        done
        for pack in "${!best[@]}"; do
            grep -q "\"packNo\":$pack," <<<"$(completed "$out" | sed -E 's/^([0-9]+):.*/"packNo":\1,/')" ||
                { echo "kill $id-$i: pack $pack vanished from completedLevels"; fails=$((fails + 1)); }
        done
        if ! "$GAME" --headless --frames 2 --data-dir "$data" >/dev/null 2>&1; then
            echo "kill $id-$i: the game no longer starts"; fails=$((fails + 1))
        fi
    done
    echo "worker $id: $i runs, $kills killed mid-run, $fails faults" >"$root/result-$id"
}

per=$(( (KILLS + PARALLEL - 1) / PARALLEL ))
for ((w = 0; w < PARALLEL; w++)); do worker "$w" "$per" & done
wait
total_runs=0 total_kills=0 total_faults=0
for f in "$root"/result-*; do
    read -r _ _ runs _ kills _ _ faults _ <"$f"
    total_runs=$((total_runs + ${runs%,})); total_kills=$((total_kills + kills)); total_faults=$((total_faults + faults))
done
echo "kill test: $total_runs runs, $total_kills SIGKILLs delivered mid-run, $total_faults faults"
[[ $total_faults -eq 0 && $total_kills -ge $KILLS ]]
