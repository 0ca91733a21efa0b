#!/usr/bin/env bash
# What the open game costs while nothing happens, against a bare Qt window in the same
# session: the CPU time each spends over SECONDS once both windows are up, read from
# outside (/proc/PID/stat), in every kind of session a player's desktop gives the game.
# Usage: bench/IdleCpu.sh [--check] GAME BARE [SECONDS]
#   GAME     the game's program; BARE a bare Qt window that stays open (bench's click_bare)
#   SECONDS  how long each pair is measured, 10 unless given
#   --check  exits 1 if in any session the game spends more than the bare window does,
#            give or take a hundredth of a core (CTest's `Idle`)
# Each session runs on a virtual display of its own (tests/OnXvfb.sh) and, but for the first,
# a session bus of its own; nothing of the desktop the script is started from is touched.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=false
if [ "${1:-}" = --check ]; then
    check=true
    shift
fi

# A session, inside its display and bus: sets it up, shows both windows, measures.
if [ "${1:-}" = --session ]; then
    session=$2 game=$3 bare=$4 seconds=$5
    # The player's Qt, left to itself: the tests' harness keeps Qt on the accessibility bus.
    unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    switch() { # on|off: the desktop's screen reader switch, as a reader sets it
        local value=false
        [ "$1" = on ] && value=true
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
            string:org.a11y.Status string:IsEnabled variant:boolean:$value >/dev/null
    }
    [ "$session" = reader-on ] && switch on
    "$game" 2>/dev/null &
    game_pid=$!
    "$bare" >/dev/null 2>&1 &
    bare_pid=$!
    trap 'kill "$game_pid" "$bare_pid" 2>/dev/null || true' EXIT
    for title in 'A Quorvish' 'A bare button'; do
        timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null || {
            echo "$session: the window \"$title\" did not show" >&2
            exit 1
        }
    done
    case $session in
        reader-on-later) switch on ;;
        reader-on-off) switch on && switch off ;;
        reader-on-off-20) for _ in $(seq 20); do switch on && switch off; done ;;
        reader-crashed)
            # A reader listening to every program's events, killed: the switch stays on.
            ready=$(mktemp -u)
            /usr/bin/python3 - "$ready" <<'READER' &
import sys, dbus, pyatspi
dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").Set(
    "org.a11y.Status", "IsEnabled", dbus.Boolean(True), dbus_interface=dbus.PROPERTIES_IFACE)
pyatspi.Registry.registerEventListener(lambda event: None, "focus:", "object:", "window:")
open(sys.argv[1], "w").close()
pyatspi.Registry.start()
READER
            reader=$!
            deadline=$((SECONDS + 30))
            until [ -e "$ready" ] || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
            kill -KILL "$reader"
            wait "$reader" 2>/dev/null || true
            rm -f "$ready"
            ;;
    esac
    ticks() { # the process's CPU time, user and system, in clock ticks
        local stat
        stat=$(<"/proc/$1/stat")
        stat=${stat##*) }
        read -ra fields <<<"$stat"
        echo $((fields[11] + fields[12]))
    }
    # Once what the start and the switches set off has ended: the game's time unchanged for
    # half a second. A game that never comes to rest is measured all the same.
    settled() {
        local before
        before=$(ticks "$game_pid")
        sleep 0.5
        [ "$(ticks "$game_pid")" = "$before" ]
    }
    deadline=$((SECONDS + 10))
    until settled || [ $SECONDS -ge $deadline ]; do :; done
    game_before=$(ticks "$game_pid") bare_before=$(ticks "$bare_pid")
    sleep "$seconds"
    echo "$session $(($(ticks "$game_pid") - game_before)) $(($(ticks "$bare_pid") - bare_before))"
    exit 0
fi

if [ $# -lt 2 ]; then
    echo "usage: bench/IdleCpu.sh [--check] GAME BARE [SECONDS]" >&2
    exit 2
fi
game=$(realpath "$1") bare=$(realpath "$2") seconds=${3:-10}
sessions=(no-bus session-bus accessibility-bus reader-on reader-on-later reader-on-off reader-on-off-20 reader-crashed)
tick=$(getconf CLK_TCK)
echo "CPU time over $seconds s while idle, in ms: game, bare window"
status=0
for session in "${sessions[@]}"; do
    # A session bus starts the accessibility bus with it, as GNOME's and KDE's do (OnXvfb.sh).
    case $session in
        no-bus) run=(env -u DBUS_SESSION_BUS_ADDRESS) ;;
        session-bus) run=(dbus-run-session -- env QUORVISH_ACCESSIBILITY_BUS=off) ;;
        *) run=(dbus-run-session --) ;;
    esac
    # What the buses' services print goes to the same output: the session's line is picked out.
    if ! line=$("${run[@]}" "$here/../tests/OnXvfb.sh" "$0" --session "$session" "$game" "$bare" "$seconds" \
        | grep "^$session "); then
        echo "$session: could not be measured" >&2
        status=1
        continue
    fi
    read -r _ game_ticks bare_ticks <<<"$line"
    printf '%-18s %6d %6d\n' "$session" $((game_ticks * 1000 / tick)) $((bare_ticks * 1000 / tick))
    # A hundredth of a core: what a tick's rounding and a stray timer can make.
    if $check && [ "$game_ticks" -gt $((bare_ticks + seconds * tick / 100 + 1)) ]; then
        echo "$session: the idle game spent $((game_ticks * 1000 / tick)) ms of CPU in $seconds s," \
            "the bare window $((bare_ticks * 1000 / tick)) ms" >&2
        status=1
    fi
done
exit $status
