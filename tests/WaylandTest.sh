#!/usr/bin/env bash
# Runs the game natively on Wayland, under weston. With the headless backend, started as
# a Wayland session starts it (no X server, no platform named), it must map with the
# desktop id as its app id and its fixed size. Weston's headless backend has no
# seat, so the keyboard is tried under weston's X11 backend on a virtual display, with
# QT_QPA_PLATFORM=wayland: a key plays a turn, held it plays one, every press made while the
# game is stopped plays one, and Ctrl+Q ends it with status 0.
# Usage: dbus-run-session -- OnXvfb.sh WaylandTest.sh path/to/quorvish desktop-id
set -euo pipefail
source "$(dirname "$0")/Harness.sh"

game=$1
id=$2
work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
# On failure, the end of each log, and whatever the game said outside the protocol trace.
fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        echo "--- $log"
        tail -n 20 "$log"
    done >&2
    grep -hv '^\[' "$work"/game-*.log | head -n 40 >&2
    exit 1
}

# No panel and no clock: nothing on the screen changes but the game.
cat > "$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
INI

# Starts weston with the given backend on its own socket, then the game as its client
# with the given environment.
start() {
    local name=$1 environment=$2
    shift 2
    weston --socket="$name" --config="$work/weston.ini" "$@" >"$work/weston-$name.log" 2>&1 &
    pids+=($!)
    wait_until 30 test -S "$work/$name" || fail "weston ($*) did not start"
    env -u DISPLAY -u QT_QPA_PLATFORM $environment WAYLAND_DISPLAY="$name" WAYLAND_DEBUG=client "$game" \
        >"$work/game-$name.log" 2>&1 &
    game_pid=$!
    pids+=($game_pid)
}

# Waits for a line of the game's protocol log, as the client sent or received it.
await() {
    local name=$1 pattern=$2
    wait_until 30 grep -qE "$pattern" "$work/game-$name.log" && return 0
    fail "on $name, the game never logged /$pattern/"
}

check_window() {
    local name=$1
    await "$name" "xdg_toplevel[@#][0-9]+\.set_app_id\(\"$id\"\)"
    await "$name" "xdg_toplevel[@#][0-9]+\.set_min_size\($window_width, $window_height\)"
    await "$name" "xdg_toplevel[@#][0-9]+\.set_max_size\($window_width, $window_height\)"
    await "$name" "xdg_toplevel[@#][0-9]+\.set_title\(\"A Quorvish\"\)"
    # Mapped: the configure acknowledged, then a picture attached to the surface.
    await "$name" "xdg_surface[@#][0-9]+\.ack_configure"
    await "$name" "wl_surface[@#][0-9]+\.attach\(wl_buffer[@#]"
}

start headless XDG_SESSION_TYPE=wayland --backend=headless-backend.so
check_window headless
kill "$game_pid"
echo "ok: headless, as a Wayland session starts it: app id $id, $window_width x $window_height, mapped"

start x11 QT_QPA_PLATFORM=wayland --backend=x11-backend.so --use-pixman --width=640 --height=480
check_window x11
await x11 "wl_keyboard[@#][0-9]+\.enter"

plays_a_turn t || fail "T did not play a turn"
# Held, the key repeats in the client; a repeat is not a new press.
before=$(shown_move)
hold 2 t
sleep 0.5
[ "$(shown_move)" = "$((before + 1))" ] || fail "T held for 2 s played $(($(shown_move) - before)) turns, not one"

# Stopped, as a busy machine stalls it, the game still plays every press made meanwhile.
before=$(shown_move)
kill -STOP "$game_pid"
for _ in $(seq 10); do
    press t
    press alt h
done
kill -CONT "$game_pid"
_all_played() { [ "$(shown_move)" = "$((before + 20))" ]; }
wait_until 20 _all_played || fail "20 presses while stopped played $(($(shown_move) - before)) turns"

# Qt's own title bar offers to maximise; the window has one size and stays as it is.
output=$(xwininfo -root -tree | awk '/"Weston Compositor/ {print $1; exit}')
[ -n "$(drawn_window "$output")" ] || fail "the game's window was not found on weston's screen"
unchanged_by_maximise "$output" "$work" || fail "clicking the title bar's maximise box changed the window"
grep -qE "set_maximized" "$work/game-x11.log" || fail "the title bar's maximise box was not clicked"

quit_game || fail "Ctrl+Q did not end the program with status 0"
echo "ok: x11 backend: T played a turn, held it played one, 20 presses while stopped played 20, maximise left it in its place, Ctrl+Q ended it with status 0"
echo "PASS: native Wayland"
