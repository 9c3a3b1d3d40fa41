#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (build/fuzz: clang, ASan and UBSan, the core only) and runs
# each for SECONDS (default 60), two at a time, on its own corpus build/fuzz/corpus/NAME grown from
# the seeds in fuzz/corpus/NAME. Then every grown corpus is replayed once, in one process per
# target. Exits non-zero when any target reports a crash, a hang, a leak or a sanitizer report; the
# input of a finding is kept in build/fuzz/gasite/NAME/ and the output in build/fuzz/jurnal/.
# Usage: scripts/fuzz.sh [SECONDS] [NAME...]   (default: every target)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
secunde=${1:-60}
shift || true
build="$here/build/fuzz"
paralel=2

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$build" -G Ninja -DDDS_FUZZ=ON -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$paralel"

if (($# > 0)); then
    tinte=("$@")
else
    tinte=()
    for bin in "$build"/bin/fuzz_*; do
        tinte+=("${bin##*/fuzz_}")
    done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/jurnal"

# One target for the given time: libFuzzer adds what it finds to the first corpus folder.
ruleaza() {
    local nume=$1
    mkdir -p "$build/corpus/$nume" "$build/gasite/$nume"
    "$build/bin/fuzz_$nume" -max_total_time="$secunde" -timeout=30 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/gasite/$nume/" \
        "$build/corpus/$nume" "$here/fuzz/corpus/$nume" >"$build/jurnal/$nume.log" 2>&1
}

esuate=()
declare -A proces=()
for nume in "${tinte[@]}"; do
    while ((${#proces[@]} >= paralel)); do
        for p in "${!proces[@]}"; do
            if ! kill -0 "$p" 2>/dev/null; then
                wait "$p" || esuate+=("${proces[$p]}")
                unset "proces[$p]"
            fi
        done
        ((${#proces[@]} >= paralel)) && sleep 1
    done
    ruleaza "$nume" &
    proces[$!]=$nume
done
for p in "${!proces[@]}"; do
    wait "$p" || esuate+=("${proces[$p]}")
done

# Every grown corpus once more, in one process: UBSan stops at its first report here too.
for nume in "${tinte[@]}"; do
    if ! "$build/bin/fuzz_$nume" -runs=0 -timeout=30 -rss_limit_mb=2048 \
        -artifact_prefix="$build/gasite/$nume/" "$build/corpus/$nume" \
        >"$build/jurnal/$nume.reluare.log" 2>&1; then
        esuate+=("$nume (reluare)")
    fi
done

printf '%-12s %12s %8s %8s %8s\n' tinta executii cov ft corpus
for nume in "${tinte[@]}"; do
    log="$build/jurnal/$nume.log"
    executii=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    stare=$(grep -E '^#[0-9]+' "$log" | grep -E ' cov: ' | tail -1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$stare")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$stare")
    corpus=$(find "$build/corpus/$nume" -type f | wc -l)
    printf '%-12s %12s %8s %8s %8s\n' "$nume" "${executii:-?}" "${cov:-?}" "${ft:-?}" "$corpus"
done

if ((${#esuate[@]})); then
    echo "Gasite de fuzzing: ${esuate[*]} (vezi $build/gasite si $build/jurnal)" >&2
    exit 1
fi
