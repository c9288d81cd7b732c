#!/usr/bin/env bash
# Opens the settings panel, steps to the next language with its button, closes the panel, starts a level
# and pauses it in every game and every shipped language, chosen by the device locale: a key missing from a
# language, a misspelt key or a font a language lacks is logged as an error and fails the run, and the
# trace must show each tap landing.
set -euo pipefail
qel=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The settings button, the language button, the panel's close button, anywhere to start, the pause button.
cat >"$work/input.txt" <<'TAPS'
20 down 0.185 0.932
22 up 0.185 0.932
30 down 0.5 0.49
32 up 0.5 0.49
40 down 0.5 0.276
42 up 0.5 0.276
60 down 0.5 0.5
62 up 0.5 0.5
90 down 0.10 0.932
92 up 0.10 0.932
TAPS
languages=(en_US fr_FR de_DE es_ES pt_BR ja_JP)
games=()
for build in "$content"/*/build.yaml; do games+=("$(basename "$(dirname "$build")")"); done
[[ ${#games[@]} -gt 0 ]] || { echo "no game under $content"; exit 1; }
failed=0
for game in "${games[@]}"; do
    for language in "${languages[@]}"; do
        rm -rf "$work/saves"
        if ! LANG="$language.UTF-8" LC_ALL= LC_MESSAGES= SDL_AUDIODRIVER=dummy "$qel" "$game" --content "$content" \
            --headless --save-dir "$work/saves" --trace --frames 110 --input "$work/input.txt" \
            >"$work/trace.txt" 2>"$work/log.txt"; then
            echo "$game in $language: the game failed"
            cat "$work/log.txt"
            failed=1
            continue
        fi
        if grep -E "^(error|exception):" "$work/log.txt"; then
            echo "$game in $language: errors above"
            failed=1
        fi
        if ! grep -rqa "language_chosen" "$work/saves"; then
            echo "$game in $language: the language button did not keep a choice"
            failed=1
        fi
        if ! grep -q "state=GameStatePaused" "$work/trace.txt"; then
            echo "$game in $language: the taps did not reach the pause screen"
            failed=1
        fi
    done
done
[[ $failed -eq 0 ]] || exit 1
echo "${#games[@]} games showed their menu, settings and pause in ${#languages[@]} languages"
