#!/usr/bin/env bash
# Starts the real game in a real window, types and clicks its way to a dialog, and closes that with a click.
# Usage: xvfb-run tools/scripts/check_window.sh BIN_FOLDER
set -euo pipefail
source "$(dirname "$0")/setup.sh"
bin=$1
dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$dir"' EXIT

fail() {
    cat "$dir"/*.log >&2
    echo "window check: $1" >&2
    exit 1
}

expect_refusal() {
    if timeout 30 "$@" >/dev/null 2>"$dir/refusal"; then fail "no failure from: $*"; fi
    [ "$(grep -c '^mothership: ' "$dir/refusal")" = 1 ] || fail "no clear line from: $*"
}

# click X Y, in the game's coordinates.
click() {
    xdotool mousemove --window "$window" "$1" $((720 - $2)) click 1
    sleep 0.3
}

expect_refusal "$bin/mothership" --no-such-flag
expect_refusal "$bin/mothership" --data-dir /dev/null/data
expect_refusal env -u DISPLAY -u WAYLAND_DISPLAY "$bin/mothership" --data-dir "$dir"

"$bin/mothership-server" --port 0 --data-dir "$dir/server" >"$dir/server.log" 2>&1 &
server=$!
wait_for_line "$dir/server.log" '^listening on' $server || fail "the server did not start"
port=$(sed -n 's/^listening on .*://p' "$dir/server.log")
if timeout 30 "$bin/mothership-server" --port "$port" --data-dir "$dir/second" >/dev/null 2>"$dir/refusal"; then
    fail "a second server started on a port in use"
fi
[ "$(grep -c '^mothership-server: ' "$dir/refusal")" = 1 ] || fail "no clear line for a port in use"

SDL_AUDIODRIVER=none "$bin/mothership" --port "$port" --data-dir "$dir" >"$dir/game.log" 2>&1 &
game=$!
wait_for_line "$dir/game.log" '^scene LoginScene' $game || fail "the game did not start"
window=$(timeout 30 xdotool search --sync --onlyvisible --pid $game | head -n 1)
xdotool windowfocus --sync "$window"

click 340 92
xdotool type zhaoyun
click 640 92
wait_for_line "$dir/game.log" '^recv' $game || fail "typing and clicking did not log in"

# Losing the server brings up a dialog, whose button leads to a fresh login scene.
kill $server
for _ in $(seq 30); do
    click 640 135
    [ "$(grep -c '^scene LoginScene' "$dir/game.log")" -lt 2 ] || break
done
[ "$(grep -c '^scene LoginScene' "$dir/game.log")" = 2 ] || fail "a click did not close the dialog"
! grep -q 'SCRIPT ERROR' "$dir/game.log" || fail "an error was trapped"

kill $game
wait $game || fail "the game did not end cleanly"
echo "window check: ok"
