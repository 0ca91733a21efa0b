#!/usr/bin/env bash
# Builds the Debian package as a packager would (lintian must pass), unpacks it into a
# scratch root, and checks what a player's machine would get.
# Usage: DebianPackageTest.sh source-dir version
set -euo pipefail
source_dir=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# With a packager's own addresses, as the README shows it.
homepage=https://games.example.net/quorvish
contact=quorvish@example.net
built=$(umask 077; "$source_dir/scripts/package" "$scratch/build" -DQUORVISH_HOMEPAGE=$homepage \
    -DQUORVISH_CONTACT=$contact | grep '\.deb$') || fail "the package did not build or lintian rejected it"
deb=$scratch/$(basename "$built")
mv "$built" "$deb"
arch=$(dpkg --print-architecture)

# Debian's -O2 is the last optimisation level on the compile line: none of CMake's own follows it.
levels=$(grep -ho -- ' -O[0-9s]' "$scratch/build/ui/CMakeFiles/quorvish_ui.dir/flags.make" | tr -d ' ' | tr '\n' ' ')
[ "$levels" = "-O2 " ] || fail "the compile line sets the optimisation levels $levels"

# A package that lintian rejects is removed, and its path never printed.
fake=$scratch/fake-lintian
mkdir -p "$fake"
printf '#!/bin/sh\necho "E: quorvish: a finding of the test" >&2\nexit 2\n' >"$fake/lintian"
chmod +x "$fake/lintian"
printed=$(PATH="$fake:$PATH" "$source_dir/scripts/package" "$scratch/build" 2>/dev/null) \
    && fail "scripts/package succeeded although lintian failed"
[ -z "$printed" ] || fail "scripts/package printed '$printed' although lintian failed"
[ -z "$(find "$scratch/build" -maxdepth 1 -name '*.deb')" ] || fail "the rejected package was left in place"
[ "$(basename "$deb")" = "quorvish_${version}_$arch.deb" ] || fail "the package is named $(basename "$deb")"

# Not even an informational or pedantic tag.
tags=$(lintian --display-info --pedantic "$deb" 2>/dev/null) || fail "lintian failed"
[ -z "$tags" ] || fail "lintian tags the package: $tags"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
for dependency in fonts-liberation libqt6widgets6 libc6; do
    field Depends | grep -q "\b$dependency\b" || fail "Depends lacks $dependency: $(field Depends)"
done
# Without the Wayland platform plugin Qt runs through XWayland: it is recommended only.
[ "$(field Recommends)" = "$QUORVISH_RECOMMENDS" ] || fail "Recommends is '$(field Recommends)', not '$QUORVISH_RECOMMENDS'"
field Depends | grep -q qt6-wayland && fail "Depends names qt6-wayland: $(field Depends)"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description"

root=$scratch/root
dpkg -x "$deb" "$root"

# The packager's addresses, and never the default ones.
grep -q "$homepage" "$root/usr/share/metainfo/"*.metainfo.xml || fail "the software-centre data lacks the homepage $homepage"
[[ $(field Maintainer) == *"<$contact>" ]] || fail "Maintainer is '$(field Maintainer)', not the packager's $contact"
defaults=$(grep -rlaF example.org "$root" || true)
[ -z "$defaults" ] || fail "the default example.org address is in: $defaults"

# The builder leaves no trace in the package (ReproducibleBuild builds it twice under every
# variation reprotest makes): not the build folder nor the source folder in any file, no
# mode but the install rules' although the caller's umask was 077, and no date after the
# release's, whenever it was built.
traces=$(grep -rlaF -e "$scratch" -e "$(cd "$source_dir" && pwd)" "$root" || true)
[ -z "$traces" ] || fail "the build or source folder is named in: $traces"
modes=$(dpkg-deb -c "$deb" | awk '$1 !~ /^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--|lrwxrwxrwx)$/ { print $1, $6 }')
[ -z "$modes" ] || fail "files with modes the install rules do not give: $modes"
release=$(date -u -d "$(sed -n 's/^set(QUORVISH_RELEASE_DATE \(.*\))$/\1/p' "$source_dir/CMakeLists.txt") 12:00" +%s)
later=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | while read -r _ _ _ day time rest; do
    [ "$(date -d "$day $time" +%s)" -le "$release" ] || echo "$day $time $rest"
done)
[ -z "$later" ] || fail "files dated after the release: $later"

# Every hardening the distribution's flags ask for is in the game. Debian 12's C start files
# carry no IBT/SHSTK property, so no program on it links with one: that check is left out.
# Branch protection (BTI, PAC) is arm64's alone; newer hardening-check asks it of any
# architecture.
checks=(--nocfprotection)
if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q nobranchprotection "$(command -v hardening-check)"; then
    checks+=(--nobranchprotection)
fi
hardening=$(hardening-check "${checks[@]}" --quiet "$root/usr/games/quorvish") \
    || fail "hardening-check: $hardening"

# Installed-Size is what dpkg's own tool computes from the unpacked files.
gencontrol=$scratch/gencontrol
mkdir -p "$gencontrol/debian"
printf 'Source: quorvish\nMaintainer: Test <test@example.org>\n\nPackage: quorvish\nArchitecture: any\nDescription: test\n test\n' \
    >"$gencontrol/debian/control"
zcat "$root/usr/share/doc/quorvish/changelog.gz" >"$gencontrol/debian/changelog"
expected=$(cd "$gencontrol" && dpkg-gencontrol -pquorvish -P"$root" -O 2>/dev/null | sed -n 's/^Installed-Size: //p')
stated=$(dpkg-deb -f "$deb" Installed-Size)
[ -n "$expected" ] && [ "$stated" = "$expected" ] || fail "Installed-Size is $stated; dpkg counts ${expected:-nothing}"
"$here/LayoutCheck.sh" "$root/usr" games
"$here/DataCheck.sh" tree "$root"
game=$root/usr/games/quorvish
file -b "$game" | grep -q ', stripped' || fail "the game is not stripped: $(file -b "$game")"
[ -z "$(readelf -d "$game" | grep -E '\((RPATH|RUNPATH)\)')" ] || fail "the installed game has a run path"

doc=$root/usr/share/doc/quorvish
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "copyright is not in the machine-readable format"
gzip -t "$doc/changelog.gz" || fail "changelog.gz is not gzip"
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^quorvish ($version) " || fail "the changelog does not open with $version"
echo "PASS: $(basename "$deb"), lintian clean, $(find "$root" -type f | wc -l) files"
