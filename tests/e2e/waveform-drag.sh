#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end on a real X server (Xvfb with the openbox window manager): starts the real tessellon
# with a 20-second track, drags the waveform's start handle with the pointer, reads the Start cell
# back through the clipboard, merges through the real save dialog and checks the merged file's
# length against the cell. Exits 77 (skipped) where a tool is missing.
# Usage: tests/e2e/waveform-drag.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
for tool in Xvfb openbox xdotool xclip lame ffmpeg python3; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    cat "$work/tessellon.log" >&2 2>/dev/null || true
    exit 1
}

python3 - "$work/tone.wav" <<'PY'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(44100)
    w.writeframes(b"".join(struct.pack("<h", int(9000 * math.sin(2 * math.pi * 330 * i / 44100)))
                           for i in range(44100 * 20)))
PY
lame --quiet -b 128 "$work/tone.wav" "$work/track.mp3"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

# A user of its own: no remembered window size, nothing opened after the merge.
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME/Corvane"
printf '[General]\nShowAfterMerge=False\nPlayAfterMerge=False\n' >"$XDG_CONFIG_HOME/Corvane/Tessellon.conf"
"$build/app/tessellon" "$work/track.mp3" >"$work/tessellon.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Tessellon MP3 Joiner" | head -1)
[ -n "$window" ] || fail "no window"
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 977 574
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"

# Select the track: its row lies below the ribbon (115), the filter box (26) and the header. The first click may only
# bring the window forward.
xdotool windowactivate --sync "$window"
sleep 1
xdotool mousemove --window "$window" 60 $((115 + 26 + 22 + 9)) click 1
sleep 0.5
# The start handle stands at the wave's left end, 12 pixels in; the wave is below the ruler, above
# the panel's margin and the status strip.
row=$((HEIGHT - 23 - 4 - 35))
xdotool mousemove --window "$window" 12 "$row" mousedown 1
for dx in 40 80 120 160 200; do xdotool mousemove --window "$window" $((12 + dx)) "$row"; sleep 0.05; done
xdotool mouseup 1
sleep 0.5

# The Start cell as the list shows it: to the cell, open its editor, copy its text.
xdotool mousemove --window "$window" 60 $((115 + 26 + 22 + 9)) click 1
xdotool key Right Right F2
sleep 0.3
xdotool key ctrl+a ctrl+c Escape
sleep 0.3
start=$(xclip -o -selection clipboard 2>/dev/null || true)
echo "Start cell: $start"
[[ $start =~ ^0:00:0([3-7])\.([0-9]{3})$ ]] || fail "the Start cell shows '$start', not the dragged time"
start_s=$(awk -v t="${start#0:00:}" 'BEGIN { print t + 0 }')
# A frame boundary: a whole number of 1152-sample frames at 44.1 kHz, to the millisecond shown.
awk -v s="$start_s" 'BEGIN { f = s * 44100 / 1152; exit !((f - int(f + 0.5)) ^ 2 < 0.02 ^ 2) }' ||
    fail "$start_s s is not on a frame boundary"

# Merge through the real save dialog.
xdotool key ctrl+m
sleep 1.5
xdotool type --delay 20 "$work/out.mp3"
xdotool key Return
for _ in $(seq 100); do [ -s "$work/out.mp3" ] && break; sleep 0.1; done
sleep 1.5
xdotool key Return # the completion message
[ -s "$work/out.mp3" ] || fail "no merged file"
# As a gapless player plays it: the output's LAME delay covers the frame of pre-roll before the cut.
samples=$(ffmpeg -v error -i "$work/out.mp3" -f s16le -ac 1 -ar 44100 - | wc -c)
length=$(awk -v b="$samples" 'BEGIN { printf "%.6f", b / 2 / 44100 }')
echo "Merged length: $length s"
awk -v l="$length" -v s="$start_s" 'BEGIN { d = l - (20 - s); exit !(d < 0.03 && d > -0.03) }' ||
    fail "merged length $length s is not 20 s less the start $start_s s"
echo "passed"
