#!/usr/bin/env bash
# run.sh SECONDS [TARGET...]: replays each target's kept cases and then fuzzes it for that long; with 0 it tries a
# fixed number of seeded inputs instead, as CI does. Build first: cmake --build --preset asan --target fuzz.
# A finding is left in build/asan/findings; once it is fixed, add it to the target's folder in Cases.
set -euo pipefail
cd "$(dirname "$0")/../.."

limit=(-max_total_time="$1")
[[ $1 != 0 ]] || limit=(-runs=1000 -seed=1)
shift
(($#)) || set -- $(ls Tests/Fuzz/Cases)

for target in "$@"; do
    mkdir -p "build/asan/corpus/$target" build/asan/findings
    log=build/asan/corpus/$target.log
    if ! KESSOR_FUZZ=$target build/asan/fuzz "${limit[@]}" -max_len=2048 -timeout=60 \
        -artifact_prefix="build/asan/findings/$target-" "build/asan/corpus/$target" "Tests/Fuzz/Cases/$target" 2>"$log"; then
        tail -n 60 "$log"
        exit 1
    fi
    echo "$target: $(tail -n 1 "$log")"
done
