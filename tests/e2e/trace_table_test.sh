#!/usr/bin/env bash
# The trace table in a real window on a private X server: shown with Ctrl+T
# beside the picture and the step captions switched on in the View menu, a
# run of 9, 3, 7 stepped with F8, a row of the table clicked and the table
# moved along with Home and Down; after each, the caption's sentence is read
# over the accessibility bus, as a screen reader reads it, and must be the
# sentence of the step the run stands at.
# usage: trace_table_test.sh PROGRAM [FAILURE_SHOT]
set -euo pipefail

# Room for the picture with the table beside it.
XDRIVER_SCREEN=1600x900
# shellcheck source=accessibility.sh
source "$(dirname "${BASH_SOURCE[0]}")/accessibility.sh"
# shellcheck source=xdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

program=$1
FAILURE_SHOT=${2:-}

# The sentences of the first steps of the run of 9, 3, 7.
readonly SENTENCES=(
    "Začátek algoritmu."
    "Načtu čísla do pole p: 9 3 7."
    "Začínám 1. průchod: zmena := false."
    "i := 3: na řadě je dvojice p[3] a p[2]."
    "Porovnám p[3] = 7 a p[2] = 3: 7 > 3, proto je prohodím."
    "Odložím p[3] = 7 do pomocné proměnné: pp := 7."
)

# caption_says STEP: the caption's sentence is the one of that step.
caption_says() {
    label_reads "${SENTENCES[$1 - 1]}"
}

caption_does_not_say() {
    ! caption_says "$1"
}

window_wider_than() {
    [ "$(window_size | cut -dx -f1)" -gt "$1" ]
}

# The step whose sentence the caption says, of the first six; none when it
# says another.
caption_step() {
    local names step
    names=$(window_labels) || return 1
    for step in 1 2 3 4 5 6; do
        if grep -qxF -- "${SENTENCES[step - 1]}" <<<"$names"; then
            echo "$step"
            return 0
        fi
    done
    return 1
}

start_session "the trace table test" --accessible

start_program "$program" -- --values 9,3,7 --seed 1
width_alone=$(window_size | cut -dx -f1)
press ctrl+t
menu z k
wait_for "the window to widen by the table" 10 window_wider_than $((width_alone + 200))
click_button "${RUN_BUTTON[@]}"
press p
for _ in 1 2 3 4 5 6; do
    press F8
done
wait_for "the caption to say the sixth step" 20 caption_says 6
shoot
echo "after six steps the caption says: ${SENTENCES[5]}"

# A row near the table's top: the run goes back to that step.
click $((CLIENT_WIDTH + 90)) 110
wait_for "the caption to say an earlier step" 20 caption_does_not_say 6
step=$(caption_step) || fail "after the click the caption says none of the first steps: $(window_labels)"
echo "the clicked row is step $step, and the caption says: ${SENTENCES[step - 1]}"
press Home
wait_for "the caption to say the first step" 20 caption_says 1
press Down Down Down Down
wait_for "the caption to say the fifth step" 20 caption_says 5
echo "Home and four times Down: ${SENTENCES[4]}"
quit_program
