#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what writing the output tag adds to a 750 MB join: tessellon-join with its default
# tag (the first input's, which fits the room of the old one) and with a 4 KB comment (which does
# not), against the same join with --no-tag. Prints each as a ratio of medians.
# BENCH_RUNS (default 5) sets the runs behind each median; BENCH_BUILD_DIR (default build) the
# build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build}
scripts/setup.sh
scripts/build.sh "$build" >&2

runs=${BENCH_RUNS:-5}
out=bench/out/tag-step
join=$build/app/tessellon-join
mkdir -p "$out"

# 200 copies of a 4-minute CBR 128 kbps track whose tag lame writes: 770 MB.
source=$out/source.mp3
if [ ! -f "$source" ]; then
    echo "encoding $source" >&2
    ffmpeg -v error -f lavfi -i "aevalsrc=0.3*sin(2*PI*330*t)+0.05*(random(0)-0.5):s=44100:d=240" \
        -ac 2 -f wav - | lame --quiet -b 128 --tt "Tone" --ta "Tessellon bench" --tl "Bench" \
        --ty 2024 --tn 1 --tg Ambient --add-id3v2 - "$source.part"
    mv "$source.part" "$source"
fi
if [ ! -f "$out/set/.complete" ]; then
    rm -rf "$out/set" && mkdir -p "$out/set"
    for ((i = 0; i < 200; i++)); do cp "$source" "$(printf '%s/track-%03d.mp3' "$out/set" "$i")"; done
    touch "$out/set/.complete"
fi
tracks=("$out"/set/track-*.mp3)
set_mb=$(du -b -c "${tracks[@]}" | tail -1 | awk '{ printf "%.0f", $1 / 1e6 }')
comment=$(head -c 4096 /dev/zero | tr '\0' 'c')
output=$out/joined.mp3

hyperfine --style basic --runs "$runs" --warmup 1 --prepare "sync; rm -f $output" \
    --export-csv "$out/times.csv" \
    -n join "$join -q --no-tag -o $output ${tracks[*]}" \
    -n tag "$join -q -o $output ${tracks[*]}" \
    -n tag-4k "$join -q --comment $comment -o $output ${tracks[*]}" >"$out/hyperfine.log"
rm -f "$output"

median_of() { awk -F, -v name="$1" '$1 == name { print $4 }' "$out/times.csv"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" 'BEGIN { print (v <= 1.1) ? "met" : "MISSED" }'; }
join_s=$(median_of join)
tag_s=$(median_of tag)
big_s=$(median_of tag-4k)
echo "Input: ${#tracks[@]} tracks of 4:00, CBR 128 kbps, $set_mb MB; medians of $runs runs"
printf '%-46s %-6s %-36s %s\n' \
    "join + first input's tag / join alone" "$(ratio "$tag_s" "$join_s")" \
    "($(printf %.3f "$tag_s") s against $(printf %.3f "$join_s") s)" \
    "target <= 1.1: $(verdict "$(ratio "$tag_s" "$join_s")")" \
    "join + tag with a 4 KB comment / join alone" "$(ratio "$big_s" "$join_s")" \
    "($(printf %.3f "$big_s") s against $(printf %.3f "$join_s") s)" \
    "target <= 1.1: $(verdict "$(ratio "$big_s" "$join_s")")"
