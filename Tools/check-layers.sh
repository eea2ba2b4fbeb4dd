#!/usr/bin/env bash
# Fails when a layer includes one above it, or a library is included outside the folder that wraps it.
cd "$(dirname "$0")/.." || exit 1
status=0

# forbid INCLUDE-PATTERN ALLOWED-PATH-PATTERN FOLDER...
forbid() {
    if grep -rnE --include='*.h' --include='*.cpp' "^#include [<\"]($1)" "${@:3}" | grep -vE "^($2)"; then status=1; fi
}

layers=(Platform _Core _Game)
forbid '_Core|_Game|Tests' '$' Platform
forbid '_Game|Tests' '$' _Core
forbid 'Tests' '$' _Game

# The folders of Platform stand in tiers, lowest first. A folder may include those of its own tier, which call each
# other both ways as the engine's parts do, and those below, but none above.
tiers=(
    'Core'
    'Crypto Input Net'
    'Animation Audio Canvas Device Graphics Localization Scene Storage'
    'Navigation'
    'Services'
    'Sdl'
)
for ((tier = 0; tier < ${#tiers[@]} - 1; tier++)); do
    above=$(echo ${tiers[@]:tier+1} | tr ' ' '|')
    for folder in ${tiers[tier]}; do forbid "Platform/($above)/" '$' "Platform/$folder"; done
done
forbid 'SDL' 'Platform/Sdl/' "${layers[@]}"
forbid 'nlohmann' 'Platform/Core/[^:]*\.cpp' "${layers[@]}"
forbid 'sqlite3' 'Platform/Storage/' "${layers[@]}"
forbid 'curl/' 'Platform/Net/' "${layers[@]}"
forbid 'openssl/' 'Platform/Crypto/' "${layers[@]}"
forbid 'fribidi' 'Platform/Localization/' "${layers[@]}"
exit $status
