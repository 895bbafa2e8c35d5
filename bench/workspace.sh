#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how the workspace takes in 2,000 tracks against building the same track items alone,
# side by side in one run, on a set that it makes once under bench/out/. Prints ratios of medians.
# BENCH_RUNS (default 5) sets the rounds behind each median; BENCH_BUILD_DIR (default build) the
# build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build}
scripts/setup.sh
scripts/build.sh "$build" >&2

runs=${BENCH_RUNS:-5}
out=bench/out
set=$out/workspace2000
mkdir -p "$out/sources"

# 10 seconds of a stereo tone with a little noise, CBR 128 kbps, 44.1 kHz, with an ID3v2 tag.
source=$out/sources/tone-10s-128k-44k.mp3
if [ ! -f "$source" ]; then
    echo "encoding $source" >&2
    ffmpeg -v error -f lavfi -i "aevalsrc=0.3*sin(2*PI*440*t)+0.05*(random(0)-0.5)|0.3*sin(3*PI*440*t)+0.05*(random(1)-0.5):s=44100:d=10" \
        -f wav - | lame --quiet -b 128 --tt "Tone" --ta "Tessellon bench" --add-id3v2 - "$source.part"
    mv "$source.part" "$source"
fi
if [ ! -f "$set/.complete" ]; then
    echo "making $set" >&2
    rm -rf "$set" && mkdir -p "$set"
    for ((i = 0; i < 2000; i++)); do cp "$source" "$(printf '%s/track-%04d.mp3' "$set" "$i")"; done
    touch "$set/.complete"
fi

read -r count alone added dropped hold cores exact whole < <("$build"/bench/tessellon-workspace-bench "$runs" "$set")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "met" : "MISSED" }'; }
hold_ms=$(awk -v s="$hold" 'BEGIN { printf "%.1f", s * 1000 }')
e=$(ratio "$added" "$alone")
f=$(ratio "$dropped" "$alone")
echo "Input: $count tracks of 0:10, CBR 128 kbps, 44.1 kHz stereo; medians of $runs rounds; $cores cores"
printf '%-48s %-8s %-46s %s\n' \
    "e. longest hold of the window, folder search" "$hold_ms ms" "(the longest of $runs searches)" "target <= 100 ms: $(verdict "$hold_ms" 100)" \
    "f. adding to the list / TrackItems alone" "$e" "(add $(printf %.3f "$added") s, items $(printf %.3f "$alone") s)" "target <= 1.5: $(verdict "$e" 1.5)" \
    "g. drop on all cores / TrackItems one by one" "$f" "(drop $(printf %.3f "$dropped") s, items $(printf %.3f "$alone") s)" "target <= 0.3 on >= 8 cores: $(verdict "$f" 0.3)" \
    "h. drop: the rows shown" "$(awk -v s="$dropped" 'BEGIN { printf "%.1f ms", s * 1000 }')" "(from their first frames)" "target <= 100 ms: $(verdict "$(awk -v s="$dropped" 'BEGIN { print s * 1000 }')" 100)" \
    "   drop: every row exact / whole items on all cores" "$(ratio "$exact" "$whole")" "(walked $(printf %.3f "$exact") s, whole $(printf %.3f "$whole") s, as drops once built them)" "target <= 1.2: $(verdict "$(ratio "$exact" "$whole")" 1.2)"
