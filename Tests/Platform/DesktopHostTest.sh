#!/usr/bin/env bash
# Usage: DesktopHostTest.sh GAME, with a display. Runs the real executable and checks how it fails, that its window
# shows a drawn picture, and how it quits.
game=$1
folder=$(mktemp -d)
trap 'kill -KILL $running $second $cover $shown 2>/dev/null; rm -rf "$folder"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

source "$(dirname "$0")/WindowTools.sh"

# refuses TEXT COMMAND...
refuses() {
    output=$(timeout 60 "${@:2}" 2>&1) && fail "${*:2} succeeded"
    [[ $output == *"$1"* && $output != *$'\n'* ]] || fail "${*:2} said: $output"
}

refuses 'Unknown option' "$game" --data-dir "$folder/data" --fly
refuses 'Unknown profile' "$game" --data-dir "$folder/data" --profile nobody
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$folder/data"
[ ! -e "$folder/data" ] || fail "a refused start made the data folder"

# A data folder that cannot be written stops the start on the game's own notice, with no outside program to show it,
# and the same line goes to the standard error stream.
"$game" --data-dir /dev/null/data 2>"$folder/unwritable.txt" &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $running | head -n 1)
[[ $window ]] || fail "a folder that cannot be written opened no window"
button=$(wait-for-notice "$window") || fail "the window shows no notice of the folder that cannot be written"
# The notice grows with the window, as the game's panels do: its panel keeps its share of the window.
cream='print(sum(pixel(c, r) == (255, 246, 224) for r in range(0, height, 4) for c in range(0, width, 4)) * 1000 // (width * height // 16))'
before=$(pixels "$window" "$cream")
xdotool windowsize --sync "$window" 1080 2400 2>/dev/null || xdotool windowsize "$window" 1080 2400
sleep 1
after=$(pixels "$window" "$cream")
((after * 2 > before)) || fail "the notice did not grow with the window: $before and then $after in a thousand"
button=$(wait-for-notice "$window") || fail "the resized window lost its notice"
press "$window" $button
ends $running 10 || fail "the notice's button did not end the refused start"
wait $running && fail "a start on a folder that cannot be written succeeded"
running=
[[ $(cat "$folder/unwritable.txt") == *'Cannot write to the data folder /dev/null/data'* ]] ||
    fail "the refused start said: $(cat "$folder/unwritable.txt")"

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

# A second copy on the same folder brings the first one's window out from under another, and the first one says why;
# the second one ends, saying so on the standard error stream only: the log is the first one's, which a write near its
# limit would have rotated from under it. However many knock, the first one shows one notice at a time.
xeyes +shape -geometry 2000x2000+0+0 &
cover=$!
sleep 1
((count = $(colours "$window" seen), count < 100)) || fail "the cover does not cover the window: $count colours"
head -c $((512 * 1024 - 40 - $(stat -c %s "$folder/data/log.txt"))) /dev/zero | tr '\0' '.' >>"$folder/data/log.txt"
for knock in 1 2 3; do
    "$game" --data-dir "$folder/data" 2>"$folder/second.txt" &
    second=$!
    ends $second 20 || fail "the second copy did not end"
    wait $second && fail "the second copy succeeded"
    second=
    grep -qF "already running on the data folder $folder/data" "$folder/second.txt" ||
        fail "the second copy said: $(cat "$folder/second.txt")"
done
((count = $(colours "$window" seen), count >= 100)) || fail "the first copy's window stayed covered: $count colours"
kill $cover
[ ! -e "$folder/data/log.txt.old" ] || fail "a second copy rotated the first one's log"
button=$(wait-for-notice "$window") || fail "the first copy did not say that it was started again"
press "$window" $button
sleep 1
! notice-button "$window" >/dev/null || fail "three knocks left more than one notice"
kill -HUP $running
ends $running 10 || fail "SIGHUP did not end the game"
wait $running || fail "the game did not quit in order on SIGHUP"
running=
errors=$(grep -F 'Z error: ' "$folder/data/log.txt")
[[ $errors == *"error: Another copy was started on the data folder $folder/data, and ended"* ]] ||
    fail "the log's errors are: $errors"
! grep -qF 'Another copy is already running' "$folder/data/log.txt" || fail "a second copy wrote to the first one's log"
grep -qE 'Z Kessor Dragons [0-9.]+ starts' "$folder/data/log.txt" || fail "the log does not say which version started"
grep -qE 'Z Kessor Dragons [0-9.]+ stops' "$folder/data/log.txt" || fail "the log does not say that the game stopped"
# The hang-up ran the quit save, which closes the store and takes its mark of a run that is open away.
[[ $(sqlite3 "$folder/data/storage.db" 'SELECT open FROM runs') == 0 ]] || fail "SIGHUP left the store marked open"

# A damaged store is set aside, and the title says so and where its copy is; the game still stops in order on a
# signal while the notice stands.
mkdir -p "$folder/damaged"
head -c 5000 /dev/zero | tr '\0' '?' >"$folder/damaged/storage.db"
"$game" --data-dir "$folder/damaged" &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $running | head -n 1)
[[ $window ]] || fail "no window opened on the damaged store"
wait-for-notice "$window" >/dev/null || fail "nothing told of the damaged store"
kill -TERM $running
ends $running 5 || fail "SIGTERM did not end the game while the notice stood"
wait $running || fail "the game ended with $? on SIGTERM"
running=
[ -e "$folder/damaged/storage.db.damaged-1" ] || fail "the damaged store was not set aside"
errors=$(grep -F 'Z error: ' "$folder/damaged/log.txt")
[[ $errors == *"kept as $folder/damaged/storage.db.damaged-1" && $errors != *$'\n'* ]] ||
    fail "the log's errors are: $errors"
