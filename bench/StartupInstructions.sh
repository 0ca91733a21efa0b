#!/usr/bin/env bash
# Instructions the game executes from exec to its first frame, against the bare window,
# counted by callgrind: a count that the machine's load does not move, as a time does.
# Offscreen, and on a virtual X display.
# Usage: StartupInstructions.sh path/to/startup_game path/to/startup_bare
set -euo pipefail
game=$1
bare=$2

if [ -z "${QUORVISH_STARTUP_ON_X:-}" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    count() {
        mkdir -p "$scratch"
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$scratch/out" "$1" >/dev/null 2>&1
        callgrind_annotate "$scratch/out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !n {gsub(",", "", $1); n = $1} END {print n}'
    }
    offscreen_game=$(count "$game")
    offscreen_bare=$(count "$bare")
    read -r x_game x_bare < <(QUORVISH_STARTUP_ON_X=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@")
    awk -v og="$offscreen_game" -v ob="$offscreen_bare" -v xg="$x_game" -v xb="$x_bare" 'BEGIN {
        printf "| instructions to the first frame | ratio, game / bare window | game | bare window |\n|---|---|---|---|\n"
        printf "| offscreen | %.3f | %d | %d |\n| Xvfb | %.3f | %d | %d |\n", og / ob, og, ob, xg / xb, xg, xb
    }'
    exit 0
fi

# On the display: both counts on one line.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
count() {
    mkdir -p "$scratch"
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --callgrind-out-file="$scratch/out" "$1" >/dev/null 2>&1
    callgrind_annotate "$scratch/out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !n {gsub(",", "", $1); n = $1} END {print n}'
}
echo "$(count "$game") $(count "$bare")"
