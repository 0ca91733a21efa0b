#!/usr/bin/env bash
# Runs a command on a fresh virtual X display with Qt's xcb platform, in a home of its own,
# and stops the display when the command ends. In a D-Bus session, the accessibility bus is
# started first, with no screen reader on.
# Usage: [QUORVISH_XVFB_SCREEN=WxHxDEPTH] [QUORVISH_ACCESSIBILITY_BUS=off] OnXvfb.sh command [arguments...]
# The server picks a free display number itself and tells it through -displayfd, so runs
# started side by side, by one suite or by two, never race for the same number.
set -euo pipefail
export QT_QPA_PLATFORM=xcb
scratch=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

# Only clients holding the cookie may connect. The server's entry names no address and
# no display number, so it is valid for whichever number the server takes; the clients'
# names the display once it is known.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
echo "ffff 0000 0000 0012 $(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n') 0010 $cookie" \
    | xauth -q -f "$scratch/server-auth" nmerge - 2>/dev/null

mkfifo "$scratch/display"
# -noreset: by default the server starts over whenever its last client leaves, and whoever
# connects in that moment is refused, such as a window manager started beside a program
# that only sets a property on the screen and goes.
Xvfb -displayfd 3 -auth "$scratch/server-auth" -nolisten tcp -noreset \
    -screen 0 "${QUORVISH_XVFB_SCREEN:-1024x768x24}" 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
read -r number <"$scratch/display" || true
if [ -z "${number:-}" ]; then
    echo "OnXvfb.sh: Xvfb did not start: $(tail -n 5 "$scratch/server.log")" >&2
    exit 1
fi
# A home, configuration and runtime folders of the test's own: the desktops' and the game's
# settings neither come from the developer's nor reach them, and two runs share none.
mkdir -m 700 "$scratch/home" "$scratch/runtime"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/home/.config \
    XDG_CACHE_HOME=$scratch/home/.cache XDG_DATA_HOME=$scratch/home/.local/share
export DISPLAY=:$number XAUTHORITY=$scratch/Xauthority
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
# What the test's session bus starts for it, the accessibility bus among them, has the same
# folders and display: the accessibility bus's socket would be ~/.cache/at-spi/bus otherwise,
# one for every run on the machine, and gone as the first of them ends.
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    dbus-update-activation-environment HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME \
        DISPLAY XAUTHORITY
    # As a player's desktop session has it (GNOME's, KDE's): the accessibility bus runs
    # before any program does, and no screen reader is on. QUORVISH_ACCESSIBILITY_BUS=off
    # leaves the session without it.
    [ "${QUORVISH_ACCESSIBILITY_BUS:-}" = off ] \
        || dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
fi
status=0
"$@" || status=$?
exit $status
