#!/usr/bin/env bash
# Usage: DesktopHostTest.sh GAME, with a display. Runs the real executable and checks how it fails, that its window
# shows a drawn picture, and how it quits.
game=$1
folder=$(mktemp -d)
trap 'kill -KILL $running 2>/dev/null; rm -rf "$folder"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

# colours WINDOW: how many distinct colours the window shows. An undrawn window has one.
colours() {
    xwd -id "$1" -silent | python3 -c '
import struct, sys
image = sys.stdin.buffer.read()
header = struct.unpack(">25I", image[:100])
size, bits, line, height, palette = header[0], header[11], header[12], header[5], header[19]
assert bits == 32, f"{bits} bits a pixel"
pixels = image[size + 12 * palette:][: line * height]
print(len({pixels[i : i + 3] for i in range(0, len(pixels), 4)}))'
}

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
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Kessor Dragons' | head -n 1)
[[ $window ]] || fail "no window opened"
# The title screen is a painted picture: wait for it to be drawn.
for ((tries = 0; tries < 60; tries++)); do
    count=$(colours "$window") || fail "could not read the window"
    ((count >= 100)) && break
    sleep 0.5
done
((count >= 100)) || fail "the window shows $count colours, not a drawn frame"
refuses "$folder/data" "$game" --data-dir "$folder/data"
kill -TERM $running
wait $running || fail "the game did not quit in order"
running=
! grep -F 'Z error: ' "$folder/data/log.txt" || fail "the game logged errors"
