#!/usr/bin/env bash
# Builds the package as a distribution would, with its own tools: a minimal debian/ folder
# written here into a scratch copy of the source (the project keeps none), and dh with
# CMake. The build, its test step and lintian must all pass, and the package must install
# the game where a distribution puts games.
# Usage: DebhelperBuildTest.sh source-dir
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(sed -n 's/^project(Quorvish VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
tree=$scratch/quorvish-$version
mkdir -p "$tree"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' -c . | tar -C "$tree" -x
mkdir -p "$tree/debian/source"
echo "3.0 (native)" >"$tree/debian/source/format"
cat >"$tree/debian/changelog" <<EOF
quorvish ($version) unstable; urgency=medium

  * A distribution's own build of the release.

 -- The Quorvish developers <quorvish@example.org>  Wed, 16 Dec 2026 12:00:00 +0000
EOF
cat >"$tree/debian/control" <<'EOF'
Source: quorvish
Section: games
Priority: optional
Maintainer: The Quorvish developers <quorvish@example.org>
Build-Depends: debhelper-compat (= 13), cmake, qt6-base-dev, qt6-svg-dev, qt6-tools-dev, qt6-l10n-tools, gettext, fonts-liberation, libgtest-dev
Standards-Version: 4.6.2
Rules-Requires-Root: no
Homepage: https://example.org

Package: quorvish
Architecture: any
Depends: ${shlibs:Depends}, ${misc:Depends}, fonts-liberation
Recommends: qt6-wayland, qt6-translations-l10n
Description: matching pennies against a player who predicts you
 A game of matching pennies in 100 turns, in one small window, against
 Velmor, a computer player that predicts your choice from the history of
 the game.
EOF
cp "$source_dir/packaging/copyright.in" "$tree/debian/copyright"
sed -i 's/@QUORVISH_CONTACT@/quorvish@example.org/; s|@QUORVISH_HOMEPAGE@|https://example.org|' "$tree/debian/copyright"
# What the README tells distributions: the game in /usr/games, the licence left to their
# copyright file, the benchmarks off, and the slow and package tests left out of the test
# step, which runs one test at a time: the window tests wait for windows in seconds.
cat >"$tree/debian/rules" <<'EOF'
#!/usr/bin/make -f
export DEB_BUILD_MAINT_OPTIONS = hardening=+all

%:
	dh $@ --buildsystem=cmake

override_dh_auto_configure:
	dh_auto_configure -- -DCMAKE_INSTALL_BINDIR=games -DQUORVISH_INSTALL_LICENSE=OFF -DQUORVISH_BUILD_BENCH=OFF

override_dh_auto_test:
	dh_auto_test -- ARGS="--label-exclude 'slow|package|memcheck|e2e' --output-on-failure"
EOF
chmod +x "$tree/debian/rules"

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
