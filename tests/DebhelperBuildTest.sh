#!/usr/bin/env bash
# Builds the package as a distribution would, with its own tools, from the source as
# DebianSource.sh writes it. The build, its test step and lintian must all pass, and the
# package must install the game where a distribution puts games.
# Usage: DebhelperBuildTest.sh source-dir configured-packaging-dir
set -euo pipefail
source_dir=$1
packaging=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tree=$("$(dirname "$0")/DebianSource.sh" "$source_dir" "$packaging" "$scratch")
version=${tree##*-}

(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b >"$scratch/build.log" 2>&1) \
    || { tail -n 60 "$scratch/build.log" >&2; fail "dpkg-buildpackage failed"; }
grep -q "100% tests passed" "$scratch/build.log" || fail "the build's test step did not run every test"

deb=$scratch/quorvish_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $(basename "$deb")"
tags=$(lintian --display-info --pedantic "$deb" 2>/dev/null) || fail "lintian failed: $tags"
# The scratch package's own debian/ is minimal; only its findings about the game count.
tags=$(printf '%s\n' "$tags" | grep -v -e 'no-manual-page' -e '^$' || true)
[ -z "$tags" ] || fail "lintian tags the package: $tags"
programs=$(dpkg-deb -c "$deb" | awk '$6 ~ /\/(s?bin|games)\/./ { print $6 }')
[ "$programs" = "./usr/games/quorvish" ] || fail "the package's programs are: $programs"
echo "ok: dh built $(basename "$deb"), its tests passed, lintian is silent"
