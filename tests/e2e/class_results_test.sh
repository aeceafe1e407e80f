#!/usr/bin/env bash
# The pupils' results in a real window on a private X server, kept into a
# folder of the test's own (--results-dir): the practice "Co bude dál?" on
# the numbers 3, 1 asks for the pupil's name as it starts, a name with
# accents and a class are typed into "Žák", every question is answered right
# to the run's end, and Program → Učitel → Výsledky třídy… then shows the
# pupil's row, read cell by cell over the accessibility bus as a screen
# reader reads it: name, class, activity, score, wrong tries, and the day in
# the program's Czech, whatever the desktop's locale.
# usage: class_results_test.sh PROGRAM [FAILURE_SHOT]
set -euo pipefail

# Room for the picture with the question bar under it.
XDRIVER_SCREEN=1600x1000
# shellcheck source=accessibility.sh
source "$(dirname "${BASH_SOURCE[0]}")/accessibility.sh"
# shellcheck source=xdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

program=$1
FAILURE_SHOT=${2:-}

readonly PUPIL="Eva Nováková" CLASS="7.A"
readonly PUPIL_DIALOG="Žák" SUMMARY="Výsledek procvičování" CLASS_RESULTS="Výsledky třídy"
# The centres of the chart's loop end, column 2 and row 5 of the flowchart's
# grid, and of its connector 2 under it in row 7.
readonly LOOP_END=(180 $((IMAGE_TOP + 376))) CONNECTOR_2=(180 $((IMAGE_TOP + 544)))

readonly GO_ON="Další krok ukáže tlačítko Krok dál."
readonly ARRAY="Co bude v poli po 1. průchodu? Napište p[1] až p[2]."
readonly EXCHANGE="Vymění se p[2] = 1 a p[1] = 3?"
readonly BLOCK="Který blok diagramu přijde na řadu? Klikněte na něj, nebo jej vyberte šipkami a potvrďte klávesou Enter."
readonly ANOTHER_PASS="Bude třídění po tomto průchodu pokračovat dalším průchodem?"

# window_named CAPTION: the program shows a window of that caption; prints it.
window_named() {
    xdotool search --onlyvisible --limit 1 --name "^${1}\$" 2>/dev/null
}

window_shown() {
    window_named "$1" >/dev/null
}

window_gone() {
    ! window_shown "$1"
}

# answered SCORE QUESTION: the score and the question standing after an answer.
answered() {
    wait_for "the score \"$1\"" 20 label_reads "$1"
    wait_for "the question \"$2\"" 20 label_reads "$2"
}

# "Krok dál" by Page Down, and whether the practice's summary has opened.
step_to_summary() {
    press Next
    sleep 0.3
    window_shown "$SUMMARY"
}

# The cells of the tables, one a line, as a screen reader reads them.
table_cells() {
    "$PYTHON" "$READER" "$WINDOW_CAPTION" cell table 2>/dev/null
}

# row_reads CELL...: the cells follow each other in a row of a table.
row_reads() {
    local cells row
    cells=$(table_cells) || return 1
    printf -v row '%s\n' "$@"
    [[ $'\n'"$cells"$'\n' == *$'\n'"$row"* ]]
}

start_session "the class results test" --accessible
results=$XDRIVER_DIR/vysledky
start_program "$program" -- --results-dir "$results" --practice --values 3,1 --seed 1

# The practice's run starts without a name: the program asks for one.
wait_for "the window asking for the pupil's name" 20 window_shown "$PUPIL_DIALOG"
xdotool windowfocus --sync "$(window_named "$PUPIL_DIALOG")" type --delay 80 "$PUPIL"
xdotool key Tab
xdotool type --delay 80 "$CLASS"
xdotool key Return
wait_for "the pupil in the status bar" 20 label_reads "Žák: $PUPIL ($CLASS)"

# Every question right, by the keyboard and by clicks on the chart.
press Next Next
wait_for "the question of the array" 20 label_reads "$ARRAY"
xdotool windowfocus --sync "$WINDOW" type --delay 80 "3 1"
press Return
answered "Správně 1 z 1" "$GO_ON"
press Next
wait_for "the question of the exchange" 20 label_reads "$EXCHANGE"
press n
answered "Správně 2 z 2" "$BLOCK"
click "${LOOP_END[@]}"
park_pointer
answered "Správně 3 z 3" "$ANOTHER_PASS"
press n
answered "Správně 4 z 4" "$BLOCK"
click "${CONNECTOR_2[@]}"
park_pointer
answered "Správně 5 z 5" "$GO_ON"
wait_for "the practice's summary at the run's end" 30 step_to_summary
xdotool windowfocus --sync "$(window_named "$SUMMARY")" key Escape
poll 10 window_gone "$SUMMARY" || fail "the summary stayed open after Escape"

# Program → Učitel → Výsledky třídy…, by the menus' access keys.
menu p ccaron
xdotool key v
wait_for "the class's results" 20 window_shown "$CLASS_RESULTS"
today=$(date +%-d.\ %-m.\ %Y)
wait_for "the pupil's row: $PUPIL, $CLASS, Co bude dál?, 100 %, no wrong try" 20 \
    row_reads "$PUPIL" "$CLASS" "Co bude dál?" 100 0
cells=$(table_cells)
[[ $cells == *$'\n'"$today "* ]] || fail "the row's day is not written as \"$today …\": $cells"
echo "The class's table reads: $PUPIL · $CLASS · Co bude dál? · 100 · 0 · … · $today"
xdotool windowfocus --sync "$(window_named "$CLASS_RESULTS")" key Escape
poll 10 window_gone "$CLASS_RESULTS" || fail "the class's results stayed open after Escape"
quit_program
echo "PASS: class results test"
