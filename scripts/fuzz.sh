#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets into build-fuzz/ and runs each for SECONDS (default 60) on a corpus
# seeded from ../shared/corpus. Targets: Mp3FileReader, TrackItem, FrameJoiner, MainDataRelayer
# (default: all).
# Exits non-zero when a target crashed, hung or leaked, printing the path of the input that did it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(Mp3FileReader TrackItem FrameJoiner MainDataRelayer)
build=build-fuzz
seeds=../shared/corpus
# Real files run to a few hundred kilobytes; a join input holds two of them.
max_len=$((1 << 20))

scripts/setup.sh clang libclang-rt-14-dev

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTESSELLON_FUZZ=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# Files a crashed run leaves in its scratch folder go with this one.
scratch=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/tessellon-fuzz-run.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failed=0
summary=()
for target in "${targets[@]}"; do
    corpus=$build/fuzz/corpus/$target
    artifacts=$build/fuzz/artifacts/$target
    log=$build/fuzz/$target.log
    mkdir -p "$corpus" "$artifacts"
    # Seeds are copied once; what the fuzzer adds stays for the next run.
    if [ -z "$(ls -A "$corpus")" ]; then
        (cd "$seeds" && find . -type f \( -iname '*.mp3' -o -iname '*.bit' -o -iname '*.mp2' \
            -o -iname '*.mp1' \) -print0) |
            while IFS= read -r -d '' f; do
                cp "$seeds/$f" "$corpus/$(echo "${f#./}" | tr '/' '_')"
            done
    fi
    echo "== $target: $seconds s"
    status=ok
    # AddressSanitizer's quarantine of freed blocks, kept by size class and never handed back, grows
    # a long run past a gigabyte without a leak; without it a run stays near 130 MB, so that the
    # default limit of 2 GB catches real growth.
    if ! ASAN_OPTIONS=quarantine_size_mb=0:allocator_release_to_os_interval_ms=1000 \
        TESSELLON_FUZZ_SCRATCH=$scratch "$build/tests/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -max_len="$max_len" -timeout=30 \
        -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
        input=$(grep -o "Test unit written to .*" "$log" | sed "s/Test unit written to //" | tail -1 || true)
        why=$(grep -m1 -E "invariant broken|^SUMMARY|ERROR: libFuzzer" "$log" || true)
        status="FAILED ($why): $input"
        failed=1
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    summary+=("$(printf '%-14s %10s runs  %s' "$target" "$runs" "$status")")
done

echo
printf '%s\n' "${summary[@]}"
[ $failed -eq 0 ] || echo "Logs: $build/fuzz/*.log; reproduce with $build/tests/fuzz/fuzz_TARGET FILE"
exit $failed
