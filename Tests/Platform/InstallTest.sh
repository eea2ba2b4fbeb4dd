#!/usr/bin/env bash
# Usage: InstallTest.sh BUILD, with a display. Installs that build into an empty prefix and checks that the game runs
# from another folder, and that a desktop finds its entry and its icon.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

source "$here/WindowTools.sh"

cmake --install "$build" --prefix "$folder/prefix" >/dev/null
share=$folder/prefix/share
desktop-file-validate "$share/applications/kessor-dragons.desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=kessor-dragons' "$share/applications/kessor-dragons.desktop" || fail "the entry starts something else"
rsvg-convert -w 64 "$share/icons/hicolor/scalable/apps/kessor-dragons.svg" >/dev/null || fail "no usable icon"

# The prefix differs from the configured one, and the game starts from an empty folder, as a desktop would start it.
mkdir "$folder/elsewhere"
cd "$folder/elsewhere"
PATH=$folder/prefix/bin:$PATH "$here/DesktopHostTest.sh" kessor-dragons

# A file of the game that its loader rejects stops the start on a screen that says which, with a button to quit, and
# the same lines go to the standard error stream.
resources=$folder/prefix/share/kessor-dragons
# fails-with TEXT [tap]: starts the game, taps the title if asked, and quits with the button.
fails-with() {
    local data=$folder/data-$RANDOM window X Y WIDTH HEIGHT SCREEN status
    kessor-dragons --data-dir "$data" 2>"$folder/errors.txt" &
    local running=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Kessor Dragons' | head -n 1)
    [[ $window ]] || fail "no window opened"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [[ ${2:-} == tap ]]; then
        sleep 5
        xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    fi
    for ((tries = 0; tries < 120; tries++)); do
        grep -qF "$1" "$folder/errors.txt" && break
        sleep 0.25
    done
    grep -qF "$1" "$folder/errors.txt" || fail "the standard error stream has: $(cat "$folder/errors.txt")"
    local button
    button=$(wait-for-notice "$window") || fail "the window shows no notice of the failure"
    press "$window" $button
    status=0
    timeout 10 tail --pid=$running -f /dev/null || { kill -KILL $running; fail "the button did not quit"; }
    wait $running || status=$?
    ((status == 1)) || fail "a failed start ended with $status"
    grep -qF "error: $1" "$data/log.txt" || fail "the log lacks the error"
}
export PATH=$folder/prefix/bin:$PATH
cp "$resources/GameAssets/GameDefinitionAsset.json" "$folder/definitions.json"
sed -i '0,/"canEditName": false/s//"canEditName": 7/' "$resources/GameAssets/GameDefinitionAsset.json"
fails-with 'GameAssets/GameDefinitionAsset.json: features[0].canEditName: expected true or false, found 7'
cp "$folder/definitions.json" "$resources/GameAssets/GameDefinitionAsset.json"
sed -i '0,/"name"/s//"nmae"/' "$resources/prefabs/hud/Top.json"
fails-with 'prefabs/hud/Top.json' tap
