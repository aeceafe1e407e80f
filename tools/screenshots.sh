#!/usr/bin/env bash
# Takes the README's pictures of the real window, menu and status bar
# included, on a private X server:
#   docs/screenshot.png    the animated run during an exchange
#   docs/construction.png  the chart built by "Tvorba algoritmu"
#   docs/help.png          the help of a block in the notes panel
#   docs/english.png       the animated run in English, on an English desktop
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

mkdir -p "$ROOT/docs"
start_display
start_program "$program"
take_exchange screenshot.png
take_construction
take_help
stop_program
start_program "$program" en
take_exchange english.png
