#!/usr/bin/env bash
# The game takes no options, and Qt's own must not reach it either: with -reverse and
# -stylesheet the window looks exactly as it does without them.
# Usage: OnXvfb.sh QtOptionsIgnoredTest.sh path/to/quorvish
set -euo pipefail
source "$(dirname "$0")/Harness.sh"
game=$1
scratch=$(mktemp -d)
trap 'kill ${game_pid:-} 2>/dev/null; rm -rf "$scratch"' EXIT
echo '* { background: red; color: yellow; }' > "$scratch/red.qss"
unset QT_QPA_PLATFORM

# _settled FILE: the window, taken twice a fifth of a second apart, is the same both
# times and more than one colour: drawn as it will stay. The picture is left in FILE.
_settled() {
    import -window "$window" "$1" 2>/dev/null || return 1
    sleep 0.2
    import -window "$window" "$1.again.png" 2>/dev/null && same_picture "$1" "$1.again.png" \
        && [ "$(identify -format %k "$1")" -gt 1 ]
}
# _looks_like FILE REFERENCE: the window, taken into FILE, has REFERENCE's pixels.
_looks_like() { import -window "$window" "$1" 2>/dev/null && same_picture "$1" "$2"; }

start_game || { echo "FAIL: no window without arguments" >&2; exit 1; }
wait_until 30 _settled "$scratch/plain.png" || { echo "FAIL: the window was not drawn within 30 s" >&2; exit 1; }
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true

start_game -- -reverse -stylesheet "$scratch/red.qss" || { echo "FAIL: no window with Qt's options" >&2; exit 1; }
if ! wait_until 20 _looks_like "$scratch/options.png" "$scratch/plain.png"; then
    kept=$(mktemp -d)
    cp "$scratch/plain.png" "$scratch/options.png" "$kept/"
    echo "FAIL: Qt's options changed the window: $kept/options.png against $kept/plain.png" >&2
    exit 1
fi
echo "PASS: -reverse and -stylesheet leave the window as it is"
