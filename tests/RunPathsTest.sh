#!/usr/bin/env bash
# No program may carry a run path with an empty entry, "." or a relative folder: the
# dynamic loader would then load libraries planted wherever the game is started from.
# Usage: RunPathsTest.sh program...
set -euo pipefail
status=0
for program in "$@"; do
    paths=$(readelf -d "$program" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
    [ -z "$paths" ] && continue
    IFS=: read -r -a entries <<< "$paths:"
    for entry in "${entries[@]}"; do
        case "$entry" in
            /*) ;;
            *) echo "FAIL: $(basename "$program") has the run path '$paths'" >&2; status=1; break ;;
        esac
    done
done
[ $status -eq 0 ] && echo "PASS: $# programs, no unsafe run path"
exit $status
