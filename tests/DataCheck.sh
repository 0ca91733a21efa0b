#!/usr/bin/env bash
# Checks a file a desktop reads with the tool that desktop's software uses, and fails on
# any error, warning or complaint it prints.
# Usage: DataCheck.sh desktop|metainfo|tree|manual|po FILE-OR-ROOT-OR-PO-FOLDER
set -uo pipefail
kind=$1
file=$2
case "$kind" in
    desktop) said=$(desktop-file-validate "$file" 2>&1) ;;
    # Pedantic hints (an upper-case letter in the configurable id) are not warnings.
    metainfo) said=$(appstreamcli validate --no-net "$file" 2>&1 | grep -E '^[EW]: ') ;;
    # An installed root: the metainfo together with the entry and icons it names.
    tree) said=$(appstreamcli validate-tree --no-net "$file" 2>&1 | grep -E '^ *[EW]: ') ;;
    # Every language's file. The addresses stay the build's placeholders, under the reserved
    # example.org, which i18nspector rejects; any real address passes.
    po) said=$(i18nspector "$file"/*.po 2>&1 | grep -E '^[EW]: ' \
            | grep -v -E "(invalid-report-msgid-bugs-to|invalid-last-translator|invalid-language-team) .*@example\.org>?'$") ;;
    # groff's every warning, as man renders the page for a reader.
    manual) said=$(MANWIDTH=80 MAN_KEEP_STDERR=1 man --warnings=w -E UTF-8 -l "$file" 2>&1 >/dev/null) ;;
    *) echo "unknown kind $kind" >&2; exit 2 ;;
esac
if [ -n "$said" ]; then
    printf 'FAIL: %s\n%s\n' "$(basename "$file")" "$said" >&2
    exit 1
fi
echo "PASS: $(basename "$file")"
