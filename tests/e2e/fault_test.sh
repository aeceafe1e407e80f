#!/usr/bin/env bash
# "Najdi chybu" in a real window on a private X server: the program opens
# with a planted fault (--fault 1, the comparison reversed), the run is
# started and stepped to its first comparison, a block that is right is
# clicked and framed with a cross while nothing opens, the right arrow moves
# the picker's selection and leaves the run where it stands, then the faulty
# comparison is clicked and the window that explains the fault opens.
# usage: fault_test.sh PROGRAM [FAILURE_SHOT]
set -euo pipefail

# shellcheck source=xdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

program=$1
FAILURE_SHOT=${2:-}
readonly EXPLANATION_CAPTION="Najdi chybu"
# The centres of block 2, "Načti hodnoty", and block 5, the comparison, in
# the picture's pixels.
readonly READ_BLOCK=(60 $((IMAGE_TOP + 124)))
readonly COMPARISON_BLOCK=(60 $((IMAGE_TOP + 376)))

# The comparison highlighted: the run stands at its first comparison.
comparison_highlighted() {
    [ "$(pixel "${COMPARISON_BLOCK[0]}" $((COMPARISON_BLOCK[1] + 14)))" = "$YELLOW" ]
}

explanation_open() {
    xdotool search --onlyvisible --limit 1 --name "^${EXPLANATION_CAPTION}\$" >/dev/null
}

# shoot_differs_from FILE: the picture has changed since FILE was shot.
shoot_differs_from() {
    shoot
    [ "$(compare -metric AE "$1" "$SHOT" null: 2>&1 || true)" != 0 ]
}

start_session "the fault test"
start_program "$program" -- --fault 1 --values 9,3,7 --seed 1
click_button "${RUN_BUTTON[@]}"
for _ in 1 2 3 4 5; do
    click_button "${RUN_STEP_BUTTON[@]}"
done
sleep 0.5
shoot
before=$XDRIVER_DIR/before.png
cp "$SHOT" "$before"

click "${READ_BLOCK[@]}"
park_pointer
wait_for "a cross beside the block that is right" 10 shoot_differs_from "$before"
sleep 1
! explanation_open || fail "a block that is right opened the explanation"
comparison_highlighted || fail "the run does not stand at its first comparison"
press Right Right
sleep 0.5
shoot
comparison_highlighted || fail "the arrow keys stepped the run instead of the picker"

click "${COMPARISON_BLOCK[@]}"
park_pointer
wait_for "the window that explains the fault" 10 explanation_open
box=$(xdotool search --onlyvisible --limit 1 --name "^${EXPLANATION_CAPTION}\$")
xdotool windowfocus --sync "$box" key Escape
poll 10 eval '! explanation_open' || fail "the explanation stayed open after Escape"
quit_program
echo "PASS: fault test"
