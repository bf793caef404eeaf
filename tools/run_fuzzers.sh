#!/bin/sh
# Runs each libFuzzer target for the given number of seconds on a copy of its
# seed corpus in the fuzz tree, which keeps what the runs find; the first
# failing input is saved in <fuzz tree>/artifacts/. Prints one line for each
# target that passes and the end of the log of each that fails, and fails
# when any did.
#
# Every target keeps libFuzzer's leak check (no -detect_leaks=0). Qt's caches
# do not trip it once the reader's target delivers the events the editor
# posts; fontconfig, which does leak under Qt's font lookups, is suppressed in
# fuzz_read_matrix.cpp.
# Usage: run_fuzzers.sh <fuzz tree> <seconds> target...
set -u
tree=$1
seconds=$2
shift 2

failed=""
for t in "$@"; do
    corpus=$tree/corpus/$t
    log=$tree/logs/$t.log
    mkdir -p "$corpus" "$tree/logs" "$tree/artifacts"
    cp -n fuzz/corpus/"$t"/* "$corpus"/
    if "$tree/$t" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$tree/artifacts/$t-" "$corpus" >"$log" 2>&1; then
        echo "$t: $(grep '^Done' "$log")"
    else
        echo "$t FAILED; the end of $log:"
        grep -v '^#\|Uses:\|dictionary' "$log" | tail -40
        failed="$failed $t"
    fi
done
[ -z "$failed" ] || { echo "Fuzz targets failed:$failed"; exit 1; }
