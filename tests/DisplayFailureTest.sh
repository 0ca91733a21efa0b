#!/usr/bin/env bash
# Where no display can be opened the game ends with status 1 and one line saying what
# failed, never Qt's abort and its page of advice.
# Usage: DisplayFailureTest.sh path/to/quorvish
set -uo pipefail
game=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
status=0
check() {
    local name=$1
    shift
    local errors
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" "$game" 2>&1 >/dev/null)
    local code=$?
    local lines
    lines=$(printf '%s\n' "$errors" | grep -c .)
    if [ $code -ne 1 ] || [ "$lines" -ne 1 ] || [[ "$errors" != quorvish:* ]]; then
        echo "FAIL: $name: status $code, said: $errors" >&2
        status=1
    else
        echo "ok: $name: $errors"
    fi
}
check "no display"
# The command it suggests is the game as it was started, which works where it was typed.
suggested=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$game" 2>&1 >/dev/null)
if [[ $suggested == *"xvfb-run $game" ]]; then
    echo "ok: with no display it suggests: xvfb-run $game"
else
    echo "FAIL: with no display it does not suggest xvfb-run $game: $suggested" >&2
    status=1
fi
# A display number no server has here: no socket, named or abstract, and no lock.
unused=97
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ] \
    || grep -q "@/tmp/.X11-unix/X$unused\$" /proc/net/unix 2>/dev/null; do
    unused=$((unused + 1))
done
check "a display with no server" "DISPLAY=:$unused"
check "an unknown platform" QT_QPA_PLATFORM=bogus
check "Wayland with no compositor" QT_QPA_PLATFORM=wayland
# This platform opens without a single screen rather than failing.
check "a frame buffer that is not there" QT_QPA_PLATFORM=linuxfb:fb=/dev/quorvish-no-frame-buffer
exit $status
