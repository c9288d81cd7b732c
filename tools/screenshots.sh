#!/usr/bin/env bash
# Takes the README's pictures of the games: menu, play, finale, win and, in every game that can be lost, the
# lost screen. tools/screenshots.sh [GAME...] (default: all seven); QEL_SHOTS=DIR writes them elsewhere.
#
# Each game's level ends at its own frame, so each has its own frames. A start tap begins the first level;
# the lose run taps on past the win screens of the levels the game wins untouched, into a level with
# obstacles, and plays it badly: it leaves the runner in the lane of a hazard or steers into one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qel="$root/build/qel"
out="${QEL_SHOTS:-$root/docs/images}"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tap() { printf '%d down 0.5 %s\n%d up 0.5 %s\n' "$1" "${2:-0.5}" "$(($1 + 2))" "${2:-0.5}"; }
# steer FRAME X [SLIDE]: a finger lands low in the middle at FRAME and from SLIDE (default FRAME) slides, over
# half a second, to X, where it stays.
steer() {
    echo "$1 down 0.5 0.3"
    awk -v f="${3:-$1}" -v x="$2" 'BEGIN { for (i = 1; i <= 30; ++i) printf "%d move %.4f 0.3\n", f + i, 0.5 + (x - 0.5) * i / 30 }'
}
# slide FRAME FROM TO: the finger still down at FROM slides on, over half a second, to TO.
slide() {
    awk -v f="$1" -v a="$2" -v b="$3" 'BEGIN { for (i = 1; i <= 30; ++i) printf "%d move %.4f 0.3\n", f + i, a + (b - a) * i / 30 }'
}
tap 20 > "$work/start.txt"
# Crendle's ring is turned by half a glass, 25 pixels of a 540-wide screen, before the first ball, then on by a
# glass, 50 pixels, after each ball, so each ball takes one.
{
    tap 20
    awk 'function turn(f, px) { printf "%d down 0.3 0.3\n", f
            for (i = 1; i <= 10; ++i) printf "%d move %.4f 0.3\n", f + i, 0.3 + px / 540 * i / 10
            printf "%d up %.4f 0.3\n", f + 11, 0.3 + px / 540 }
        BEGIN { turn(45, 25); for (k = 0; k < 8; ++k) turn(180 + 225 * k, 50) }'
} > "$work/aim.txt"
# Zorbel's first level has barriers in the middle lane, then on the left, on the right and in the middle and
# the lane right of it: the magnet goes a lane right, back to the middle, then a lane left.
{
    tap 20
    steer 40 0.6667
    echo "75 up 0.6667 0.3"
    steer 380 0.3333
    echo "415 up 0.3333 0.3"
    steer 850 0.3333
    echo "885 up 0.3333 0.3"
} > "$work/round.txt"
# Plimsy's, Oskary's and Vantic's first levels ask first for the left lane.
{
    tap 20
    steer 40 0.17
} > "$work/left.txt"

# game: play finale win lose (frames; 0 = not taken). The first level is won at about zorbel 1754, steered
# round its barriers; vantic 1458, led left to its +10 and then right (see --trace); Plimsy, steered left, at
# 1057; Oskary, steered left and back to the middle, at 1025; Crendle, aimed, at
# 1519; Fennow, biting through its wall, at 1143; Drubbet, moved to the right lane between his first two rows of
# walls, at 1177. The lose runs below are lost at about zorbel 2036, vantic 335, plimsy 503, oskary 255,
# fennow 600, drubbet 512.
frames() {
    case "$1" in
        zorbel) echo "500 1717 1837 2043" ;;
        vantic) echo "600 1150 1500 430" ;;
        plimsy) echo "300 980 1075 560" ;;
        oskary) echo "360 960 1125 325" ;;
        crendle) echo "400 1513 1622 0" ;;
        fennow) echo "300 1075 1225 870" ;;
        drubbet) echo "300 1165 1265 540" ;;
        *)
            echo "no such game: $1" >&2
            exit 2
            ;;
    esac
}

# The lose run's input; each picture catches the crash just after it. Zorbel's second level has a barrier
# in the lane right of the middle (its first win brings the award screen, skipped with "No, thanks");
# Vantic's first, left alone, meets a -20 gate with six bees; Plimsy's runner, flipped once for its first
# level's gate and left in the middle, and Oskary's, left untouched, are lost on a hazard of the middle lane;
# Fennow's first is lost untouched at the reef of its middle lane; Drubbet's first is lost untouched, at the wall
# in the middle lane.
lose_run() {
    case "$1" in
        zorbel) cat "$work/round.txt"; tap 1757; tap 1797 0.29; steer 1877 0.67 ;;
        vantic) tap 20 ;;
        plimsy) tap 20; tap 200 0.3 ;;
        oskary) tap 20 ;;
        fennow) tap 20 ;;
        drubbet) tap 20 ;;
    esac
}

# The winning run's input where a tap is not enough: Crendle is aimed; Zorbel steers round its barriers;
# Vantic's swarm is led left through the +10, then right, clear of the -20 and on through the right lane's
# gates; Oskary steers left past the middle lane's spike, then back to the middle before the left lane's;
# Plimsy steers left and lifts the finger to flip before its first level's gate and lands it again;
# Fennow's finger lands at frame 500, steers into the left lane ahead of the middle lane's reef and lifts, a
# bite, just before its first level's wall of rocks; Drubbet's
# flyer passes the first row in the middle lane, the only free one, then moves to the right lane before the
# middle one's wall.
win_run() {
    case "$1" in
        crendle) cat "$work/aim.txt" ;;
        zorbel) cat "$work/round.txt" ;;
        vantic) cat "$work/left.txt"; slide 300 0.17 0.83 ;;
        plimsy) cat "$work/left.txt"; printf '%s\n' "240 up 0.17 0.3" "246 down 0.17 0.3" ;;
        oskary) cat "$work/left.txt"; slide 330 0.17 0.5 ;;
        fennow) tap 20; steer 500 0.25; echo "825 up 0.25 0.3" ;;
        drubbet) tap 20; steer 400 0.75 ;;
        *) cat "$work/start.txt" ;;
    esac
}

shot() {
    local game=$1 frame=$2 input=$3 name=$4
    [[ $frame -gt 0 ]] || return 0
    rm -rf "$work/saves-$game-$name"
    SDL_AUDIODRIVER=dummy "$qel" "$game" --headless --save-dir "$work/saves-$game-$name" --frames "$frame" \
        --input "$input" --screenshot "$out/${game}_${name}.png" >/dev/null 2>&1
}

games=("$@")
[[ ${#games[@]} -gt 0 ]] || games=(zorbel vantic plimsy oskary crendle fennow drubbet)
for game in "${games[@]}"; do
    read -r play finale win lose <<< "$(frames "$game")"
    run="$work/win-$game.txt"
    win_run "$game" > "$run"
    lose_run "$game" > "$work/lose-$game.txt"
    shot "$game" 10 "$work/start.txt" menu &
    shot "$game" "$play" "$run" play &
    shot "$game" "$finale" "$run" finale &
    shot "$game" "$win" "$run" win &
    shot "$game" "$lose" "$work/lose-$game.txt" lose &
    wait
    echo "wrote $out/${game}_*.png"
done
