#!/usr/bin/env bash
# The real program in a real window: it refuses clearly where it cannot run, is clicked from the title to the
# map, and is left with the Escape key. The argument is the folder of the programs.
set -euo pipefail
programs=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_DATA_HOME= SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# Libraries that SDL unloads at exit leave a few bytes behind, and can no longer be named in a suppression.
# The game's own leaks are found by the tests that play it offscreen.
export LSAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1" >&2
    cat "$scratch/log" >&2
    exit 1
}

# refuses MESSAGE COMMAND...
refuses() {
    local message=$1
    shift
    ! "$@" 2>"$scratch/log" || fail "it did not refuse: $*"
    grep -q "$message" "$scratch/log" || fail "it did not say: $message"
}

# repeat_until CONDITION ACTION: acts twice a second, for at most two minutes.
repeat_until() {
    for _ in {1..240}; do
        eval "$1" && return
        eval "$2" || true
        sleep 0.5
    done
    fail "waited in vain for: $1"
}

refuses "no assets" "$programs/kovra" --assets "$scratch"
refuses "no display" "$programs/kovra"

# The drive tool knows where the play button is; its y runs upwards.
read -r x y < <(printf 'wait 12\nnodes\n' | "$programs/kovra-drive" |
    sed -n 's/.*"name":"play","picture":"[^"]*","box":\[\([^]]*\)\].*/\1/p' |
    awk -F, '{ printf "%d %d\n", $1 + $3 / 2, 768 - $2 - $4 / 2 }')

# Without -noreset the server turns clients away for a moment each time xdotool leaves.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1400x800x24 3>"$scratch/display" >"$scratch/log" 2>&1 &
repeat_until '[[ -s $scratch/display ]]' :
export DISPLAY=:$(<"$scratch/display")

KOVRA_DEBUG=1 "$programs/kovra" 2>"$scratch/log" &
game=$!
repeat_until 'window=$(xdotool search --onlyvisible --name "Kovra Game")' :
repeat_until 'grep -q "scene 25 has opened" "$scratch/log"' 'xdotool mousemove --window "$window" "$x" "$y" click 1'
[[ -s $scratch/.local/share/kovra/progress.json ]] || fail "no progress was saved in the user's data folder"

repeat_until '! kill -0 $game 2>/dev/null' 'xdotool windowfocus "$window" key Escape'
wait $game || fail "the game ended with status $?"
