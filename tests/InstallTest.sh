#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds the game there:
# the program, a valid desktop entry named "Darnow's Quorvish", and its icon.
# Usage: InstallTest.sh build-dir
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/quorvish" ] || fail "no executable in bin/"
entry=$(find "$prefix/share/applications" -name '*.desktop' | head -n 1)
[ -n "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
grep -qx "Name=Darnow's Quorvish" "$entry" || fail "entry is not named Darnow's Quorvish"
grep -qx "Categories=Game;" "$entry" || fail "entry is not in the Game category"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon in the hicolor theme"
echo "PASS: $(basename "$entry") with icon $icon"
