#!/usr/bin/env bash
# Command lines and files that cannot be used: each run ends in time with one message saying why, exit 2
# for bad usage and 1 for bad content; a FIFO, a device or a folder is refused unread wherever a file is
# read; a headless run fails on a content error met at any frame. Sound ones still run.
set -uo pipefail
qel=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

mkdir -p "$work/saves" "$work/folder" "$work/empty"
touch "$work/file"
mkfifo "$work/fifo"
long="$work/$(printf 'c%.0s' {1..300})"
{
    printf '1 down 0.5 '
    head -c 10000000 /dev/zero | tr '\0' 7
    echo
} >"$work/long-line.txt"

failed=0
# expect CODE WORDS ARGS...: qel ARGS exits with CODE within a minute, and WORDS are on its standard error.
expect() {
    local code=$1 words=$2
    shift 2
    timeout 60 "$qel" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    if [[ $got -ne $code ]] || ! grep -qF -- "$words" "$work/err"; then
        echo "qel $*: exit $got, expected $code with \"$words\"; it said:"
        head -c 800 "$work/err"
        echo
        failed=1
    fi
}

game=(zorbel --content "$content" --save-dir "$work/saves" --headless)
# Numbers: whole, decimal and in range, nothing after them.
expect 2 "--frames" "${game[@]}" --frames -5
expect 2 "--frames" "${game[@]}" --frames 0
expect 2 "--frames" "${game[@]}" --frames ""
expect 2 "--frames" "${game[@]}" --frames 0x10
expect 2 "--seed" "${game[@]}" --frames 1 --seed -1
expect 2 "--seed" "${game[@]}" --frames 1 --seed 99999999999999999999
expect 2 "--size" "${game[@]}" --frames 1 --size 540x960junk
expect 2 "--size" "${game[@]}" --frames 1 --size 540x
expect 0 "" "${game[@]}" --frames 010 --seed 18446744073709551615 --size 300x500

# Folders and files.
expect 2 "/nonexistent" zorbel --content /nonexistent --headless --frames 1
expect 2 "/nonexistent" --check --content /nonexistent
expect 2 "$work/file" --check --content "$work/file"
expect 2 "$long" --check --content "$long"
expect 2 "$work/empty" zorbel --content "$work/empty" --headless --frames 1
expect 2 "$work/file" zorbel --content "$content" --save-dir "$work/file" --headless --frames 1
expect 2 "$work/folder" "${game[@]}" --frames 1 --input "$work/folder"
expect 2 "not a regular file" "${game[@]}" --frames 1 --input /dev/zero
expect 2 "not a regular file" "${game[@]}" --frames 1 --input "$work/fifo"
expect 2 "long-line.txt:1: " "${game[@]}" --frames 1 --input "$work/long-line.txt"
if [[ $(wc -c <"$work/err") -gt 1000 ]]; then
    echo "a bad input line is echoed whole: $(wc -c <"$work/err") bytes of message"
    failed=1
fi

# A screenshot goes only into a regular file: a pipe would wait for a reader, a device or a folder would
# take the picture elsewhere.
expect 2 "not a regular file" "${game[@]}" --frames 1 --screenshot "$work/fifo"
expect 2 "not a regular file" "${game[@]}" --frames 1 --screenshot /dev/null
expect 2 "is a folder" "${game[@]}" --frames 1 --screenshot "$work/folder"

# A hidden window that cannot be made does not ask for the --headless that was given.
expect 2 "window" "${game[@]}" --frames 1 --size 100000x100000 --screenshot "$work/shot.png"
if grep -qF -- "--headless" "$work/err"; then
    echo "a headless run is told to run with --headless:"
    cat "$work/err"
    failed=1
fi

# Saves that are no file: refused with the reason, the game plays on and saves a file of its own.
save_test() {
    local name=$1 words=$2
    local saves="$work/save-$name"
    if [[ ! -e "$saves/preferences.txt" && ! -L "$saves/preferences.txt" ]]; then
        echo "$name: the case made no save"
        failed=1
    fi
    expect 1 "$words" zorbel --content "$content" --save-dir "$saves" --headless --frames 5
    if [[ ! -f "$saves/preferences.txt" || -L "$saves/preferences.txt" ]]; then
        echo "$name: the game did not save a file of its own"
        failed=1
    fi
}
mkdir -p "$work/save-fifo" "$work/save-fifo-backup" "$work/save-device"
mkfifo "$work/save-fifo/preferences.txt"
echo "not a save" >"$work/save-fifo-backup/preferences.txt"
mkfifo "$work/save-fifo-backup/preferences.txt.bak"
ln -s /dev/zero "$work/save-device/preferences.txt"
save_test fifo "not a regular file"
save_test fifo-backup "not a regular file"
save_test device "not a regular file"

# A scene the game reaches only after the boot scene, gone from a copy of the content.
cp -r "$content" "$work/broken"
rm "$work/broken/zorbel/scenes/game.yaml"
expect 1 "game.yaml" zorbel --content "$work/broken" --save-dir "$work/saves" --headless --frames 120

# A level naming a piece its track lacks, and a level list naming a level of the other kind.
cp -r "$content" "$work/pieces"
sed -i '0,/;n;/s//;Z;/' "$work/pieces/zorbel/levels/level01.yaml"
sed -i 's#zorbel/levels/level02.yaml#plimsy/levels/level02.yaml#' "$work/pieces/zorbel/levels/levels.yaml"
expect 1 'level01.yaml:4: the level names pieces that its track does not have: "Z"' --check --content "$work/pieces"
expect 1 'levels.yaml:6: plimsy/levels/level02.yaml is a LevelDataSO_GenericCurve' --check --content "$work/pieces"
expect 1 'does not have: "Z"' zorbel --content "$work/pieces" --save-dir "$work/saves" --headless --frames 5

exit $failed
