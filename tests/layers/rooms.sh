# The layer rule, shared by the checks of includes and of the libraries' include folders.

# The rooms a room may include from, itself included.
allowed() {
    case $1 in
        engine/sdl) echo "engine/sdl engine" ;;
        engine)     echo "engine" ;;
        framework)  echo "framework engine" ;;
        game)       echo "game framework engine" ;;
        solver)     echo "solver game framework engine" ;;
        app)        echo "app solver game framework engine/sdl engine" ;;
        tools)      echo "tools solver game framework engine" ;;
        *)          echo "" ;;
    esac
}

room_of() {
    case $1 in
        engine/sdl/*) echo engine/sdl ;;
        *) echo "${1%%/*}" ;;
    esac
}
