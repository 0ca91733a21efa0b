#!/usr/bin/env bash
# Builds the Debian package as a packager would (lintian must pass), unpacks it into a
# scratch root, and checks what a player's machine would get.
# Usage: PackageTest.sh source-dir
set -euo pipefail
source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$("$source_dir/scripts/package" "$scratch/build" | grep '\.deb$') || fail "the package did not build or lintian rejected it"
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "quorvish_1.0.0_$arch.deb" ] || fail "the package is named $(basename "$deb")"

# Not even an informational or pedantic tag.
tags=$(lintian --display-info --pedantic "$deb" 2>/dev/null) || fail "lintian failed"
[ -z "$tags" ] || fail "lintian tags the package: $tags"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
# The Wayland platform plugin is loaded at run time, so only the package can name it.
for dependency in qt6-wayland libqt6widgets6 libc6; do
    field Depends | grep -q "\b$dependency\b" || fail "Depends lacks $dependency: $(field Depends)"
done
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description"

root=$scratch/root
dpkg -x "$deb" "$root"
"$here/LayoutCheck.sh" "$root/usr" games
"$here/DataCheck.sh" tree "$root"
game=$root/usr/games/quorvish
file -b "$game" | grep -q ', stripped' || fail "the game is not stripped: $(file -b "$game")"
[ -z "$(readelf -d "$game" | grep -E '\((RPATH|RUNPATH)\)')" ] || fail "the installed game has a run path"

doc=$root/usr/share/doc/quorvish
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "copyright is not in the machine-readable format"
gzip -t "$doc/changelog.gz" || fail "changelog.gz is not gzip"
zcat "$doc/changelog.gz" | head -n 1 | grep -q '^quorvish (1.0.0) ' || fail "the changelog does not open with 1.0.0"
echo "PASS: $(basename "$deb"), lintian clean, $(find "$root" -type f | wc -l) files"
