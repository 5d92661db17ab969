#!/usr/bin/env bash
# Each library's include folders let the compiler find the rooms the layer rule allows it and no other.
# usage: check-rooms.sh SRC_FOLDER ROOM DIRS [ROOM DIRS]...  (DIRS: a library's include folders, joined by ':')
# For every room one of its headers is looked up the way the compiler looks up a quoted include; prints each
# room a library finds but may not use and each it may use but cannot find; fails when there is one.
set -u
src=${1:?usage: check-rooms.sh SRC_FOLDER ROOM DIRS...}
shift
. "$(dirname "${BASH_SOURCE[0]}")/rooms.sh"
cd "$src" || exit 2

# One header of each room, found afresh so that renames do not leave the check looking at nothing.
declare -A probe
for room in engine engine/sdl framework game solver app tools; do
    case $room in
        engine) header=$(find engine -path engine/sdl -prune -o -name '*.h' -print | sort | head -1) ;;
        *)      header=$(find "$room" -name '*.h' | sort | head -1) ;;
    esac
    [ -n "$header" ] || { echo "no header in $room"; exit 2; }
    probe[$room]=$header
done

faults=0
while [ $# -ge 2 ]; do
    lib=$1 dirs=$2
    shift 2
    may=" $(allowed "$lib") "
    for room in "${!probe[@]}"; do
        found=0
        IFS=: read -ra folders <<< "$dirs"
        for d in "${folders[@]}"; do [ -n "$d" ] && [ -e "$d/${probe[$room]}" ] && found=1; done
        case $may in *" $room "*) want=1 ;; *) want=0 ;; esac
        if [ $found -eq 1 ] && [ $want -eq 0 ]; then
            echo "$lib sees $room (${probe[$room]}): it may not"
            faults=$((faults + 1))
        elif [ $found -eq 0 ] && [ $want -eq 1 ]; then
            echo "$lib cannot see $room (${probe[$room]})"
            faults=$((faults + 1))
        fi
    done
done

if [ $faults -gt 0 ]; then
    echo "$faults room(s) seen the wrong way"
    exit 1
fi
echo "every library sees the rooms below it and no other"
