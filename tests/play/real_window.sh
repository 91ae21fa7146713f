#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, as a player would, and checks how it behaves.
#
#   real_window.sh BUILD_DIR click X Y    a click at window pixel X,Y reaches the showcase's button there
#   real_window.sh BUILD_DIR no-sound     with no sound device the game warns and plays on, silent
#   real_window.sh BUILD_DIR no-gl        with no OpenGL ES 3.0 it says so in one line and fails
#   real_window.sh BUILD_DIR no-display   with no display at all the same
set -euo pipefail

build=$1
check=$2
if [[ $check != no-display && -z ${ANVILROAD_ON_VIRTUAL_DISPLAY:-} ]]; then
    # Checks that run side by side start their searches for a free display far apart.
    ANVILROAD_ON_VIRTUAL_DISPLAY=1 exec xvfb-run -a -n $((RANDOM % 900 + 100)) -s "-screen 0 1280x1400x24" "$0" "$@"
fi

data=$(mktemp -d)
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT
game=("$build/anvilroad" --showcase --data-dir "$data" --size 540x960)

fail() {
    echo "$check: $*" >&2
    [[ -f $data/stderr ]] && sed 's/^/  stderr: /' "$data/stderr" >&2
    [[ -f $data/game.log ]] && tail -n 8 "$data/game.log" | sed 's/^/  log: /' >&2
    exit 1
}

# The game must refuse to start, with one line on standard error that contains the text.
expect_refusal() {
    local text=$1
    shift
    if env "$@" "${game[@]}" >/dev/null 2>"$data/stderr"; then fail "it started"; fi
    [[ $(wc -l <"$data/stderr") -eq 1 ]] || fail "it did not say why in one line"
    grep -q "$text" "$data/stderr" || fail "it did not mention \"$text\""
}

start_game() {
    env "$@" "${game[@]}" >/dev/null 2>"$data/stderr" &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "Anvil Road" | head -n 1) || fail "no window opened"
}

wait_for_log() {
    for _ in $(seq 100); do
        grep -q "$1" "$data/game.log" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "the log never said \"$1\""
}

# Closing ends the game as the window's close button does: SIGTERM raises the quit events.
quit_game() {
    kill -TERM "$game_pid"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [[ $status -eq 0 ]] || fail "it exited with status $status"
}

case $check in
    click)
        start_game
        wait_for_log "Showcase is ready"
        # The window pops in as the showcase opens, and a busy machine draws that out: until its button has come to
        # rest under the pointer a click may miss it, so the click comes again until the button says it was tapped.
        tapped() { grep -q "was tapped" "$data/game.log" 2>/dev/null; }
        for _ in $(seq 40); do
            xdotool mousemove --window "$window" "$3" "$4"
            sleep 0.1
            xdotool mousedown 1
            sleep 0.15
            xdotool mouseup 1
            for _ in $(seq 10); do
                tapped && break 2
                sleep 0.1
            done
        done
        wait_for_log "was tapped"
        quit_game
        ;;
    no-sound)
        start_game SDL_AUDIODRIVER=none
        wait_for_log "No sound device"
        wait_for_log "Showcase is ready"
        quit_game
        ;;
    no-gl) expect_refusal "OpenGL ES 3.0" MESA_GLES_VERSION_OVERRIDE=2.0 ;;
    # A login session has a runtime folder; without one the Wayland library adds a line of its own.
    no-display) expect_refusal "no display" -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$data" ;;
    *) echo "no such check: $check" >&2 && exit 2 ;;
esac
