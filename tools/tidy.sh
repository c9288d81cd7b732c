#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the sources, or over the files given, and prints what it finds.
#   tools/tidy.sh [FILE...]        QEL_JOBS sets how many run at once (default: all cores)
# It needs a compile database without precompiled headers, configured into build-tidy/; the precompiled
# header is included by hand instead, as the build does.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tidy >/dev/null
files=("$@")
if [[ ${#files[@]} -eq 0 ]]; then
    mapfile -t files < <(git ls-files -- 'src/*.cpp')
fi
run-clang-tidy -quiet -p build-tidy -j "${QEL_JOBS:-$(nproc)}" -header-filter="$PWD/src/.*" \
    -extra-arg=-include -extra-arg="$PWD/src/engine/pch.h" "${files[@]}" 2>/dev/null \
    | sed 's/\x1b\[[0-9;]*m//g' | grep -E "^$PWD/.*(warning|error):" | sort -u
