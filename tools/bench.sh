#!/usr/bin/env bash
# Builds the benchmarks (Release) in build-bench and runs them all: one step of
# the animated run at 100, 200 and 300 %, the flowchart and the listing drawn
# alone, whole and with the highlight or mark moving, a whole construction and
# whole runs on the virtual clock; start-up to the first painted window against
# a bare Qt window; the idle program's processor time at 100 and 200 %.
# Extra arguments go to every benchmark program (e.g. --benchmark_filter=Run).
# Results also go to build-bench/results/*.json. Windows are offscreen unless
# DISPLAY is set; with xvfb-run installed, start-up and idle run on a virtual
# X display.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${TRIDENI_BENCH_BUILD_DIR:-$ROOT/build-bench}
BUILD_TYPE=Release
source "$ROOT/tools/setup.sh"

configure_and_build -DTRIDENI_BENCH=ON -DBUILD_TESTING=OFF
RESULTS=$BUILD_DIR/results
mkdir -p "$RESULTS"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# The screen holds the whole window at 200 %, so that the idle program at
# that zoom paints all it would paint.
on_display() {
    if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
        xvfb-run -a -s "-screen 0 2560x1440x24" "$@"
    else
        "$@"
    fi
}

run_bench() {
    local wrapper=$1 bench=$2
    shift 2
    $wrapper "$BUILD_DIR/bench/trideni_bench_$bench" \
        --benchmark_out="$RESULTS/$bench.json" --benchmark_out_format=json "$@"
}

run_bench "" walkthroughs "$@"
run_bench on_display startup "$@"
run_bench on_display idle "$@"
