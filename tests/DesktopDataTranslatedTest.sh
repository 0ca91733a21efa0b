#!/usr/bin/env bash
# The desktop's view of the game in every language: the entry's generic name, comment and
# keywords and the metainfo's summary and description carry each language, the names do
# not, and the screenshots are listed,
# with their captions in each language, only when the build was given their address.
# Usage: DesktopDataTranslatedTest.sh data-dir desktop-id "languages"
set -euo pipefail
data=$1
id=$2
read -r -a languages <<<"${3//;/ }"
fail() { echo "FAIL: $*" >&2; exit 1; }

entry=$data/$id.desktop
metainfo=$data/$id.metainfo.xml
shots=$data/with-screenshots.metainfo.xml
for language in "${languages[@]}"; do
    # gettext writes a region as pt_BR or, from 0.23, as pt-BR, with the script where the
    # language has several (zh-Hans-CN): all are valid.
    region='(-[A-Z][a-z]{3})?[-_]'
    tag=${language/_/$region}
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the entry has no $key[$language]"
    done
    grep -qE "<summary xml:lang=\"$tag\">" "$metainfo" || fail "the metainfo has no $language summary"
    grep -qE "<p xml:lang=\"$tag\">" "$metainfo" || fail "the metainfo has no $language description"
    grep -qE "<caption xml:lang=\"$tag\">" "$shots" || fail "the screenshots have no $language captions"
done
! grep -q '^Name\[' "$entry" || fail "the entry translates its Name, a name"
! grep -q '<name xml:lang=\|<developer_name xml:lang=' "$metainfo" || fail "the metainfo translates a name"

# French as a French desktop shows it.
grep -qx 'GenericName\[fr\]=Pile ou face' "$entry" || fail "the French generic name is $(grep '^GenericName\[fr\]' "$entry")"
grep -qx 'Keywords\[fr\]=pièce;pile;face;pile ou face;' "$entry" || fail "the French keywords are $(grep '^Keywords\[fr\]' "$entry")"

! grep -q '<screenshots>' "$metainfo" || fail "the metainfo lists screenshots though no address was given"
count=$(grep -c '<screenshot[ >]' "$shots")
[ "$count" -eq 4 ] || fail "$count screenshots listed where 4 were taken"
! grep -q '@' <(grep '<image' "$shots" | grep -v 'https://example.org/screenshots/quorvish-[a-z]*\(@2x\)\?\.png') \
    || fail "an image is not at the address given: $(grep '<image' "$shots")"
echo "ok: ${#languages[@]} languages in the entry and the metainfo; screenshots only with an address"
