#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that a desktop finds everything there:
# the program, its desktop entry named "Darnow's Quorvish", an icon at every size of the
# hicolor theme and a scalable one, its software-centre data and its manual page.
# Usage: InstallTest.sh build-dir
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
exec "$(dirname "$0")/LayoutCheck.sh" "$prefix" bin
