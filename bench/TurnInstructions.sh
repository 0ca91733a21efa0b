#!/usr/bin/env bash
# Instructions a turn costs through the window, against a click on a bare button, counted
# by Valgrind: the count does not move with the machine's load as a time does. Each case
# runs twice, with 30 and with 90 turns, and the difference is divided by 60, so that
# start-up and exit cancel out. With --listener it runs on a virtual X display with the
# accessibility bus and an AT-SPI client listening to every event, as with a screen reader.
# Usage: TurnInstructions.sh path/to/window_turn_bench [--listener]
set -euo pipefail
bench=$1
mode=${2:-}

if [ "$mode" = "--listener" ] && [ -z "${QUORVISH_TURN_LISTENING:-}" ]; then
    export QUORVISH_TURN_LISTENING=1
    exec dbus-run-session -- "$(dirname "$0")/../tests/OnXvfb.sh" "$0" "$@"
fi

scratch=$(mktemp -d)
listener=
trap '[ -n "$listener" ] && kill $listener 2>/dev/null; rm -rf "$scratch"' EXIT
if [ -n "${QUORVISH_TURN_LISTENING:-}" ]; then
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    /usr/bin/python3 - >/dev/null 2>&1 <<'PY' &
import pyatspi
pyatspi.Registry.registerEventListener(lambda event: None, "object", "window", "focus")
pyatspi.Registry.start()
PY
    listener=$!
    sleep 1
else
    export QT_QPA_PLATFORM=offscreen
fi

count() {
    valgrind --tool=callgrind --callgrind-out-file="$scratch/out" "$bench" --play "$1" "$2" >/dev/null 2>&1
    callgrind_annotate "$scratch/out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}'
}
perTurn() { echo $((($(count "$1" 90) - $(count "$1" 30)) / 60)); }

game=$(perTurn game)
bare=$(perTurn bare)
awk -v g="$game" -v b="$bare" -v where="${QUORVISH_TURN_LISTENING:+xcb, an AT-SPI client listening}" 'BEGIN {
    if (where == "") where = "offscreen"
    printf "| instructions per turn (%s) | count |\n|---|---|\n", where
    printf "| ratio | %.2f |\n| a turn in the game window | %d |\n| a click on a bare button | %d |\n", g / b, g, b
}'
