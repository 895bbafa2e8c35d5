#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# usage: bench/close-gaps.sh [TRACKS [SECONDS]]
# Prints, side by side in one run, the median time of cat, of a plain tessellon-join and of one
# with --close-gaps over TRACKS (default 200) tracks of SECONDS (default 240) each: copies of one
# tone encoded once by lame at 128 kbit/s, under bench/out/close-gaps/. BENCH_RUNS (default 3)
# sets the runs behind each median, BENCH_BUILD_DIR (default build) the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tracks=${1:-200}
seconds=${2:-240}
runs=${BENCH_RUNS:-3}
join=$PWD/${BENCH_BUILD_DIR:-build}/app/tessellon-join
out=$PWD/bench/out/close-gaps
mkdir -p "$out"
one=$out/tone-$seconds.mp3
if [[ ! -f $one ]]; then
    python3 - "$out/tone.raw" "$seconds" <<'PY'
import math, struct, sys
rate = 44100
with open(sys.argv[1], "wb") as f:
    for second in range(int(sys.argv[2])):
        f.write(b"".join(struct.pack("<hh", int(8000 * math.sin(2 * math.pi * 440 * i / rate)),
                                     int(8000 * math.sin(2 * math.pi * 554 * i / rate)))
                         for i in range(second * rate, (second + 1) * rate)))
PY
    lame --quiet -r -s 44.1 --bitwidth 16 -b 128 "$out/tone.raw" "$one"
    rm "$out/tone.raw"
fi
inputs=()
for ((i = 0; i < tracks; i++)); do
    track=$out/track-$seconds-$i.mp3
    [[ -f $track ]] || cp "$one" "$track"
    inputs+=("$track")
done

# The wall time of one run of the command, in seconds, from the same state: no output file, and
# nothing of the last run's output left to write back.
timed() {
    rm -f "$out/joined.mp3"
    sync
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

median() {
    printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"
}

# The seams' encoders want every core: what else the machine runs shows in the ratio.
load=$(cut -d' ' -f1 /proc/loadavg)
# The three in turn in each round, so that a machine busy for a while slows all of them alike.
cats=() plains=() closeds=()
for ((run = 0; run < runs; run++)); do
    cats+=("$(timed sh -c 'cat "$@" > "$0"' "$out/joined.mp3" "${inputs[@]}")")
    plains+=("$(timed "$join" -q -f -o "$out/joined.mp3" "${inputs[@]}")")
    closeds+=("$(timed "$join" -q -f --close-gaps -o "$out/joined.mp3" "${inputs[@]}")")
done
cat_time=$(median "${cats[@]}")
plain=$(median "${plains[@]}")
closed=$(median "${closeds[@]}")
ratio=$(echo "$closed / $plain" | bc -l)
target=1.3
verdict=$(echo "$ratio <= $target" | bc -l | sed 's/1/met/;s/0/MISSED/')
printf '%d tracks of %d s, the median of %d runs, on %d cores with a load of %s at the start\n' \
    "$tracks" "$seconds" "$runs" "$(nproc)" "$load"
printf '  cat                         %6.3f s  (%.2f x the plain join)\n' "$cat_time" \
    "$(echo "$cat_time / $plain" | bc -l)"
printf '  tessellon-join              %6.3f s\n' "$plain"
printf '  tessellon-join --close-gaps %6.3f s  (%.2f x the plain join; target %s x: %s)\n' \
    "$closed" "$ratio" "$target" "$verdict"
