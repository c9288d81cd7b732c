#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each in turn for SECONDS (default 120).
#   tools/fuzz.sh [SECONDS] [TARGET...]      targets: content_loader preference_file runner_lanes_level
#                                                     curve_level localization_text
# Each target keeps its growing corpus in build-fuzz/corpus/TARGET (started from fuzz/seeds/TARGET) and
# writes any crashing, leaking or slow input to build-fuzz/findings/TARGET/. One fuzzer runs at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(content_loader preference_file runner_lanes_level curve_level localization_text)

cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"

status=0
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    findings=build-fuzz/findings/$target
    mkdir -p "$corpus" "$findings"
    # The loader's world keeps what it loaded by design, so a leak check after every input only slows it.
    leaks=1
    [[ $target == content_loader ]] && leaks=0
    echo "== $target for ${seconds}s"
    if ! UBSAN_OPTIONS=print_stacktrace=1 "build-fuzz/fuzz/fuzz_$target" -detect_leaks=$leaks \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "fuzz/seeds/$target" 2>"build-fuzz/$target.log"; then
        echo "   found something: see build-fuzz/$target.log and $findings/"
        status=1
    fi
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)" "build-fuzz/$target.log" || true
done
exit $status
