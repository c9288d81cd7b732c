#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the sources, or over the files given, and prints what it finds;
# it fails when it finds anything.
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
# The findings alone decide: a clean run leaves grep nothing to match, and a file that does not compile
# makes run-clang-tidy fail but shows among them as errors.
findings=$({ run-clang-tidy -quiet -p build-tidy -j "${QEL_JOBS:-$(nproc)}" -header-filter="$PWD/src/.*" \
    -extra-arg=-include -extra-arg="$PWD/src/engine/pch.h" "${files[@]}" 2>/dev/null || true; } \
    | sed 's/\x1b\[[0-9;]*m//g' | { grep -E "^$PWD/.*(warning|error):" || true; } | sort -u)
[[ -z $findings ]] && exit 0
printf '%s\n' "$findings"
echo "findings: $(wc -l <<<"$findings")" >&2
exit 1
