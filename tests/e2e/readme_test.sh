#!/usr/bin/env bash
# Every command line a README shows in a code block runs as shown, without a
# display: one that needs none (--help, --version and the exports) exits 0,
# and one that opens the window stops only for want of a display, so that an
# option misspelt or gone fails here. Every picture a README names is there,
# and README.md shows the full test command that .ci/run runs.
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

# The line the program writes when it has no display to open its window on,
# in Czech and in English.
readonly NO_DISPLAY_LINES=(
    "trideni: není grafická obrazovka, na které by se otevřelo okno"
    "trideni: there is no display to open the window on"
)

# The lines of the shell code blocks of a README.
shell_lines_of() {
    awk '/^```sh/ { inside = 1; next } /^```/ { inside = 0 } inside { print }' "$1"
}

# The lines of the shell code blocks of a README that start with the command.
commands_of() {
    shell_lines_of "$1" | grep '^trideni\( \|$\)' || true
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

needs_no_display() {
    case $1 in
    *--help* | *--version* | *" -h"* | *" -v"* | *--export-*) return 0 ;;
    *) return 1 ;;
    esac
}

is_no_display_line() {
    local line
    for line in "${NO_DISPLAY_LINES[@]}"; do
        [ "$1" = "$line" ] && return 0
    done
    return 1
}

ran=0
for readme in "$source_dir"/README*.md; do
    name=$(basename "$readme")
    while IFS= read -r line; do
        command=${line%%  #*}
        command=${command%"${command##*[! ]}"}
        prepare_results "$command"
        read -r -a words <<<"$command"
        status=0
        (cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR TMPDIR="$scratch" \
            QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
            LC_ALL=C.UTF-8 LANGUAGE="" "$program" "${words[@]:1}" >"$scratch/out" 2>"$scratch/err") ||
            status=$?
        if needs_no_display "$command"; then
            [ "$status" -eq 0 ] ||
                fail "$name: \"$command\" exits with $status: $(cat "$scratch/err")"
        elif [ "$status" -ne 2 ] || ! is_no_display_line "$(cat "$scratch/err")"; then
            fail "$name: \"$command\" exits with $status, not for want of a display: $(cat "$scratch/err")"
        fi
        ran=$((ran + 1))
    done < <(commands_of "$readme")
    while IFS= read -r picture; do
        [ -f "$source_dir/$picture" ] || fail "$name shows $picture, which is missing"
    done < <(grep -o '!\[[^]]*\]([^)]*)' "$readme" | sed 's/.*(\(.*\))/\1/')
done
[ "$ran" -gt 0 ] || fail "no command of a README was run"

# .ci/run runs the full test command; README.md shows it as it stands there.
ci_command=$(sed -n 's/^exec \(.*\)$/\1/p' "$source_dir/.ci/run")
[ -n "$ci_command" ] || fail ".ci/run runs no command this test can read"
shown=false
while IFS= read -r line; do
    line=${line%%#*}
    line=${line%"${line##*[! ]}"}
    if [ "$line" = "$ci_command" ]; then
        shown=true
    fi
done < <(shell_lines_of "$source_dir/README.md")
$shown || fail "README.md does not show the command .ci/run runs: $ci_command"

echo "the $ran commands the READMEs show run as shown, every picture they name is there," \
    "and README.md shows the command .ci/run runs"
