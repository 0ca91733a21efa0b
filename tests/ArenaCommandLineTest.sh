#!/usr/bin/env bash
# The arena's command line: a table on success, one clear line and a non-zero status on error.
# Usage: ArenaCommandLineTest.sh path/to/velmor-arena
set -uo pipefail
arena=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rejects() {
    local out status
    out=$("$arena" "$@" 2>&1 >/dev/null); status=$?
    [ $status -ne 0 ] || fail "'$*' exited 0"
    [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "'$*' printed more than one error line: $out"
    [[ $out == velmor-arena:* ]] || fail "'$*' printed '$out'"
}

rejects --model nobody
rejects --frobnicate
rejects --games
rejects --games abc
rejects --games 0
rejects --games -3
rejects --games 12x
rejects --seed minus-one
rejects extra

"$arena" --help | grep -q -- '--games' || fail "--help does not describe --games"

table=$("$arena" --games 5 --seed 3) || fail "a short run failed"
rows=$(printf '%s\n' "$table" | grep -c '^| [a-z]')
[ "$rows" -eq 9 ] || fail "expected a header and 8 model rows, got $rows rows"
printf '%s\n' "$table" | grep -q '^| tails | 9[0-9.]*% |' || fail "tails row missing or implausible"

one=$("$arena" --games 5 --model wsls) || fail "--model wsls failed"
[ "$(printf '%s\n' "$one" | grep -c '^| wsls |')" -eq 1 ] || fail "--model wsls did not print its row"
[ "$(printf '%s\n' "$one" | grep -c '^| [a-z]')" -eq 2 ] || fail "--model printed other models"

[ $failures -eq 0 ] && echo "PASS: velmor-arena command line"
exit $((failures > 0))
