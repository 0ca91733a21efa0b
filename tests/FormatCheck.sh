#!/usr/bin/env bash
# The code is laid out as .clang-format says (clang-format would change nothing; the tests'
# tables are fenced off from it), and every C++ file opens with a comment saying its job.
# Usage: FormatCheck.sh source-dir clang-format
set -euo pipefail
cd "$1"
mapfile -t files < <(git ls-files 'engine/*.cpp' 'engine/*.h' 'ui/*.cpp' 'ui/*.h' 'tools/*.cpp' 'tools/*.h' \
    'bench/*.cpp' 'bench/*.h' 'tests/*.cpp' 'tests/*.h' 2>/dev/null \
    || find engine ui tools bench tests -name '*.cpp' -o -name '*.h')
"$2" --dry-run --Werror "${files[@]}"

# The first line after a header's guard, blank lines aside.
silent=()
for file in "${files[@]}"; do
    first=$(awk '!/^[[:space:]]*$/ && $0 != "#pragma once" { print; exit }' "$file")
    [[ $first == //* ]] || silent+=("$file")
done
if [ ${#silent[@]} -gt 0 ]; then
    echo "FAIL: these files do not open with a comment saying what they are for: ${silent[*]}" >&2
    exit 1
fi
echo "ok: ${#files[@]} files as .clang-format lays them out, each opening with its job"
