# shellcheck shell=bash
# shellcheck disable=SC2034 # the constants are for the scripts that source this file
# Drives the real program in a window of its own on a private X server, as a
# person drives it: xdotool moves the pointer, clicks and presses keys, and
# ImageMagick reads the pixels of screenshots. Sourced by the window test and
# by tools/screenshots.sh; every position below is in the pixels of the
# picture, the 792 x 566 area below the menu bar, and screenshots are cropped
# to the picture so that a pixel of a shot is the picture's pixel of the same
# coordinates.

readonly WINDOW_CAPTION="Třídění čísel podle velikosti"
readonly HELP_CAPTION="Nápověda – Třídění čísel podle velikosti"
readonly ENGLISH_WINDOW_CAPTION="Sorting Numbers by Size"
readonly CLIENT_WIDTH=792 CLIENT_HEIGHT=566
# The X server's screen; a script that needs another sets XDRIVER_SCREEN
# (e.g. 1920x1080) before it sources this file.
XDRIVER_SCREEN=${XDRIVER_SCREEN:-1024x768}
readonly SCREEN_WIDTH=${XDRIVER_SCREEN%x*} SCREEN_HEIGHT=${XDRIVER_SCREEN#*x}

# Image1 stands 8 pixels below the client's top edge.
readonly IMAGE_TOP=8

# The centres of the buttons.
readonly BUILD_BUTTON=(669 476) BUILD_STEP_BUTTON=(756 475)
readonly LISTING_BUTTON=(669 507)
readonly RUN_BUTTON=(669 538) RUN_STEP_BUTTON=(756 537)
# The speed slider's handle at the slowest speed.
readonly SPEED_HANDLE_AT_SLOWEST=(671 438)

readonly FACE="#F0F0F0" WHITE="#FFFFFF" BLACK="#000000" YELLOW="#FFFF00" RED="#FF0000"
readonly BLUE="#0000FF" DISC="#E6F0F0" DESKTOP="#004E98" HELP_PAPER="#F0F0B4"

XDRIVER_DIR=$(mktemp -d "${TMPDIR:-/tmp}/trideni-window.XXXXXX")
SHOT=$XDRIVER_DIR/shot.png
XVFB_PID=""
PROGRAM_PID=""
WINDOW=""
WINDOW_X=0
WINDOW_Y=0
# The picture's top edge in the window: the height of the menu bar.
PICTURE_TOP=0
# Where a failing check leaves its last screenshot; empty keeps none.
FAILURE_SHOT=""

stop_program() {
    if [ -n "$PROGRAM_PID" ]; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
        PROGRAM_PID=""
    fi
}

stop_session() {
    stop_program
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$XDRIVER_DIR"
}
trap stop_session EXIT
trap 'exit 130' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$FAILURE_SHOT" ] && [ -s "$SHOT" ]; then
        mkdir -p "$(dirname "$FAILURE_SHOT")"
        cp "$SHOT" "$FAILURE_SHOT"
        echo "The last screenshot is $FAILURE_SHOT" >&2
    fi
    if [ -s "$XDRIVER_DIR/program.log" ]; then
        echo "The program wrote:" >&2
        cat "$XDRIVER_DIR/program.log" >&2
    fi
    exit 1
}

missing_tools() {
    local tool
    for tool in Xvfb xdotool xprop xdpyinfo import convert; do
        command -v "$tool" >/dev/null || printf '%s ' "$tool"
    done
}

program_alive() {
    kill -0 "$PROGRAM_PID" 2>/dev/null
}

# poll SECONDS COMMAND...: runs COMMAND until it succeeds; false if it has not
# within SECONDS.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        if [ -n "$PROGRAM_PID" ] && ! program_alive; then
            fail "the program ended unasked"
        fi
        if ((SECONDS >= deadline)); then
            return 1
        fi
        sleep 0.1
    done
}

# wait_for DESCRIPTION SECONDS COMMAND...: polls COMMAND or fails.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    poll "$seconds" "$@" || fail "waited ${seconds}s in vain for $what"
}

# Starts Xvfb on the first free display; it names the display once it listens.
# A server resets when its last client leaves, and a program started during
# the reset cannot connect: with -noreset the server stays as it is between
# one start of the program and the next.
start_display() {
    local display_file=$XDRIVER_DIR/display
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_WIDTH}x${SCREEN_HEIGHT}x24" -nolisten tcp -noreset \
        3>"$display_file" >"$XDRIVER_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if ! poll 15 test -s "$display_file"; then
        cat "$XDRIVER_DIR/xvfb.log" >&2
        fail "the X server did not start"
    fi
    DISPLAY=":$(head -n 1 "$display_file")"
    export DISPLAY
    unset WAYLAND_DISPLAY
    # A loaded machine can name the display a moment before it answers.
    wait_for "the X server on $DISPLAY to answer" 15 xdpyinfo_quietly
}

# start_session WHAT [--accessible]: skips the test (exit 77) when a tool is
# missing, naming WHAT needs it; else starts the X server, and with
# --accessible first the accessibility bus (the script sourced
# accessibility.sh).
start_session() {
    local what=$1 absent_tools
    absent_tools=$(missing_tools)
    if [ "${2:-}" = --accessible ]; then
        absent_tools+=$(missing_accessibility)
    fi
    if [ -n "$absent_tools" ]; then
        echo "SKIP: $what needs $absent_tools" >&2
        exit 77
    fi
    if [ "${2:-}" = --accessible ]; then
        start_accessibility_bus
    fi
    start_display
}

xdpyinfo_quietly() {
    xdpyinfo >/dev/null 2>&1
}

find_window() {
    WINDOW=$(xdotool search --onlyvisible --limit 1 --name "^${1}\$")
}

# keep_no_results: the program keeps the pupils' results by default and asks
# for a name on entering a scored activity; the tests of other features start
# it with results switched off, unless their settings already say otherwise.
keep_no_results() {
    local settings=$XDRIVER_DIR/config/trideni/trideni.conf
    if [ ! -e "$settings" ]; then
        mkdir -p "$(dirname "$settings")"
        printf '[results]\nkeeping=false\n' >"$settings"
    fi
}

# start_program EXECUTABLE [cs|en [CAPTION]] [-- ARGUMENT...]: starts it with
# those arguments on the X server, on a desktop speaking that language (Czech
# unless asked), with settings of its own, kept from one start to the next,
# and finds its window by its caption (the one of the desktop's language
# unless given) and its picture.
start_program() {
    local program=$1 runtime_dir=$XDRIVER_DIR/runtime locale=C.UTF-8 caption=$WINDOW_CAPTION
    shift
    if [ "${1:-}" = cs ] || [ "${1:-}" = en ]; then
        if [ "$1" = en ]; then
            locale=en_GB.UTF-8
            caption=$ENGLISH_WINDOW_CAPTION
        fi
        shift
        if [ $# -gt 0 ] && [ "$1" != -- ]; then
            caption=$1
            shift
        fi
    fi
    if [ "${1:-}" = -- ]; then
        shift
    fi
    mkdir -p -m 700 "$runtime_dir"
    keep_no_results
    XDG_RUNTIME_DIR=$runtime_dir XDG_CONFIG_HOME=$XDRIVER_DIR/config \
        XDG_DATA_HOME=$XDRIVER_DIR/data LC_ALL=$locale LANGUAGE="" \
        QT_QPA_PLATFORM=xcb "$program" "$@" >"$XDRIVER_DIR/program.log" 2>&1 &
    PROGRAM_PID=$!
    wait_for "a window named \"$caption\"" 20 find_window "$caption"
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
    WINDOW_X=$(sed -n 's/^X=//p' <<<"$geometry")
    WINDOW_Y=$(sed -n 's/^Y=//p' <<<"$geometry")
    park_pointer
    find_picture
    wait_for "the window to be painted" 15 runner_shows_speed 0
}

# quit_program: Ctrl+Q, and the program ends by itself.
quit_program() {
    local pid=$PROGRAM_PID
    press ctrl+q
    PROGRAM_PID=""
    wait_for "the program to end" 10 process_ended "$pid"
    wait "$pid" || fail "the program ended with the exit code $?"
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# The picture stands below the menu bar: its runner figure's black frame,
# whose top edge is at y 428 of the picture, is the first black in the
# window's column x 638 while the value cells and arrows are hidden.
picture_top_in_window() {
    local height
    height=$(window_size | cut -dx -f2)
    import -silent -window root -crop "1x${height}+$((WINDOW_X + 638))+${WINDOW_Y}" +repage txt:- |
        awk -F'[,:]' '/#000000/ { print $2 - 428; exit }'
}

picture_found() {
    local top
    top=$(picture_top_in_window)
    [ -n "$top" ] && [ "$top" -ge 0 ] && PICTURE_TOP=$top
}

find_picture() {
    wait_for "the picture in the window" 15 picture_found
}

# The window's caption and size, as the X server reports them.
window_caption() {
    xdotool getwindowname "$WINDOW"
}

window_size() {
    xdotool getwindowgeometry --shell "$WINDOW" |
        sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd x
}

readonly PARKED_POINTER=($((SCREEN_WIDTH - 1)) $((SCREEN_HEIGHT - 1)))

# Moves the pointer into the screen's corner, off the window, so that no
# tooltip shows and no movement reaches Image1.
park_pointer() {
    xdotool mousemove "${PARKED_POINTER[@]}"
}

point_at() {
    xdotool mousemove --window "$WINDOW" "$1" $(($2 + PICTURE_TOP))
}

# click X Y [BUTTON]: 1 is the left button, 3 the right one.
click() {
    xdotool mousemove --window "$WINDOW" "$1" $(($2 + PICTURE_TOP)) click "${3:-1}"
}

# click_button X Y: clicks a push button and leaves it before its tooltip comes.
click_button() {
    xdotool mousemove --window "$WINDOW" "$1" $(($2 + PICTURE_TOP)) click 1 \
        mousemove "${PARKED_POINTER[@]}"
}

# press KEY...: keys to the window, as xdotool names them ("ctrl+m", "F8").
# Without a window manager the keyboard goes where the X server's focus is,
# so the window is given it first.
press() {
    xdotool windowfocus --sync "$WINDOW" key --delay 80 "$@"
}

# menu MENU_KEY ITEM_KEY: opens a menu by its access key and chooses an item
# by its own, as a person does with Alt and the underlined letters.
menu() {
    press "alt+$1"
    sleep 0.3
    xdotool key "$2"
}

# A screenshot of the picture into SHOT, RGB at 8 bits.
shoot() {
    import -silent -window root \
        -crop "${CLIENT_WIDTH}x${CLIENT_HEIGHT}+${WINDOW_X}+$((WINDOW_Y + PICTURE_TOP))" \
        +repage PNG24:"$SHOT"
}

# A screenshot of the whole window, menu and status bar included, into SHOT.
shoot_window() {
    local size
    size=$(window_size)
    import -silent -window root -crop "${size}+${WINDOW_X}+${WINDOW_Y}" +repage PNG24:"$SHOT"
}

# pixels X Y [X Y ...]: the colours of pixels of the last shot, as #RRGGBB.
pixels() {
    local format=""
    while (($# > 0)); do
        format+="#%[hex:p{$1,$2}] "
        shift 2
    done
    convert "$SHOT" -format "${format% }" info:-
}

pixel() {
    pixels "$1" "$2"
}

# The pixels of COLOUR in the rectangle W H X Y of the last shot, as a mask:
# white where the colour is, black elsewhere.
colour_mask() {
    convert "$SHOT" -crop "$3x$4+$5+$6" +repage -colorspace sRGB \
        -fill black +opaque "$1" -fill white -opaque "$1" "$2"
}

# count_colour COLOUR W H X Y: how many pixels of the rectangle have the colour.
count_colour() {
    colour_mask "$1" miff:- "$2" "$3" "$4" "$5" | convert miff:- -format '%[fx:int(mean*w*h+0.5)]' info:-
}

# box_of_colour COLOUR W H X Y: the smallest box WxH+X+Y, in client pixels,
# that holds every pixel of the colour in the rectangle; "none" if none has it.
box_of_colour() {
    local box
    box=$(colour_mask "$1" miff:- "$2" "$3" "$4" "$5" |
        convert miff:- -bordercolor black -border 1 -format '%@' info:- 2>/dev/null)
    box_in_client "$box" $(($4 - 1)) $(($5 - 1))
}

# box_of_changes BACKGROUND W H X Y: the box of every pixel of the rectangle
# whose colour is not BACKGROUND; "none" if there is none.
box_of_changes() {
    local box
    box=$(convert "$SHOT" -crop "$2x$3+$4+$5" +repage -colorspace sRGB \
        -fill white +opaque "$1" -fill black -opaque "$1" \
        -bordercolor black -border 1 -format '%@' info:- 2>/dev/null)
    box_in_client "$box" $(($4 - 1)) $(($5 - 1))
}

# box_in_client BOX DX DY: moves an ImageMagick bounding box into client pixels.
box_in_client() {
    local width height x y
    IFS='x+' read -r width height x y <<<"$1"
    if [ "$width" -eq 0 ] || [ "$height" -eq 0 ]; then
        echo none
    else
        echo "${width}x${height}+$((x + $2))+$((y + $3))"
    fi
}

# count_dark W H X Y [W H X Y ...]: for each rectangle of the last shot, the
# pixels darker than mid grey (text), one count a line.
count_dark() {
    local crops=()
    while (($# > 0)); do
        crops+=("(" mpr:ink -crop "$1x$2+$3+$4" +repage ")")
        shift 4
    done
    convert "$SHOT" -colorspace Gray -threshold 50% -negate -write mpr:ink +delete "${crops[@]}" \
        -format '%[fx:int(mean*w*h+0.5)]\n' info:-
}

# button_enabled X Y: whether the push button centred there shows black text;
# a disabled button greys its caption. Reads the last shot.
button_enabled() {
    [ "$(count_dark 40 11 $(($1 - 20)) $(($2 - 5)))" -gt 10 ]
}

shoot_and_button_disabled() {
    shoot
    ! button_enabled "$1" "$2"
}

shoot_and_button_enabled() {
    shoot
    button_enabled "$1" "$2"
}

# runner_shows_speed 0|20: the runner figure beside the speed slider in the
# pose of the slowest or of the fastest speed; the right foot gives it away.
runner_shows_speed() {
    shoot
    local feet
    feet=$(pixels 630 450 636 439)
    if [ "$1" -eq 0 ]; then
        [ "$feet" = "$BLUE $WHITE" ]
    else
        [ "$feet" = "$WHITE $BLUE" ]
    fi
}

# A click on the speed slider's handle gives it the keyboard, and End moves it
# to the fastest speed.
set_fastest_speed() {
    click "${SPEED_HANDLE_AT_SLOWEST[@]}"
    xdotool key End
    park_pointer
    wait_for "the runner figure of the fastest speed" 10 runner_shows_speed 20
}

# The right arrow of the exchange, from the value cell p[i] towards the held
# value, in the strip between the cell column and the held-value cell: its box
# there is 30 x 19 from x 635, with the top at 40i - 15. Prints i.
right_arrow_index() {
    local box width height x y
    box=$(box_of_changes "$FACE" 33 380 632 30)
    [ "$box" != none ] || return 1
    IFS='x+' read -r width height x y <<<"$box"
    [ "$width" -eq 30 ] && [ "$height" -eq 19 ] && [ "$x" -eq 635 ] || return 1
    echo $(((y + 15) / 40))
}

# Block 6, "pp:=p[i];", the first assignment of an exchange, highlighted.
exchange_block_highlighted() {
    [ "$(pixel 28 $((IMAGE_TOP + 440)))" = "$YELLOW" ]
}

shoot_until_right_arrow() {
    shoot
    right_arrow_index >/dev/null
}

# From a fresh animated run at the slowest speed, "Krok dál" one step at a
# time up to the step "pp:=p[i];" of an exchange: block 6 highlighted and the
# right arrow blinking, in the last shot. A run that ends without exchanging
# anything is started afresh; the run's own ticks, 22 s apart at this speed,
# only add steps.
step_to_exchange() {
    local steps
    click_button "${RUN_BUTTON[@]}"
    for ((steps = 1; steps <= 80; steps++)); do
        click_button "${RUN_STEP_BUTTON[@]}"
        sleep 0.1
        shoot
        if exchange_block_highlighted && poll 5 shoot_until_right_arrow; then
            return 0
        fi
        if ((steps % 10 == 0)) && ! button_enabled "${RUN_STEP_BUTTON[@]}"; then
            click_button "${RUN_BUTTON[@]}"
        fi
    done
    fail "80 steps of the animated run brought no exchange"
}

# "Tvorba algoritmu", then "Krok dál" 19 times: the chart stands complete and
# the step button is disabled. The walkthrough's own ticks, a second apart, at
# most finish it sooner; clicks beyond its end fall on the disabled button.
# With "menu", the walkthrough is started from the menu Program and stepped
# with F8.
build_chart() {
    local step
    if [ "${1:-}" = menu ]; then
        menu p t
        for ((step = 1; step <= 19; step++)); do
            press F8
        done
    else
        click_button "${BUILD_BUTTON[@]}"
        for ((step = 1; step <= 19; step++)); do
            click_button "${BUILD_STEP_BUTTON[@]}"
        done
    fi
    wait_for "the construction to end" 30 shoot_and_button_disabled "${BUILD_STEP_BUTTON[@]}"
}

# notes_panel_is COLOUR: the paper of the notes panel, at its bottom right,
# where Image1 is white when the panel is hidden.
notes_panel_is() {
    shoot
    [ "$(pixel 540 550)" = "$1" ]
}

# "Program v Delphi" shows the notes panel, with its heading on the face
# colour; with "menu" it is chosen from the menu Program.
open_notes_panel() {
    if [ "${1:-}" = menu ]; then
        menu p p
    else
        click_button "${LISTING_BUTTON[@]}"
    fi
    wait_for "the notes panel" 10 notes_panel_is "$FACE"
}

# "Sestav sám": tray_slot_centre SLOT: the centre of a slot of the blocks'
# tray, which stands at (364, 12) in the picture with slots of 96 x 60 in
# two columns, the first centred 34 below its top.
tray_slot_centre() {
    local index=$(($1 - 1))
    echo $((364 + 48 + 96 * (index % 2))) $((12 + 34 + 60 * (index / 2)))
}

# chart_place_centre COLUMN ROW: the centre of a block's place on the chart.
chart_place_centre() {
    echo $((60 + 120 * ($1 - 1))) $((IMAGE_TOP + 40 + 84 * ($2 - 1)))
}

# open_exercise KEY: Program → Sestav sám → Diagram (d) or Program (p). The
# menu opens on its first entry; Sestav sám, which has no letter of its own,
# stands three below it.
open_exercise() {
    press alt+p
    sleep 0.5
    xdotool key Down Down Down Right
    sleep 0.5
    xdotool key "$1"
}
