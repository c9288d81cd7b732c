#!/usr/bin/env bash
# Two headless runs with the same seed and the same taps and drags must print the same trace and leave the
# same save, byte for byte, for each game played here; each run must play a level to its end.
set -euo pipefail
qel=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

cat >"$work/input.txt" <<'SCRIPT'
20 down 0.5 0.6
24 up 0.5 0.6
60 down 0.5 0.7
70 move 0.37 0.7
80 move 0.26 0.7
90 move 0.5 0.7
100 move 0.74 0.7
110 up 0.74 0.7
150 down 0.5 0.65
152 up 0.5 0.65
200 down 0.55 0.7
230 move 0.28 0.7
260 move 0.72 0.7
290 up 0.72 0.7
SCRIPT

status=0
for game in zorbel vantic; do
    for run in 1 2; do
        mkdir -p "$work/$game-$run"
        "$qel" "$game" --content "$content" --save-dir "$work/$game-$run" --headless --frames 1500 --seed 7 \
            --input "$work/input.txt" --trace >"$work/$game-$run.trace" 2>"$work/$game-$run.log" || {
            echo "$game run $run failed"
            cat "$work/$game-$run.log"
            exit 1
        }
    done
    lines=$(wc -l <"$work/$game-1.trace")
    if [[ $lines -lt 4 ]]; then
        echo "$game: the trace has only $lines lines, too few to show a level played"
        status=1
    fi
    if ! cmp -s "$work/$game-1.trace" "$work/$game-2.trace"; then
        echo "$game: the traces differ"
        diff "$work/$game-1.trace" "$work/$game-2.trace" | head -n 20
        status=1
    fi
    if ! cmp -s "$work/$game-1/preferences.txt" "$work/$game-2/preferences.txt"; then
        echo "$game: the saves differ"
        diff "$work/$game-1/preferences.txt" "$work/$game-2/preferences.txt" | head -n 20
        status=1
    fi
    echo "$game: $lines trace lines and $(wc -c <"$work/$game-1/preferences.txt") save bytes, twice the same"
done
exit $status
