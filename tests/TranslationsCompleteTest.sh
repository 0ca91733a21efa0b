#!/usr/bin/env bash
# Every text of the window is translated in every language: lupdate, run over the sources
# as the update_translations target runs it, finds nothing new, unfinished or gone, and
# leaves each .ts file as it is.
# Usage: TranslationsCompleteTest.sh lupdate source-dir
set -euo pipefail
lupdate=$1
source_dir=$2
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
echo "ok: ${#ts_files[@]} translations, every text translated"
