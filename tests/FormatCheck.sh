#!/usr/bin/env bash
# The program's code is laid out as .clang-format says: clang-format would change nothing.
# Usage: FormatCheck.sh source-dir clang-format
set -euo pipefail
cd "$1"
mapfile -t files < <(git ls-files 'engine/*.cpp' 'engine/*.h' 'ui/*.cpp' 'ui/*.h' 'tools/*.cpp' 'tools/*.h' \
    'bench/*.cpp' 'bench/*.h' 2>/dev/null || find engine ui tools bench -name '*.cpp' -o -name '*.h')
"$2" --dry-run --Werror "${files[@]}"
echo "ok: ${#files[@]} files as .clang-format lays them out"
