#!/usr/bin/env bash
# Instructions the game executes from exec to its first frame, against the bare window,
# counted by callgrind: a count that the machine's load does not move, as a time does.
# Offscreen, and on a virtual X display.
# Usage: StartupInstructions.sh path/to/startup_game path/to/startup_bare
set -euo pipefail
game=$1
bare=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# count PLATFORM PROGRAM: the instructions PROGRAM executes on Qt's PLATFORM.
count() {
    QT_QPA_PLATFORM=$1 valgrind --tool=callgrind --callgrind-out-file="$scratch/out" "$2" >/dev/null 2>&1
    callgrind_annotate "$scratch/out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !n {gsub(",", "", $1); n = $1} END {print n}'
}

# On the display: both counts on one line, for the run below.
if [ -n "${QUORVISH_STARTUP_ON_X:-}" ]; then
    echo "$(count xcb "$game") $(count xcb "$bare")"
    exit 0
fi

offscreen_game=$(count offscreen "$game")
offscreen_bare=$(count offscreen "$bare")
read -r x_game x_bare < <(QUORVISH_STARTUP_ON_X=1 "$(dirname "$0")/../tests/OnXvfb.sh" "$0" "$@")
awk -v og="$offscreen_game" -v ob="$offscreen_bare" -v xg="$x_game" -v xb="$x_bare" 'BEGIN {
    printf "| instructions to the first frame | ratio, game / bare window | game | bare window |\n|---|---|---|---|\n"
    printf "| offscreen | %.3f | %d | %d |\n| Xvfb | %.3f | %d | %d |\n", og / ob, og, ob, xg / xb, xg, xb
}'
