#!/usr/bin/env bash
# Measures tessellon-join against cat and lame, and the track item against TagLib, on input sets
# that it makes once under bench/out/. Prints each figure as a ratio of medians.
# BENCH_RUNS (default 5) and BENCH_MIXED_RUNS (default 3) set the runs behind each median;
# BENCH_BUILD_DIR (default build) the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD_DIR:-build}
scripts/setup.sh
scripts/build.sh "$build" >&2

runs=${BENCH_RUNS:-5}
mixed_runs=${BENCH_MIXED_RUNS:-3}
out=bench/out
join=$build/app/tessellon-join
mkdir -p "$out/sources"

say() { echo "$*" >&2; }

# encode FILE FREQUENCY KBPS RATE: 4 minutes of a stereo tone with a little noise, so that lame
# has real work; each frequency makes a distinct track.
encode() {
    local file=$1 f=$2 kbps=$3 rate=$4
    [ -f "$file" ] && return
    say "encoding $file"
    ffmpeg -v error -f lavfi -i "aevalsrc=0.3*sin(2*PI*$f*t)+0.05*(random(0)-0.5)|0.3*sin(3*PI*$f*t)+0.05*(random(1)-0.5):s=$rate:d=240" \
        -f wav - | lame --quiet -b "$kbps" --tt "Tone $f Hz" --ta "Tessellon bench" --add-id3v2 - "$file.part"
    mv "$file.part" "$file"
}

# make_set DIR COUNT SOURCE...: COUNT copies of the sources, in turn, as DIR/track-NNN.mp3.
make_set() {
    local dir=$1 count=$2
    shift 2
    [ -f "$dir/.complete" ] && return
    say "making $dir"
    rm -rf "$dir" && mkdir -p "$dir"
    local sources=("$@")
    for ((i = 0; i < count; i++)); do
        cp "${sources[i % ${#sources[@]}]}" "$(printf '%s/track-%03d.mp3' "$dir" "$i")"
    done
    touch "$dir/.complete"
}

# median_of NAME CSV: the median in seconds of hyperfine's command NAME.
median_of() { awk -F, -v name="$1" '$1 == name { print $4 }' "$2"; }

# peak_rss_mb COMMAND...: the median peak resident set of $runs runs, in MB, by GNU time.
peak_rss_mb() {
    for ((r = 0; r < runs; r++)); do
        /usr/bin/time -f %M -o "$out/rss.txt" "$@"
        cat "$out/rss.txt"
    done | sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1024 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "met" : "MISSED" }'; }

# The 200-track set: CBR 128 kbps, 44.1 kHz stereo, 4 minutes each.
for f in 220 277 330 392; do encode "$out/sources/tone-$f-128k-44k.mp3" $f 128 44100; done
make_set "$out/set200" 200 "$out"/sources/tone-*-128k-44k.mp3
tracks=("$out"/set200/track-*.mp3)
set_mb=$(du -b -c "${tracks[@]}" | tail -1 | awk '{ printf "%.0f", $1 / 1e6 }')

# The mixed set: 14 tracks at 160 kbps/48 kHz are the common format and are copied; 3 at
# 128 kbps/44.1 kHz and 3 at 192 kbps/48 kHz are converted to it.
encode "$out/sources/tone-440-160k-48k.mp3" 440 160 48000
encode "$out/sources/tone-494-160k-48k.mp3" 494 160 48000
encode "$out/sources/tone-523-192k-48k.mp3" 523 192 48000
mixed_sources=()
for ((i = 0; i < 20; i++)); do
    case $((i % 7)) in
        2) mixed_sources+=("$out/sources/tone-220-128k-44k.mp3") ;;
        5) mixed_sources+=("$out/sources/tone-523-192k-48k.mp3") ;;
        *) mixed_sources+=("$out/sources/tone-$((i % 2 ? 440 : 494))-160k-48k.mp3") ;;
    esac
done
make_set "$out/mixed20" 20 "${mixed_sources[@]}"
mixed=("$out"/mixed20/track-*.mp3)
converted=() copied=()
for ((i = 0; i < 20; i++)); do
    case $((i % 7)) in 2 | 5) converted+=("${mixed[i]}") ;; *) copied+=("${mixed[i]}") ;; esac
done

say "a. join against cat, $runs runs each"
hyperfine --style basic --runs "$runs" --warmup 1 --prepare sync --export-csv "$out/a.csv" \
    -n join "$join -q -f -o $out/join.mp3 ${tracks[*]}" \
    -n cat "cat ${tracks[*]} > $out/cat.mp3" >"$out/a.log"
join_s=$(median_of join "$out/a.csv")
cat_s=$(median_of cat "$out/a.csv")
rm -f "$out/join.mp3" "$out/cat.mp3"

say "b. peak memory of the join, $runs runs each"
rss50=$(peak_rss_mb "$join" -q -f -o "$out/join.mp3" "${tracks[@]:0:50}")
rss200=$(peak_rss_mb "$join" -q -f -o "$out/join.mp3" "${tracks[@]}")
rm -f "$out/join.mp3"

say "c. track items against TagLib, $runs rounds"
read -r items_s taglib_s < <("$build"/bench/tessellon-trackitem-bench "$runs" "${tracks[@]}")

say "d. mixed join against lame and cat, $mixed_runs runs each"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
lame_cat="for f in ${converted[*]}; do lame --quiet -b 160 --resample 48000 \$f $tmp/converted.mp3; done; cat ${copied[*]} > $out/cat.mp3"
hyperfine --style basic --runs "$mixed_runs" --prepare sync --export-csv "$out/d.csv" \
    -n join "$join -q -f -o $out/join.mp3 ${mixed[*]}" \
    -n lame "$lame_cat" >"$out/d.log"
mixed_s=$(median_of join "$out/d.csv")
lame_s=$(median_of lame "$out/d.csv")
# Every frame of a harmonised join is 160 kbps at 48 kHz: 480 bytes.
unconverted=$(ffprobe -v error -select_streams a -show_entries packet=size -of default=nw=1:nk=1 \
    "$out/join.mp3" | grep -cvx 480 || true)
rm -f "$out/join.mp3" "$out/cat.mp3"

[ "$unconverted" -eq 0 ] || say "d. is void: $unconverted frames of the mixed join are not 160 kbps/48 kHz"
a=$(ratio "$join_s" "$cat_s")
c=$(ratio "$items_s" "$taglib_s")
d=$(ratio "$mixed_s" "$lame_s")
echo "Input: ${#tracks[@]} tracks of 4:00, CBR 128 kbps, 44.1 kHz stereo, $set_mb MB; medians of $runs runs ($mixed_runs for d)"
printf '%-40s %-8s %-46s %s\n' \
    "a. join time / cat time" "$a" "(join $(printf %.3f "$join_s") s, cat $(printf %.3f "$cat_s") s)" "target <= 1.0: $(verdict "$a" 1.0)" \
    "b. peak RSS of the join, 50 tracks" "$rss50 MB" "" "target <= 32 MB: $(verdict "$rss50" 32)" \
    "   peak RSS of the join, 200 tracks" "$rss200 MB" "" "target <= 32 MB: $(verdict "$rss200" 32)" \
    "c. TrackItem time / TagLib open time" "$c" "(TrackItem $(printf %.3f "$items_s") s, TagLib $(printf %.3f "$taglib_s") s)" "target <= 2: $(verdict "$c" 2)" \
    "d. mixed join / (lame + cat)" "$d" "(join $(printf %.1f "$mixed_s") s, lame + cat $(printf %.1f "$lame_s") s)" "target <= 1.1: $(verdict "$d" 1.1)"
echo "   ${#converted[@]} of ${#mixed[@]} tracks converted, one at a time:" \
    "$(awk -v s="$lame_s" -v n="${#converted[@]}" 'BEGIN { printf "%.2f", s / n }') s of lame per 4-minute track"
