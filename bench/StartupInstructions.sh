#!/usr/bin/env bash
# Instructions the game executes from exec to its first frame, and to the moment it goes
# idle after it, against the bare window, counted by callgrind: a count that the machine's
# load does not move, as a time does. Offscreen, and on a virtual X display. Idle is taken
# as 3 s of the clock after the first frame: what a program does after it, a second paint
# say, comes within milliseconds, and a program waiting for events runs no instructions.
# Usage: StartupInstructions.sh path/to/startup_game path/to/startup_bare
set -euo pipefail
game=$1
bare=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# count PLATFORM PROGRAM: the instructions PROGRAM executes on Qt's PLATFORM.
count() {
    QT_QPA_PLATFORM=$1 QUORVISH_LINGER_MS=${linger:-} valgrind --tool=callgrind --callgrind-out-file="$scratch/out" "$2" >/dev/null 2>&1
    callgrind_annotate "$scratch/out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !n {gsub(",", "", $1); n = $1} END {print n}'
}

# On the display: both counts on one line, for the run below.
if [ -n "${QUORVISH_STARTUP_ON_X:-}" ]; then
    echo "$(count xcb "$game") $(count xcb "$bare")"
    exit 0
fi

echo "| instructions | ratio, game / bare window | game | bare window |"
echo "|---|---|---|---|"
for end in "the first frame|" "idle|3000"; do
    IFS='|' read -r name linger <<<"$end"
    export linger
    offscreen_game=$(count offscreen "$game")
    offscreen_bare=$(count offscreen "$bare")
    read -r x_game x_bare < <(QUORVISH_STARTUP_ON_X=1 "$(dirname "$0")/../tests/OnXvfb.sh" "$0" "$@")
    awk -v end="$name" -v og="$offscreen_game" -v ob="$offscreen_bare" -v xg="$x_game" -v xb="$x_bare" 'BEGIN {
        printf "| to %s, offscreen | %.3f | %d | %d |\n| to %s, Xvfb | %.3f | %d | %d |\n",
            end, og / ob, og, ob, end, xg / xb, xg, xb
    }'
done
