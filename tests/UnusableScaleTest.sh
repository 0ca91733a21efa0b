#!/usr/bin/env bash
# A scale no screen can show, from QT_SCALE_FACTOR, QT_FONT_DPI or the desktop's Xft.dpi,
# ends the game with status 1 and one line naming the setting, where Qt would show no
# window at all or take the machine's whole memory for one. A sound scale opens the
# window at that scale.
# Usage: OnXvfb.sh UnusableScaleTest.sh path/to/quorvish
set -uo pipefail
source "$(dirname "$0")/Harness.sh"
game=$1
scratch=$(mktemp -d)
trap 'kill -9 ${pid:-} ${game_pid:-} 2>/dev/null; rm -rf "$scratch"' EXIT

# The game's resident memory, in KiB; 0 once it is gone.
resident() {
    awk '/^VmRSS:/ {print $2; found=1} END {if (!found) print 0}' "/proc/$1/status" 2>/dev/null || echo 0
}
# A game that swells past 2 GiB would go on until the machine has none left.
_ended_or_swelling() { exited "$pid" || [ "$(resident "$pid")" -gt 2097152 ]; }

# What a run is under: its settings, or else the display's resources.
settings() { echo "${*:-$(xrdb -query | tr '\t' ' ')}"; }

# refused NAME [NAME=VALUE...]: the game ends with status 1 and one line that names NAME.
refused() {
    local name=$1
    shift
    env "$@" "$game" >/dev/null 2>"$scratch/errors" &
    pid=$!
    wait_until 60 _ended_or_swelling
    if ! exited "$pid"; then
        fail "$(settings "$@"): the game was still running with $(resident "$pid") KiB after 60 s or grew past 2 GiB"
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        return
    fi
    wait "$pid"
    local code=$? said
    said=$(cat "$scratch/errors")
    if [ $code -ne 1 ] || [ "$(grep -c . <<<"$said")" -ne 1 ] || [[ $said != quorvish:*"$name"* ]]; then
        fail "$(settings "$@"): status $code, said: $said"
    else
        echo "ok: $(settings "$@"): $said"
    fi
}

# opens_at SCALE [NAME=VALUE...]: the window opens at SCALE times its size.
opens_at() {
    local scale=$1
    shift
    if ! start_game "$@"; then
        fail "$(settings "$@"): no window"
        return
    fi
    local width height
    read -r _ _ width height < <(inside)
    if [ "${width}x$height" != "$((window_width * scale))x$((window_height * scale))" ]; then
        fail "$(settings "$@"): the window is ${width}x$height, not $scale times ${window_width}x$window_height"
    else
        echo "ok: $(settings "$@"): the window opens at ${width}x$height"
    fi
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
}

for factor in 0 nan 1e308 0.001 -1; do
    refused QT_SCALE_FACTOR "QT_SCALE_FACTOR=$factor"
done
refused QT_FONT_DPI QT_FONT_DPI=100000
opens_at 2 QT_SCALE_FACTOR=2
opens_at 2 QT_FONT_DPI=192
# The desktop's resources, on this test's own display.
echo 'Xft.dpi: 100000' | xrdb -merge
refused Xft.dpi
echo 'Xft.dpi: 192' | xrdb -merge
opens_at 2
exit $status
