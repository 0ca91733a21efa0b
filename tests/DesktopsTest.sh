#!/usr/bin/env bash
# The game on the desktops players use, from Debian's packages: GNOME's Mutter, KDE's KWin
# and fluxbox managing an X display, and Mutter as a Wayland compositor nested in it. On each the
# window opens, a key plays a turn, nothing maximises it and the title bar's close box ends
# the game; on X11 its frame opens centred on the screen.
# Usage: dbus-run-session -- OnXvfb.sh DesktopsTest.sh path/to/quorvish
set -uo pipefail
source "$(dirname "$0")/Harness.sh"

game=$1
scratch=$(mktemp -d)
chmod 700 "$scratch"
export XDG_RUNTIME_DIR=$scratch
game_pid=
game_log=$scratch/game.log
desktop=
trap 'kill $game_pid $desktop 2>/dev/null; rm -rf "$scratch"' EXIT
# The desktops start helpers of their own through the session bus, which must know the display.
dbus-update-activation-environment DISPLAY XAUTHORITY

stop_desktop() {
    kill $game_pid $desktop 2>/dev/null
    wait $game_pid $desktop 2>/dev/null
    game_pid= desktop=
}

# ended_by NAME WHAT: the game ended with status 0 within 20 s of WHAT.
ended_by() {
    if wait_until 20 exited "$game_pid" && wait "$game_pid"; then
        game_pid=
    else
        fail "$1: $2 did not end the game with status 0"
    fi
}

# on_x11 NAME COMMAND...: the game under the window manager that COMMAND starts.
on_x11() {
    local name=$1 x y w h inside_y before
    shift
    "$@" >"$scratch/$name.log" 2>&1 &
    desktop=$!
    if ! window_manager; then
        fail "$name did not start: $(tail -n 5 "$scratch/$name.log")"
        stop_desktop
        return
    fi
    xdotool mousemove 512 384
    if ! start_game; then
        fail "$name: the game's window did not show: $(tail -n 5 "$game_log")"
        stop_desktop
        return
    fi
    wait_until 20 centred_on 512 384 || fail "$name: the window's frame is at $(frame), not centred on 512,384"
    plays_a_turn t || fail "$name: T did not play a turn"

    # No maximise box, and no way to maximise: the desktop's request, a double click on the
    # title bar, Super+Up and Alt+F10.
    [[ $(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS) != *MAXIMIZE* ]] \
        || fail "$name offers to maximise the window: $(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)"
    before=$(frame)
    read -r x y w h <<<"$before"
    read -r _ inside_y _ _ < <(inside)
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    # Halfway down the title bar, between the frame's top and the window's.
    xdotool mousemove $((x + w / 3)) $(((y + inside_y) / 2)) click --repeat 2 --delay 80 1
    press super Up
    press alt F10
    sleep 1
    [ "$(frame)" = "$before" ] || fail "$name: asked to maximise, the window's frame went from $before to $(frame)"
    [[ $(xprop -id "$window" _NET_WM_STATE) != *MAXIMIZED* ]] || fail "$name maximised the window"

    # The close box asks the window to close, as wmctrl does.
    wmctrl -i -c "$window"
    ended_by "$name" "the title bar's close box"
    [ $status -ne 0 ] || echo "ok: $name: centred with its frame, a turn from the keyboard, never maximised, closed"
    stop_desktop
}

# Mutter 49 and later manage no X display and nest only in GNOME's development viewer:
# what the installed Mutter cannot be is skipped.
mutter_options=$(mutter --help 2>&1)
if [[ $mutter_options == *--x11* ]]; then
    on_x11 Mutter mutter --x11 --replace
else
    echo "skip: this Mutter manages no X display"
fi
on_x11 KWin kwin_x11 --replace
# A manager that offers to tell a window's frame before it maps, and never does. Without
# its toolbar, which it shows some time after it has started, and which would take the
# bottom of the screen from the free area the window is centred in; and without its
# wallpaper, whose setter fails on a bare display and says so in a window that takes the
# keyboard (fluxbox 1.3.7).
mkdir -p "$HOME/.fluxbox"
printf "session.screen0.toolbar.visible: false\nsession.styleOverlay: %s\n" "$HOME/.fluxbox/overlay" >"$HOME/.fluxbox/init"
echo "background: none" >"$HOME/.fluxbox/overlay"
on_x11 fluxbox fluxbox

# Mutter as a Wayland compositor: the title bar is the one Qt draws.
failed_before=$status
status=0
if [[ $mutter_options != *--nested* ]]; then
    echo "skip: this Mutter does not nest in an X display"
    exit $failed_before
fi
mutter --nested --wayland --no-x11 --wayland-display=quorvish-mutter >"$scratch/mutter-wayland.log" 2>&1 &
desktop=$!
if wait_until 30 test -S "$scratch/quorvish-mutter"; then
    env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=quorvish-mutter "$game" >"$scratch/game-wayland.log" 2>&1 &
    game_pid=$!
    output=$(xwininfo -root -tree | awk '/"mutter"/ {print $1; exit}')
    _drawn() { [ -n "$(drawn_window "$output")" ]; }
    if [ -n "$output" ] && wait_until 30 _drawn; then
        # The keyboard goes to the nested desktop's window under the pointer, and on to the game.
        xdotool mousemove --window "$output" 5 5
        until_state 20 active frame "A Quorvish" || fail "Mutter on Wayland: the game's window never took the keyboard"
        plays_a_turn t || fail "Mutter on Wayland: T did not play a turn"
        unchanged_by_maximise "$output" "$scratch" || fail "Mutter on Wayland: the title bar's maximise box changed the window"
        read -r x y < <(title_bar_box "$output" close)
        xdotool mousemove "$x" "$y" click 1
        ended_by "Mutter on Wayland" "the title bar's close box"
    else
        fail "Mutter on Wayland: the game's window did not show: $(tail -n 5 "$scratch/game-wayland.log")"
    fi
else
    fail "Mutter did not start as a Wayland compositor: $(tail -n 5 "$scratch/mutter-wayland.log")"
fi
if [ $status -eq 0 ]; then
    echo "ok: Mutter on Wayland: a turn from the keyboard, maximise left it as it was, closed"
else
    echo "--- the game said:" >&2
    tail -n 20 "$scratch/game-wayland.log" >&2
fi
status=$((status | failed_before))
stop_desktop

exit $status
