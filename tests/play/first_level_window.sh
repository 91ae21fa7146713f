#!/usr/bin/env bash
# Plays the real game in a window on a virtual display with a real pointer, as a new player would:
# accept the privacy notice, merge the first two elements, hand the axe to the hero and fight the first
# level to its end, leave the result screen, buy an upgrade, and start the next level.
#
#   first_level_window.sh BUILD_DIR
#
# The places are window pixels at 540 x 960, where the board, the buttons and the hero always stand.
set -euo pipefail

build=$1
if [[ -z ${ANVILROAD_ON_VIRTUAL_DISPLAY:-} ]]; then
    ANVILROAD_ON_VIRTUAL_DISPLAY=1 exec xvfb-run -a -n $((RANDOM % 900 + 1000)) -s "-screen 0 1280x1400x24" "$0" "$@"
fi

data=$(mktemp -d)
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT

fail() {
    echo "first level: $* (level index $(pref CurrentLv), $(events game_start_level) levels started)" >&2
    [[ -f $data/game.log ]] && grep -v "MIVREL\|Quorvale" "$data/game.log" | tail -n 8 | sed 's/^/  log: /' >&2
    exit 1
}

# Videos and full-screen ads end by themselves; the finishing move is left for another day.
cat >"$data/services.json" <<'JSON'
{"rewarded": "watched", "interstitial": "watched",
 "remoteConfig": {"FATALITY_CH": "0", "FATALITY_BOSS": "0"}}
JSON

pref() { sqlite3 "file:$data/prefs.sqlite?mode=ro" "SELECT value FROM prefs WHERE key = '$1'" 2>/dev/null || true; }
events() { grep -c "\"event\":\"$1\"" "$data/services.jsonl" 2>/dev/null || true; }

click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.05
    xdotool mousedown 1
    sleep 0.08
    xdotool mouseup 1
}

drag() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.05
    xdotool mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$window" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        sleep 0.03
    done
    sleep 0.1
    xdotool mouseup 1
}

# Waits up to the seconds given for the command to succeed.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

hero=(145 330)
attack=(435 865)
tiles=("73 594" "204 594" "336 594" "467 594" "73 725" "204 725" "336 725" "467 725" "73 856" "204 856" "336 856" "467 856")

"$build/anvilroad" --data-dir "$data" --size 540x960 --seed 1 --services "$data/services.json" >/dev/null 2>"$data/stderr" &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Anvil Road" | head -n 1) || fail "no window opened"

# The privacy notice, then the first level starts by itself. A busy machine may take a while to show the
# notice's button, so the tap comes again until the game starts.
started() { grep -q "Game started" "$data/game.log" 2>/dev/null; }
for _ in $(seq 45); do
    started && break
    click 270 805
    sleep 2
done
started || fail "the game never started"
sleep 4

# The two elements that the first level drops make the axe, which goes to the hero; after each enemy
# falls it comes back to some tile of the board, to be handed over again. So: the merge, then every tile
# in turn to the hero, striking in between. A slow machine gets more time.
# A machine under heavy load can slow the pointer enough to lose a fight: then the level is played again,
# from its failed screen's continue button.
won() { [[ $(pref CurrentLv) -ge 1 ]]; }
drag 204 594 467 594
deadline=$((SECONDS + 400))
losses=0
while ! won && ((SECONDS < deadline)); do
    if (($(events game_fail_level) > losses)); then
        losses=$(events game_fail_level)
        starts=$(events game_start_level)
        sleep 4
        click 270 785
        sleep 4
        # From the second loss on, the failed screen leads to the menu, whose fight button starts it.
        if (($(events game_start_level) == starts)); then
            click 270 760
            sleep 4
        fi
        # The two elements come back on other tiles: every tile is dragged onto every later one.
        for ((i = 0; i < ${#tiles[@]}; i++)); do
            for ((j = i + 1; j < ${#tiles[@]}; j++)); do
                drag ${tiles[i]} ${tiles[j]}
            done
        done
    fi
    for tile in "${tiles[@]}"; do
        read -r x y <<<"$tile"
        drag "$x" "$y" "${hero[@]}"
        for _ in 1 2 3; do click "${attack[@]}"; sleep 0.1; done
        won && break
    done
done
won || fail "the first level was not won"
[[ $(events game_complete_level) -ge 1 ]] || fail "the level's end was not reported"

# The result screen arms its continue button after a moment.
sleep 4
click 270 763
sleep 3
money=$(pref MoneyAmount)
[[ ${money:-0} -gt 0 ]] || fail "the level earned nothing"

# The health upgrade, for money or, when that is short, for a video.
click 100 653
wait_for 30 bash -c "[[ \$(sqlite3 'file:$data/prefs.sqlite?mode=ro' \"SELECT value FROM prefs WHERE key = 'HealthLv'\") -ge 1 ]]" ||
    fail "the upgrade was not bought"

# And on to the next level.
sleep 1
click 270 763
wait_for 30 bash -c "[[ \$(grep -c '\"event\":\"game_start_level\"' '$data/services.jsonl') -ge 2 ]]" ||
    fail "the next level did not start"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[[ $status -eq 0 ]] || fail "it exited with status $status"
echo "first level: won, continued, upgraded and started the next"
