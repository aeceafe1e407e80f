#!/usr/bin/env bash
# Builds the program and opens its window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    configure_and_build -DBUILD_TESTING=OFF
    echo "No display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    exit 2
fi
configure_and_build -DBUILD_TESTING=OFF
exec "$BUILD_DIR/trideni"
