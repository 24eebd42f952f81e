#!/usr/bin/env bash
# Installs into a fresh prefix and plays the installed game far from the source tree: the launcher starts the
# server and the game, the resources come from the prefix, and the saves land in the user's data folder.
# Usage: xvfb-run tools/scripts/check_install.sh BUILD_FOLDER
set -euo pipefail
source "$(dirname "$0")/setup.sh"
build_dir=$(readlink -f "$1")
dir=$(mktemp -d)
game=
# The launcher waits for its game before it acts on a signal, so the game is stopped first.
trap 'kill $game $(jobs -p) 2>/dev/null || true; wait; rm -rf "$dir"' EXIT

fail() {
    cat "$dir/game.log" >&2 2>/dev/null || true
    echo "install check: $1" >&2
    exit 1
}

prefix=$dir/prefix
# Naming the component leaves alone install_manifest.txt, the user's list of what a real install put where.
cmake --install "$build_dir" --prefix "$prefix" --component Unspecified >/dev/null
for file in bin/mothership bin/mothership-server bin/mothership-play share/mothership/res/index.json \
    share/applications/mothership.desktop share/icons/hicolor/256x256/apps/mothership.png; do
    [ -e "$prefix/$file" ] || fail "nothing installed at $file"
done
launcher=$(sed -n 's/^Exec=//p' "$prefix/share/applications/mothership.desktop")
[ -x "$prefix/bin/$launcher" ] || fail "the desktop entry starts $launcher, which is not installed"

# A home of its own, and a working folder that holds nothing of the build.
export HOME=$dir/home XDG_DATA_HOME=$dir/home/data SDL_AUDIODRIVER=none
mkdir -p "$HOME"
cd "$HOME"
port=$((20000 + RANDOM % 20000))
"$prefix/bin/mothership-play" --port "$port" >"$dir/game.log" 2>&1 &
launcher_pid=$!
wait_for_line "$dir/game.log" '^scene LoginScene' $launcher_pid || fail "the installed game did not start"
for child in $(cat /proc/$launcher_pid/task/*/children); do
    if [ "$(cat "/proc/$child/comm" 2>/dev/null)" = mothership ]; then game=$child; fi
done
[ -n "$game" ] || fail "the launcher runs no game"
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 340 628 click 1
sleep 0.3
xdotool type guanyu
xdotool mousemove --window "$window" 640 628 click 1
wait_for_line "$dir/game.log" '^recv' $launcher_pid || fail "the installed game did not log in to its server"
! grep -q 'SCRIPT ERROR' "$dir/game.log" || fail "the installed game lacks something"

kill "$game"
wait $launcher_pid || fail "the launcher did not end cleanly with the game"
[ -n "$(ls -A "$XDG_DATA_HOME/mothership/server" 2>/dev/null)" ] || fail "no save in the user's data folder"
echo "install check: ok"
