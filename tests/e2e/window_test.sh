#!/usr/bin/env bash
# The built program in a real window on a private X server, on the real clock,
# driven with the pointer and the keyboard as a person drives it: the window's
# class against its desktop entry, the menu and status bar hidden and shown
# again across a restart, the help window, an exchange of the animated run
# step by step with the buttons, back and on again by key, a whole run at
# the fastest speed, the chart built block by block and the notes panel opened
# from the menu, and the help of a block scrolled with the wheel.
# usage: window_test.sh PROGRAM DESKTOP_ENTRY [FAILURE_SHOT]
set -euo pipefail
# shellcheck source=xdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

program=$1
desktop_entry=$2
FAILURE_SHOT=${3:-}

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

# The window under its caption: the picture below the menu bar, the status
# bar below the picture, and the window's class the one its desktop entry
# names, so that a dock matches the two.
check_window() {
    local caption size wm_class entry_class
    caption=$(window_caption)
    [ "$caption" = "$WINDOW_CAPTION" ] || fail "the caption is \"$caption\""
    ((PICTURE_TOP > 0)) || fail "no menu bar above the picture"
    size=$(window_size)
    local width=${size%x*} height=${size#*x}
    ((width == CLIENT_WIDTH && height > PICTURE_TOP + CLIENT_HEIGHT)) ||
        fail "the window is $size with the picture $PICTURE_TOP pixels down: no status bar below it"
    entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
    [ -n "$entry_class" ] || fail "the desktop entry names no StartupWMClass"
    wm_class=$(xprop -id "$WINDOW" WM_CLASS)
    [ "$wm_class" = "WM_CLASS(STRING) = \"trideni\", \"$entry_class\"" ] ||
        fail "the window's class is $wm_class, not $entry_class"
    shoot
    expect_pixels "the window at start" 200 200 "$FACE" 617 40 "$FACE"
    button_enabled "${RUN_STEP_BUTTON[@]}" || fail "\"Krok dál\" of the run is disabled at start"
}

window_is() {
    [ "$(window_size)" = "$1" ]
}

window_is_not() {
    [ "$(window_size)" != "$1" ]
}

# Ctrl+M hides the menu and the status bar: the window is then exactly the
# picture, and stays so at the next start; Ctrl+M brings both back.
check_bars() {
    local picture=${CLIENT_WIDTH}x${CLIENT_HEIGHT} settings=$XDRIVER_DIR/config/trideni/trideni.conf
    press ctrl+m
    wait_for "a window of exactly the picture" 10 window_is "$picture"
    find_picture
    ((PICTURE_TOP == 0)) || fail "the picture stands $PICTURE_TOP pixels down without the menu bar"
    shoot
    expect_empty_picture
    quit_program
    grep -qx 'menuAndStatusBar=false' "$settings" || fail "the choice was not kept in $settings"
    start_program "$program"
    window_is "$picture" || fail "the next start shows the bars again: $(window_size)"
    press ctrl+m
    wait_for "the menu and status bar back" 10 window_is_not "$picture"
    find_picture
    ((PICTURE_TOP > 0)) || fail "Ctrl+M brought no menu bar back"
}

expect_empty_picture() {
    expect_pixels "the picture without the bars" 200 200 "$FACE" 617 40 "$FACE" \
        0 0 "$FACE" 791 565 "$FACE"
}

find_help_window() {
    HELP_WINDOW=$(xdotool search --onlyvisible --limit 1 --name "^${HELP_CAPTION}\$")
}

help_window_closed() {
    ! find_help_window
}

# F1 opens the help in a window of its own; Esc closes it.
check_help() {
    press F1
    wait_for "the help window" 10 find_help_window
    xdotool windowfocus --sync "$HELP_WINDOW" key Escape
    wait_for "the help window to close" 10 help_window_closed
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

# Block 5 or an earlier one highlighted, not block 6, and no arrow between the
# cells: the step before "pp:=p[i];".
shows_step_before_exchange() {
    shoot
    ! exchange_block_highlighted &&
        [ "$(box_of_colour "$YELLOW" 350 558 0 "$IMAGE_TOP")" != none ] &&
        [ "$(box_of_changes "$FACE" 33 380 632 30)" = none ]
}

# From the exchange's step "pp:=p[i];", "Krok zpět" by key (Left, then PageUp
# after stepping on again) goes back to the comparison before it, with the
# right arrow gone; "Krok dál" by key (Right, PageDown) brings the step back
# with its arrow blinking beside the same pair. The keys reach the window
# while the run's "Krok dál" button has the focus.
check_step_back_by_key() {
    local i keys back forward
    shoot
    exchange_block_highlighted || step_to_exchange
    poll 5 shoot_until_right_arrow || fail "no right arrow at the exchange"
    i=$(right_arrow_index)
    for keys in "Left Right" "Prior Next"; do
        read -r back forward <<<"$keys"
        xdotool key "$back"
        wait_for "the step before the exchange after $back" 10 shows_step_before_exchange
        xdotool key "$forward"
        wait_for "the exchange again after $forward" 10 shoot_until_right_arrow
        [ "$(right_arrow_index)" = "$i" ] || fail "after $forward the right arrow left i = $i"
        expect_exchange_shot "$i"
    done
}

# A whole run at the fastest speed, 50 ms a step on the real clock, started
# from the menu Program: it ends by
# itself with its "Krok dál" disabled, no block highlighted, no line marked,
# the arrows cleared and the numbers in the cells.
check_fast_run() {
    set_fastest_speed
    menu p a
    wait_for "the run started from the menu" 5 shoot_and_button_enabled "${RUN_STEP_BUTTON[@]}"
    wait_for "the run at the fastest speed to end" 90 \
        shoot_and_button_disabled "${RUN_STEP_BUTTON[@]}"
    expect_start_terminal
    expect_no_highlight "after the run"
    [ "$(count_dark 200 300 360 70)" -gt 1000 ] || fail "no listing beside the chart"
    [ "$(box_of_changes "$FACE" 33 380 632 30)" = none ] || fail "an arrow is left after the run"
    expect_value_cells
}

# "Tvorba algoritmu" from the menu empties Image1 and "Krok dál", pressed 19
# times as F8, builds the chart: it ends with the end terminal in column 3, nothing below it, no
# block highlighted, no listing beside it, and the step button disabled.
check_construction() {
    build_chart menu
    expect_start_terminal
    expect_pixels "the end terminal" 300 204 "$BLACK" 300 227 "$BLACK" 264 216 "$BLACK" \
        335 216 "$BLACK" 270 216 "$WHITE"
    expect_pixels "the frame that emptying Image1 leaves" 0 300 "$BLACK" 559 300 "$BLACK"
    expect_no_highlight "after the construction"
    [ "$(count_dark 105 320 250 240)" -eq 0 ] || fail "something stands below the end terminal"
    [ "$(box_of_changes "$WHITE" 198 556 360 9)" = none ] ||
        fail "the emptied right-hand part of Image1 is not white"
}

# "Program v Delphi" from the menu shows the notes panel; a right click on a
# block explains it on the desktop colour, a left click describes its symbol
# on light yellow, and moving away from the click point brings back the
# heading.
check_block_help() {
    open_notes_panel menu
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

notes_text() {
    shoot
    convert "$SHOT" -crop 290x140+260+420 +repage -format '%#' info:-
}

notes_text_is_not() {
    [ "$(notes_text)" != "$1" ]
}

notes_text_is() {
    [ "$(notes_text)" = "$1" ]
}

# The explanation of block 1,5 is longer than the panel: the wheel, turned
# with the pointer still on the block, scrolls it to its end and back, and
# the explanation stays up.
check_notes_scroll() {
    local top
    click 60 $((IMAGE_TOP + 376)) 3
    wait_for "the explanation of block 1,5" 10 notes_panel_is "$DESKTOP"
    top=$(notes_text)
    xdotool click --repeat 10 5
    wait_for "the explanation scrolled on" 10 notes_text_is_not "$top"
    notes_panel_is "$DESKTOP" || fail "scrolling put the heading back"
    xdotool click --repeat 10 4
    wait_for "the explanation back at its start" 10 notes_text_is "$top"
    park_pointer
}

caption_is() {
    [ "$(window_caption)" = "$1" ]
}

# The ink of the start terminal's word, at the head of column 1.
start_word_ink() {
    count_dark 50 11 35 $((IMAGE_TOP + 31))
}

# View > Jazyk / Language > English, by the keys: the caption and the chart
# change at once, and the choice holds at the next start.
check_language() {
    local czech_ink
    shoot
    czech_ink=$(start_word_ink)
    press alt+z
    sleep 0.3
    xdotool key j
    sleep 0.3
    xdotool key e
    wait_for "the English caption" 10 caption_is "$ENGLISH_WINDOW_CAPTION"
    shoot
    [ "$(start_word_ink)" != "$czech_ink" ] || fail "the start terminal still reads in Czech"
    quit_program
    start_program "$program" cs "$ENGLISH_WINDOW_CAPTION"
}

start_session "the window test"
start_program "$program"
# The construction disables the run's "Krok dál", so the run that follows it
# shows that the menu started it.
for check in check_window check_bars check_help check_exchange check_step_back_by_key \
    check_construction check_fast_run check_block_help check_notes_scroll check_language; do
    "$check"
    echo "$check passed after ${SECONDS}s"
done
