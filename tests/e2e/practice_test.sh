#!/usr/bin/env bash
# The practice "Co bude dál?" in a real window on a private X server, started
# with --practice on the numbers 9, 3, 7: each kind of question is answered
# once by the keyboard alone and once by the mouse, as a pupil does, and
# after each answer the score and the next question are read over the
# accessibility bus, as a screen reader reads them.
# usage: practice_test.sh PROGRAM [FAILURE_SHOT]
set -euo pipefail

# Room for the picture with the question bar under it.
XDRIVER_SCREEN=1600x1000
# shellcheck source=accessibility.sh
source "$(dirname "${BASH_SOURCE[0]}")/accessibility.sh"
# shellcheck source=xdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"
PLACER=$(dirname "${BASH_SOURCE[0]}")/accessible_place.py
readonly PLACER

program=$1
FAILURE_SHOT=${2:-}

# The centres of the chart's blocks 4 and 6 in the picture: column 1, rows 4
# and 6 of the flowchart's grid, on Image1 8 pixels below the picture's top.
readonly BLOCK_4=(60 300) BLOCK_6=(60 468)

# answered SCORE QUESTION: the score and the question standing after an answer.
answered() {
    wait_for "the score \"$1\"" 20 label_reads "$1"
    wait_for "the question \"$2\"" 20 label_reads "$2"
    echo "$1; the bar asks: $2"
}

# click_accessible ROLE NAME: clicks the control a screen reader names so.
click_accessible() {
    local place
    place=$("$PYTHON" "$PLACER" "$WINDOW_CAPTION" "$1" "$2" 2>/dev/null) ||
        fail "no $1 named \"$2\" on the accessibility bus"
    # shellcheck disable=SC2086 # the place is two numbers for xdotool
    xdotool mousemove $place click 1 mousemove "${PARKED_POINTER[@]}"
}

readonly GO_ON="Další krok ukáže tlačítko Krok dál."
readonly ARRAY_1="Co bude v poli po 1. průchodu? Napište p[1] až p[3]."
readonly ARRAY_2="Co bude v poli po 2. průchodu? Napište p[1] až p[3]."
readonly EXCHANGE_3="Vymění se p[3] = 7 a p[2] = 3?"
readonly EXCHANGE_2="Vymění se p[2] = 7 a p[1] = 9?"
readonly EXCHANGE_3_AGAIN="Vymění se p[3] = 3 a p[2] = 7?"
readonly BLOCK="Který blok diagramu přijde na řadu? Klikněte na něj, nebo jej vyberte šipkami a potvrďte klávesou Enter."
readonly ANOTHER_PASS="Bude třídění po tomto průchodu pokračovat dalším průchodem?"

start_session "the practice test" --accessible
start_program "$program" -- --practice --values 9,3,7 --seed 1
wait_for "the bar to offer the next step" 20 label_reads "$GO_ON"

# By the keyboard alone: Page Down to the first question, the array typed,
# A for yes, the block moved to with Down and chosen with Enter.
press Next Next
wait_for "the question of the array" 20 label_reads "$ARRAY_1"
xdotool windowfocus --sync "$WINDOW" type --delay 80 "9 7 3"
press Return
answered "Správně 1 z 1" "$GO_ON"
press Next
wait_for "the question of the exchange" 20 label_reads "$EXCHANGE_3"
press a
answered "Správně 2 z 2" "$BLOCK"
press Down Return
answered "Správně 3 z 3" "$GO_ON"

# By the mouse: the block of the loop's next pair clicked on the chart, Ne
# clicked, a wrong block clicked and explained, Ano clicked, and the array
# typed into the field and sent with Odpovědět.
press Next Next Next Next Next Next
wait_for "the question of the block after the loop's end" 20 label_reads "$BLOCK"
click "${BLOCK_4[@]}"
answered "Správně 4 z 4" "$EXCHANGE_2"
click_accessible "push button" "Ne (N)"
answered "Správně 5 z 5" "$BLOCK"
click "${BLOCK_6[@]}"
answered "Správně 5 z 6" "$BLOCK"
wait_for "the wrong block explained" 20 label_reads \
    "Chyba: správně je blok „konec cyklu i“. Porovnám p[2] = 7 a p[1] = 9: 7 není větší než 9, proto je nechám. Pokračujte tlačítkem Krok dál."
shoot
click_button "${RUN_STEP_BUTTON[@]}"
wait_for "the question of another pass" 20 label_reads "$ANOTHER_PASS"
click_accessible "push button" "Ano (A)"
answered "Správně 6 z 7" "$ARRAY_2"
click_accessible "text" "Čísla v poli"
xdotool type --delay 80 "9 7 3"
click_accessible "push button" "Odpovědět"
answered "Správně 7 z 8" "$GO_ON"

# The last pass by the keyboard: N for the pair that stays, the block
# chosen wrongly twice and gone on from, N for the last pair and for no
# further pass, after which the way to the end is asked.
press Next
wait_for "the question of the exchange" 20 label_reads "$EXCHANGE_3_AGAIN"
press n
answered "Správně 8 z 9" "$BLOCK"
# Enter before a block is chosen answers nothing; Up moves from the block
# the run stands at to the one above it, a wrong one each time.
press Return
answered "Správně 8 z 9" "$BLOCK"
press Up Return
answered "Správně 8 z 10" "$BLOCK"
press Next
answered "Správně 8 z 10" "$BLOCK"
press Up Return
answered "Správně 8 z 11" "$BLOCK"
press Next
wait_for "the question of the exchange" 20 label_reads "$EXCHANGE_2"
press n
answered "Správně 9 z 12" "$GO_ON"
press Next
wait_for "the question of another pass" 20 label_reads "$ANOTHER_PASS"
press n
answered "Správně 10 z 13" "$BLOCK"
quit_program
