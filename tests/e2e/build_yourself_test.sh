#!/usr/bin/env bash
# "Sestav sám" in a real window on a private X server, driven as a pupil
# drives it: the chart exercise opened from the Program menu, one block
# dragged from the tray onto its place, one chosen in the tray and put on its
# place with the keys alone, one dragged onto a wrong place and the check
# asked for with Enter; then the listing exercise, its first line brought to
# the top with Alt+Up and a line dragged with the mouse. What the check says
# is read over the accessibility bus, as a screen reader reads it; the blocks,
# the line between them and the mark are read from the screen's pixels.
# usage: build_yourself_test.sh PROGRAM [FAILURE_SHOT]
set -euo pipefail

# shellcheck source=accessibility.sh
source "$(dirname "${BASH_SOURCE[0]}")/accessibility.sh"
# shellcheck source=xdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

program=$1
FAILURE_SHOT=${2:-}

# With seed 7 the tray holds, slot by slot: 6 9 11 2 8 4 15 1 3 10 7 13 5 17 12 14 16.

# drag X1 Y1 X2 Y2: the left button pressed at one point of the picture and
# let go at another, the pointer moving on the way.
drag() {
    xdotool mousemove --window "$WINDOW" "$1" $(($2 + PICTURE_TOP)) mousedown 1
    sleep 0.3
    xdotool mousemove --window "$WINDOW" $(($1 + ($3 > $1 ? 20 : -20))) $(($2 + PICTURE_TOP))
    sleep 0.3
    xdotool mousemove --window "$WINDOW" $((($1 + $3) / 2)) $(((($2 + $4) / 2) + PICTURE_TOP))
    sleep 0.3
    xdotool mousemove --window "$WINDOW" "$3" $(($4 + PICTURE_TOP))
    sleep 0.3
    xdotool mouseup 1
}

shows() {
    shoot
    [ "$(pixels "$1" "$2")" = "$3" ]
}

wrong_mark_shown() {
    shoot
    [ "$(count_colour "#B00000" 90 70 15 $((IMAGE_TOP + 175)))" -gt 20 ]
}

start_session "the exercise test" --accessible
start_program "$program" -- --seed 7

open_exercise d
# The start terminal's top edge stands where the empty place shows white.
wait_for "the tray and the empty places" 10 label_holds "Přetáhni bloky ze zásobníku"
shows 60 $((IMAGE_TOP + 28)) "$WHITE" || fail "the chart is not empty"

# Block 1, the start, lies in slot 8: dragged onto its place.
read -r x1 y1 < <(tray_slot_centre 8)
read -r x2 y2 < <(chart_place_centre 1 1)
drag "$x1" "$y1" "$x2" "$y2"
wait_for "the start terminal on its place" 10 shows 60 $((IMAGE_TOP + 28)) "$BLACK"
echo "the start dragged onto its place"

# Block 2 lies in slot 4: a click into the tray's emptied slot 8 gives it
# the keys, the frame goes three blocks on, Enter takes the block, and Enter
# puts it on the place the chart offers, the first empty one.
click "$x1" "$y1"
press Right Right Right Return
wait_for "the choice of the block" 10 label_holds "Zvolen blok podprogram"
press Return
# The subroutine's inner left side, and the line from the start down to it.
wait_for "the subroutine on its place" 10 shows 26 $((IMAGE_TOP + 124)) "$BLACK"
shows 60 $((IMAGE_TOP + 80)) "$BLACK" || fail "no line between the start and the subroutine"
echo "the subroutine put on its place with the keys; the line between them is drawn"

# Block 6 lies in slot 1: dragged onto place 3, where it does not belong.
read -r x1 y1 < <(tray_slot_centre 1)
read -r x2 y2 < <(chart_place_centre 1 3)
drag "$x1" "$y1" "$x2" "$y2"
# A click on an empty place gives the chart the keys; Enter checks.
read -r x2 y2 < <(chart_place_centre 2 7)
click "$x2" "$y2"
press Return
wait_for "the check's count" 10 label_holds "Správně 2 ze 17."
wait_for "the mark on the wrong block" 10 wrong_mark_shown
echo "the check says: Správně 2 ze 17., and marks the wrong block"

# Esc gives the picture back as it was: the image never drawn on, showing
# the window's face.
press Escape
wait_for "the exercise to close" 10 shows 60 $((IMAGE_TOP + 28)) "$FACE"

open_exercise p
wait_for "the shuffled listing" 10 label_holds "Seřaď řádky programu"
# With seed 7 the lines stand 17 16 18 13 19 6 5 2 8 15 10 3 4 1 14 12 9 11 7 20.
# "Procedure trideni;" stands 14th: the frame down to it, the line up to the top.
press Down Down Down Down Down Down Down Down Down Down Down Down Down
for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13; do
    press alt+Up
done
press Return
wait_for "the check of the listing" 10 label_holds "Správně 2 z 20. První řádek, který stojí špatně, je 2. řádek."
echo "Alt+Up brought the procedure's head to the top, beside the last line, right already"
# "var i, n, pp : integer;" now stands 9th: dragged up onto the 2nd row.
drag 380 $((IMAGE_TOP + 15 * 9 + 56)) 380 $((IMAGE_TOP + 15 * 2 + 56))
press Return
wait_for "the check after the drag" 10 label_holds "Správně 3 z 20. První řádek, který stojí špatně, je 3. řádek."
echo "the declaration dragged onto its row, and counted"
quit_program
