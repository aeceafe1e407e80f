#!/usr/bin/env bash
# The trace table in a real window on a private X server: shown with Ctrl+T
# beside the picture and the step captions switched on in the View menu, a
# run of 9, 3, 7 stepped with F8, a row of the table clicked and the table
# moved along with Home and Down; after each, the caption's sentence is read
# over the accessibility bus, as a screen reader reads it, and must be the
# sentence of the step the run stands at.
# usage: trace_table_test.sh PROGRAM [FAILURE_SHOT]
set -euo pipefail

# The accessibility bus lives on a session bus of the test's own.
if [ -z "${TRIDENI_PRIVATE_SESSION:-}" ] && command -v dbus-run-session >/dev/null; then
    TRIDENI_PRIVATE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

# Room for the picture with the table beside it.
XDRIVER_SCREEN=1600x900
# shellcheck source=xdriver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

program=$1
FAILURE_SHOT=${2:-}
READER=$(dirname "${BASH_SOURCE[0]}")/accessible_text.py
readonly READER
readonly BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
readonly PYTHON=/usr/bin/python3

# The sentences of the first steps of the run of 9, 3, 7.
readonly SENTENCES=(
    "Začátek algoritmu."
    "Načtu čísla do pole p: 9 3 7."
    "Začínám 1. průchod: zmena := false a i := n + 1 = 4."
    "Snížím i na 3: na řadě je dvojice p[3] a p[2]."
    "Porovnám p[3] = 7 a p[2] = 3: 7 > 3, proto je prohodím."
    "Odložím p[3] = 7 do pomocné proměnné: pp := 7."
)

# The names of the window's labels, as assistive technology reads them.
labels() {
    "$PYTHON" "$READER" "$WINDOW_CAPTION" label 2>/dev/null
}

# caption_says STEP: the caption's sentence is the one of that step.
caption_says() {
    local names
    names=$(labels) || return 1
    grep -qxF -- "${SENTENCES[$1 - 1]}" <<<"$names"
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
    names=$(labels) || return 1
    for step in 1 2 3 4 5 6; do
        if grep -qxF -- "${SENTENCES[step - 1]}" <<<"$names"; then
            echo "$step"
            return 0
        fi
    done
    return 1
}

absent_tools=$(missing_tools)
[ -x "$BUS_LAUNCHER" ] || absent_tools+="at-spi-bus-launcher "
"$PYTHON" -c 'import dbus' 2>/dev/null || absent_tools+="python3-dbus "
[ -n "${TRIDENI_PRIVATE_SESSION:-}" ] || absent_tools+="dbus-run-session "
if [ -n "$absent_tools" ]; then
    echo "SKIP: the trace table test needs $absent_tools" >&2
    exit 77
fi
# The bus's socket goes into a runtime folder of the test's own.
mkdir -p -m 700 "$XDRIVER_DIR/runtime"
XDG_RUNTIME_DIR=$XDRIVER_DIR/runtime "$BUS_LAUNCHER" --launch-immediately \
    >"$XDRIVER_DIR/bus.log" 2>&1 &
bus_pid=$!
trap 'kill "$bus_pid" 2>/dev/null || true; stop_session' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_display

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
step=$(caption_step) || fail "after the click the caption says none of the first steps: $(labels)"
echo "the clicked row is step $step, and the caption says: ${SENTENCES[step - 1]}"
press Home
wait_for "the caption to say the first step" 20 caption_says 1
press Down Down Down Down
wait_for "the caption to say the fifth step" 20 caption_says 5
echo "Home and four times Down: ${SENTENCES[4]}"
quit_program
