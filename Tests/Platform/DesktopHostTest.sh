#!/usr/bin/env bash
# Usage: DesktopHostTest.sh GAME, with a display. Runs the real executable and checks how it fails, that its window
# shows a drawn picture, and how it quits.
game=$1
folder=$(mktemp -d)
trap 'kill -KILL $running $second $cover $shown 2>/dev/null; rm -rf "$folder"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

# colours WINDOW [seen]: how many distinct colours the window shows. An undrawn window has one. With "seen", the colours
# other than greys that the screen shows where the window is, which differs when a grey window covers it.
colours() {
    local X=0 Y=0 WIDTH=0 HEIGHT=0 source=(-id "$1")
    if [[ $2 == seen ]]; then
        eval "$(xdotool getwindowgeometry --shell "$1")"
        source=(-root)
    fi
    xwd "${source[@]}" -silent | python3 -c '
import struct, sys
x, y, width, height = map(int, sys.argv[1:])
image = sys.stdin.buffer.read()
header = struct.unpack(">25I", image[:100])
size, bits, line, rows, palette = header[0], header[11], header[12], header[5], header[19]
assert bits in (24, 32), f"{bits} bits a pixel"
step = bits // 8
pixels = image[size + 12 * palette:][: line * rows]
seen = width > 0
if not seen: x, y, width, height = 0, 0, line // step, rows
found = {pixels[row * line + step * column : row * line + step * column + 3]
         for row in range(y, y + height) for column in range(x, x + width)}
print(len([colour for colour in found if not seen or len(set(colour)) > 1]))' $X $Y $WIDTH $HEIGHT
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
# --verbose writes the whole log whatever the profile says: the default one keeps the log to errors once the boot
# has begun, and the login comes later.
timeout 60 "$game" --data-dir "$folder/timed" --report-start --verbose 2>"$folder/verbose.txt" >/dev/null
grep -qE 'Z Login ' "$folder/verbose.txt" || fail "--verbose left out the later information"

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
# The HTTP library is opened by the first request that needs a connection, and nothing at the title needs one.
! grep -q libcurl "/proc/$running/maps" || fail "the HTTP library was loaded before any request needed it"

# boxed PID: the process of its own in which a box of the game's shows, once there is one.
boxed() {
    local tries
    for ((tries = 0; tries < 120; tries++)); do
        pgrep -P "$1" && return
        sleep 0.25
    done
    return 1
}

# ends PID SECONDS: whether the process ends within that time.
ends() {
    local tries
    for ((tries = 0; tries < $2 * 10; tries++)); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# A second copy on the same folder says so in a box, and brings the first one's window out from under another.
xeyes +shape -geometry 2000x2000+0+0 &
cover=$!
sleep 1
((count = $(colours "$window" seen), count < 100)) || fail "the cover does not cover the window: $count colours"
"$game" --data-dir "$folder/data" 2>"$folder/second.txt" &
second=$!
boxed $second >/dev/null || fail "the second copy showed no box"
((count = $(colours "$window" seen), count >= 100)) || fail "the first copy's window stayed covered: $count colours"
kill -TERM $second
ends $second 5 || fail "SIGTERM did not close the box"
wait $second && fail "the second copy succeeded"
second=
grep -qF "already running on the data folder $folder/data" "$folder/second.txt" || fail "the second copy said: $(cat "$folder/second.txt")"
kill $cover
kill -TERM $running
wait $running || fail "the game did not quit in order"
running=
! grep -F 'Z error: ' "$folder/data/log.txt" || fail "the game logged errors"
grep -qE 'Z Kessor Dragons [0-9.]+ starts' "$folder/data/log.txt" || fail "the log does not say which version started"
grep -qE 'Z Kessor Dragons [0-9.]+ stops' "$folder/data/log.txt" || fail "the log does not say that the game stopped"

# The box that tells of a damaged store ends with the game, be it stopped or killed, and leaves no process behind.
for signal in TERM KILL; do
    mkdir -p "$folder/damaged-$signal"
    head -c 5000 /dev/zero | tr '\0' '?' >"$folder/damaged-$signal/storage.db"
    "$game" --data-dir "$folder/damaged-$signal" &
    running=$!
    shown=$(boxed $running) || fail "no box told of the damaged store"
    kill -$signal $running
    ends $running 5 || fail "SIG$signal did not end the game while the box was up"
    wait $running
    status=$?
    running=
    [[ $signal == KILL ]] || ((status == 0)) || fail "the game ended with $status on SIGTERM"
    ends "$shown" 5 || fail "the box's process outlived SIG$signal"
    [ -e "$folder/damaged-$signal/storage.db.damaged-1" ] || fail "the damaged store was not set aside"
done
