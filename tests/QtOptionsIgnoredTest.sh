#!/usr/bin/env bash
# The game takes no options, and Qt's own must not reach it either: with -reverse and
# -stylesheet the window looks exactly as it does without them.
# Usage: QtOptionsIgnoredTest.sh path/to/quorvish
set -euo pipefail
if [ -z "${QUORVISH_ON_XVFB:-}" ]; then
    export QUORVISH_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
source "$(dirname "$0")/Harness.sh"
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo '* { background: red; color: yellow; }' > "$scratch/red.qss"
unset QT_QPA_PLATFORM

# Starts the game with the given arguments and keeps a picture of its window.
picture() {
    local out=$1
    shift
    start_game -- "$@" || { echo "FAIL: no window with arguments: $*" >&2; exit 1; }
    sleep 0.5
    import -window "$window" "rgb:$out"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
}
picture "$scratch/plain.rgb"
picture "$scratch/options.rgb" -reverse -stylesheet "$scratch/red.qss"
cmp -s "$scratch/plain.rgb" "$scratch/options.rgb" || { echo "FAIL: Qt's options changed the window" >&2; exit 1; }
echo "PASS: -reverse and -stylesheet leave the window as it is"
