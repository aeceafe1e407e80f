#!/usr/bin/env bash
# Builds the program and its tests and runs the quick tier of the suite, then
# the same again built with AddressSanitizer and UndefinedBehaviorSanitizer.
# With --full it runs both tiers in both builds: the quick tier and the long
# runs (the million-event stress run, the soak of a school day), as CI does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

tier=()
case "${1:-}" in
"") ;;
--full) tier=(-C Full) ;;
*)
    echo "usage: tools/test.sh [--full]" >&2
    exit 2
    ;;
esac

configure_and_build -DBUILD_TESTING=ON
ctest --test-dir "$BUILD_DIR" "${tier[@]}" --output-on-failure --parallel "$(nproc)"

# The same suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
"$ROOT/tools/test-sanitizers.sh" "$@"
