#!/usr/bin/env bash
# Every command line a README shows in a code block that runs without a
# display (--help, --version and the exports) runs as shown and exits 0, and
# every picture a README names is there.
# usage: readme_test.sh SOURCE_DIR PROGRAM
set -euo pipefail
source_dir=$1
program=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/trideni-readme.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The lines of the shell code blocks of a README that start with the command.
commands_of() {
    awk '/^```sh/ { inside = 1; next } /^```/ { inside = 0 } inside && /^trideni / { print }' "$1"
}

# A results folder the command names, with one record in it.
prepare_results() {
    local folder
    folder=$(sed -n 's/.*--results-dir \([^ ]*\).*/\1/p' <<<"$1")
    [ -n "$folder" ] || return 0
    mkdir -p "$scratch/$folder"
    printf '%s\n' '{"format":"trideni-results","version":1,"pupil":"Eva Nová","class":"7.A","id":"","activity":"practice","algorithm":"exchange","score":80,"wrongTries":0,"seconds":60,"finished":"2026-12-18T09:00:00","kinds":[]}' \
        >"$scratch/$folder/eva.jsonl"
}

ran=0
for readme in "$source_dir"/README*.md; do
    while IFS= read -r line; do
        command=${line%%  #*}
        case $command in
        *--help* | *--version* | *" -h"* | *" -v"* | *--export-*) ;;
        *) continue ;;
        esac
        prepare_results "$command"
        read -r -a words <<<"$command"
        status=0
        (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR TMPDIR="$scratch" \
            QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
            LC_ALL=C.UTF-8 LANGUAGE="" "$program" "${words[@]:1}" >"$scratch/out" 2>"$scratch/err") ||
            status=$?
        [ "$status" -eq 0 ] ||
            fail "$(basename "$readme"): \"$command\" exits with $status: $(cat "$scratch/err")"
        ran=$((ran + 1))
    done < <(commands_of "$readme")
    while IFS= read -r picture; do
        [ -f "$source_dir/$picture" ] || fail "$(basename "$readme") shows $picture, which is missing"
    done < <(grep -o '!\[[^]]*\]([^)]*)' "$readme" | sed 's/.*(\(.*\))/\1/')
done
[ "$ran" -gt 0 ] || fail "no command of a README was run"
echo "the $ran commands the READMEs show run as shown, and every picture they name is there"
