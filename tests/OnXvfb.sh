#!/usr/bin/env bash
# Runs a command on a fresh virtual X display with Qt's xcb platform.
# Usage: OnXvfb.sh command [arguments...]
set -euo pipefail
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
