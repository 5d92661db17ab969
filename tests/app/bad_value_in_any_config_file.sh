#!/bin/bash
# Every file under data/config is read and checked when the game starts: its first value made the wrong type (a
# number turned into a word, or a word into a number) stops a windowed start at once with a message naming the
# file, instead of the session later when the part that reads it first comes into play.
# Usage: bad_value_in_any_config_file.sh GAME DATA WORK_FOLDER (inside a virtual display)
set -u
game=$1 data=$(cd "$2" && pwd) work=$3
failed=0 files=0
rm -rf "$work" && mkdir -p "$work"
for file in $(cd "$data" && find config -name '*.json' | sort); do
    files=$((files + 1))
    res="$work/res"
    rm -rf "$res" && mkdir -p "$res"
    for entry in "$data"/*; do
        [ "$(basename "$entry")" = config ] || ln -s "$entry" "$res/$(basename "$entry")"
    done
    cp -r "$data/config" "$res/config"
    if grep -qE '": *-?[0-9]' "$res/$file"; then
        sed -i -E '0,/(": *)-?[0-9]+(\.[0-9]+)?/s//\1"bad"/' "$res/$file"
    else
        sed -i -E '0,/(": *)"[^"]*"/s//\15/' "$res/$file"
    fi
    cmp -s "$data/$file" "$res/$file" && { echo "FAILED: $file was not changed"; failed=1; continue; }
    out=$("$game" --screenshot "$work/shot.png" --frames 5 --size 300x500 --resources "$res" --data-dir "$work/player" 2>&1)
    code=$?
    if [ $code = 0 ] || ! grep -q "meadowstep: $file" <<<"$out"; then
        echo "FAILED: $file with a bad first value: exit code $code"
        grep -v '^\[info\]' <<<"$out" | head -3
        failed=1
    fi
done
[ $failed = 0 ] && [ $files -gt 20 ] && echo "bad values refused: ok ($files files)"
