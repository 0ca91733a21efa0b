#!/usr/bin/env bash
# Builds the package as a distribution's build daemon does, with its own tools (dh, from
# the source as DebianSource.sh writes it): in a fresh chroot of this machine's own Debian
# release holding only the essential packages, build-essential and what debian/control
# declares (Build-Depends), made by mmdebstrap from Debian's mirror. The build and its test
# step must pass there, lintian must have nothing to say of the package, and the package
# must install the game where a distribution puts games. Downloaded packages are kept in
# $XDG_CACHE_HOME/quorvish/clean-room between runs; the chroot itself never is.
# Usage: CleanRoomBuildTest.sh source-dir configured-packaging-dir
set -euo pipefail
source_dir=$1
packaging=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# This release as the mirror names it: unstable calls itself after the next release too.
if grep -q sid /etc/debian_version; then
    suite=sid
else
    suite=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
fi
options=()
# The mirror serves unstable with an index past its validity date.
[ "$suite" = sid ] && options+=(--aptopt='Acquire::Check-Valid-Until "false"')
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvish/clean-room/$suite
mkdir -p "$cache"

tree=$("$(dirname "$0")/DebianSource.sh" "$source_dir" "$packaging" "$scratch")
name=$(basename "$tree")
version=${name#quorvish-}
deb=quorvish_${version}_$(dpkg --print-architecture).deb
mkdir "$scratch/out"
# Debian 13's mmdebstrap hands its hooks a descriptor to write to by number, through dash,
# which reads one digit: descriptors the test runner leaves open push it past 9.
(
    for fd in /proc/$BASHPID/fd/*; do
        fd=${fd##*/}
        if [ "$fd" -gt 2 ]; then eval "exec $fd>&-" 2>/dev/null || true; fi
    done
    # The chroot is thrown away after the build: dpkg need not sync what it unpacks.
    exec mmdebstrap --variant=buildd --mode=root "${options[@]}" --dpkgopt=force-unsafe-io \
        --skip=download/empty --skip=essential/unlink \
        --setup-hook='mkdir -p "$1"/var/cache/apt/archives/' \
        --setup-hook="sync-in $cache /var/cache/apt/archives/" \
        --customize-hook='mkdir -p "$1/build"' \
        --customize-hook="copy-in $tree /build" \
        --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q /build/$name" \
        --customize-hook="sync-out /var/cache/apt/archives $cache" \
        --customize-hook="chroot \"\$1\" sh -c 'cd /build/$name && DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc -b'" \
        --customize-hook="copy-out /build/$deb $scratch/out" \
        "$suite" /dev/null "${QUORVISH_MIRROR:-http://deb.debian.org/debian}"
) >"$scratch/build.log" 2>&1 \
    || { grep -E -A12 '\*\*\*(Failed|Timeout)|^FAIL' "$scratch/build.log" | head -n 80 >&2 || true
         tail -n 30 "$scratch/build.log" >&2; fail "the clean-room build failed"; }
grep -q "100% tests passed" "$scratch/build.log" || fail "the build's test step did not run every test"
[ -f "$scratch/out/$deb" ] || fail "the clean room made no $deb"

tags=$(lintian --display-info --pedantic "$scratch/out/$deb" 2>/dev/null) || fail "lintian failed: $tags"
# The scratch package's own debian/ is minimal; only its findings about the game count.
tags=$(printf '%s\n' "$tags" | grep -v -e 'no-manual-page' -e '^$' || true)
[ -z "$tags" ] || fail "lintian tags the package: $tags"
programs=$(dpkg-deb -c "$scratch/out/$deb" | awk '$6 ~ /\/(s?bin|games)\/./ { print $6 }')
[ "$programs" = "./usr/games/quorvish" ] || fail "the package's programs are: $programs"
echo "ok: dh built $deb in a $suite chroot holding only build-essential and the Build-Depends, its tests passed, lintian is silent"
