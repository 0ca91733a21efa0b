#!/usr/bin/env bash
# Runs a command on a fresh virtual X display with Qt's xcb platform.
# Usage: [QUORVISH_XVFB_SCREEN=WxHxDEPTH] OnXvfb.sh command [arguments...]
set -euo pipefail
export QT_QPA_PLATFORM=xcb
# -noreset: by default the server starts over whenever its last client leaves, and whoever
# connects in that moment is refused, such as a window manager started beside a program
# that only sets a property on the screen and goes.
exec xvfb-run -a -s "-screen 0 ${QUORVISH_XVFB_SCREEN:-1024x768x24} -noreset" "$@"
