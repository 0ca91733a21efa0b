#!/usr/bin/env bash
# What a software centre learns of the game: the build installed under /usr in a scratch
# root, composed into a catalogue by AppStream's own tool without an error (it reads the
# icons too, the scalable one through librsvg), must list every language the window is
# translated into.
# Usage: SoftwareCentreTest.sh build-dir desktop-id "languages"
set -euo pipefail
build=$1
id=$2
read -r -a languages <<<"${3//;/ }"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$scratch/root cmake --install "$build" --prefix /usr >/dev/null
appstreamcli compose --origin=quorvish --result-root="$scratch/out" --hints-dir="$scratch/hints" \
    "$scratch/root" >"$scratch/compose.log" 2>&1 \
    || fail "compose failed: $(cat "$scratch/compose.log" "$scratch/hints/quorvish.hints.yaml" | grep -A3 -E 'error|E:')"
catalogue=$(find "$scratch/out" -name 'quorvish.xml.gz')
[ -n "$catalogue" ] || fail "compose wrote no catalogue: $(cat "$scratch/compose.log")"
listed=$(zcat "$catalogue" | sed -n '/<languages>/,/<\/languages>/s/.*<lang[^>]*>\([^<]*\)<.*/\1/p')
for language in "${languages[@]}"; do
    # Either form of a region: pt_BR as gettext wrote it, or pt-BR as BCP 47 does.
    grep -q -x "${language/_/[-_]}" <<<"$listed" || fail "the catalogue lists no $language among: $listed"
done
echo "ok: the catalogue lists ${#languages[@]} languages beside English"
