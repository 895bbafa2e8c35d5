#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# usage: bench/run.sh [--cold | --memory-limited]
# Measures tessellon-join side by side with its peers in one run, on input sets that it makes once
# under bench/out/, and prints each figure as a ratio of medians with its target. Every command of
# every run, timed or not, starts from no output file and a sync; with --cold the page cache is
# dropped before each run as well. --memory-limited measures only the join of set A, cold, with
# the join and its peers each in a memory cgroup of 256 MB, where the page cache cannot hold what
# a program reads twice, and prints that figure for each round as well as the medians. Next to
# each time of set A goes the count of 512-byte blocks the kernel read for the command (GNU time's
# %I). Peak memory is GNU time's %M, the peak resident set the kernel kept for the process.
# BENCH_RUNS (default 5) and BENCH_MIXED_RUNS (default 3) set the runs behind each median;
# BENCH_BUILD_DIR (default build) the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
cold=false
limited=false
case "${1:-}" in
    --cold) cold=true ;;
    --memory-limited) cold=true limited=true ;;
    "") ;;
    *) echo "usage: bench/run.sh [--cold | --memory-limited]" >&2 && exit 2 ;;
esac
build=${BENCH_BUILD_DIR:-build}
scripts/setup.sh
scripts/build.sh "$build" >&2

runs=${BENCH_RUNS:-5}
mixed_runs=${BENCH_MIXED_RUNS:-3}
out=$PWD/bench/out
run=$out/run # every output of a measured command, removed before each run
results=$out/$($limited && echo limited || { $cold && echo cold || echo hot; }) # each round's figures and the commands' logs
join=$PWD/$build/app/tessellon-join
benches=$PWD/$build/bench
python=/usr/bin/python3 # Debian's, which python3-mutagen serves
cores=$(nproc)
mkdir -p "$out/sources" "$results"

say() { echo "$*" >&2; }

# encode FILE FREQUENCY KBPS RATE [SECONDS]: 4 minutes (or SECONDS) of a stereo tone with a
# little noise, so that lame has real work; each frequency makes a distinct track. The noise is
# seeded: the bytes are the same on every machine with the same ffmpeg and lame.
encode() {
    local file=$1 f=$2 kbps=$3 rate=$4 seconds=${5:-240}
    [ -f "$file" ] && return
    say "encoding $file"
    ffmpeg -v error -f lavfi -i "aevalsrc=0.3*sin(2*PI*$f*t)+0.05*(random(0)-0.5)|0.3*sin(3*PI*$f*t)+0.05*(random(1)-0.5):s=$rate:d=$seconds" \
        -f wav - | lame --quiet -b "$kbps" --tt "Tone $f Hz" --ta "Tessellon bench" --add-id3v2 - "$file.part"
    mv "$file.part" "$file"
}

# make_set DIR COUNT HOW SOURCE...: COUNT files DIR/track-NNN.mp3 made from the sources in turn,
# by HOW (cp for distinct files, ln for names of the same files).
make_set() {
    local dir=$1 count=$2 how=$3
    shift 3
    [ -f "$dir/.complete" ] && return
    say "making $dir"
    rm -rf "$dir" && mkdir -p "$dir"
    local sources=("$@") width=$((${#count} > 3 ? ${#count} : 3))
    for ((i = 0; i < count; i++)); do
        "$how" "${sources[i % ${#sources[@]}]}" "$(printf "%s/track-%0${width}d.mp3" "$dir" "$i")"
    done
    touch "$dir/.complete"
}

# The state every run starts from: no output, nothing left to write back, and with --cold the
# input files not in the page cache. The cold state is the user's who joins files not read lately
# with programs used lately: the cache is dropped, then the programs and their libraries are read
# in again. Where the cache cannot be dropped, the input files' pages are evicted instead
# (dd iflag=nocache count=0 asks the kernel to drop a file's clean cached pages).
fresh="rm -rf $run && mkdir -p $run/lame && sync"
cold_how=""
if $cold; then
    # The join's dry run of a source reads its module, TagLib and libmpg123 in too.
    programs="$join -n $out/sources/tone-220-128k-44k-10s.mp3; mpgjoin -v; ffmpeg -version; $python -c 'import mutagen.mp3'; lame --version; cat --version; xargs --version; /usr/bin/time --version"
    for b in trackitem write-floor copy-path; do programs="$programs; $benches/tessellon-$b-bench"; done
    programs="$programs; true" # some of them end with a usage message and a failure status
    if (echo 3 >/proc/sys/vm/drop_caches) 2>/dev/null; then
        fresh="$fresh && echo 3 > /proc/sys/vm/drop_caches && { $programs; } >/dev/null 2>&1"
        cold_how="page cache dropped before each run, then the programs read in again"
    else
        fresh="$fresh && for f in $out/set200/track-*.mp3 $out/mixed20/track-*.mp3 $out/big/big.mp3; do if [ -f \$f ]; then dd if=\$f iflag=nocache count=0 status=none; fi; done"
        cold_how="input files evicted from the page cache before each run (dropping the whole cache is not permitted here)"
        say "cannot write /proc/sys/vm/drop_caches here: evicting the input files' pages instead"
    fi
fi
prepare() { sh -c "$fresh"; }

median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.6f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# round LABEL N [-n NAME COMMAND]...: round N runs every command once, by hyperfine, each from the
# fresh state, into $out/LABEL.N.csv. Rounds, rather than all runs of one command and then all of
# the next, so that a change of load on this shared machine falls on every command alike. Round 0,
# where a figure has one, is the warm-up and is not counted.
round() {
    local label=$1 n=$2
    shift 2
    hyperfine --style basic --runs 1 --prepare "$fresh" --export-csv "$results/$label.$n.csv" "$@" \
        >>"$results/$label.log"
}
# median_of LABEL NAME ROUNDS: the median in seconds of command NAME over rounds 1 to ROUNDS.
median_of() {
    local n
    for ((n = 1; n <= $3; n++)); do awk -F, -v name="$2" '$1 == name { print $4 }' "$results/$1.$n.csv"; done | median
}

# peak_rss_mb COMMAND...: the median peak resident set of $runs runs, in MB, by GNU time.
peak_rss_mb() {
    for ((r = 0; r < runs; r++)); do
        prepare
        /usr/bin/time -f %M -o "$results/rss.txt" "$@" >/dev/null
        awk '{ print $1 / 1024 }' "$results/rss.txt"
    done | median
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) printf "n/a"; else printf "%.2f", a / b }'; }
# verdict VALUE OPERATOR TARGET
verdict() {
    awk -v v="$1" -v op="$2" -v t="$3" 'BEGIN { ok = (op == "<") ? v < t : v <= t; print "target " op " " t ": " (ok ? "met" : "MISSED") }'
}
seconds() { printf '%.3f s' "$1"; }
row() { printf '%-44s %-8s %-44s %s\n' "$@"; }

# Set A: 200 distinct files, CBR 128 kbps, 44.1 kHz stereo, 4 minutes each, copied from four
# encodings.
for f in 220 277 330 392; do encode "$out/sources/tone-$f-128k-44k.mp3" $f 128 44100; done
make_set "$out/set200" 200 cp "$out"/sources/tone-{220,277,330,392}-128k-44k.mp3
tracks=("$out"/set200/track-*.mp3)
set_bytes=$(cat "${tracks[@]}" | wc -c)
set_mb=$(awk -v b="$set_bytes" 'BEGIN { printf "%.0f", b / 1e6 }')
# The floor of set A: cp of one file as large as the set.
set_whole=$out/set200.whole.mp3
[ -f "$set_whole" ] || cat "${tracks[@]}" >"$set_whole"
concat_list=$out/set200.ffconcat
printf "file '%s'\n" "${tracks[@]}" >"$concat_list"

# The mixed set: 20 tracks, 10 at 160 kbps/48 kHz (the common format, copied), 5 at
# 128 kbps/44.1 kHz (converted to 160 kbps/48 kHz) and 5 at 192 kbps/48 kHz (copied: a bitrate
# alone is never re-encoded).
encode "$out/sources/tone-440-160k-48k.mp3" 440 160 48000
encode "$out/sources/tone-494-160k-48k.mp3" 494 160 48000
encode "$out/sources/tone-523-192k-48k.mp3" 523 192 48000
encode "$out/sources/tone-587-192k-48k.mp3" 587 192 48000
mixed_sources=()
for ((i = 0; i < 20; i++)); do
    case $((i % 4)) in
        1) mixed_sources+=("$out/sources/tone-$((i % 8 == 1 ? 220 : 277))-128k-44k.mp3") ;;
        3) mixed_sources+=("$out/sources/tone-$((i % 8 == 3 ? 523 : 587))-192k-48k.mp3") ;;
        *) mixed_sources+=("$out/sources/tone-$((i % 8 == 0 ? 440 : 494))-160k-48k.mp3") ;;
    esac
done
make_set "$out/mixed20" 20 cp "${mixed_sources[@]}"
mixed=("$out"/mixed20/track-*.mp3)

# Many small files: 5,000 distinct files of 10 s, copied from four encodings, of which the first
# 500 are the 500-track set; the 20,000-track set names each of them four times. Their commands
# run in the set's folder on relative names, since 5,000 absolute ones outgrow a shell's command.
for f in 220 277 330 392; do encode "$out/sources/tone-$f-128k-44k-10s.mp3" $f 128 44100 10; done
make_set "$out/set5000" 5000 cp "$out"/sources/tone-{220,277,330,392}-128k-44k-10s.mp3
small=("$out"/set5000/track-*.mp3)
make_set "$out/set20000" 20000 ln "${small[@]}"
converted=() copied=()
for ((i = 0; i < 20; i++)); do
    if ((i % 4 == 1)); then converted+=("${mixed[i]}"); else copied+=("${mixed[i]}"); fi
done
lame_args=$out/mixed20.lame-args
for f in "${converted[@]}"; do printf '%s\0%s\0' "$f" "$run/lame/$(basename "$f")"; done >"$lame_args"

# The commands of set A, each writing the file given.
join_cmd() { echo "$join -q -o $1 ${tracks[*]}"; }
cat_cmd() { echo "cat ${tracks[*]} > $1"; }
mpgjoin_cmd() { echo "mpgjoin -N -o $1 ${tracks[*]}"; }
ffmpeg_cmd() { echo "ffmpeg -v error -nostdin -n -f concat -safe 0 -i $concat_list -c copy $1"; }
copy_cmd() { echo "$benches/tessellon-copy-path-bench $2 $1 ${tracks[*]}"; }
cp_cmd() { echo "cp $set_whole $1"; }
# The join up to its first write: the output's folder is missing, so it stops there, having built
# every track item.
load_cmd="$join -q -o $run/missing/out.mp3 ${tracks[*]}"
mutagen_code='import sys, mutagen.mp3; [mutagen.mp3.MP3(f).info.length for f in sys.argv[1:]]'

say "checking every command once"
prepare
: >"$results/check.log"
# mpgjoin talks a lot on stderr while it probes its inputs; the peers' talk goes to a log.
for c in join cat mpgjoin ffmpeg; do
    sh -c "$("${c}_cmd" "$run/$c.mp3")" >>"$results/check.log" 2>&1 ||
        { say "$c failed; see $results/check.log" && exit 1; }
done
[ "$(wc -c <"$run/cat.mp3")" -eq "$set_bytes" ] || { say "cat wrote the wrong size" && exit 1; }
for c in pwrite read copy_file_range splice; do
    sh -c "$(copy_cmd "$run/$c.mp3" $c)"
    cmp "$run/cat.mp3" "$run/$c.mp3" || { say "the $c copy differs from cat's" && exit 1; }
done
for c in join mpgjoin ffmpeg; do
    say "  $c: $(wc -c <"$run/$c.mp3") bytes," \
        "$(ffprobe -v error -show_entries format=duration -of default=nw=1:nk=1 "$run/$c.mp3") s"
done
if sh -c "$load_cmd" 2>"$results/load.txt" || ! grep -q -E "cannot create|cannot open its folder" "$results/load.txt"; then
    say "the load-only join did not stop at its output: $(cat "$results/load.txt")" && exit 1
fi
say "  mutagen: $("$python" -c "$mutagen_code"'; print(sum(mutagen.mp3.MP3(f).info.length for f in sys.argv[1:]))' "${tracks[@]}") s in all"

# The memory limit: systemd's scope where systemd runs, else a cgroup of our own made by hand
# below the one this script runs in (cgroup v2, or v1's memory hierarchy).
limit_bytes=$((256 << 20))
limit_how="" limit_dir=""
setup_limit() {
    if systemd-run --scope -q -p MemoryMax=$limit_bytes true 2>/dev/null; then
        limit_how="systemd-run --scope -p MemoryMax=256M"
        return
    fi
    local own
    if [ -f /sys/fs/cgroup/cgroup.controllers ]; then
        own=$(awk -F: '$1 == "0" { print $3 }' /proc/self/cgroup)
        limit_dir=/sys/fs/cgroup${own%/}/tessellon-bench.$$
        mkdir "$limit_dir" && echo $limit_bytes >"$limit_dir/memory.max"
        limit_how="cgroup v2 $limit_dir, memory.max 256 MB"
    else
        own=$(awk -F: '$2 == "memory" { print $3 }' /proc/self/cgroup)
        limit_dir=/sys/fs/cgroup/memory${own%/}/tessellon-bench.$$
        mkdir "$limit_dir" && echo $limit_bytes >"$limit_dir/memory.limit_in_bytes"
        limit_how="cgroup v1 $limit_dir, memory.limit_in_bytes 256 MB"
    fi
    trap 'rmdir "$limit_dir" 2>/dev/null || true' EXIT
}
# write_limiter: $limiter runs the shell command it is given inside the memory limit, or as it
# is without one.
limiter=$out/in-limit.sh
write_limiter() {
    if [ -z "$limit_how" ]; then
        printf '#!/bin/sh\nexec sh -c "$1"\n'
    elif [ -z "$limit_dir" ]; then
        printf '#!/bin/sh\nexec systemd-run --scope -q -p MemoryMax=%s sh -c "$1"\n' $limit_bytes
    else
        printf '#!/bin/sh\necho $$ >%s/cgroup.procs && exec sh -c "$1"\n' "$limit_dir"
    fi >"$limiter"
    chmod +x "$limiter"
}
# blocks_round N NAME COMMAND ...: each command once from the fresh state, its wall time and
# blocks read by GNU time into $results/f.N.NAME.
blocks_round() {
    local n=$1
    shift
    while (($#)); do
        prepare
        /usr/bin/time -f "%e %I" -o "$results/f.$n.$1" "$limiter" "$2" >>"$results/f.log" 2>&1
        shift 2
    done
}
# blocks_median NAME FIELD: the median over rounds 1 to $runs of field 1 (time) or 2 (blocks).
blocks_median() {
    local n
    for ((n = 1; n <= runs; n++)); do awk -v f="$2" '{ print $f }' "$results/f.$n.$1"; done | median
}
# blocks_figures: set A's join, cat and mpgjoin with the blocks each read, $runs rounds after a
# warm-up; prints the rows.
blocks_figures() {
    : >"$results/f.log"
    for ((n = 0; n <= runs; n++)); do
        blocks_round $n join "$(join_cmd "$run/out.mp3")" cat "$(cat_cmd "$run/out.mp3")" \
            mpgjoin "$(mpgjoin_cmd "$run/out.mp3") 2>/dev/null"
    done
    local c
    for c in join cat mpgjoin; do
        printf -v "f_${c}_s" %s "$(blocks_median $c 1)"
        printf -v "f_${c}_b" %s "$(blocks_median $c 2)"
    done
    local time_target=0.85 block_target=""
    $cold && time_target=1.1 block_target=1.05
    if $limited; then # the figure holds in every round, not on the median alone
        for ((n = 1; n <= runs; n++)); do
            local t b
            t=$(ratio "$(cut -d' ' -f1 "$results/f.$n.join")" "$(cut -d' ' -f1 "$results/f.$n.cat")")
            b=$(ratio "$(cut -d' ' -f2 "$results/f.$n.join")" "$(cut -d' ' -f2 "$results/f.$n.cat")")
            row "f. round $n, join / cat: time" "$t" "" "$(verdict "$t" "<=" $time_target)"
            row "   round $n, join / cat: blocks read" "$b" "" "$(verdict "$b" "<=" $block_target)"
        done
    fi
    row "f. set A, join / cat: time" "$(ratio "$f_join_s" "$f_cat_s")" \
        "(join $(seconds "$f_join_s"), cat $(seconds "$f_cat_s"))" \
        "$(verdict "$(ratio "$f_join_s" "$f_cat_s")" "<=" $time_target)"
    row "   join / cat: blocks read" "$(ratio "$f_join_b" "$f_cat_b")" \
        "(join $(printf %.0f "$f_join_b"), cat $(printf %.0f "$f_cat_b"))" \
        "$([ -n "$block_target" ] && verdict "$(ratio "$f_join_b" "$f_cat_b")" "<=" $block_target)"
    row "   mpgjoin / cat: time" "$(ratio "$f_mpgjoin_s" "$f_cat_s")" "(mpgjoin $(seconds "$f_mpgjoin_s"))" ""
    row "   mpgjoin / cat: blocks read" "$(ratio "$f_mpgjoin_b" "$f_cat_b")" \
        "(mpgjoin $(printf %.0f "$f_mpgjoin_b"))" ""
}

if $limited; then
    setup_limit
    write_limiter
    say "f. set A in a memory limit of 256 MB ($limit_how), cold, $runs rounds after a warm-up"
    {
        echo "Set A: ${#tracks[@]} tracks of 4:00, CBR 128 kbps, 44.1 kHz stereo, $set_mb MB; $cores cores;" \
            "medians of $runs rounds; every run from no output file, after sync; $cold_how;" \
            "each command in $limit_how"
        blocks_figures
    } | tee "$results/report.txt"
    exit 0
fi

say "a. set A: the join, its peers, the copy paths and the floor, $runs rounds after a warm-up"
: >"$results/a.log"
for ((n = 0; n <= runs; n++)); do
    round a $n -n join "$(join_cmd "$run/out.mp3")" -n cat "$(cat_cmd "$run/out.mp3")" \
        -n mpgjoin "$(mpgjoin_cmd "$run/out.mp3")" -n ffmpeg "$(ffmpeg_cmd "$run/out.mp3")" \
        -n pwrite "$(copy_cmd "$run/out.mp3" pwrite)" -n read "$(copy_cmd "$run/out.mp3" read)" \
        -n copy_file_range "$(copy_cmd "$run/out.mp3" copy_file_range)" \
        -n splice "$(copy_cmd "$run/out.mp3" splice)" -n cp "$(cp_cmd "$run/out.mp3")"
    prepare
    "$benches"/tessellon-write-floor-bench "$run/out.mp3" "$set_bytes" >"$results/floor.$n.txt"
    prepare
    "$benches"/tessellon-write-floor-bench "$run/out.mp3" "$set_bytes" $((4 << 20)) >"$results/floor4.$n.txt"
done
for c in join cat mpgjoin ffmpeg pwrite read copy_file_range splice cp; do
    printf -v "${c}_s" %s "$(median_of a $c "$runs")"
done
floor_s=$(for ((n = 1; n <= runs; n++)); do cat "$results/floor.$n.txt"; done | median)
floor4_s=$(for ((n = 1; n <= runs; n++)); do cat "$results/floor4.$n.txt"; done | median)

say "f. set A: the join, cat and mpgjoin with the blocks each read, $runs rounds after a warm-up"
write_limiter
f_rows=$(blocks_figures)

# One file of about 2 GB: a 4-minute track's frames 531 times over, behind one Info frame.
big=$out/big/big.mp3
if [ ! -f "$big" ]; then
    say "making $big"
    mkdir -p "$out/big"
    ffmpeg -v error -stream_loop 530 -i "$out/sources/tone-220-128k-44k.mp3" -c copy -write_xing 1 \
        -f mp3 "$big.part"
    mv "$big.part" "$big"
fi
big_mb=$(awk -v b="$(stat -c %s "$big")" 'BEGIN { printf "%.0f", b / 1e6 }')
if $cold; then
    say "g. the $big_mb MB file listed, cold, $runs runs each"
    for ((n = 1; n <= runs; n++)); do
        prepare
        "$benches"/tessellon-trackitem-bench --listing "$big"
        prepare
        "$python" - "$big" <<'EOF'
import sys, time, mutagen.mp3
start = time.perf_counter()
mutagen.mp3.MP3(sys.argv[1]).info.length
print("%.6f" % (time.perf_counter() - start))
EOF
    done >"$results/g.txt"
    list_big_s=$(awk 'NR % 2 == 1' "$results/g.txt" | median)
    mutagen_big_s=$(awk 'NR % 2 == 0' "$results/g.txt" | median)
else
    say "h. the $big_mb MB file joined, $runs rounds after a warm-up"
    : >"$results/h.log"
    for ((n = 0; n <= runs; n++)); do
        round h $n -n join "$join -q -o $run/out.mp3 $big" -n cat "cat $big > $run/out.mp3"
    done
    join_big_s=$(median_of h join "$runs")
    cat_big_s=$(median_of h cat "$runs")
fi

say "i. set A into standard output: a file given by > and a pipe, $runs rounds after a warm-up"
: >"$results/i.log"
for ((n = 0; n <= runs; n++)); do
    round i $n -n file "$(join_cmd "$run/out.mp3")" -n stdout "$(join_cmd -) > $run/out.mp3" \
        -n pipe "$(join_cmd -) | cat > $run/out.mp3" -n cat_pipe "cat ${tracks[*]} | cat > $run/out.mp3"
done
for c in file stdout pipe cat_pipe; do printf -v "i_${c}_s" %s "$(median_of i $c "$runs")"; done

say "j. 5,000 files of 10 s, join / cat, $runs rounds after a warm-up"
: >"$results/j.log"
for ((n = 0; n <= runs; n++)); do
    round j $n -n join "cd $out/set5000 && $join -q -o $run/out.mp3 track-*.mp3" \
        -n cat "cd $out/set5000 && cat track-*.mp3 > $run/out.mp3"
done
small_join_s=$(median_of j join "$runs")
small_cat_s=$(median_of j cat "$runs")

say "b. peak memory of the join, $runs runs each"
# peak_rss_in DIR COUNT: as peak_rss_mb, for the join of the first COUNT files of DIR, by name.
peak_rss_in() {
    local names
    names=$(cd "$1" && printf '%s\n' track-*.mp3 | head -n "$2")
    (cd "$1" && mapfile -t files <<<"$names" && peak_rss_mb "$join" -q -o "$run/out.mp3" "${files[@]}")
}
rss500=$(peak_rss_in "$out/set5000" 500)
rss5000=$(peak_rss_in "$out/set5000" 5000)
rss20000=$(peak_rss_in "$out/set20000" 20000)
rss_big=$(peak_rss_mb "$join" -q -o "$run/out.mp3" "$big")

# Start-up: hyperfine -N, 300 runs of each command after 20 warm-ups, side by side, in $runs
# rounds. hyperfine runs one command's runs, then the next one's: the order turns from round to
# round, so that a change of load on this shared machine falls on neither side alone, and the
# figure holds in every round. The plain joins write one 10 s track, each from no output file as
# every join here starts (replacing a file would add ext4's write-back at the rename).
say "e. start-up of tessellon-join against mpgjoin --help, $runs rounds of 300 runs each"
start_names=(help version mpgjoin plain mpgjoin_plain)
start_cmds=("$join --help" "$join --version" "mpgjoin --help"
    "$join -q -o $run/out.mp3 ${small[0]}" "mpgjoin -N -o $run/out.mp3 ${small[0]}")
# start_round N FIRST COUNT [HYPERFINE OPTION]...: start_names[FIRST..FIRST+COUNT) in round N's
# turn of order, into $results/e.N.FIRST.csv.
start_round() {
    local n=$1 first=$2 count=$3 i k args=()
    shift 3
    for ((i = 0; i < count; i++)); do
        k=$((first + (i + n) % count))
        args+=(-n "${start_names[k]}" "${start_cmds[k]}")
    done
    hyperfine -N -i --style basic --warmup 20 --runs 300 --export-csv "$results/e.$n.$first.csv" \
        "$@" "${args[@]}" >>"$results/e.log" 2>&1
}
: >"$results/e.log"
for ((n = 1; n <= runs; n++)); do
    start_round $n 0 3
    start_round $n 3 2 --prepare "rm -f $run/out.mp3"
done
# start_s N NAME: round N's median of NAME in seconds; start_ratio N NAME: over mpgjoin --help's.
start_s() { cat "$results/e.$1".*.csv | awk -F, -v name="$2" '$1 == name { print $4 }'; }
start_ratio() { ratio "$(start_s "$1" "$2")" "$(start_s "$1" mpgjoin)"; }
start_ms() { for ((n = 1; n <= runs; n++)); do start_s $n "$1"; done | median | awk '{ printf "%.1f", $1 * 1000 }'; }
rss_help=$(peak_rss_mb "$join" --help)

say "c. track items against mutagen, $runs rounds after a warm-up"
: >"$results/c.log"
for ((n = 0; n <= runs; n++)); do
    round c $n -i -n load "$load_cmd" -n mutagen "$python -c '$mutagen_code' ${tracks[*]}"
done
load_s=$(median_of c load "$runs")
mutagen_s=$(median_of c mutagen "$runs")
if ! $cold; then
    read -r items_s taglib_s < <("$benches"/tessellon-trackitem-bench "$runs" "${tracks[@]}")
    mutagen_in_s=$("$python" - "$runs" "${tracks[@]}" <<'EOF'
import statistics, sys, time, mutagen.mp3
rounds, files = int(sys.argv[1]), sys.argv[2:]
def once():
    start = time.perf_counter()
    for f in files:
        mutagen.mp3.MP3(f).info.length
    return time.perf_counter() - start
once()  # untimed, as the track item bench does
print("%.6f" % statistics.median(once() for _ in range(rounds)))
EOF
)
fi

say "d. mixed join against lame on $cores cores and cat, $mixed_runs rounds"
: >"$results/d.log"
# The join runs last, so that its output is there to check afterwards.
for ((n = 1; n <= mixed_runs; n++)); do
    round d $n \
        -n lame "xargs -0 -n 2 -P $cores lame --quiet -b 160 --resample 48000 < $lame_args && cat ${copied[*]} > $run/out.mp3" \
        -n join "$join -q -o $run/out.mp3 ${mixed[*]}"
done
mixed_s=$(median_of d join "$mixed_runs")
lame_s=$(median_of d lame "$mixed_runs")
# Every frame of a harmonised join is at 48 kHz: 480 bytes at 160 kbps (the common format and the
# converted tracks), 576 at 192 kbps (copied).
unconverted=$(ffprobe -v error -select_streams a -show_entries packet=size -of default=nw=1:nk=1 \
    "$run/out.mp3" | grep -cvxE '480|576' || true)
prepare
rm -rf "$run"

# The figures, also kept beside the rounds they come from.
{
    state="page cache hot"
    $cold && state=$cold_how
    echo "Set A: ${#tracks[@]} tracks of 4:00, CBR 128 kbps, 44.1 kHz stereo, $set_mb MB; $cores cores;" \
        "medians of $runs rounds ($mixed_runs for d); every run from no output file, after sync; $state"
    row "a. join / cat" "$(ratio "$join_s" "$cat_s")" "(join $(seconds "$join_s"), cat $(seconds "$cat_s"))" \
        "$(verdict "$(ratio "$join_s" "$cat_s")" "<=" 0.85)"
    row "   join / mpgjoin" "$(ratio "$join_s" "$mpgjoin_s")" "(mpgjoin $(seconds "$mpgjoin_s"))" \
        "$(verdict "$(ratio "$join_s" "$mpgjoin_s")" "<" 0.95)"
    row "   join / ffmpeg concat" "$(ratio "$join_s" "$ffmpeg_s")" "(ffmpeg $(seconds "$ffmpeg_s"))" ""
    row "   join / cp of one $set_mb MB file" "$(ratio "$join_s" "$cp_s")" "(cp $(seconds "$cp_s"))" \
        "$(verdict "$(ratio "$join_s" "$cp_s")" "<=" 1.15)"
    row "   floor / cat" "$(ratio "$floor_s" "$cat_s")" "(hot $set_mb MB buffer written: $(seconds "$floor_s"))" ""
    row "   join / floor" "$(ratio "$join_s" "$floor_s")" "" ""
    row "   floor from a 4 MB buffer / cat" "$(ratio "$floor4_s" "$cat_s")" "(as many bytes: $(seconds "$floor4_s"))" ""
    for c in pwrite read copy_file_range splice; do
        name=${c}_s
        row "   copy path $c / cat" "$(ratio "${!name}" "$cat_s")" "($(seconds "${!name}"))" ""
    done
    echo "$f_rows"
    if $cold; then
        row "g. a $big_mb MB file listed (its row), cold" "$(seconds "$list_big_s")" \
            "(mutagen's length $(seconds "$mutagen_big_s"))" "$(verdict "$list_big_s" "<=" 0.1)"
    else
        row "h. one $big_mb MB file, join / cat" "$(ratio "$join_big_s" "$cat_big_s")" \
            "(join $(seconds "$join_big_s"), cat $(seconds "$cat_big_s"))" \
            "$(verdict "$(ratio "$join_big_s" "$cat_big_s")" "<=" 1.15)"
    fi
    row "i. -o - > FILE / -o FILE" "$(ratio "$i_stdout_s" "$i_file_s")" \
        "(-o - > FILE $(seconds "$i_stdout_s"), -o FILE $(seconds "$i_file_s"))" \
        "$(verdict "$(ratio "$i_stdout_s" "$i_file_s")" "<=" 1.05)"
    row "   -o - | cat / cat | cat" "$(ratio "$i_pipe_s" "$i_cat_pipe_s")" \
        "(join $(seconds "$i_pipe_s"), cat $(seconds "$i_cat_pipe_s"))" \
        "$(verdict "$(ratio "$i_pipe_s" "$i_cat_pipe_s")" "<=" 1.05)"
    row "j. 5,000 files of 10 s, join / cat" "$(ratio "$small_join_s" "$small_cat_s")" \
        "(join $(seconds "$small_join_s"), cat $(seconds "$small_cat_s"))" \
        "$(verdict "$(ratio "$small_join_s" "$small_cat_s")" "<=" 1.15)"
    for n in 500 5000 20000; do
        name=rss$n
        row "b. peak RSS of the join, $n tracks of 10 s" "$(printf '%.1f MB' "${!name}")" "" \
            "$(verdict "${!name}" "<=" 16)"
    done
    row "   peak RSS of the join, one $big_mb MB file" "$(printf '%.1f MB' "$rss_big")" "" \
        "$(verdict "$rss_big" "<=" 16)"
    if ! $cold; then
        row "c. 200 track items / mutagen, in-process" "$(ratio "$items_s" "$mutagen_in_s")" \
            "(TrackItem $(seconds "$items_s"), mutagen $(seconds "$mutagen_in_s"))" \
            "$(verdict "$(ratio "$items_s" "$mutagen_in_s")" "<" 1)"
    fi
    row "$($cold && echo c. || echo "  ") join's load / mutagen, whole process" "$(ratio "$load_s" "$mutagen_s")" \
        "(load $(seconds "$load_s"), mutagen $(seconds "$mutagen_s"))" \
        "$(verdict "$(ratio "$load_s" "$mutagen_s")" "<" 1)"
    for ((n = 1; n <= runs; n++)); do
        for name in help version plain; do
            label="join --$name" && [ $name = plain ] && label="a 10 s join"
            row "$([ $n$name = 1help ] && echo e. || echo "  ") round $n: $label / mpgjoin --help" \
                "$(start_ratio $n $name)" "" "$(verdict "$(start_ratio $n $name)" "<=" 3)"
        done
    done
    row "   medians: join --help, --version, 10 s join" "" \
        "($(start_ms help), $(start_ms version), $(start_ms plain) ms)" ""
    row "   medians: mpgjoin --help, its 10 s join" "" "($(start_ms mpgjoin), $(start_ms mpgjoin_plain) ms)" ""
    row "   peak RSS of join --help" "$(printf '%.1f MB' "$rss_help")" "" "$(verdict "$rss_help" "<" 12)"
    row "d. mixed join / (lame on all cores + cat)" "$(ratio "$mixed_s" "$lame_s")" \
        "(join $(printf %.1f "$mixed_s") s, lame + cat $(printf %.1f "$lame_s") s)" \
        "$(verdict "$(ratio "$mixed_s" "$lame_s")" "<=" 1.3)"
    echo "   ${#converted[@]} of ${#mixed[@]} tracks converted; lame ran $((cores < ${#converted[@]} ? cores : ${#converted[@]})) at once on $cores cores"
    [ "$unconverted" -eq 0 ] || echo "d. is void: $unconverted frames of the mixed join are not at 48 kHz as converted or copied"
    if ! $cold; then
        echo "   TagLib opening the same 200 files with their audio properties: $(seconds "$taglib_s")"
    fi
} | tee "$results/report.txt"
