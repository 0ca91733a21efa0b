#!/usr/bin/env bash
# The package is the same to the bit however its builder differs: reprotest builds the
# source as DebianSource.sh writes it twice, the second time in another folder, at another
# time, under another umask, locale, time zone, environment, home, kernel name, host and
# domain name, number of CPUs, with address randomisation off and another PATH, and the two
# packages must be identical. The locales it switches to are installed (locales-all), so a
# date formatted in the builder's language would differ. The builds skip their test step,
# and so the building of the tests, which CleanRoomBuild runs.
# Usage: ReproducibleBuildTest.sh source-dir configured-packaging-dir
set -euo pipefail
source_dir=$1
packaging=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

tree=$("$(dirname "$0")/DebianSource.sh" "$source_dir" "$packaging" "$scratch")
variations=-all,+build_path,+time,+umask,+locales,+timezone,+environment,+home,+kernel,+num_cpus,+aslr,+exec_path,+domain_host
if ! reprotest --vary="$variations" --min-cpus="$(nproc)" --store-dir="$scratch/store" \
    -c 'DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage --no-sign -b' "$tree" '../*.deb' -- null \
    >"$scratch/reprotest.log" 2>&1; then
    tail -n 60 "$scratch/reprotest.log" >&2
    echo "FAIL: the two builds differ, or one failed (above)" >&2
    exit 1
fi
echo "ok: $(grep -o 'Reproduction successful.*' "$scratch/reprotest.log" | head -n 1 || echo 'reproduced')"
