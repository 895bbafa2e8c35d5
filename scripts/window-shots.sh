#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves screenshots of the program's window under Xvfb with three tracks loaded: each ribbon tab at
# 100 % and 200 %, in the light palette, a dark one and a high-contrast one; the waveform strip of a
# trimmed track in each palette; and the empty list with its hint. Then, from the end-to-end
# scenarios that take them: the summary of refused files, a trim being typed and one refused, the
# mark and the warning of a re-encoding, the merge's progress, a refused year and a preview playing.
# Usage: scripts/window-shots.sh [OUTPUT DIR] (default build/window-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/window-shots}
scripts/setup.sh
scripts/build.sh build >/dev/null
shot=build/bench/tessellon-window-shot
mkdir -p "$out"

# Three tagged tracks of different lengths, made with lame from a tone.
tracks=$(mktemp -d)
# The window's remembered size lives in the settings: start from none.
export XDG_CONFIG_HOME="$tracks/config"
trap 'rm -rf "$tracks"' EXIT
n=0
for seconds in 95 184 241; do
    n=$((n + 1))
    python3 - "$tracks/tone.wav" "$seconds" <<'PY'
import math, struct, sys, wave
path, seconds = sys.argv[1], int(sys.argv[2])
with wave.open(path, "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)
    tone = b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * 440 * i / 22050)))
                    for i in range(22050))
    w.writeframes(tone * seconds)
PY
    lame --quiet -b $((96 + 32 * n)) --tt "Morning Song $n" --ta "The Harbour Lights" \
        --tl "Coastline" --ty 2019 --tn "$n" --tg "Folk" \
        "$tracks/tone.wav" "$tracks/0$n - Morning Song $n.mp3"
done
# For the waveform strip: a little silence, a tune that beats and swells, applause, silence.
python3 - "$tracks/tune.wav" <<'PY'
import math, random, struct, sys, wave
rate = 22050
random.seed(7)
samples = []
for i in range(rate * 64):
    t = i / rate
    if t < 3 or t > 61:
        v = 0.0
    elif t < 48:
        swell = min(1.0, (t - 3) / 6) * (0.55 + 0.45 * math.sin(2 * math.pi * t / 17))
        beat = 0.35 + 0.65 * (1 - (t * 2 % 1)) ** 3
        v = swell * beat * (0.6 * math.sin(2 * math.pi * 220 * t) + 0.3 * math.sin(2 * math.pi * 331 * t))
    else:
        v = 0.7 * (random.random() * 2 - 1) * min(1.0, (61 - t) / 4)
    samples.append(struct.pack("<h", int(20000 * v)))
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(rate)
    w.writeframes(b"".join(samples))
PY
lame --quiet -b 192 --tt "Harbour Tune" --ta "The Harbour Lights" "$tracks/tune.wav" "$tracks/00 - Harbour Tune.mp3"
rm "$tracks/tone.wav" "$tracks/tune.wav"

for scale in 1 2; do
    for palette in light dark contrast; do
        for tab in 0 1 2; do
            file="$out/tab$tab-$palette-x$scale.png"
            QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 2200x1400x24" \
                "$shot" --tab "$tab" --palette "$palette" --save "$file" "$tracks"/0[1-3]*.mp3
            echo "$file"
        done
    done
    # The waveform strip of a trimmed track.
    for palette in light dark contrast; do
        file="$out/waveform-$palette-x$scale.png"
        QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 2200x1400x24" \
            "$shot" --palette "$palette" --trim 3.5,49 --save "$file" "$tracks"/*.mp3
        echo "$file"
    done
    file="$out/empty-light-x$scale.png"
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 2200x1400x24" "$shot" --save "$file"
    echo "$file"
done

python3 tests/app/window_e2e.py --program build/app/tessellon --shots "$out" \
    bad_files_do_not_lock_the_window a_trim_is_typed \
    mixed_formats_are_announced_and_a_conversion_can_be_cancelled \
    the_year_box_writes_what_it_shows closes_during_a_preview | grep -v '^PASS'
