#!/usr/bin/env bash
# The real game under a window manager on the screens and with the streams players have:
# two monitors, a monitor switched off, a window larger than its screen, per-screen scales,
# standard error closed or a pipe nobody reads, and Ctrl+Q.
# Usage: QUORVISH_XVFB_SCREEN=3200x1080x24 dbus-run-session -- OnXvfb.sh ScreensTest.sh path/to/quorvish
set -uo pipefail
source "$(dirname "$0")/Harness.sh"

game=$1
scratch=$(mktemp -d)
openbox >"$scratch/openbox.log" 2>&1 &
wm=$!
game_pid=
game_log=$scratch/game.log
trap 'kill $game_pid $wm 2>/dev/null; [ $status -ne 0 ] || rm -rf "$scratch"' EXIT
window_manager || { echo "FAIL: openbox did not start: $(cat "$scratch/openbox.log")" >&2; exit 1; }

# Sets window to the game's window once it shows.
found() {
    find_window || { fail "no window within 30 s ($*)"; return 1; }
}
# Starts the game with the given environment.
start() {
    start_game "$@" || { fail "no window within 30 s ($*)"; return 1; }
}
stop() { kill $game_pid 2>/dev/null; wait $game_pid 2>/dev/null; game_pid=; }
# The pictures: what shows of the line drawing, and the Tails coin, 5,17 into its button;
# both found where the window's accessibility tree says they stand. Each is written to
# FOLDER as line.png and coin.png; fails while either is not on the accessibility bus.
crop() {
    local x y w h
    read -r x y w h < <(extents "$@") || return 1
    [ "$x" -ge 0 ] || { w=$((w + x)); x=0; }
    echo "$x $y $w $h"
}
pictures() {
    local x y w h
    mkdir -p "$1"
    read -r x y w h < <(crop image 2>/dev/null) || return 1
    import -window "$window" -crop "${w}x$h+$x+$y" +repage "$1/line.png" || return 1
    read -r x y w h < <(crop push_button "play Tails" 2>/dev/null) || return 1
    import -window "$window" -crop "18x18+$((x + 5))+$((y + 17))" +repage "$1/coin.png"
}
# same_pictures A B: the pixels of the pictures in folders A and B are the same.
same_pictures() {
    same_picture "$1/line.png" "$2/line.png" && same_picture "$1/coin.png" "$2/coin.png"
}
# drawn FOLDER: the window's pictures in FOLDER once it is drawn as it will stay: the coin
# painted (more than one colour) and nothing changed between two looks.
_settled() {
    rm -rf "$1" "$1.again"
    pictures "$1" && [ "$(identify -format %k "$1/coin.png")" -gt 1 ] || return 1
    sleep 0.2
    pictures "$1.again" && same_pictures "$1" "$1.again"
}
drawn() {
    wait_until 30 _settled "$1" || { fail "the window was not drawn within 30 s ($2)"; return 1; }
}
# pictures_become FOLDER REFERENCE: the window's pictures, in FOLDER, come to be REFERENCE's
# within 20 s.
_pictures_are() { rm -rf "$1"; pictures "$1" && same_pictures "$1" "$2"; }
pictures_become() { wait_until 20 _pictures_are "$1" "$2"; }
# Passes when the window's frame, title bar included, starts on the screen, within 10 s.
_frame_on_screen() {
    local x y
    read -r x y _ _ < <(frame)
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ]
}
titleBarOnScreen() {
    local x y
    wait_until 10 _frame_on_screen
    read -r x y _ _ < <(frame)
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ]; then
        fail "$1: the window's frame is at $x,$y, its title bar off the screen"
    else
        echo "ok: $1: the window's frame is on the screen at $x,$y"
    fi
}
xrandr --setmonitor left 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor right 1280/339x1024/271+1920+0 none >/dev/null

# On two monitors the game opens in the middle of the one the pointer is on, its frame
# and title bar included.
xdotool mousemove 2500 500
start && {
    if wait_until 10 centred_on 2560 512; then
        echo "ok: the frame centred on the monitor under the pointer ($(frame))"
    else
        fail "on the right monitor the window's frame is at $(frame), not centred on 2560,512"
    fi
    drawn "$scratch/plain" "on an unscaled display"
    stop
}

# A monitor of scale 2 beside one of scale 1: on the 1x monitor the pictures are exactly
# those of an unscaled display, drawn at 1x rather than shrunk from 2x. (Text is not
# compared: Qt hints fonts differently once any screen is scaled.)
start QT_SCREEN_SCALE_FACTORS='2;1' && {
    pictures_become "$scratch/scaled" "$scratch/plain" \
        && echo "ok: pictures drawn at 1x on the 1x monitor beside a 2x one" \
        || fail "on the 1x monitor beside a 2x one the pictures ($scratch/scaled, kept) differ from an unscaled display's ($scratch/plain)"
    stop
}

# Dragged between monitors of scales 1 and 2, with the about panel open and closed, the
# window shows whole at each monitor's scale and held to that size, and play goes on.
# at_size W H: the inside is W x H, and the window manager is told to keep it so.
at_size() {
    local hints
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    read -r _ _ w h < <(inside)
    [ "$w x $h" = "$1 x $2" ] && [[ $hints == *"minimum size: $1 by $2"* ]] && [[ $hints == *"maximum size: $1 by $2"* ]]
}
xdotool mousemove 500 500
start QT_SCREEN_SCALE_FACTORS='left=1;right=2' && {
    failed_before=$status
    status=0
    for panel in closed open; do
        [ $panel = closed ] || press alt a
        xdotool windowmove "$window" 2200 300
        wait_until 20 at_size $((2 * window_width)) $((2 * window_height)) \
            || fail "moved onto the 2x monitor with the about panel $panel, the window is $(inside) with hints $(xprop -id "$window" WM_NORMAL_HINTS | tr -s '\n\t' ' ')"
        [ $panel = closed ] || press escape
        plays_a_turn t || fail "on the 2x monitor, with the about panel $panel before, a turn did not play"
        [ $panel = closed ] || press alt a
        xdotool windowmove "$window" 300 300
        wait_until 20 at_size $window_width $window_height || fail "moved back onto the 1x monitor with the about panel $panel, the window is $(inside)"
        [ $panel = closed ] || press escape
        plays_a_turn t || fail "back on the 1x monitor, with the about panel $panel before, a turn did not play"
    done
    [ $status -ne 0 ] || echo "ok: dragged between the 1x and 2x monitors, whole at $((2 * window_width)) x $((2 * window_height)) and $window_width x $window_height, and playing"
    status=$((status | failed_before))
    stop
}

# Opened on the 2x monitor, the window is centred there with its frame too.
xdotool mousemove 2500 500
start QT_SCREEN_SCALE_FACTORS='left=1;right=2' && {
    _centred_at_2x() { centred_on 2560 512 && at_size $((2 * window_width)) $((2 * window_height)); }
    if wait_until 10 _centred_at_2x; then
        echo "ok: opened on the 2x monitor, $((2 * window_width)) x $((2 * window_height)) with its frame centred ($(frame))"
    else
        fail "opened on the 2x monitor, the window is $(inside), its frame at $(frame), not $((2 * window_width)) x $((2 * window_height)) centred on 2560,512"
    fi
    stop
}

# A window larger than its monitor keeps its title bar and menus on it.
xdotool mousemove 500 500
start QT_SCALE_FACTOR=6 && {
    titleBarOnScreen "a window larger than its 1920x1080 monitor"
    stop
}

# Standard error closed: the display connection would take its number, and a message
# from the session library would corrupt it.
SESSION_MANAGER='local/nohost:@/tmp/.ICE-unix/999999,unix/nohost:/tmp/.ICE-unix/999999' "$game" 2>&- &
game_pid=$!
found "standard error closed" && {
    xdotool windowfocus --sync "$window"
    plays_a_turn t && echo "ok: with standard error closed the game shows and plays" \
        || fail "with standard error closed a turn did not play"
    stop
}

# Standard error a pipe whose reader has gone: the next message would end the game.
QT_LOGGING_RULES='*.debug=true' "$game" 2> >(exit 0) &
game_pid=$!
if found "standard error a closed pipe"; then
    xdotool windowfocus --sync "$window"
    plays_a_turn t || fail "with standard error a closed pipe a turn did not play"
    # Ctrl+Q quits, as in every desktop program.
    if quit_game; then
        echo "ok: survives a closed pipe on standard error, and Ctrl+Q quits"
    else
        fail "with standard error a closed pipe, Ctrl+Q did not end the game with status 0"
        stop
    fi
    game_pid=
fi

# The monitor under the window taken away: the window stands wholly on the other.
xdotool mousemove 2500 500
start && {
    xrandr --delmonitor right >/dev/null
    on_left() {
        local x y w h
        read -r x y w h < <(frame)
        [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1920 ] && [ $((y + h)) -le 1080 ]
    }
    if wait_until 20 on_left; then
        echo "ok: its monitor taken away, the window stands wholly on the other ($(frame))"
    else
        fail "its monitor taken away, the window's frame is at $(frame), not wholly on the 1920 x 1080 monitor left"
    fi
    stop
}

# The only monitor switched off: no free area to centre in, yet the title bar is on screen.
xrandr --delmonitor left >/dev/null 2>&1
xrandr --delmonitor right >/dev/null 2>&1
xrandr --output screen --off >/dev/null 2>&1
start && {
    titleBarOnScreen "with the monitor off"
    stop
}
[ $status -eq 0 ] || { echo "--- the game said:" >&2; tail -n 20 "$scratch/game.log" >&2; }
exit $status
