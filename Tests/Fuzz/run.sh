#!/usr/bin/env bash
# run.sh SECONDS [TARGET...]: replays each target's kept cases and then fuzzes it for that long; with 0 it tries a
# fixed number of seeded inputs instead, as CI does. Build first: cmake --build --preset asan --target fuzz.
# A finding is left in build/asan/findings; once it is fixed, add it to the target's folder in Cases.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=$1
shift
(($#)) || set -- $(ls Tests/Fuzz/Cases)

# fuzz TARGET OPTION...: one run of libFuzzer over the target's corpus and kept cases.
fuzz() {
    KESSOR_FUZZ=$1 build/asan/fuzz "${@:2}" -max_len=2048 -timeout=60 -artifact_prefix="build/asan/findings/$1-" \
        "build/asan/corpus/$1" "Tests/Fuzz/Cases/$1" 2>>"$log"
}

for target in "$@"; do
    mkdir -p "build/asan/corpus/$target" build/asan/findings
    log=build/asan/corpus/$target.log
    : >"$log"
    if ((seconds == 0)); then
        fuzz "$target" -runs=1000 -seed=1 || { tail -n 60 "$log" && exit 1; }
    else
        # Looking for leaks after every input that keeps some memory costs more than the input, so a timed run looks
        # for them once, over all that it found.
        fuzz "$target" -max_total_time="$seconds" -detect_leaks=0 && fuzz "$target" -runs=0 ||
            { tail -n 60 "$log" && exit 1; }
    fi
    echo "$target: $(grep -m 1 '^Done' "$log"), $(grep -m 1 -o 'DONE.*corp: [^ ]*' "$log")"
done
