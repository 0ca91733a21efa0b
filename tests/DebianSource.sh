#!/usr/bin/env bash
# Writes the source as a distribution packages it: a copy of the tree with a minimal debian/
# folder (the project keeps none), its control, copyright and changelog as the build
# configured them from the package's own fields, and dh with CMake. Prints the copy's path.
# Usage: DebianSource.sh source-dir configured-packaging-dir parent-dir
set -euo pipefail
source_dir=$1
packaging=$2
parent=$3

version=$(sed -n 's/^project(Quorvish VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
tree=$parent/quorvish-$version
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
cat >"$tree/debian/rules" <<'RULES'
#!/usr/bin/make -f
export DEB_BUILD_MAINT_OPTIONS = hardening=+all

%:
	dh $@ --buildsystem=cmake

# Without the test step (nocheck), the tests are not built either.
testing = $(if $(filter nocheck,$(DEB_BUILD_OPTIONS)),-DBUILD_TESTING=OFF)

override_dh_auto_configure:
	dh_auto_configure -- -DCMAKE_INSTALL_BINDIR=games -DQUORVISH_INSTALL_LICENSE=OFF -DQUORVISH_BUILD_BENCH=OFF $(testing)

override_dh_auto_test:
	dh_auto_test -- ARGS="--label-exclude 'slow|package|memcheck|e2e|lint' --output-on-failure"
RULES
chmod +x "$tree/debian/rules"
echo "$tree"
