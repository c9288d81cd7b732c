#!/usr/bin/env bash
# Plays Zorbel in a real window under a virtual display with real mouse events: a click starts the level,
# a drag steers, and the trace shows the level under way. Skips (exit 0 with a note) without Xvfb or xdotool.
set -euo pipefail
qel=$1
content=$2
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 0
    fi
done
work=$(mktemp -d)
trap 'kill "${xvfb:-0}" "${game:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
"$qel" zorbel --content "$content" --save-dir "$work/saves" --trace --frames 240 >"$work/trace.txt" 2>"$work/log.txt" &
game=$!
window=""
for _ in $(seq 50); do
    window=$(xdotool search --name qel 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && break
    sleep 0.2
done
[[ -n "$window" ]] || { echo "no window appeared"; cat "$work/log.txt"; exit 1; }
sleep 1
# Press anywhere to start, then drag left and right.
xdotool mousemove --window "$window" 270 600 click 1
sleep 1
xdotool mousemove --window "$window" 270 700 mousedown 1
for x in 240 200 160 200 270 340 380 340 270; do
    xdotool mousemove --window "$window" "$x" 700
    sleep 0.1
done
xdotool mouseup 1
wait "$game" || { echo "the game failed"; cat "$work/log.txt"; exit 1; }
cat "$work/trace.txt"
grep -q "state=GameStateGameplay" "$work/trace.txt" || { echo "the click did not start a level"; exit 1; }
if grep -E "^(error|exception):" "$work/log.txt"; then
    echo "the game logged errors"
    exit 1
fi
echo "a real window started and steered a level"
