#!/usr/bin/env bash
# The house's doors point down: app -> solver -> game -> framework -> engine, sdl -> engine, tools -> solver.
# A program's main.cpp stands above every room and may include from any of them.
# Prints every include that runs the wrong way, and every SDL or GL header outside the desktop back end; fails
# when there is one.
set -u
src=${1:?usage: check-layers.sh SRC_FOLDER}
. "$(dirname "${BASH_SOURCE[0]}")/rooms.sh"
cd "$src" || exit 2

faults=0
while IFS= read -r file; do
    from=$(room_of "$file")
    rooms=$(allowed "$from")
    case $file in */main.cpp) rooms="app tools solver game framework engine/sdl engine" ;; esac
    while IFS= read -r target; do
        [ -n "$target" ] || continue
        case $target in */*) ;; *) continue ;; esac # a header beside the file
        # A path into a sub-folder beside the file is found before the include folders: judge where it leads.
        if [ ! -e "$target" ] && [ -e "$(dirname "$file")/$target" ]; then
            target=$(realpath -m --relative-to=. "$(dirname "$file")/$target")
        fi
        to=$(room_of "$target")
        [ -d "$to" ] || continue # not one of ours
        ok=0
        for r in $rooms; do [ "$r" = "$to" ] && ok=1; done
        if [ $ok -eq 0 ]; then
            echo "$file includes $target: $from may not include from $to"
            faults=$((faults + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if [ "$from" != engine/sdl ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.]|GL/|GLES|glad|epoxy|emscripten)' "$file"; then
        echo "$file includes an SDL, GL or browser header outside src/engine/sdl"
        faults=$((faults + 1))
    fi
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | grep -v '^empty\.cpp$' | sort)

if [ $faults -gt 0 ]; then
    echo "$faults include(s) run the wrong way"
    exit 1
fi
echo "every include runs down the house"
