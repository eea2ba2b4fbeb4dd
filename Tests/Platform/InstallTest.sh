#!/usr/bin/env bash
# Usage: InstallTest.sh BUILD, with a display. Installs that build into an empty prefix and checks that the game runs
# from another folder, and that a desktop finds its entry and its icon.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

cmake --install "$build" --prefix "$folder/prefix" >/dev/null
share=$folder/prefix/share
desktop-file-validate "$share/applications/kessor-dragons.desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=kessor-dragons' "$share/applications/kessor-dragons.desktop" || fail "the entry starts something else"
rsvg-convert -w 64 "$share/icons/hicolor/scalable/apps/kessor-dragons.svg" >/dev/null || fail "no usable icon"

# The prefix differs from the configured one, and the game starts from an empty folder, as a desktop would start it.
mkdir "$folder/elsewhere"
cd "$folder/elsewhere"
PATH=$folder/prefix/bin:$PATH "$here/DesktopHostTest.sh" kessor-dragons
