#!/usr/bin/env bash
# Times the build that a first ./play makes (the release game, its server and the resources) in a fresh folder with
# no compiler cache, and then the rebuild after a change to one screen. Prints each figure against its mark and exits
# non-zero when one is missed.
# Usage: tools/scripts/measure_builds.sh [JOBS]     (8 by default, the smallest machine the game is built on)
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${1:-8}
screen=src/app/scenes/goldmine/GoldHoleScene.cpp
first_mark=600
change_mark=15

folder=$(mktemp -d)
kept=$(mktemp)
cp -p "$screen" "$kept"
trap 'cp -p "$kept" "$screen"; rm -rf "$folder" "$kept"' EXIT
export CCACHE_DISABLE=1

# Milliseconds that a command takes.
milliseconds_of() {
    local start
    start=$(date +%s%N)
    "$@" >/dev/null
    echo $((($(date +%s%N) - start) / 1000000))
}

build_game() {
    cmake --build "$folder" -j "$jobs" --target mothership mothership-server
}

missed=0
# mark NAME MILLISECONDS MARK_SECONDS
mark() {
    local verdict=ok
    if (($2 > $3 * 1000)); then
        verdict=MISSED
        missed=1
    fi
    printf '%-6s %s: %d.%d s (at most %s)\n' "$verdict" "$1" $(($2 / 1000)) $(($2 % 1000 / 100)) "$3"
}

cmake --preset release -B "$folder" >/dev/null
first=$(milliseconds_of build_game)
echo "// changed" >>"$screen"
change=$(milliseconds_of build_game)

echo "on $(nproc) cores, $jobs jobs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
mark "a first build, with no compiler cache" "$first" $first_mark
mark "a rebuild after a change to one screen" "$change" $change_mark
exit $missed
