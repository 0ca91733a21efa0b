# Sourced by the shell tests that run the real game on a display: starting it, finding
# its window, pressing keys by their physical key codes, knowing a turn was played, and
# quitting, each written once. The tests run inside a D-Bus session (dbus-run-session),
# where the turn counter is read over AT-SPI as a screen reader reads it.
# The caller sets `game` to the program's path.

harness_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The window's fixed size at 1x, as the build sets it (CTest gives it to every test).
IFS=x read -r window_width window_height <<<"${QUORVISH_WINDOW_SIZE:?set it to the window size, WIDTHxHEIGHT, as CTest does}"

# status is 1 once a check has failed; fail WHAT says what and lets the test go on. A test
# that cannot go on past a failure defines its own fail, which exits.
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# returns 1 if it has not within SECONDS of the clock, however long each try takes.
# The deadlines are for a busy machine of two cores: a condition met returns at once.
wait_until() {
    local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# exited PID: the process is gone.
exited() {
    ! kill -0 "$1" 2>/dev/null
}

# find_window: sets `window` to the game's visible window; fails after 30 s. Searched
# afresh each try: a search ends at the first window that goes while it looks, as the
# window managers' own do as they start.
_visible_window() {
    window=$(xdotool search --onlyvisible --name '^A Quorvish$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
find_window() {
    wait_until 30 _visible_window
}

# start_game [NAME=VALUE...] [-- ARGUMENT...]: starts the game with the given environment
# and arguments, its standard error appended to $game_log if set, and sets game_pid;
# with a display, also `window` (see find_window).
start_game() {
    local environment=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        environment+=("$1")
        shift
    done
    [ "${1:-}" = "--" ] && shift
    env "${environment[@]}" "$game" "$@" 2>>"${game_log:-/dev/null}" &
    game_pid=$!
    [ -z "${DISPLAY:-}" ] || find_window
}

# window_manager: waits for the window manager to manage the screen and to answer what the
# game asks of it as it opens; fails after 30 s.
window_manager() {
    /usr/bin/python3 "$harness_dir/harness.py" manager 30
}

# inside [WINDOW]: where the inside of WINDOW (the game's window if none) is on the root
# window: left top width height.
inside() {
    xwininfo -id "${1:-$window}" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# frame: where the window's frame, title bar included, is on the root window, from the
# frame the window manager says it gave it: left top width height.
frame() {
    local x y w h left right top bottom
    read -r x y w h < <(inside)
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //; s/,//gp')
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# centred_on X Y: the middle of the window's frame is within 2 pixels of X,Y.
centred_on() {
    local x y w h
    read -r x y w h < <(frame)
    local dx=$((x + w / 2 - $1)) dy=$((y + h / 2 - $2))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}

# drawn_window OUTPUT: where the game's window, with the title bar Qt draws for it on
# Wayland, shows in the X window OUTPUT of a nested compositor: left top width height. The
# title bar is in the window's own colour, which nothing else on the screen has.
drawn_window() {
    import -window "$1" png:- | convert - -fill black +opaque 'srgb(239,239,239)' -trim info:- |
        sed -n 's/.* \([0-9]*\)x\([0-9]*\) [0-9]*x[0-9]*+\([0-9]*\)+\([0-9]*\) .*/\3 \4 \1 \2/p'
}

# title_bar_box OUTPUT BUTTON: where the maximise or close box ("maximise", "close") of the
# title bar Qt draws on Wayland stands on the root window: x y. The boxes are counted from
# the window's right edge, 18 pixels square, 6 below the top.
title_bar_box() {
    local x y w h ox oy from_right
    read -r x y w h < <(drawn_window "$1")
    read -r ox oy _ _ < <(inside "$1")
    case $2 in
        close) from_right=17 ;;
        maximise) from_right=40 ;;
    esac
    echo $((ox + x + w - from_right)) $((oy + y + 15))
}

# unchanged_by_maximise OUTPUT SCRATCH: clicks the maximise box of the title bar Qt draws
# on Wayland and passes when not a pixel of OUTPUT changed visibly: the window stayed in its
# place, at its size, and did not take a maximised state (the box would show "restore").
unchanged_by_maximise() {
    local x y w h
    read -r x y < <(title_bar_box "$1" maximise)
    # The pointer comes in from outside OUTPUT, as a player's does. Weston's X11 backend,
    # whose window opened under the pointer, now and then never takes it for entered, and
    # then ignores every move and click inside.
    read -r w h < <(xdotool getdisplaygeometry)
    xdotool mousemove $((w - 1)) $((h - 1))
    sleep 0.2
    xdotool mousemove "$x" "$y"
    # Colours within 1% of each other are the same: Mutter 48 draws its background again,
    # dithered anew, when a window's state changes.
    _alike() { [ "$(changed_pixels "$1" "$2" 1%)" = 0 ]; }
    # The picture before the click once the screen is still: the box drawn as the pointer
    # over it leaves it, twice alike a fifth of a second apart.
    _at_rest() {
        import -window "$1" "$2/before.png" && sleep 0.2 && import -window "$1" "$2/again.png" \
            && _alike "$2/before.png" "$2/again.png"
    }
    wait_until 20 _at_rest "$1" "$2" || { echo "the screen never came to rest before the click" >&2; return 1; }
    xdotool click 1
    # Whatever the click sets off has five seconds to settle; the screen must then be as it was.
    sleep 1
    _as_before() { import -window "$1" "$2/after.png" && _alike "$2/before.png" "$2/after.png"; }
    wait_until 5 _as_before "$1" "$2" || { echo "$(changed_pixels "$2/before.png" "$2/after.png" 1%) pixels changed" >&2; return 1; }
}

# changed_pixels A B [FUZZ]: how many pixels of the pictures in the files A and B differ,
# by more than FUZZ of a colour if given ("1%").
changed_pixels() {
    local changed
    changed=$(compare -metric AE ${3:+-fuzz "$3"} "$1" "$2" null: 2>&1)
    # The count first; newer ImageMagick follows it with the share, "0 (0)".
    echo "${changed%% *}"
}

# same_picture A B: the pictures in the files A and B have the same pixels.
same_picture() {
    [ "$(changed_pixels "$1" "$2")" = 0 ]
}

# press KEY...: presses the keys together by their key codes ("alt t", "F2", "ctrl q").
press() {
    /usr/bin/python3 "$harness_dir/harness.py" press "$@"
}

# hold SECONDS KEY...: presses the keys together and holds them down that long.
hold() {
    /usr/bin/python3 "$harness_dir/harness.py" hold "$@"
}

# extents ROLE [NAME]: where the first control of that AT-SPI role (and name) stands in the
# game's window: x y width height ("image", "push_button 'play Tails'").
extents() {
    /usr/bin/python3 "$harness_dir/harness.py" extents "$@"
}

# until_state SECONDS STATE ROLE [NAME]: waits for the first control of that AT-SPI role (and
# name) to have the state ("20 showing menu_item Quit", "20 active frame").
until_state() {
    /usr/bin/python3 "$harness_dir/harness.py" until "$@"
}

# shown_move: the number the game's turn counter shows.
shown_move() {
    /usr/bin/python3 "$harness_dir/harness.py" move
}

# plays_a_turn KEY...: presses the keys and passes once the counter has moved on by one.
plays_a_turn() {
    local before
    before=$(shown_move) || return 1
    press "$@"
    _moved_on() { [ "$(shown_move)" = "$((before + 1))" ]; }
    wait_until 20 _moved_on
}

# quit_game: Ctrl+Q, then the game must end with status 0 within 20 s.
quit_game() {
    local status
    press ctrl q
    if ! wait_until 20 exited "$game_pid"; then
        echo "the game was still running 20 s after Ctrl+Q" >&2
        return 1
    fi
    wait "$game_pid" && return 0
    status=$?
    echo "the game ended with status $status after Ctrl+Q" >&2
    return 1
}
