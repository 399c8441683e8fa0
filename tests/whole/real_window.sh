#!/usr/bin/env bash
# Plays what a player starts, JVM and window included, with real mouse and key events: from the title to the
# care room, and out through the exit confirmation. Needs a display of its own: run it under xvfb-run.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

folder=$(mktemp -d)
log=$folder/log
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy PRINCESS_SKIP_BUILD=1 \
    scripts/play --save "$folder/save" --verbose 2>"$log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    cat "$log"
    echo "FAILED: $1"
    exit 1
}

has_ended() { ! kill -0 $game 2>/dev/null; }

# insist WHAT COMMAND...: repeats the command until it succeeds. A busy machine may take its time.
insist() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        has_ended && { "$@" && break || fail "the game ended before $what"; }
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.2
    done
    echo "reached: $what"
}

# click WINDOW X Y, in percent from the top left corner.
click() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    [[ ${WIDTH-} ]] && xdotool mousemove $((X + WIDTH * $2 / 100)) $((Y + HEIGHT * $3 / 100)) click 1
}

saved() {
    python3 -c 'import sqlite3, sys
print(*sqlite3.connect(sys.argv[1]).execute("SELECT value FROM entries WHERE key = ?", sys.argv[2:]).fetchone())
' "$folder/save/save.db" "$1"
}

# The window is replaced while GL is set up, so it is looked for only once the game runs in it.
find_window() { grep -q showAD "$log" && window=$(xdotool search --onlyvisible --class princess-care); }

# The map takes a new player on to the care room by itself, and a room is the first to show the banner.
press_play() { grep -q 'showAD true' "$log" || { click "$window" 72 60 && false; }; }

# One step for both, because an Escape too many closes the confirmation again.
quit_and_confirm() {
    local dialog
    has_ended && return
    if dialog=$(xdotool search --onlyvisible --name 'Leaving already'); then
        click "$dialog" 31 70 && confirmed=yes
    else
        xdotool windowfocus "$window" key Escape
    fi
    false
}

insist "the window" find_window
insist "the care room" press_play
insist "the end" quit_and_confirm

wait $game || fail "exit code $?"
[[ ${confirmed-} ]] || fail "the game ended without asking"
[[ $(saved LEVEL_CURRENT_PLAY) == 1 && $(saved My_Coins) == 500 ]] || fail "the save is not a new player's"
(($(saved CONSUME_TILI_PRE_SAVE_TIME) > 0)) || fail "the save knows nothing of the care room"
