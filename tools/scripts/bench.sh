#!/usr/bin/env bash
# Every measurement of the game against its mark, with software drawing: the benchmarks; the heaviest stage in a
# window, in a process of its own so that its memory peak is the game's alone; and the real game's start and idle.
# Needs a display (xvfb-run). Further arguments go to the benchmarks. Exits non-zero when a mark is missed.
# Usage: xvfb-run tools/scripts/bench.sh BIN_FOLDER [BENCHMARK_FLAGS...]
set -uo pipefail
cd "$(dirname "$0")/../.."
bin=$1
shift
export LIBGL_ALWAYS_SOFTWARE=1
missed=()

"$bin/bench" --benchmark_filter='^heavyStage/' || missed+=("the heaviest stage")
"$bin/bench" --benchmark_filter='-^heavyStage/' "$@" || missed+=("the benchmarks")
tools/scripts/measure_game.py "$bin" || missed+=("the game's start and idle")

if [ ${#missed[@]} -gt 0 ]; then
    echo "bench: marks missed in $(
        IFS=,
        echo "${missed[*]}"
    )"
    exit 1
fi
echo "bench: every mark met"
