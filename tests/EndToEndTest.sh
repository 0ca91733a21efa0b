#!/usr/bin/env bash
# Starts the real game on a virtual display, as a person would see it: the window maps
# with its title, icon name and size, the launcher's start-up notification ends, a key
# plays a turn, and Game, Quit ends the program cleanly.
# Usage: dbus-run-session -- OnXvfb.sh EndToEndTest.sh path/to/quorvish
set -euo pipefail
source "$(dirname "$0")/Harness.sh"

game=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

unset QT_QPA_PLATFORM
# The desktop entry asks for start-up notification: the launcher's busy cursor lasts until
# the game, started with the launcher's id, announces on the root window that it is up.
notes=$(mktemp)
listener=
# Touch a root property until the listener reports it: from then on it hears everything.
# On a loaded machine the listener can take seconds to start, or lose its connection while
# the display resets between clients; a game started before it listens ends the
# notification unheard. A listener that has said nothing for three seconds is replaced.
attempts=0
listening() {
    if [ $((attempts++ % 30)) -eq 0 ]; then
        [ -z "$listener" ] || kill "$listener" 2>/dev/null || true
        xev -root -event property >"$notes" 2>&1 &
        listener=$!
    fi
    xprop -root -f _QUORVISH_LISTENING 8s -set _QUORVISH_LISTENING yes
    grep -q '_QUORVISH_LISTENING' "$notes"
}
wait_until 30 listening || fail "xev never reported a root property: the notification could not be heard"
# What the game asks of the session bus as it opens: nothing of a desktop's global menu.
bus=$(mktemp)
dbus-monitor --session >"$bus" 2>&1 &
monitor=$!
trap 'kill ${game_pid:-} $listener $monitor 2>/dev/null || true; rm -f "$notes" "$bus"' EXIT
wait_until 20 grep -q "NameAcquired" "$bus" || fail "dbus-monitor did not start"
start_game DESKTOP_STARTUP_ID=quorvish-end-to-end_TIME0 || fail "no window titled 'A Quorvish' appeared"
title=$(xdotool getwindowname "$window")
[ "$title" = "A Quorvish" ] || fail "window title is '$title'"
# Task bars show the icon name, the program's title; the title bar shows the window's own.
property() { xprop -id "$window" "$1" | sed -n 's/^[^=]* = "\(.*\)"$/\1/p'; }
[ "$(property _NET_WM_NAME)" = "A Quorvish" ] || fail "_NET_WM_NAME is '$(property _NET_WM_NAME)'"
[ "$(property _NET_WM_ICON_NAME)" = "Darnow's Quorvish" ] \
    || fail "_NET_WM_ICON_NAME is '$(property _NET_WM_ICON_NAME)', not the program's title"
wait_until 30 grep -q '(_NET_STARTUP_INFO_BEGIN)' "$notes" || fail "the game never ended the launcher's start-up notification"
if grep -q "AppMenu" "$bus"; then
    fail "the game asked the session bus for a global menu: $(grep -m1 AppMenu "$bus")"
fi
read -r _ _ width height < <(inside)
size=${width}x$height
[ "$size" = "$QUORVISH_WINDOW_SIZE" ] || fail "window is $size, not $QUORVISH_WINDOW_SIZE"

xdotool windowfocus --sync "$window"
plays_a_turn alt t || fail "Alt+T did not play a turn"

press alt g
until_state 20 showing menu_item Quit || fail "Alt+G did not open the Game menu"
press q
wait_until 20 exited "$game_pid" || fail "Game, Quit did not end the program"
trap - EXIT
wait "$game_pid" || fail "the program exited with status $?"
echo "PASS: window mapped, a turn played, quit cleanly"
