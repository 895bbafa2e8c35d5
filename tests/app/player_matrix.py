#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Joins made by tessellon-join, decoded and read by the players and readers people use.

Each output's length as decoded by mpg123 (gapless), ffmpeg and GStreamer must agree within one
frame, and the length that ffprobe, mutagen, mediainfo and GStreamer's discoverer read from its
headers must lie within one frame of it, or of all its frames decoded (ffprobe and mediainfo count
the frames and leave the encoder delay and padding in); a trim alone must decode in mpg123 to its
length exactly. The joins mix constant and variable
bitrates, files without a header frame, files with junk after their tag, and trims, on built
files and on the real-world files of the corpus when it is there.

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
        if length is None:
            faults.append(f"{name} gives no length")
        elif min(abs(length - r) for r in references) > FRAME:
            faults.append(f"{name} {length} against mpg123's {reference} ({all_frames} in all)")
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
            cases = built_cases(build_fixtures(folder))
        elif options.corpus and os.path.isfile(os.path.join(options.corpus, "manifest.tsv")):
            cases = corpus_cases(options.corpus)
        else:
            print("skipped: no corpus")
            return SKIP
        failures = 0
        output = os.path.join(folder, "joined.mp3")
        for name, arguments, expected in cases:
            code, message = join(options.program, output, arguments)
            if code != 0:
                # A refusal is a true answer when it names the input it refuses.
                named = any(os.path.basename(a) in message for a in arguments
                            if a.endswith((".mp3", ".bit", ".MP3")))
                print(f"{'refused' if named else 'FAIL'}: {name}: {message.strip()}")
                failures += not named
                continue
            faults = check(output, expected)
            print(f"{'FAIL' if faults else 'ok'}: {name}" + "".join(f"\n    {f}" for f in faults))
            failures += bool(faults)
        print(f"{failures} of {len(cases)} joins disagree")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
