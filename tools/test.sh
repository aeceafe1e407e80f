#!/usr/bin/env bash
# Builds the program and its tests and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

configure_and_build -DBUILD_TESTING=ON
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"

# The same suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
"$ROOT/tools/test-sanitizers.sh"
