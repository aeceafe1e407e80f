#!/usr/bin/env bash
# The built program in a real window on a private X server, on the real clock,
# driven with the pointer and the keyboard as a person drives it: an exchange
# of the animated run step by step, a whole run at the fastest speed, the
# chart built block by block, and the help of a block in the notes panel.
# usage: window_test.sh PROGRAM [FAILURE_SHOT]
set -euo pipefail
# shellcheck source=xdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

program=$1
FAILURE_SHOT=${2:-}

readonly ITEM_COUNT=7

# expect_pixels WHAT X Y COLOUR [X Y COLOUR ...]: pixels of the last shot.
expect_pixels() {
    local what=$1
    shift
    local points=() colours=() actual=()
    while (($# > 0)); do
        points+=("$1" "$2")
        colours+=("$3")
        shift 3
    done
    read -ra actual <<<"$(pixels "${points[@]}")"
    local n
    for n in "${!colours[@]}"; do
        [ "${actual[n]}" = "${colours[n]}" ] ||
            fail "$what: pixel (${points[2 * n]}, ${points[2 * n + 1]}) is ${actual[n]}, not ${colours[n]}"
    done
}

# expect_numbers_in_cells WHAT LEFT TOP [LEFT TOP ...]: value cells showing a
# number: the face colour in the corner, a black rim round a light disc, and
# digits written on the disc from (7, 5).
expect_numbers_in_cells() {
    local what=$1
    shift
    local expected=() text_areas=() counts=() count
    while (($# > 0)); do
        expected+=("$1" "$2" "$FACE" "$1" $(($2 + 12)) "$BLACK" $(($1 + 12)) $(($2 + 1)) "$DISC")
        text_areas+=(14 11 $(($1 + 7)) $(($2 + 5)))
        shift 2
    done
    expect_pixels "$what" "${expected[@]}"
    mapfile -t counts < <(count_dark "${text_areas[@]}")
    for count in "${counts[@]}"; do
        [ "$count" -gt 5 ] || fail "$what: a cell shows no number"
    done
}

# Cells 1 to n show numbers, the others stay hidden. Cell k spans x 605 to 629
# and y 40k - 12 to 40k + 12.
expect_value_cells() {
    local k shown=() hidden=()
    for ((k = 1; k <= 10; k++)); do
        if ((k <= ITEM_COUNT)); then
            shown+=(605 $((40 * k - 12)))
        else
            hidden+=(617 $((40 * k)) "$FACE")
        fi
    done
    expect_numbers_in_cells "the value cells p[1] to p[$ITEM_COUNT]" "${shown[@]}"
    expect_pixels "the hidden value cells" "${hidden[@]}"
}

# The start terminal at the head of column 1: its outline round (60, 48), and
# the inside of its left cap.
expect_start_terminal() {
    expect_pixels "the start terminal" 60 36 "$BLACK" 60 59 "$BLACK" 24 48 "$BLACK" \
        95 48 "$BLACK" 30 48 "$WHITE"
}

expect_no_highlight() {
    local yellow
    yellow=$(count_colour "$YELLOW" 560 558 0 "$IMAGE_TOP")
    [ "$yellow" -eq 0 ] || fail "$1: $yellow yellow pixels on the chart and the listing"
}

check_window() {
    local caption size
    caption=$(window_caption)
    [ "$caption" = "$WINDOW_CAPTION" ] || fail "the caption is \"$caption\""
    size=$(window_size)
    [ "$size" = "${CLIENT_WIDTH}x${CLIENT_HEIGHT}" ] || fail "the client area is $size"
    shoot
    expect_pixels "the window at start" 200 200 "$FACE" 617 40 "$FACE"
    button_enabled "${RUN_STEP_BUTTON[@]}" || fail "\"Krok dál\" of the run is disabled at start"
}

# The step "pp:=p[i];" of an exchange in the last shot: block 6 highlighted and
# nothing else on the chart, the listing's line 12 "pp := p[i];" marked, the
# held-value cell beside the pair p[i-1], p[i] with pp on it, and the right
# arrow from p[i] towards it.
expect_exchange_shot() {
    local i=$1 box
    box=$(box_of_colour "$YELLOW" 350 558 0 "$IMAGE_TOP")
    [ "$box" = "70x46+25+445" ] || fail "the chart's highlight covers $box, not block 6"
    box=$(box_of_colour "$YELLOW" 200 558 355 "$IMAGE_TOP")
    [[ "$box" =~ ^[0-9]+x([1-9]|1[0-5])\+360\+238$ ]] ||
        fail "the listing's mark covers $box, not line 12 at y 238"
    expect_numbers_in_cells "the held-value cell at i = $i" 665 $((40 * i - 33))
    expect_value_cells
    expect_pixels "the right arrow's outline" 635 $((40 * i - 6)) "$BLACK" \
        664 $((40 * i - 6)) "$BLACK"
}

# The right arrow at i blinks red and white; false if the run moves on first.
right_arrow_blinks() {
    local i=$1 fill seen=""
    for _ in $(seq 40); do
        shoot
        fill=$(pixel 645 $((40 * i - 6)))
        case "$fill" in
        "$RED" | "$WHITE") seen+=" $fill" ;;
        *)
            right_arrow_index >/dev/null || return 1
            fail "the right arrow is filled with $fill"
            ;;
        esac
        [[ "$seen" == *"$RED"* && "$seen" == *"$WHITE"* ]] && return 0
    done
    fail "the right arrow does not blink red and white:$seen"
}

# One exchange, step by step at the slowest speed, seen in a single shot; then
# the arrow's blinking, over as many shots as it takes.
check_exchange() {
    local attempt i
    for attempt in 1 2 3; do
        step_to_exchange
        i=$(right_arrow_index)
        ((i >= 2 && i <= ITEM_COUNT)) || fail "the right arrow stands at i = $i"
        expect_exchange_shot "$i"
        if right_arrow_blinks "$i"; then
            return 0
        fi
        echo "attempt $attempt: the run went on before the arrow had blinked"
    done
    fail "the run never stayed on an exchange long enough to see the arrow blink"
}

# A whole run at the fastest speed, 50 ms a step on the real clock: it ends by
# itself with its "Krok dál" disabled, no block highlighted, no line marked,
# the arrows cleared and the numbers in the cells.
check_fast_run() {
    set_fastest_speed
    click_button "${RUN_BUTTON[@]}"
    wait_for "the run at the fastest speed to end" 90 \
        shoot_and_button_disabled "${RUN_STEP_BUTTON[@]}"
    expect_start_terminal
    expect_no_highlight "after the run"
    [ "$(count_dark 200 300 360 70)" -gt 1000 ] || fail "no listing beside the chart"
    [ "$(box_of_changes "$FACE" 33 380 632 30)" = none ] || fail "an arrow is left after the run"
    expect_value_cells
}

# "Tvorba algoritmu" empties Image1 and "Krok dál", clicked 19 times, builds
# the chart: it ends with the end terminal in column 3, nothing below it, no
# block highlighted, no listing beside it, and the step button disabled.
check_construction() {
    build_chart
    expect_start_terminal
    expect_pixels "the end terminal" 300 204 "$BLACK" 300 227 "$BLACK" 264 216 "$BLACK" \
        335 216 "$BLACK" 270 216 "$WHITE"
    expect_pixels "the frame that emptying Image1 leaves" 0 300 "$BLACK" 559 300 "$BLACK"
    expect_no_highlight "after the construction"
    [ "$(count_dark 105 320 250 240)" -eq 0 ] || fail "something stands below the end terminal"
    [ "$(box_of_changes "$WHITE" 198 556 360 9)" = none ] ||
        fail "the emptied right-hand part of Image1 is not white"
}

# "Program v Delphi" shows the notes panel; a right click on a block explains
# it on the desktop colour, a left click describes its symbol on light yellow,
# and moving away from the click point brings back the heading.
check_block_help() {
    open_notes_panel
    click 60 $((IMAGE_TOP + 124)) 3
    park_pointer
    wait_for "the explanation of block 1,2" 10 notes_panel_is "$DESKTOP"
    [ "$(count_colour "$HELP_PAPER" 280 130 265 425)" -gt 50 ] ||
        fail "the explanation is not written in light yellow"
    click 60 $((IMAGE_TOP + 208)) 1
    wait_for "the description of block 1,3" 10 notes_panel_is "$HELP_PAPER"
    point_at 120 $((IMAGE_TOP + 230))
    park_pointer
    wait_for "the heading of the notes panel" 10 notes_panel_is "$FACE"
}

absent_tools=$(missing_tools)
if [ -n "$absent_tools" ]; then
    echo "SKIP: the window test needs $absent_tools" >&2
    exit 77
fi
start_display
start_program "$program"
for check in check_window check_exchange check_fast_run check_construction check_block_help; do
    "$check"
    echo "$check passed after ${SECONDS}s"
done
