#!/usr/bin/env bash
# Usage: DesktopHostTest.sh GAME, with a display. Runs the real executable and checks how it fails and how it quits.
game=$1
folder=$(mktemp -d)
trap 'kill -KILL $running 2>/dev/null; rm -rf "$folder"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

# refuses TEXT COMMAND...
refuses() {
    output=$(timeout 60 "${@:2}" 2>&1) && fail "${*:2} succeeded"
    [[ $output == *"$1"* && $output != *$'\n'* ]] || fail "${*:2} said: $output"
}

refuses 'Unknown option' "$game" --data-dir "$folder/data" --fly
refuses 'Unknown profile' "$game" --data-dir "$folder/data" --profile nobody
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$folder/data"
[ ! -e "$folder/data" ] || fail "a refused start made the data folder"
refuses '/dev/null/data' "$game" --data-dir /dev/null/data

# It times its start, and quits once the title takes a tap.
report=$(timeout 60 "$game" --data-dir "$folder/timed" --report-start 2>/dev/null) || fail "--report-start failed"
[[ $report =~ ^first-frame\ [0-9.]+$'\n'interactive\ [0-9.]+$ ]] || fail "--report-start said: $report"

"$game" --data-dir "$folder/data" &
running=$!
timeout 60 xdotool search --sync --onlyvisible --name 'Kessor Dragons' >/dev/null || fail "no window opened"
refuses "$folder/data" "$game" --data-dir "$folder/data"
kill -TERM $running
wait $running || fail "the game did not quit in order"
running=
