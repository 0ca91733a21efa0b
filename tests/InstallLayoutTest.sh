#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds everything there:
# the program, its desktop entry named "Darnow's Quorvish", an icon at every size of the
# hicolor theme and a scalable one, its software-centre data and its manual page.
# Usage: InstallLayoutTest.sh build-dir bindir licence (the configured CMAKE_INSTALL_BINDIR, and
# whether the licence is installed: 1 or 0)
set -euo pipefail
build=$1
bindir=$2
licence=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
"$(dirname "$0")/LayoutCheck.sh" "$prefix" "$bindir"
# Debian's changelog and copyright are the Debian package's; a plain install has the licence.
doc=$prefix/share/doc/quorvish
expected=$([ "$licence" = 1 ] && echo LICENSE || true)
[ "$(ls "$doc" 2>/dev/null)" = "$expected" ] || { echo "FAIL: $doc holds $(ls "$doc" | tr '\n' ' ')" >&2; exit 1; }
echo "PASS: ${expected:-nothing} in $doc"
