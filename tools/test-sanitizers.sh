#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (LeakSanitizer included) in build-asan and runs
# the quick tier there, or both tiers with --full. Any report fails the test
# that caused it; what Qt and the font libraries themselves keep until exit is
# suppressed in tests/sanitizers.
#
# The sanitized program is several times slower, so the long stress run has
# 200000 events here instead of a million and the soak two and a half hours of
# virtual time, well past its warm-up, instead of eight
# (TRIDENI_STRESS_EVENTS, TRIDENI_SOAK_MINUTES).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${TRIDENI_ASAN_BUILD_DIR:-$ROOT/build-asan}
source "$ROOT/tools/setup.sh"

SUPPRESSIONS=$ROOT/tests/sanitizers
# Exported before the build too: test discovery runs the sanitized test
# program right after linking it.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=0:suppressions=$SUPPRESSIONS/asan.supp"
export LSAN_OPTIONS="suppressions=$SUPPRESSIONS/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$SUPPRESSIONS/ubsan.supp"
export TRIDENI_STRESS_EVENTS=${TRIDENI_STRESS_EVENTS:-200000}
export TRIDENI_SOAK_MINUTES=${TRIDENI_SOAK_MINUTES:-150}

tier=()
case "${1:-}" in
"") ;;
--full) tier=(-C Full) ;;
*)
    echo "usage: tools/test-sanitizers.sh [--full]" >&2
    exit 2
    ;;
esac

# The package's checks run dpkg, lintian and the validators on the files that
# the build installs, never the program itself, so they would check nothing
# here that the plain build does not: they run there only.
configure_and_build -DTRIDENI_SANITIZE=ON -DBUILD_TESTING=ON
ctest --test-dir "$BUILD_DIR" "${tier[@]}" --exclude-regex '^packaging\.' --output-on-failure \
    --parallel "$(nproc)"
