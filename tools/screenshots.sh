#!/usr/bin/env bash
# Takes the README's pictures of a game: menu, play, finale and end screens. tools/screenshots.sh [GAME]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
game=${1:-zorbel}
qel="$root/build/qel"
out="$root/docs/images"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '20 down 0.5 0.5\n22 up 0.5 0.5\n' > "$work/start.txt"
shot() {
    rm -rf "$work/saves"
    SDL_AUDIODRIVER=dummy "$qel" "$game" --headless --save-dir "$work/saves" --frames "$1" --input "$2" \
        --screenshot "$out/${game}_$3.png" >/dev/null 2>&1
}
shot 10 "$work/start.txt" menu
shot 400 "$work/start.txt" play
shot 1040 "$work/start.txt" finale
shot 1200 "$work/start.txt" win
echo "wrote $out/${game}_*.png"
