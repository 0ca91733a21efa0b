#!/usr/bin/env bash
# clang-tidy finds nothing in the program's code with the checks .clang-tidy chooses.
# Usage: TidyCheck.sh source-dir build-dir run-clang-tidy
set -euo pipefail
source_dir=$(cd "$1" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$3" -p "$2" -quiet -j "$(nproc)" "^$source_dir/(engine|ui|tools|bench)/" >"$log" 2>&1; then
    grep -E "(warning|error):" "$log" | sort -u >&2 || tail -n 40 "$log" >&2
    echo "FAIL: clang-tidy has findings (above)" >&2
    exit 1
fi
echo "ok: clang-tidy finds nothing"
