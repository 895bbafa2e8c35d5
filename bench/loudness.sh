#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# usage: bench/loudness.sh
# The join's loudness pass (--replaygain) against decoding every input on every core, side by
# side in one run, on two sets made once under bench/out/loudness/: an album of 12 files of
# 4 minutes, and the same audio as one file of 48 minutes. Prints each set's medians and ratio
# with its target (at most 1.2), and the pass's loudness beside libebur128's (within 0.05 dB).
# BENCH_RUNS (default 5) sets the rounds behind each median, BENCH_BUILD_DIR (default build)
# the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build}
scripts/setup.sh
scripts/build.sh "$build" >&2
runs=${BENCH_RUNS:-5}
out=$PWD/bench/out/loudness
mkdir -p "$out/album"

# encode FILE FREQUENCY: 4 minutes of a stereo tone with seeded noise at 128 kbps, 44.1 kHz.
encode() {
    local file=$1 f=$2
    [ -f "$file" ] && return
    echo "encoding $file" >&2
    ffmpeg -v error -f lavfi -i "aevalsrc=0.3*sin(2*PI*$f*t)+0.05*(random(0)-0.5)|0.3*sin(3*PI*$f*t)+0.05*(random(1)-0.5):s=44100:d=240" \
        -f wav - | lame --quiet -b 128 - "$file.part"
    mv "$file.part" "$file"
}
export -f encode
for i in $(seq -w 1 12); do echo "$out/album/track-$i.mp3 $((200 + 20 * 10#$i))"; done |
    xargs -P "$(nproc)" -L 1 bash -c 'encode "$0" "$1"'
album=("$out"/album/track-*.mp3)
if [ ! -f "$out/book.mp3" ]; then
    "$build/app/tessellon-join" -q --no-tag -o "$out/book.mp3.part" "${album[@]}"
    mv "$out/book.mp3.part" "$out/book.mp3"
fi

"$build/bench/tessellon-loudness-bench" "$runs" "${album[@]}"
echo
"$build/bench/tessellon-loudness-bench" "$runs" "$out/book.mp3"
