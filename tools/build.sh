#!/usr/bin/env bash
# Configures and builds one preset: tools/build.sh [default|sanitize] [targets...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-default}
shift || true
cd "$root"
dir=build
[[ "$preset" == sanitize ]] && dir=build-sanitize
[[ -f "$dir/build.ninja" ]] || cmake --preset "$preset" >/dev/null
jobs=${QEL_JOBS:-$(nproc)}
if [[ $# -gt 0 ]]; then
    cmake --build "$dir" -j "$jobs" --target "$@"
else
    cmake --build "$dir" -j "$jobs"
fi
