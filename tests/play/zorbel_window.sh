#!/usr/bin/env bash
# Plays Zorbel in a real window under a virtual display with real mouse events: a click starts the level,
# a drag steers, and the trace shows the level under way. Without Xvfb or xdotool it reports a skip (77).
set -euo pipefail
qel=$1
content=$2
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
work=$(mktemp -d)
game=""
xvfb=""
# Only the processes this script started: an empty pid must never reach kill, where 0 means the whole group.
cleanup() {
    for pid in $game $xvfb; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to $1 tenths of a second for the command that follows to succeed.
within() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
traced() { grep -q "state=$1" "$work/trace.txt"; }

# The server picks a free display number and writes it out, so two runs at once never share one.
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display.txt" >/dev/null 2>&1 &
xvfb=$!
within 100 test -s "$work/display.txt" || { echo "the virtual display did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display.txt")"
within 100 xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "the virtual display did not start"; exit 1; }

"$qel" zorbel --content "$content" --save-dir "$work/saves" --trace >"$work/trace.txt" 2>"$work/log.txt" &
game=$!
find_window() { window=$(xdotool search --name qel 2>/dev/null | head -n 1) && [[ -n "$window" ]]; }
within 600 find_window || { echo "no window appeared"; cat "$work/log.txt"; exit 1; }
within 300 traced GameStateMenu || { echo "the menu never came up"; cat "$work/log.txt"; exit 1; }

# Press anywhere to start, then drag left and right. A click that reaches a window still settling on a
# loaded machine is lost, as a person's would be, so the player clicks again until the level starts.
for _ in $(seq 5); do
    xdotool mousemove --window "$window" 270 600 click 1
    within 50 traced GameStateGameplay && break
done
traced GameStateGameplay || { cat "$work/trace.txt" "$work/log.txt"; echo "the click did not start a level"; exit 1; }
xdotool mousemove --window "$window" 270 700 mousedown 1
for x in 240 200 160 200 270 340 380 340 270; do
    xdotool mousemove --window "$window" "$x" 700
done
xdotool mouseup 1
kill -TERM "$game"
wait "$game" || true
game=""
cat "$work/trace.txt"
if grep -E "^(error|exception):" "$work/log.txt"; then
    cat "$work/log.txt"
    echo "the game logged errors"
    exit 1
fi
echo "a real window started and steered a level"
