#!/usr/bin/env bash
# Takes the README's pictures of the games: menu, play, finale, win and, where a run can lose without
# steering, the lost screen. tools/screenshots.sh [GAME...] (default: all seven)
#
# Each game's level ends at its own frame, so each has its own frames. A start tap begins the first level;
# the lose run taps on past the win screen into the second level and lets it be lost.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qel="$root/build/qel"
out="$root/docs/images"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tap() { printf '%d down 0.5 0.5\n%d up 0.5 0.5\n' "$1" "$(($1 + 2))"; }
tap 20 > "$work/start.txt"
# Crendle's table is swept to and fro under the cannon until every glass is knocked off.
{
    tap 20
    echo "60 down 0.5 0.4"
    awk 'BEGIN { for (f = 61; f < 2000; ++f) printf "%d move %.4f 0.4\n", f, 0.5 + 0.3 * sin((f - 60) / 90) }'
} > "$work/sweep.txt"

# game: play finale win [lose] (frames; 0 = not taken). The first level is won untouched at about
# zorbel 1100, vantic 758, plimsy 799, oskary 824, fennow 693, drubbet 552 (see --trace); Crendle, swept,
# at 1142.
frames() {
    case "$1" in
        zorbel) echo "500 1070 1190 0" ;;
        vantic) echo "330 680 850 0" ;;
        plimsy) echo "300 700 890 0" ;;
        oskary) echo "360 790 915 0" ;;
        crendle) echo "400 1100 1230 0" ;;
        fennow) echo "300 640 785 0" ;;
        drubbet) echo "300 470 640 960" ;;
        *)
            echo "no such game: $1" >&2
            exit 2
            ;;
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
    run="$work/start.txt"
    [[ $game != crendle ]] || run="$work/sweep.txt"
    { tap 20; tap $((win + 10)); tap $((win + 50)); } > "$work/lose-$game.txt"
    shot "$game" 10 "$work/start.txt" menu &
    shot "$game" "$play" "$run" play &
    shot "$game" "$finale" "$run" finale &
    shot "$game" "$win" "$run" win &
    shot "$game" "$lose" "$work/lose-$game.txt" lose &
    wait
    echo "wrote $out/${game}_*.png"
done
