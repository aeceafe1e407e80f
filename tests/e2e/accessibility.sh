# shellcheck shell=bash
# Sourced before xdriver.sh by the end-to-end tests that read the window over
# the accessibility bus: the reader, and a bus of the test's own.
# shellcheck disable=SC2034 # READER and PYTHON are for the scripts that source this file

# The accessibility bus lives on a session bus of the test's own: the script
# starts again under one, before xdriver.sh has started anything.
if [ -z "${TRIDENI_PRIVATE_SESSION:-}" ] && command -v dbus-run-session >/dev/null; then
    TRIDENI_PRIVATE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

READER=$(dirname "${BASH_SOURCE[0]}")/accessible_text.py
readonly READER
readonly BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
# Debian's own Python, which has the D-Bus module.
readonly PYTHON=/usr/bin/python3

# The names of the window's labels, one a line, as assistive technology
# reads them.
window_labels() {
    "$PYTHON" "$READER" "$WINDOW_CAPTION" label 2>/dev/null
}

# label_reads TEXT: a label of the window reads exactly TEXT.
label_reads() {
    local names
    names=$(window_labels) || return 1
    grep -qxF -- "$1" <<<"$names"
}

# label_holds TEXT: a label of the window holds TEXT.
label_holds() {
    local names
    names=$(window_labels) || return 1
    grep -qF -- "$1" <<<"$names"
}

# What the bus needs that the machine lacks, each followed by a space.
missing_accessibility() {
    [ -x "$BUS_LAUNCHER" ] || printf 'at-spi-bus-launcher '
    "$PYTHON" -c 'import dbus' 2>/dev/null || printf 'python3-dbus '
    [ -n "${TRIDENI_PRIVATE_SESSION:-}" ] || printf 'dbus-run-session '
}

# Starts the accessibility bus, which the session's end stops.
start_accessibility_bus() {
    # The bus's socket goes into a runtime folder of the test's own: in the
    # shared default one, tests running at the same time would take each
    # other's bus.
    mkdir -p -m 700 "$XDRIVER_DIR/runtime"
    XDG_RUNTIME_DIR=$XDRIVER_DIR/runtime "$BUS_LAUNCHER" --launch-immediately \
        >"$XDRIVER_DIR/bus.log" 2>&1 &
    bus_pid=$!
    trap 'kill "$bus_pid" 2>/dev/null || true; stop_session' EXIT
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
