#!/usr/bin/env bash
# The run's numbers from the command line, in a real window on a private X
# server, with the status bar read back over the accessibility bus as a
# screen reader reads it: --values with --seed sorts exactly the numbers
# given and ends with their totals; R runs them again; the same --seed gives
# the same random numbers at every start.
# usage: numbers_test.sh PROGRAM [FAILURE_SHOT]
set -euo pipefail

# shellcheck source=accessibility.sh
source "$(dirname "${BASH_SOURCE[0]}")/accessibility.sh"
# shellcheck source=xdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

program=$1
FAILURE_SHOT=${2:-}
readonly SEED=4242

# The line of the status bar, as its label tells assistive technology;
# fails while the program has not told it yet.
status_line() {
    local line
    # Read whole, then cut: head leaving early could kill the reader with
    # SIGPIPE and, under pipefail, fail the read.
    line=$("$PYTHON" "$READER" "$WINDOW_CAPTION" label "status bar" 2>/dev/null) || return 1
    line=${line%%$'\n'*}
    [ -n "$line" ] && printf '%s\n' "$line"
}

status_known() {
    status_line >/dev/null
}

status_line_starts() {
    local line
    line=$(status_line) && [[ "$line" == "$1"* ]]
}

status_line_does_not_start() {
    local line
    line=$(status_line) && [[ "$line" != "$1"* ]]
}

# The status line names a pass once the run has begun, and at its end; the
# shot is kept current so that a failure leaves the window as it stood.
shoot_and_status_line_counts_passes() {
    local line
    shoot
    line=$(status_line) && [[ "$line" == *průchod* ]]
}

# run_to_end: a whole run at the fastest speed from "Animovaný výpočet";
# prints the status line it ends with.
run_to_end() {
    click_button "${RUN_BUTTON[@]}"
    wait_for "the run to begin" 20 shoot_and_status_line_counts_passes
    wait_for "the run to end" 90 status_line_starts "Seřazeno: "
    status_line
}

start_with() {
    start_program "$program" -- "$@"
    set_fastest_speed
}

start_session "the numbers test" --accessible

start_with --seed "$SEED"
wait_for "the status bar to be read" 20 status_known
random_result=$(run_to_end)
echo "--seed $SEED: $random_result"
quit_program

start_with --values 9,3,7 --seed "$SEED"
expected="Seřazeno: 9 7 3 · 2 průchody · 4 porovnání · 1 záměna"
result=$(run_to_end)
[ "$result" = "$expected" ] || fail "--values 9,3,7 ends with \"$result\", not \"$expected\""
press r
wait_for "the run again" 10 status_line_does_not_start "Seřazeno: "
wait_for "the repeated run to end" 90 status_line_starts "Seřazeno: "
result=$(status_line)
[ "$result" = "$expected" ] || fail "R ends with \"$result\", not \"$expected\""
echo "--values 9,3,7 and R: $result"
quit_program

start_with --seed "$SEED"
result=$(run_to_end)
[ "$result" = "$random_result" ] ||
    fail "--seed $SEED ended with \"$random_result\" at one start and \"$result\" at the next"
echo "--seed $SEED again: $result"
quit_program
