#!/usr/bin/env bash
# The real game under a window manager on the screens and with the streams players have:
# two monitors, a monitor switched off, a window larger than its screen, per-screen scales,
# standard error closed or a pipe nobody reads, and Ctrl+Q.
# Usage: QUORVISH_XVFB_SCREEN=3200x1080x24 dbus-run-session -- OnXvfb.sh ScreensTest.sh path/to/quorvish
set -uo pipefail
source "$(dirname "$0")/Harness.sh"

game=$1
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
scratch=$(mktemp -d)
openbox >"$scratch/openbox.log" 2>&1 &
wm=$!
game_pid=
game_log=$scratch/game.log
trap 'kill $game_pid $wm 2>/dev/null; rm -rf "$scratch"' EXIT
window_manager || { echo "FAIL: openbox did not start: $(cat "$scratch/openbox.log")" >&2; exit 1; }

# Sets window to the game's window once it shows.
found() {
    find_window || { fail "no window within 10 s ($*)"; return 1; }
    sleep 0.3
}
# Starts the game with the given environment.
start() {
    start_game "$@" || { fail "no window within 10 s ($*)"; return 1; }
    sleep 0.3
}
stop() { kill $game_pid 2>/dev/null; wait $game_pid 2>/dev/null; game_pid=; }
# The window's inside on the root window: left top width height.
where() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
# The top-left corner of the window's frame, title bar included.
frameCorner() {
    local x y w h left top
    read -r x y w h < <(where)
    read -r left top < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = \([0-9]*\), [0-9]*, \([0-9]*\), .*/\1 \2/p')
    echo $((x - ${left:-0})) $((y - ${top:-0}))
}
# The pictures: what shows of the line drawing, and the Tails coin, 5,17 into its button;
# both found where the window's accessibility tree says they stand.
crop() {
    local x y w h
    read -r x y w h < <(extents "$@") || return 1
    [ "$x" -ge 0 ] || { w=$((w + x)); x=0; }
    echo "$x $y $w $h"
}
pictures() {
    local x y w h
    read -r x y w h < <(crop image) || { fail "no line drawing on the accessibility bus"; return; }
    import -window "$window" -crop "${w}x$h+$x+$y" +repage rgb:- | md5sum
    read -r x y w h < <(crop push_button "play Tails") || { fail "no Tails button on the accessibility bus"; return; }
    import -window "$window" -crop "18x18+$((x + 5))+$((y + 17))" +repage rgb:- | md5sum
}
# Passes when the window's frame, title bar included, starts on the screen.
titleBarOnScreen() {
    local x y
    read -r x y < <(frameCorner)
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ]; then
        fail "$1: the window's frame is at $x,$y, its title bar off the screen"
    else
        echo "ok: $1: the window's frame is on the screen at $x,$y"
    fi
}
xrandr --setmonitor left 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor right 1280/339x1024/271+1920+0 none >/dev/null

# On two monitors the game opens in the middle of the one the pointer is on.
xdotool mousemove 2500 500
start && {
    read -r x y w h < <(where)
    cx=$((x + w / 2)) cy=$((y + h / 2))
    # The frame's title bar and borders shift the inside by a few pixels from the middle.
    if [ $cx -lt 2540 ] || [ $cx -gt 2580 ] || [ $cy -lt 490 ] || [ $cy -gt 540 ]; then
        fail "on the right monitor the window's middle is at $cx,$cy, not near 2560,512"
    else
        echo "ok: centred on the monitor under the pointer ($cx,$cy)"
    fi
    pictures >"$scratch/plain"
    stop
}

# A monitor of scale 2 beside one of scale 1: on the 1x monitor the pictures are exactly
# those of an unscaled display, drawn at 1x rather than shrunk from 2x. (Text is not
# compared: Qt hints fonts differently once any screen is scaled.)
start QT_SCREEN_SCALE_FACTORS='2;1' && {
    pictures >"$scratch/scaled"
    cmp -s "$scratch/plain" "$scratch/scaled" \
        && echo "ok: pictures drawn at 1x on the 1x monitor beside a 2x one" \
        || fail "on the 1x monitor beside a 2x one the pictures differ from an unscaled display's"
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
