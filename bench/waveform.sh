#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the time to a full waveform of a 4-minute 320 kbps track against `mpg123 -t` decoding
# the same file, side by side in one run, as a ratio of medians; and the memory of 2,000 tracks'
# peaks. Makes its input once under bench/out/. BENCH_RUNS (default 5) sets the rounds behind each
# median; BENCH_BUILD_DIR (default build) the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build}
scripts/setup.sh
scripts/build.sh "$build" >&2

runs=${BENCH_RUNS:-5}
source=bench/out/sources/tone-240s-320k-44k.mp3
mkdir -p bench/out/sources
if [ ! -f "$source" ]; then
    echo "encoding $source" >&2
    ffmpeg -v error -f lavfi -i "aevalsrc=0.3*sin(2*PI*440*t)+0.05*(random(0)-0.5)|0.3*sin(3*PI*440*t)+0.05*(random(1)-0.5):s=44100:d=240" \
        -f wav - | lame --quiet -b 320 --tt "Tone" --ta "Tessellon bench" --add-id3v2 - "$source.part"
    mv "$source.part" "$source"
fi

read -r peaks reference points counted grown < <("$build"/bench/tessellon-waveform-bench "$runs" "$source")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "met" : "MISSED" }'; }
mb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }
w=$(ratio "$peaks" "$reference")
echo "Input: one track of 4:00, CBR 320 kbps, 44.1 kHz stereo; medians of $runs rounds"
printf '%-44s %-10s %-34s %s\n' \
    "w. full waveform / mpg123 -t" "$w" "(${peaks} s against ${reference} s)" "target <= 1.2: $(verdict "$w" 1.2)" \
    "m. 2,000 tracks' peaks, resident growth" "$(mb "$grown") MB" "($points points a track; $(mb "$counted") MB counted)" "target < 64 MB: $(verdict "$(mb "$grown")" 63.99)"
