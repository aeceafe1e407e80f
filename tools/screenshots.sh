#!/usr/bin/env bash
# Takes the README's pictures of the real window, menu and status bar
# included, on a private X server:
#   docs/screenshot.png    the animated run during an exchange
#   docs/construction.png  the chart built by "Tvorba algoritmu"
#   docs/help.png          the help of a block in the notes panel
#   docs/fullscreen.png    the same exchange in full screen on a projector's
#                          screen of 1920 x 1080, the whole screen
#   docs/english.png       the animated run in English, on an English desktop
#   docs/trace-table.png   the trace table beside the picture, the caption
#                          under it and the compared pair framed, in the
#                          middle of an exchange of 9 3 7 5 1 8 2
#   docs/build-yourself.png  "Sestav sám" with the chart half built and one
#                          block on a wrong place marked by a check
#   docs/practice.png      the practice "Co bude dál?": a wrong answer to the
#                          array after the first pass of the same numbers,
#                          the right numbers written in and why
#   docs/find-fault.png    "Najdi chybu": two blocks crossed, the faulty exchange
#                          found and explained
#   docs/class-results.png "Výsledky třídy": four records of two pupils and an
#                          incomplete file named under the table
# usage: tools/screenshots.sh [BUILD_DIR]
# Without BUILD_DIR it builds the program first, as tools/run.sh does.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ $# -gt 0 ]; then
    program=$(cd "$1" && pwd)/trideni
else
    # shellcheck source=setup.sh
    source "$ROOT/tools/setup.sh"
    configure_and_build -DBUILD_TESTING=OFF
    program=$BUILD_DIR/trideni
fi
[ -x "$program" ] || {
    echo "No program at $program" >&2
    exit 1
}

XDRIVER_SCREEN=1920x1080
# shellcheck source=../tests/e2e/xdriver.sh
source "$ROOT/tests/e2e/xdriver.sh"
absent_tools=$(missing_tools)
[ -z "$absent_tools" ] || fail "the screenshots need $absent_tools"

WINDOW_SHOT=$XDRIVER_DIR/window.png

# The whole window into WINDOW_SHOT and, from the same moment, its picture
# into SHOT for the checks.
shoot_both() {
    shoot_window
    cp "$SHOT" "$WINDOW_SHOT"
    convert "$WINDOW_SHOT" -crop "${CLIENT_WIDTH}x${CLIENT_HEIGHT}+0+${PICTURE_TOP}" +repage \
        PNG24:"$SHOT"
}

# save NAME: the last window shot as docs/NAME, without the time stamps that
# would make every new take differ from the last.
save() {
    convert "$WINDOW_SHOT" -strip -define png:exclude-chunks=date,time "$ROOT/docs/$1"
    echo "docs/$1"
}

right_arrow_is_red() {
    local i
    shoot_both
    i=$(right_arrow_index) && [ "$(pixel 645 $((40 * i - 6)))" = "$RED" ]
}

# take_exchange NAME: the notes panel is opened first so that the run's trace
# stands in it.
take_exchange() {
    open_notes_panel
    step_to_exchange
    wait_for "the right arrow in red" 5 right_arrow_is_red
    save "$1"
}

# Full screen shows the picture at the largest zoom step that fits the
# screen, centred: ZOOM per cent, and the picture's top-left corner on the
# screen at FULL_LEFT, FULL_TOP.
ZOOM=100
FULL_LEFT=0
FULL_TOP=0
full_screen_placement() {
    local percent
    for percent in 100 125 150 175 200 250 300; do
        if ((CLIENT_WIDTH * percent <= SCREEN_WIDTH * 100 &&
            CLIENT_HEIGHT * percent <= SCREEN_HEIGHT * 100)); then
            ZOOM=$percent
        fi
    done
    FULL_LEFT=$(((SCREEN_WIDTH - $(zoomed "$CLIENT_WIDTH")) / 2))
    FULL_TOP=$(((SCREEN_HEIGHT - $(zoomed "$CLIENT_HEIGHT")) / 2))
}

# zoomed X: the screen pixel where the picture's pixel X starts at ZOOM.
zoomed() {
    echo $(((2 * $1 * ZOOM + 100) / 200))
}

window_size_is() {
    [ "$(window_size)" = "$1" ]
}

# full_screen_pixel_is X Y COLOUR: the picture's pixel X, Y in full screen.
full_screen_pixel_is() {
    import -silent -window root PNG24:"$SHOT"
    [ "$(pixel $((FULL_LEFT + $(zoomed "$1"))) $((FULL_TOP + $(zoomed "$2"))))" = "$3" ]
}

# F11 in the middle of the exchange: the run goes on in full screen with
# its arrow blinking. Esc gives the window back.
take_full_screen() {
    local arrow window
    arrow=$(right_arrow_index)
    window=$(window_size)
    full_screen_placement
    press F11
    wait_for "the window to fill the screen" 10 window_size_is "${SCREEN_WIDTH}x${SCREEN_HEIGHT}"
    wait_for "the right arrow in red in full screen" 5 \
        full_screen_pixel_is 645 $((40 * arrow - 6)) "$RED"
    convert "$SHOT" -strip -define png:exclude-chunks=date,time "$ROOT/docs/fullscreen.png"
    echo docs/fullscreen.png
    press Escape
    wait_for "the window back" 10 window_size_is "$window"
}

take_construction() {
    build_chart
    shoot_both
    save construction.png
}

# A right click on the loop start explains the loop over i.
take_help() {
    open_notes_panel
    click 60 $((IMAGE_TOP + 292)) 3
    park_pointer
    wait_for "the help of the loop start" 10 notes_panel_is "$DESKTOP"
    shoot_both
    save help.png
}

caption_shown() {
    window_wider_than "$1" && [ "$(window_size | cut -dx -f2)" -gt "$2" ]
}

window_wider_than() {
    [ "$(window_size | cut -dx -f1)" -gt "$1" ]
}

# The table, the caption and the frame switched on from the View menu, and
# the run moved by bigger steps to its third exchange.
take_trace_table() {
    local size width height
    size=$(window_size)
    width=${size%x*}
    height=${size#*x}
    press ctrl+t
    menu z k
    menu z p
    wait_for "the table and the caption beside and under the picture" 10 \
        caption_shown $((width + 200)) $((height + 20))
    click_button "${RUN_BUTTON[@]}"
    press p ctrl+Right ctrl+Right ctrl+Right F8 F8 F8
    sleep 1
    shoot_window
    cp "$SHOT" "$WINDOW_SHOT"
    save trace-table.png
}

# With seed 7 the tray deals, slot by slot: 6 9 11 2 8 4 15 1 3 10 7 13 5 17
# 12 14 16. Blocks 1 to 7 and the loop end go to their places, block 9 onto
# the place of block 10; a click on an empty place and Enter check.
take_build_yourself() {
    local block slot column row x y
    local -A slot_of=([1]=8 [2]=4 [3]=9 [4]=6 [5]=13 [6]=1 [7]=11 [12]=15 [9]=2)
    open_exercise d
    sleep 1
    for block in 1 2 3 4 5 6 7 12 9; do
        slot=${slot_of[$block]}
        if ((block <= 7)); then column=1 row=$block; else column=2 row=$((block - 7)); fi
        ((block == 9)) && row=3
        read -r x y < <(tray_slot_centre "$slot")
        click "$x" "$y"
        read -r x y < <(chart_place_centre "$column" "$row")
        click "$x" "$y"
    done
    read -r x y < <(chart_place_centre 3 3)
    click "$x" "$y"
    press Return
    park_pointer
    sleep 1
    shoot_both
    save build-yourself.png
}

mkdir -p "$ROOT/docs"
start_display
start_program "$program"
take_exchange screenshot.png
take_full_screen
take_construction
take_help
stop_program
start_program "$program" en
take_exchange english.png
stop_program
start_program "$program" -- --seed 7
take_build_yourself
stop_program
start_program "$program" -- --values 9,3,7,5,1,8,2 --seed 1
take_trace_table
stop_program

# The practice on the same numbers: Page Down to the first question, and the
# whole array typed sorted, as a pupil who expects one pass to sort it.
take_practice() {
    press Next Next
    sleep 1
    xdotool windowfocus --sync "$WINDOW" type --delay 80 "9 8 7 5 3 2 1"
    press Return
    sleep 1
    shoot_window
    cp "$SHOT" "$WINDOW_SHOT"
    save practice.png
}

start_program "$program" -- --practice --values 9,3,7,5,1,8,2 --seed 1
take_practice
stop_program

# "Najdi chybu" with the exchange without pp on 9, 3, 7: the run stepped past
# its first exchange, two right blocks clicked and crossed, then the faulty one.
take_find_fault() {
    click_button "${RUN_BUTTON[@]}"
    for _ in $(seq 22); do
        click_button "${RUN_STEP_BUTTON[@]}"
    done
    click 60 $((IMAGE_TOP + 124))
    click 60 $((IMAGE_TOP + 376))
    click 180 $((IMAGE_TOP + 208))
    park_pointer
    sleep 1.5
    shoot_window
    cp "$SHOT" "$WINDOW_SHOT"
    save find-fault.png
}

# The views the earlier takes switched on are remembered; this one starts
# with the settings of a first start, the trace table hidden.
rm -rf "$XDRIVER_DIR/config"
start_program "$program" -- --fault 6 --values 9,3,7 --seed 1
take_find_fault
stop_program

# record PUPIL CLASS ACTIVITY SCORE WRONG_TRIES SECONDS FINISHED: one line of a
# results file.
record() {
    printf '{"format":"trideni-results","version":1,"pupil":"%s","class":"%s","id":"",' "$1" "$2"
    printf '"activity":"%s","algorithm":"exchange","score":%s,"wrongTries":%s,' "$3" "$4" "$5"
    printf '"seconds":%s,"finished":"%s","kinds":[]}\n' "$6" "$7"
}

# The class's results: a folder of two pupils' files and one file cut short
# while it was written.
write_class_results() {
    local folder=$1 cut
    mkdir -p "$folder"
    {
        record "Jan Dvořák" 7.B build-chart 88 2 401 2026-12-17T10:11:00
        record "Jan Dvořák" 7.B practice 100 0 280 2026-12-17T10:20:00
    } >"$folder/20261217-100000-101-aaaa0001-1-Jan.jsonl"
    {
        record "Eva Nová" 7.A practice 80 0 312 2026-12-18T09:41:07
        record "Eva Nová" 7.A find-fault 75 1 95 2026-12-18T09:50:12
    } >"$folder/20261218-090000-102-aaaa0002-1-Eva.jsonl"
    cut=$(record "Petr Malý" 7.A practice 50 0 200 2026-12-18T09:55:00)
    printf '%s' "${cut:0:60}" >"$folder/20261218-090000-102-aaaa0003-1-Petr.jsonl"
}

class_results_window() {
    xdotool search --onlyvisible --limit 1 --name "^Výsledky třídy\$"
}

class_results_shown() {
    class_results_window >/dev/null
}

# Program → Učitel → Výsledky třídy…: the menu opens on its first entry, and
# Učitel stands two above it. The dialog alone is taken.
take_class_results() {
    local dialog geometry x y width height
    press alt+p
    sleep 0.5
    xdotool key Up Up Right
    sleep 0.5
    xdotool key Return
    wait_for "the window Výsledky třídy" 10 class_results_shown
    dialog=$(class_results_window)
    park_pointer
    sleep 1
    geometry=$(xdotool getwindowgeometry --shell "$dialog")
    x=$(sed -n 's/^X=//p' <<<"$geometry")
    y=$(sed -n 's/^Y=//p' <<<"$geometry")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    import -silent -window root -crop "${width}x${height}+${x}+${y}" +repage PNG24:"$WINDOW_SHOT"
    save class-results.png
}

# The folder is named relative to the one the program starts in, so that the
# dialog shows the same folder at every take.
write_class_results "$XDRIVER_DIR/vysledky"
cd "$XDRIVER_DIR"
start_program "$program" -- --results-dir vysledky
take_class_results
