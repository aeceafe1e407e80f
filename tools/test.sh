#!/usr/bin/env bash
# Builds the program and its tests and runs the quick tier of the suite.
# With --full it runs both tiers (the quick tier and the long runs: the
# million-event stress run, the soak of a school day) in two builds, as CI
# does: as built, and at the same time built with AddressSanitizer and
# UndefinedBehaviorSanitizer (tools/test-sanitizers.sh), whose report
# follows. The two builds share the processors: while one runs its longest
# test on one core, the other builds or tests on the rest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

case "${1:-}" in
"")
    configure_and_build -DBUILD_TESTING=ON
    exec ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
    ;;
--full) tier=(-C Full) ;;
*)
    echo "usage: tools/test.sh [--full]" >&2
    exit 2
    ;;
esac

sanitized_log=$(mktemp)
trap 'rm -f "$sanitized_log"' EXIT
"$ROOT/tools/test-sanitizers.sh" "$@" >"$sanitized_log" 2>&1 &
sanitized_run=$!

as_built=0
{
    configure_and_build -DBUILD_TESTING=ON &&
        ctest --test-dir "$BUILD_DIR" "${tier[@]}" --output-on-failure --parallel "$(nproc)"
} || as_built=$?

sanitized=0
wait "$sanitized_run" || sanitized=$?
echo
echo "=== Built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan):"
cat "$sanitized_log"

if [ "$as_built" -ne 0 ] || [ "$sanitized" -ne 0 ]; then
    echo "FAILED: as built (exit $as_built), sanitized (exit $sanitized)" >&2
    exit 1
fi
