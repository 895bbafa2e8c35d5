#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures what writing the output tag adds to a 750 MB join: tessellon-join with its default
# tag (the first input's, which fits the room of the old one) and with a 4 KB comment (which does
# not), against the same join with --no-tag. Prints each as a ratio of medians. Then a first
# track whose tag holds 3.2 million TXXX frames (40 MB), joined by tessellon-join and by the
# workspace's merge (tessellon-tag-step-bench): the slowest run's seconds and peak memory of each.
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

# 3.2 million TXXX frames of 13 bytes behind a title, in an ID3v2.3 tag before 10 s of audio.
many=$out/many-frames.mp3
if [ ! -f "$many" ]; then
    echo "making $many" >&2
    python3 - "$many.part" <<'PY'
import sys
frames = 3_200_000
frame = b"TXXX\0\0\0\3\0\0\0\0x"
title = b"TIT2\0\0\0\5\0\0\0Many"
body = frames * len(frame) + len(title)
size = bytes((body >> shift) & 0x7F for shift in (21, 14, 7, 0))
with open(sys.argv[1], "wb") as f:
    f.write(b"ID3\3\0\0" + size + title + frame * frames)
PY
    ffmpeg -v error -f lavfi -i "sine=f=440:d=10" -ac 2 -f wav - | lame --quiet -b 128 - - >>"$many.part"
    mv "$many.part" "$many"
fi
many_mb=$(du -b "$many" | awk '{ printf "%.0f", $1 / 1e6 }')
# The slowest of the runs: seconds and peak resident memory in MB.
worst() {
    local worst_s=0 worst_mb=0 line
    for ((i = 0; i < runs; i++)); do
        rm -f "$output"
        line=$(/usr/bin/time -f '%x %e %M' "$@" 2>&1 >/dev/null | tail -1)
        [ "${line%% *}" = 0 ] || { echo "failed: $*" >&2; exit 1; }
        line=${line#* }
        worst_s=$(awk -v a="$worst_s" -v b="${line% *}" 'BEGIN { print (b > a) ? b : a }')
        worst_mb=$(awk -v a="$worst_mb" -v b="${line#* }" 'BEGIN { m = b / 1024; print (m > a) ? m : a }')
    done
    rm -f "$output"
    awk -v s="$worst_s" -v m="$worst_mb" 'BEGIN {
        printf "%.2f s, %.0f MB   target < 2 s and < 128 MB: %s\n", s, m,
            (s < 2 && m < 128) ? "met" : "MISSED" }'
}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
echo "First track of $many_mb MB with 3,200,001 tag frames; slowest of $runs runs"
printf '%-46s %s\n' "tessellon-join" "$(worst "$join" -q -o "$output" "$many" "$source")"
printf '%-46s %s\n' "the workspace's add and merge" \
    "$(XDG_CONFIG_HOME=$config worst "$build/bench/tessellon-tag-step-bench" "$output" "$many" "$source")"
