#!/bin/bash
# Two real copies of the game on one data folder. The first holds the folder while it runs; a second copy is
# told so (in its log and by the notice on its screen), saves nothing and clears nothing away, so the first
# copy's later saves are the ones kept. A copy killed outright lets go of the folder at once.
# Usage: two_copies_on_one_folder.sh GAME WORK_FOLDER FIXTURES
set -u
game=$1 work=$2 fixtures=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAILED: $*"; exit 1; }

# Starts a copy that reads its commands from a pipe, and waits until it holds the folder.
start_holder() {
    local folder=$1 pipe=$2 out=$3
    mkfifo "$pipe"
    "$game" --headless --script - --data-dir "$folder" <"$pipe" >"$out" 2>&1 &
    holder=$!
    exec 3>"$pipe"
    echo "wait 2" >&3
    # Held, and past its start (the first command answered): what a crash left behind is cleared by then.
    for _ in $(seq 1 1000); do
        if [ "$(cat "$folder/meadowstep.lock" 2>/dev/null)" = "$holder" ] && grep -q '"command":"wait 2"' "$out"; then
            sleep 0.5
            return 0
        fi
        sleep 0.01
    done
    fail "the first copy did not take the folder"
}

completed() { "$game" --dump-progress --data-dir "$1" | grep -o '"completedLevels":\[[^]]*\]'; }

# 1. The second copy while the first runs.
folder=$work/data
start_holder "$folder" "$work/pipe" "$work/first.out"
# A save of the first copy that is half done: the second copy must leave it be.
echo "in flight" >"$folder/.p-1.dat.123456789.tmp"
"$game" --headless --script "$fixtures/play-1-1.txt" --data-dir "$folder" >"$work/second.out" 2>"$work/second.err" ||
    fail "the second copy's session failed: $(cat "$work/second.out" "$work/second.err")"
grep -q '"notice":"data_folder_busy"' "$work/second.out" || fail "the second copy shows no notice: $(cat "$work/second.out")"
grep -q '"screen":"LevelCompletedMenu"' "$work/second.out" || fail "the second copy could not play"
grep -q "Progress - the game is already running with the data folder $folder (process $holder); this copy saves nothing" \
    "$work/second.err" || fail "the second copy's log does not say why: $(cat "$work/second.err")"
[ -f "$folder/.p-1.dat.123456789.tmp" ] || fail "the second copy deleted the first copy's temporary file"
[ "$(completed "$folder")" = '"completedLevels":[]' ] || fail "the second copy saved: $(completed "$folder")"
# The first copy plays on and its save is the one kept.
grep -v '^#' "$fixtures/play-1-1.txt" >&3
exec 3>&-
wait "$holder" || fail "the first copy's session failed: $(cat "$work/first.out")"
grep -q '"notice":null' "$work/first.out" || fail "the first copy showed a notice: $(cat "$work/first.out")"
[ "$(completed "$folder")" = '"completedLevels":[{"packNo":1,"levelNo":1}]' ] ||
    fail "the first copy's save is lost: $(completed "$folder")"

# 2. A copy killed while it holds the folder: the next one takes it over and saves.
folder=$work/killed
start_holder "$folder" "$work/pipe-killed" "$work/killed.out"
kill -KILL "$holder"
wait "$holder" 2>/dev/null
exec 3>&-
"$game" --headless --script "$fixtures/play-1-1.txt" --data-dir "$folder" >"$work/after.out" 2>"$work/after.err" ||
    fail "the copy after the kill failed: $(cat "$work/after.out" "$work/after.err")"
grep -q '"notice":null' "$work/after.out" || fail "the copy after the kill shows a notice: $(cat "$work/after.out")"
grep -q "already running" "$work/after.err" && fail "the killed copy's lock outlived it"
[ "$(completed "$folder")" = '"completedLevels":[{"packNo":1,"levelNo":1}]' ] ||
    fail "the copy after the kill did not save: $(completed "$folder")"
echo "two copies: ok"
