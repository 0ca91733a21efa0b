#!/usr/bin/env bash
# Builds the package as a distribution would, with its own tools: a minimal debian/ folder
# written here into a scratch copy of the source (the project keeps none), its control,
# copyright and changelog as the build configured them from the package's own fields, and
# dh with CMake. The build, its test step and lintian must all pass, and the package must
# install the game where a distribution puts games.
# Usage: DebhelperBuildTest.sh source-dir configured-packaging-dir
set -euo pipefail
source_dir=$1
packaging=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(sed -n 's/^project(Quorvish VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
tree=$scratch/quorvish-$version
mkdir -p "$tree"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' -c . | tar -C "$tree" -x
mkdir -p "$tree/debian/source"
echo "3.0 (native)" >"$tree/debian/source/format"
for file in control copyright changelog; do
    cp "$packaging/$file" "$tree/debian/$file"
done
# What the README tells distributions: the game in /usr/games, the licence left to their
# copyright file, the benchmarks off, and only the quick tests in the test step, which runs
# one test at a time: the window tests wait for windows in seconds.
cat >"$tree/debian/rules" <<'EOF'
#!/usr/bin/make -f
export DEB_BUILD_MAINT_OPTIONS = hardening=+all

%:
	dh $@ --buildsystem=cmake

override_dh_auto_configure:
	dh_auto_configure -- -DCMAKE_INSTALL_BINDIR=games -DQUORVISH_INSTALL_LICENSE=OFF -DQUORVISH_BUILD_BENCH=OFF

override_dh_auto_test:
	dh_auto_test -- ARGS="--label-exclude 'slow|package|memcheck|e2e|lint' --output-on-failure"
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
