#!/usr/bin/env bash
# Every text is translated in every language. For the window, lupdate, run over the sources
# as the update_translations target runs it, finds nothing new, unfinished or gone, and
# leaves each .ts file as it is. For the desktop's view, every text of the template the
# build extracts has its entry, and none is left over.
# Usage: TranslationsCompleteTest.sh lupdate source-dir quorvish.pot
set -euo pipefail
lupdate=$1
source_dir=$2
pot=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

shopt -s nullglob
ts_files=("$source_dir"/translations/*.ts)
[ ${#ts_files[@]} -gt 0 ] || fail "no .ts files in $source_dir/translations"
while read -r language; do
    [ -f "$source_dir/translations/quorvish_$language.ts" ] || fail "po/LINGUAS lists $language, which has no .ts file"
done < <(grep -E '^[a-zA-Z_@]+$' "$source_dir/po/LINGUAS")

for ts in "${ts_files[@]}"; do
    copy=$scratch/$(basename "$ts")
    cp "$ts" "$copy"
    report=$("$lupdate" -locations none -no-obsolete "$source_dir"/ui/*.cpp "$source_dir"/ui/*.h -ts "$copy" 2>&1)
    grep -q "(0 new and [0-9]* already existing)" <<<"$report" || fail "$(basename "$ts"): $report"
    if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$copy"; then
        fail "$(basename "$ts") has texts left to translate"
    fi
    diff -u "$ts" "$copy" || fail "$(basename "$ts") is not as lupdate writes it: run the update_translations target"
done
po_count=0
while read -r language; do
    po=$source_dir/po/$language.po
    [ -f "$po" ] || fail "po/LINGUAS lists $language, which has no .po file"
    # An entry there but empty or fuzzy is TranslationTexts' to tell, with its line.
    msgcmp --use-untranslated --use-fuzzy "$po" "$pot" ||
        fail "$language.po lacks texts of the template: build the update_po target"
    stats=$(msgfmt --check -o /dev/null "$po" 2>&1) || fail "$language.po: $stats"
    msgmerge --quiet --no-fuzzy-matching -o "$scratch/$language.po" "$po" "$pot"
    if grep -n '^#~' "$scratch/$language.po"; then
        fail "$language.po keeps texts the template no longer has"
    fi
    po_count=$((po_count + 1))
done < <(grep -E '^[a-zA-Z_@]+$' "$source_dir/po/LINGUAS")
echo "ok: ${#ts_files[@]} window translations and $po_count desktop translations, every text translated"
