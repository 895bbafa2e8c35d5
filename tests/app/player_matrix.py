#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Joins made by tessellon-join, decoded and read by the players and readers people use.

Each output's length as decoded by mpg123 (gapless), ffmpeg and GStreamer must agree within one
frame, and the length that ffprobe, mutagen, mediainfo and GStreamer's discoverer read from its
headers must lie within one frame of it, or of all its frames decoded (ffprobe and mediainfo count
the frames and leave the encoder delay and padding in); a trim alone must decode in mpg123 to its
length exactly. The joins mix constant and variable
bitrates, files without a header frame, files with junk after their tag, and trims, on built
files and on the real-world files of the corpus when it is there. Joins with the gaps closed
(pieces of one signal encoded apart, and each real-world file joined to itself) must also decode,
in every decoder, to the length that their header's frames, delay and padding give, and
tessellon-join -n must have said it. GStreamer takes the delay and padding only from a tag that
names LAME as its encoder; under another's, it plays every frame, of the source as of the join.

Usage: player_matrix.py --program tessellon-join [--corpus DIR] {built,corpus}
Exits 77 (skipped) when a tool or the corpus is missing.
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

SKIP = 77
RATE = 44100
FRAME = 1152
TOOLS = ["lame", "ffmpeg", "ffprobe", "mpg123", "gst-launch-1.0", "gst-discoverer-1.0",
         "mediainfo", "mutagen-inspect"]


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, timeout=120, **kwargs)


def synchsafe(n):
    return bytes([(n >> 21) & 127, (n >> 14) & 127, (n >> 7) & 127, n & 127])


def id3_tag(title):
    text = b"\x00" + title.encode()
    body = b"TIT2" + struct.pack(">I", len(text)) + b"\0\0" + text
    return b"ID3\x03\x00\x00" + synchsafe(len(body)) + body


def build_fixtures(folder):
    """Tones of a few seconds as lame writes them, and altered as other programs leave them."""
    wav = os.path.join(folder, "tone.wav")
    run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
         f"sine=frequency=440:duration=7:sample_rate={RATE}", "-ac", "2", wav], check=True)
    files = {}
    for name, options in {"cbr": ["-b", "128"], "vbr": ["-V", "4"], "bare": ["-t", "-b", "128"],
                          "cbr96": ["-b", "96"]}.items():
        files[name] = os.path.join(folder, name + ".mp3")
        run(["lame", "--quiet", *options, wav, files[name]], check=True)
    # One signal cut off frame boundaries, each piece encoded apart with a LAME tag: their
    # joins can be closed.
    cuts = [0, 97003, 190001, 262144]
    for i, (first, end) in enumerate(zip(cuts, cuts[1:])):
        piece = os.path.join(folder, f"piece{i}.wav")
        run(["ffmpeg", "-v", "error", "-y", "-i", wav, "-af",
             f"atrim=start_sample={first}:end_sample={end}", piece], check=True)
        files[f"piece{i}"] = os.path.join(folder, f"piece{i}.mp3")
        run(["lame", "--quiet", "-b", "128", piece, files[f"piece{i}"]], check=True)
    # Junk after the tag, which no reader takes for a frame.
    with open(files["cbr"], "rb") as source:
        audio = source.read()
    files["junk"] = os.path.join(folder, "junk.mp3")
    with open(files["junk"], "wb") as out:
        out.write(id3_tag("Junk") + bytes((i * 37 + 11) % 200 for i in range(215)) + audio)
    return files


def decoded_mpg123(path):
    return len(run(["mpg123", "-q", "--gapless", "-s", "-e", "s16", "--stereo", path]).stdout) // 4


def decoded_all_frames(path):
    return len(run(["mpg123", "-q", "--no-gapless", "-s", "-e", "s16", "--stereo",
                    path]).stdout) // 4


def decoded_ffmpeg(path):
    out = run(["ffmpeg", "-v", "error", "-i", path, "-ac", "2", "-f", "s16le", "-"]).stdout
    return len(out) // 4


def decoded_gstreamer(path):
    out = run(["gst-launch-1.0", "-q", "filesrc", f"location={path}", "!", "decodebin", "!",
               "audioconvert", "!", "audio/x-raw,format=S16LE,channels=2", "!", "fdsink",
               "fd=1"]).stdout
    return len(out) // 4


def seconds(pattern, text):
    match = re.search(pattern, text)
    return float(match.group(1)) if match else None


def read_ffprobe(path):
    out = run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of",
               "default=nw=1:nk=1", path]).stdout.decode()
    return seconds(r"([0-9.]+)", out)


def read_mutagen(path):
    return seconds(r"([0-9.]+) seconds", run(["mutagen-inspect", path]).stdout.decode())


def read_mediainfo(path):
    out = run(["mediainfo", "--Output=Audio;%Duration%", path]).stdout.decode()
    ms = seconds(r"([0-9.]+)", out)
    return None if ms is None else ms / 1000


def read_discoverer(path):
    out = run(["gst-discoverer-1.0", path]).stdout.decode()
    match = re.search(r"Duration: (\d+):(\d+):([0-9.]+)", out)
    if not match:
        return None
    return int(match.group(1)) * 3600 + int(match.group(2)) * 60 + float(match.group(3))


DECODERS = {"mpg123": decoded_mpg123, "ffmpeg": decoded_ffmpeg, "gstreamer": decoded_gstreamer}
READERS = {"ffprobe": read_ffprobe, "mutagen": read_mutagen, "mediainfo": read_mediainfo,
           "discoverer": read_discoverer}


def rate_of(path):
    out = run(["ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
               "stream=sample_rate", "-of", "default=nw=1:nk=1", path]).stdout.decode()
    return int(out.strip() or 0)


def check(path, expected_samples=None):
    """The faults of one output: lengths, in samples, that disagree by more than a frame."""
    rate = rate_of(path)
    if rate == 0:
        return ["ffprobe finds no audio stream"]
    lengths = {name: decode(path) for name, decode in DECODERS.items()}
    for name, read in READERS.items():
        value = read(path)
        lengths[name] = None if value is None else round(value * rate)
    faults = []
    reference = lengths["mpg123"]
    all_frames = decoded_all_frames(path)
    if expected_samples is not None and reference != expected_samples:
        faults.append(f"mpg123 decodes {reference} samples, not {expected_samples}")
    for name, length in lengths.items():
        references = [reference] if name in DECODERS else [reference, all_frames]
        if name == "gstreamer" and not gapless_in_gstreamer(path):
            references = [all_frames]
        if length is None:
            faults.append(f"{name} gives no length")
        elif min(abs(length - r) for r in references) > FRAME:
            faults.append(f"{name} {length} against mpg123's {reference} ({all_frames} in all)")
    return faults


def header(path):
    """The frames that the first frame's Xing or Info header counts after it, its LAME tag's
    delay and padding, and the encoder that the tag names."""
    with open(path, "rb") as f:
        data = f.read(1 << 20)
    start = 0
    if data[:3] == b"ID3":
        size = data[6:10]
        start = 10 + (size[0] << 21 | size[1] << 14 | size[2] << 7 | size[3])
    tag = min((data.find(name, start, start + 200) for name in (b"Xing", b"Info")),
              key=lambda at: at if at >= 0 else len(data))
    if tag < 0:
        return None
    flags = struct.unpack(">I", data[tag + 4:tag + 8])[0]
    frames = struct.unpack(">I", data[tag + 8:tag + 12])[0] if flags & 1 else None
    lame = tag + 8 + 4 * bin(flags & 0b1011).count("1") + (100 if flags & 4 else 0)
    delay_padding = int.from_bytes(data[lame + 21:lame + 24], "big")
    return frames, delay_padding >> 12, delay_padding & 0xFFF, data[lame:lame + 4]


def silent_lead(path):
    """Whether a silent frame follows the header frame, as before a first track without a LAME
    tag: its side information is all zero, where any encoded frame has a gain."""
    with open(path, "rb") as f:
        data = f.read(1 << 20)
    tag = min((at for at in (data.find(b"Xing"), data.find(b"Info")) if at >= 0), default=-1)
    if tag < 0:
        return False
    flags = struct.unpack(">I", data[tag + 4:tag + 8])[0]
    at = tag + 8 + 4 * bin(flags & 0b1011).count("1") + (100 if flags & 4 else 0) + 36
    while at < len(data) and data[at] == 0:
        at += 1
    return data[at:at + 2] in (b"\xff\xfb", b"\xff\xfa", b"\xff\xf3", b"\xff\xf2",
                               b"\xff\xe3", b"\xff\xe2") and not any(data[at + 4:at + 13])


def gapless_in_gstreamer(path):
    """GStreamer skips the delay and padding only under a tag that names LAME as the encoder;
    under another's (libavcodec writes "Lavc"), it plays every frame, as it does the source."""
    counted = header(path)
    return not counted or counted[3] == b"LAME"


def planned(program, output, arguments):
    """The output's length as tessellon-join -n says it, in milliseconds, and how many inputs it
    re-encodes."""
    out = run([program, "-n", "-f", "-o", output, *arguments]).stdout.decode()
    match = re.search(r"^Output: .*, (\d+):(\d\d):(\d\d)\.(\d{3}), .*, (\d+) re-encoded$", out,
                      re.MULTILINE)
    if not match:
        return None, None
    h, m, sec, ms, converted = (int(g) for g in match.groups())
    return ((h * 60 + m) * 60 + sec) * 1000 + ms, converted


def check_closed(program, output, arguments, taken_out=None):
    """A join with the gaps closed: every decoder's length is its header's; -n said how much
    shorter than the plain join it is, as mpg123 finds it (taken_out frames, where known); and,
    without cuts or conversions (whose copies -n does not know), as long as its frames, as the
    tracks' lengths count them."""
    rate = rate_of(output)
    counted = header(output)
    if not counted or counted[0] is None:
        return ["no Xing or Info header counts the frames"]
    frames, delay, padding, _ = counted
    frame = FRAME if rate >= 32000 else FRAME // 2  # MPEG-2 and 2.5 frames hold one granule
    expected = frames * frame - delay - padding
    faults = []
    for name, decode in DECODERS.items():
        length = decode(output)
        header_says = frames * frame if name == "gstreamer" and not gapless_in_gstreamer(
            output) else expected
        if length != header_says:
            faults.append(f"{name} decodes {length} samples, the header {header_says}")
    length, converted = planned(program, output, arguments)
    plain_arguments = [a for a in arguments if a != "--close-gaps"]
    plain = output + ".plain.mp3"
    join(program, plain, plain_arguments)
    plain_length, _ = planned(program, plain, plain_arguments)
    if length is None or plain_length is None:
        return faults + ["-n gives no length"]
    shorter_samples = decoded_mpg123(plain) - expected
    if taken_out is not None and shorter_samples != taken_out * frame:
        faults.append(f"{shorter_samples} samples shorter than the plain join, not "
                      f"{taken_out} frames")
    shorter = shorter_samples * 1000 / rate
    if abs(plain_length - length - shorter) > 1:
        faults.append(f"-n says {plain_length - length} ms shorter than the plain join, "
                      f"mpg123 {shorter:.1f} ms")
    # A silent frame that the delay covers adds a frame to the header, not to the audio.
    framed = (frames - silent_lead(output)) * frame * 1000 / rate
    if not {"--start", "--end"} & set(arguments) and not converted and abs(length - framed) > 1:
        faults.append(f"-n says {length} ms, the header {frames} frames of {framed:.1f} ms")
    return faults


def join(program, output, arguments):
    result = run([program, "-q", "-f", "-o", output, *arguments])
    return result.returncode, result.stderr.decode()


def built_cases(files):
    f = files
    trimmed = int(3 * RATE)
    return [
        ("cbr + vbr", [f["cbr"], f["vbr"]], None),
        ("vbr + cbr", [f["vbr"], f["cbr"]], None),
        ("cbr + cbr96 under one header", [f["cbr"], f["cbr96"]], None),
        ("bare + cbr", [f["bare"], f["cbr"]], None),
        ("cbr + bare", [f["cbr"], f["bare"]], None),
        ("bare alone", [f["bare"]], None),
        ("junk + vbr", [f["junk"], f["vbr"]], None),
        ("junk trimmed", ["--start", "2", "--end", "5", f["junk"]], trimmed),
        ("bare trimmed", ["--start", "2", "--end", "5", f["bare"]], trimmed),
        ("vbr trimmed", ["--start", "2", "--end", "5", f["vbr"]], trimmed),
        ("vbr trimmed + bare", ["--start", "1", "--end", "2.5", f["vbr"], "--end", "1.5",
                                f["bare"]], None),
        ("cbr + vbr trimmed", ["--start", "4", f["cbr"], "--end", "3", f["vbr"]], None),
        ("bare + junk trimmed", [f["bare"], "--start", "1", f["junk"]], None),
    ]


def closed_cases(files):
    """Joins with the gaps closed, and the frames that closing takes out: the padding and the
    delay at each join of these pieces come to more than a frame and less than two, and two
    frames go."""
    f = files
    return [
        ("closed: three pieces", ["--close-gaps", f["piece0"], f["piece1"], f["piece2"]], 4),
        ("closed: then a track without a LAME tag, whose join stays open",
         ["--close-gaps", f["piece0"], f["piece1"], f["bare"]], 2),
        ("closed: an end cut at the join closes it on the cut",
         ["--close-gaps", "--end", "1.5", f["piece0"], f["piece1"]], 2),
        ("closed: cuts at the outer ends",
         ["--close-gaps", "--start", "0.02", f["piece0"], f["piece1"], "--end", "1",
          f["piece2"]], 4),
    ]


def corpus_files(corpus):
    """The Layer III files the manifest finds clean in ffmpeg and mpg123, of a second or more."""
    manifest = os.path.join(corpus, "manifest.tsv")
    with open(manifest, encoding="utf-8") as table:
        rows = [line.rstrip("\n").split("\t") for line in table]
    head = rows[0]
    column = {name: head.index(name) for name in head}
    chosen = []
    for row in rows[1:]:
        if len(row) < len(head):
            continue
        duration = row[column["ffprobe_duration"]]
        if ("L3" in row[column["mpeg"]] and duration and float(duration) >= 1.0
                and row[column["ffmpeg_decode"]] == "ok" and row[column["mpg123"]] == "ok"):
            chosen.append(os.path.join(corpus, row[column["path"]]))
    return sorted(chosen)


def corpus_cases(corpus):
    files = corpus_files(corpus)
    cases = []
    for a, b in zip(files, files[1:] + files[:1]):
        cases.append((f"{os.path.basename(a)} + {os.path.basename(b)}", [a, b], None))
    for a in files[::3]:
        cases.append((f"{os.path.basename(a)} trimmed", ["--start", "0.3", "--end", "0.9", a],
                      None))
    return cases


def run_case(program, output, name, arguments, expected, taken_out=None):
    """Whether the join agrees in every reader, or is refused naming its input."""
    code, message = join(program, output, arguments)
    if code != 0:
        # A refusal is a true answer when it names the input it refuses.
        named = any(os.path.basename(a) in message for a in arguments
                    if a.endswith((".mp3", ".bit", ".MP3")))
        print(f"{'refused' if named else 'FAIL'}: {name}: {message.strip()}")
        return named
    faults = check(output, expected)
    if "--close-gaps" in arguments:
        faults += check_closed(program, output, arguments, taken_out)
    print(f"{'FAIL' if faults else 'ok'}: {name}" + "".join(f"\n    {f}" for f in faults))
    return not faults


def corpus_closed_cases(corpus):
    """Each real-world file joined to itself with the gaps closed: one format, so that the join
    closes where its LAME tag tells the padding and the delay, and stays open, named, where not."""
    return [(f"closed: {os.path.basename(a)} twice", ["--close-gaps", a, a], None)
            for a in corpus_files(corpus)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--corpus")
    parser.add_argument("set", choices=["built", "corpus"])
    options = parser.parse_args()
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        if options.set == "built":
            files = build_fixtures(folder)
            cases, closed = built_cases(files), closed_cases(files)
        elif options.corpus and os.path.isfile(os.path.join(options.corpus, "manifest.tsv")):
            cases, closed = corpus_cases(options.corpus), corpus_closed_cases(options.corpus)
        else:
            print("skipped: no corpus")
            return SKIP
        output = os.path.join(folder, "joined.mp3")
        failures = sum(not run_case(options.program, output, *case) for case in cases)
        failures += sum(not run_case(options.program, output, name, arguments, None, taken_out)
                        for name, arguments, taken_out in closed)
        print(f"{failures} of {len(cases) + len(closed)} joins disagree")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
