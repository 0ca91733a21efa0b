#!/usr/bin/env bash
# Checks an installed tree, from `cmake --install` or from the Debian package, as a desktop
# reads it: the program, its entry, its icons, its software-centre data, its manual page.
# Usage: LayoutCheck.sh prefix bin-folder, with the build's icon sizes in QUORVISH_ICON_SIZES
set -euo pipefail
prefix=$1
bin=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$prefix/$bin/quorvish" ] || fail "no executable quorvish in $bin/"
entry=$(find "$prefix/share/applications" -name '*.desktop' | head -n 1)
[ -n "$entry" ] || fail "no desktop entry"
id=$(basename "$entry" .desktop)
grep -qx "Name=Darnow's Quorvish" "$entry" || fail "entry is not named Darnow's Quorvish"
grep -qx "Categories=Game;LogicGame;" "$entry" || fail "entry is not in the Game and LogicGame categories"
grep -qx "StartupNotify=true" "$entry" || fail "entry does not ask for start-up notification"
grep -q "^Keywords=." "$entry" || fail "entry has no keywords"
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "entry's icon is not named $id"

for size in ${QUORVISH_ICON_SIZES:?the icon sizes are not given}; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "no $size-pixel icon"
    # file(1) reads the PNG header: each icon is drawn at its own size, not at another's.
    file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is $(file -b "$png")"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
[ -f "$svg" ] || fail "no scalable icon"
grep -q "<svg" "$svg" || fail "$svg is not an SVG"
symbolic="$prefix/share/icons/hicolor/symbolic/apps/$id-symbolic.svg"
[ -f "$symbolic" ] || fail "no symbolic icon"
# A desktop recolours a symbolic icon, which it can only do to an icon of one colour.
colours=$(grep -o -E '(fill|stroke)="#[0-9a-fA-F]{6}"' "$symbolic" | sed 's/.*="//' | sort -u)
[ "$(wc -w <<<"$colours")" -eq 1 ] || fail "the symbolic icon's colours are: ${colours:-none}"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no software-centre data $id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
[ -f "$prefix/share/man/man6/quorvish.6.gz" ] || fail "no manual page quorvish.6.gz in man6"
echo "PASS: $id: program in $bin/, entry, $(find "$prefix/share/icons" -type f | wc -l) icons, metainfo, manual page"
