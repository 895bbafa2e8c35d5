#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as people use it: the real tessellon on an X server with a window manager, its
real dialogs and message boxes, driven by keys and clicks; the outcome checked on disk and on
screen. One desktop and one window per scenario.

Usage: window_e2e.py --program build/app/tessellon [--shots DIR] SCENARIO...   (or --list)"""

import argparse
import base64
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Timeout, Window, wait_for  # noqa: E402

MAIN = "Tessellon MP3 Joiner"
BOX = "^Tessellon$"  # message and progress boxes
SAVE = "Save the Merged File"

# Where things are in the window's client area at its first size (977 x 574).
LIST_TAB, TAG_TAB, OPTIONS_TAB = (24, 12), (72, 12), (133, 12)
MERGE_BUTTON = (456, 57)
TOTAL_TIME, RESULT_TIME = (684, 40), (684, 88)
EXPORT_BUTTON = (877, 39)
EXPORT_AREA = (826, 30, 112, 18)
ADD_FOLDER_ARROW, ADD_FOLDER_AREA = (100, 88), (78, 30, 44, 64)
INSERT_BUTTON, INSERT_AREA = (157, 57), (137, 30, 40, 64)
PLAY_BUTTON, PLAY_AREA = (511, 57), (490, 30, 42, 64)
CHECKS_BUTTON = (869, 63)
CLOSE_GAPS = (609, 63)
AUTO_TAG = (198, 40)
YEAR_BOX = (740, 63)
BITRATE_HEADER = (610, 152)
NAME, LENGTH, START, BITRATE, TITLE, ARTIST = 60, 190, 294, 610, 716, 816
LIST_MIDDLE = (488, 330)
FILTER_BOX = (300, 130)


DISC_BOX, ALBUM_ARTIST_BOX, COVER_BUTTON, COVER_TEXT = (823, 64), (870, 88), (161, 64), (190, 88)


def row(i, x=60):
    return (x, 172 + 22 * i)


class Fixtures:
    """MP3 files made with lame for the run, of known lengths and formats."""

    def __init__(self, folder):
        self.folder = folder

    def tone(self, name, seconds, rate=44100, bitrate=128, tags=(), channels=1):
        path = os.path.join(self.folder, name)
        if os.path.exists(path):
            return path
        wav = path + ".wav"
        with wave.open(wav, "wb") as w:
            w.setnchannels(channels)
            w.setsampwidth(2)
            w.setframerate(rate)
            second = b"".join(struct.pack("<h", int(6000 * math.sin(2 * math.pi * 440 * i / rate)))
                              * channels for i in range(rate))
            w.writeframes(second * seconds)
        subprocess.run(["lame", "--quiet", "-b", str(bitrate), *tags, wav, path], check=True)
        os.remove(wav)
        return path

    def good1(self):
        return self.tone("good1.mp3", 3, tags=("--tt", "First", "--ta", "Band", "--tl", "Album X",
                                                "--ty", "2001"))

    def good2(self):
        return self.tone("good2.mp3", 4, tags=("--tt", "Second",))

    def other(self):
        """Of another bitrate and sample rate: a join re-encodes it."""
        return self.tone("other.mp3", 4, rate=22050, bitrate=64)

    def long_other(self):
        """Four minutes at 16 kHz: its re-encoding takes lame some seconds."""
        return self.tone("long.mp3", 240, rate=16000, bitrate=32)

    def stereo(self):
        """In stereo, where the other tones are mono: a join with it re-encodes every mono one."""
        return self.tone("stereo.mp3", 3, channels=2)

    def longer(self):
        """Longer than long_other, at 44.1 kHz: a join of the two re-encodes long_other."""
        return self.tone("longer.mp3", 250)

    def junk(self, name, data):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as f:
            f.write(data)
        return path


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-show_entries",
                          "format=duration:format_tags", "-of", "json", path],
                         capture_output=True, text=True, check=True).stdout
    fmt = json.loads(out)["format"]
    return float(fmt["duration"]), {k.lower(): v for k, v in fmt.get("tags", {}).items()}


def played(path):
    """Seconds that mpg123 plays of the file, gapless."""
    wav = path + ".wav"
    subprocess.run(["mpg123", "-q", "-w", wav, path], check=True)
    with wave.open(wav) as w:
        seconds = w.getnframes() / w.getframerate()
    os.remove(wav)
    return seconds


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def close_enough(actual, expected, tolerance=0.08):
    check(abs(actual - expected) <= tolerance, "%.3f s, expected %.3f s" % (actual, expected))


class Run:
    """One scenario: a desktop, the files, the window and the steps people take in it."""

    def __init__(self, program, shots=None, sound=False, settings=None, language=None,
                 screen=None, scale=None):
        self.work = tempfile.mkdtemp(prefix="tessellon-e2e-files-")
        self.files = Fixtures(self.work)
        self.d = Desktop(program, size=screen or "1280x900", sound=sound, language=language)
        self.d.screen = screen or "1280x900"
        if scale:
            self.d.env["QT_SCALE_FACTOR"] = scale
        self.shots = shots
        if shots:
            os.makedirs(shots, exist_ok=True)
        # The user's settings; by default nothing starts a file manager after a merge, which
        # this desktop lacks.
        config = os.path.join(self.d.env["XDG_CONFIG_HOME"], "Corvane")
        os.makedirs(config)
        with open(os.path.join(config, "Tessellon.conf"), "w") as f:
            f.write("[General]\n")
            for key, value in (settings or {"ShowAfterMerge": "false"}).items():
                f.write("%s=%s\n" % (key, value))
        self.main = None

    def path(self, name):
        return os.path.join(self.work, name)

    def start(self, *paths):
        self.d.start(*paths)
        self.main = self.d.window(MAIN)
        self.d.wait_active(MAIN + "|" + BOX)
        return self.main

    def wait_loaded(self, settle=0.0):
        """Waits for the files given to be loaded: no box left, the main window in focus. A load
        brings up its box only after 200 ms, and keys sent while it runs are lost: where a load
        may last that long (many files, a build with sanitizers), no box must come for settle
        seconds."""
        end = time.monotonic() + settle
        while True:
            self.d.no_window(BOX)
            self.d.wait_active(MAIN)
            if time.monotonic() >= end:
                return
            time.sleep(0.05)

    def message(self):
        """Waits for a message box to have the focus and gives it with its copied text."""
        box = self.d.wait_active(BOX)
        return box, wait_for("a message's text", lambda: self.d.message_text(box))

    def answer(self, key="Return"):
        self.d.key(key)

    def field(self, where):
        """The text of a ribbon field, selected and copied as the user can."""
        self.main.click(*where)
        self.d.clear_clipboard()
        self.d.key("ctrl+a", "ctrl+c")
        return wait_for("the field's text", self.d.clipboard)

    def no_new_window(self, settle=0.6):
        """Nothing comes up: no box, no dialog, for a moment that a window would need."""
        end = time.monotonic() + settle
        while time.monotonic() < end:
            # Tool tips and menus have no title.
            names = [n for n in (Window(self.d, w).name() for w in self.d.windows()) if n]
            check(names == [MAIN], "a window came up: %r" % names)
            time.sleep(0.05)

    def save_as(self, path, replace=False):
        """In the save dialog that has come up: the name typed, Enter; with replace, the
        dialog's question about the old file answered Yes."""
        dialog = self.d.wait_active(SAVE)
        self.d.key("ctrl+a")
        self.d.type(path)
        self.d.key("Return")
        if replace:
            def question():
                window = self.d.active()
                return window if window and window.wid != dialog.wid else None
            check(wait_for("the dialog's question", question).name() == SAVE,
                  "no question before replacing the old file")
            self.d.key("alt+y")
        return dialog

    def merge_to(self, path):
        self.d.key("ctrl+m")
        self.save_as(path)

    def shot(self, name, window=None):
        if self.shots:
            if window is not None and window.wid != self.main.wid:
                self.d.point(0, 0)  # off the box
            file = os.path.join(self.shots, name + ".png")
            self.d.screenshot(file, window)
            print(file)

    def close_main(self):
        self.close_by_keys(self.main)

    def close_by_keys(self, window):
        """Alt+F4 on the program's window, as the window manager takes it; the program ends."""
        window.activate()
        self.d.key("alt+F4")
        try:
            code = self.d.exited(3)
        except Timeout:
            # The window manager loses an Alt+F4 that comes within moments of the window's
            # first showing (about one start in ten here); a user presses again.
            self.d.key("alt+F4")
            code = self.d.exited()
        check(code == 0, "the program ended with a failure")

    def stop(self):
        self.d.stop()
        shutil.rmtree(self.work, ignore_errors=True)


# Scenarios. Each takes a Run, whose window it starts.

def bad_files_do_not_lock_the_window(r):
    """1, 7, 5 and a merge from start to finished file, with the user's default settings."""
    r.start(r.files.junk("notmp3.mp3", b"not an mp3"), r.files.junk("empty.mp3", b""),
            r.files.good1(), r.files.good2())
    box, text = r.message()
    r.shot("error-summary", box)
    check("2 files in %s could not be added" % r.work in text, text)
    check("\nnotmp3.mp3: no MPEG audio frame" in text and "\nempty.mp3: " in text, text)
    check(text.count("\n---") == 3 and "\nOK\n" in text, "one OK button: " + text)
    r.answer()
    r.wait_loaded()
    # Merged under the name the dialog suggests, the first track's album, in the folder shown.
    r.d.key("ctrl+m")
    r.d.wait_active(SAVE)
    r.d.key("Return")
    output = os.path.join(os.path.dirname(r.files.good1()), "Album X.mp3")
    wait_for("the merged file", lambda: os.path.exists(output))
    # The user's default is to show the file in a file manager, which this desktop may lack:
    # that is said first, so that the last message is the one that ends the merge.
    box, text = r.message()
    if "could not show this file" in text:
        check(output in text, text)
        r.answer()
        box, text = r.message()
    check("The tracks were merged into " + output in text, text)
    check("Open folder   Play   Close" in text, text)
    r.answer()  # Close, the default: nothing more starts
    r.no_new_window()
    length, tags = probe(output)
    close_enough(length, probe(r.files.good1())[0] + probe(r.files.good2())[0])
    check(tags.get("album") == "Album X", tags)
    r.close_main()


def a_trim_is_typed(r):
    """2: F2 or a digit edits at once, Enter takes, Escape leaves, a refused time says why."""
    one, two = r.files.good1(), r.files.good2()
    r.start(one, two)
    r.wait_loaded()
    # 14: without trims the result is as long as the total.
    total = r.field(TOTAL_TIME)
    check(r.field(RESULT_TIME) == total == "0:00:07.079", "total and result: " + total)
    r.main.click(*row(0))
    r.d.key("Right", "Right", "F2")  # to the Start cell
    r.d.point(0, 0)
    r.d.clear_clipboard()
    r.d.key("ctrl+c")
    check(wait_for("the selected time", r.d.clipboard) == "0:00:00.000", "value selected")
    r.d.type("0:00:01.500")
    r.shot("trim-edited", r.main)
    r.d.key("Return")
    # On the next row, a digit opens the End cell's editor, which shows the track's length.
    r.d.key("Down", "Right")
    r.d.key("0")
    r.d.key("ctrl+a", "ctrl+c")
    check(wait_for("the typed digit", r.d.clipboard) == "0", "the digit went into the editor")
    r.d.key("Escape")
    r.d.key("F2", "ctrl+c")
    length = wait_for("the end shown", r.d.clipboard)
    check(length == "0:00:04.049", "an unset end shows the length: " + length)
    r.d.type("0:00:09")  # past the end
    r.d.key("Return")
    wait_for("the reason shown", r.d.tooltip)
    r.shot("trim-refused", r.main)
    r.d.key("Escape")
    r.d.key("F2")
    r.d.type("0:00:02")
    r.d.key("Return")
    check(r.field(RESULT_TIME) == "0:00:03.530", "the result after the trims")
    # The trims reach the merge: 1.5 s off the first track, the second ends at 2 s.
    output = r.path("trimmed.mp3")
    r.merge_to(output)
    box, text = r.message()
    check("merged into " + output in text, text)
    r.answer()
    length, _ = probe(output)
    close_enough(length, probe(one)[0] - 1.5 + 2.0)
    r.close_main()


def cell_text(r):
    """The time of the current cell as its editor opens with it, copied; the editor closed."""
    r.d.key("F2")
    r.d.clear_clipboard()
    r.d.key("ctrl+a", "ctrl+c")
    text = wait_for("the cell's time", r.d.clipboard)
    r.d.key("Escape")
    return text


def reddish(pixels):
    """Whether most of the RGB pixels are red over green and blue, as a refused row is."""
    rgb = [pixels[i:i + 3] for i in range(0, len(pixels), 3)]
    return sum(1 for p in rgb if p[0] - p[1] >= 15 and p[0] - p[2] >= 15) > len(rgb) // 2


def typed_times_read_as_seconds(r):
    """A Start cell reads what is typed as the command line does: seconds alone, with s or ms,
    m:ss, h:mm:ss; what is no time in the track is refused with the reason and changes
    nothing; a start after the end makes the row red."""
    r.start(r.files.good1(), r.files.good2())
    r.wait_loaded()
    r.main.click(*row(1))
    r.d.key("Right", "Right")  # to the Start cell
    taken = (("1.5", "0:00:01.500"), ("2s", "0:00:02.000"), ("1500ms", "0:00:01.500"),
             ("0:3", "0:00:03.000"), ("0:00:00.250", "0:00:00.250"), ("3", "0:00:03.000"))
    for text, shown in taken:
        r.d.key("F2", "ctrl+a")
        r.d.type(text)
        if text == "1.5":
            r.shot("time-typed", r.main)
        r.d.key("Return")
        check(cell_text(r) == shown, "%r shows as %r" % (text, cell_text(r)))
    # A track of 4.049 s: a minute and a half, a negative time and no time are refused.
    for text in ("1:30", "-1", "1.2.3"):
        r.d.key("F2", "ctrl+a")
        r.d.type(text)
        r.d.key("Return")
        wait_for("the reason shown for %r" % text, r.d.tooltip)
        if text == "1:30":
            r.shot("time-refused", r.main)
        r.d.key("Escape")
        check(cell_text(r) == "0:00:03.000", "%r changed the start" % text)
    # The end before the start: the row turns red, and stays so once another is selected.
    r.d.key("Right", "F2", "ctrl+a")
    r.d.type("1")
    r.d.key("Return")
    check(cell_text(r) == "0:00:01.000", "the end taken")
    r.d.key("Up")
    x, y = row(1, TITLE)
    wait_for("the red row", lambda: reddish(r.d.pixels(r.main, x, y - 4, 60, 8)))
    check(not reddish(r.d.pixels(r.main, x, row(0)[1] - 4, 60, 8)), "the good row is red too")
    r.main.hover(x, y)
    wait_for("the row's reason", r.d.tooltip)
    r.shot("start-after-end", r.main)
    # The refused row adds nothing to the result: the first track's 3.030 s alone.
    check(r.field(RESULT_TIME) == "0:00:03.030", "the result with a refused row")
    r.close_main()


def fifteen_in_a_start_cell_then_merge(r):
    """15 typed in a Start cell is fifteen seconds: a 20 s track keeps its last 5 s."""
    one, long = r.files.good1(), r.files.tone("twenty.mp3", 20)
    r.start(one, long)
    r.wait_loaded()
    r.main.click(*row(1))
    r.d.key("Right", "Right", "F2", "ctrl+a")
    r.d.type("15")
    r.d.key("Return")
    check(cell_text(r) == "0:00:15.000", "15 is fifteen seconds")
    output = r.path("fifteen.mp3")
    r.merge_to(output)
    box, text = r.message()
    check("merged into " + output in text, text)
    r.answer()
    length, _ = probe(output)
    close_enough(length, probe(one)[0] + probe(long)[0] - 15)
    r.close_main()


def seconds_of(text):
    """Seconds of a time the window shows, as 0:01:02.345."""
    hours, minutes, secs = text.split(":")
    return int(hours) * 3600 + int(minutes) * 60 + float(secs)


def closed_gaps_leave_no_gap_between_tracks(r):
    """With the gaps closed, two tracks merge as long as they play apart, the result time says
    as soon as the option is ticked how long the merged file will be, and nothing warns."""
    one, two = r.files.tone("three.mp3", 3), r.files.tone("two.mp3", 2)
    r.start(one, two)
    r.wait_loaded()
    total = r.field(TOTAL_TIME)
    check(r.field(RESULT_TIME) == total, "without trims the result is the total: " + total)
    r.main.click(*OPTIONS_TAB)
    r.main.click(*CLOSE_GAPS)
    r.shot("close-gaps-ticked")
    r.main.click(*LIST_TAB)
    result = wait_for("a shorter result time",
                      lambda: (lambda text: text if text != total else None)(r.field(RESULT_TIME)))
    r.shot("close-gaps-result-time", r.main)
    output = r.path("closed.mp3")
    r.merge_to(output)
    box, text = r.message()
    check("merged into " + output in text and "gap" not in text, text)
    r.answer()
    # Without the option, the padding and the delay at the join add some 30 ms; with it, up to a
    # frame where the two overlap is cross-faded.
    apart = played(one) + played(two)
    check(apart - 0.027 <= played(output) <= apart, "%.4f s, %.4f s apart" % (played(output), apart))
    # The result time counted the merged file's frames as it counts the tracks': ffprobe's length.
    close_enough(seconds_of(result), probe(output)[0], 0.0015)
    check(seconds_of(total) - seconds_of(result) > 0.02, "%s of %s" % (result, total))
    r.close_main()


def the_hint_stays_off_a_full_list(r):
    """3: no click on the list or under a dialog brings the hint back over the rows."""
    r.start(r.files.good1(), r.files.good2())
    r.wait_loaded()
    r.main.click(*row(1))
    r.main.click(*LIST_MIDDLE)  # where the hint stands while the list is empty
    r.no_new_window()
    r.d.key("ctrl+m")
    r.d.wait_active(SAVE)
    r.d.key("Escape")
    r.d.wait_active(MAIN)
    r.main.click(*LIST_MIDDLE)
    r.no_new_window()
    # The row clicked was selected, not covered: Delete removes it.
    r.main.click(*row(1))
    r.d.key("Delete")
    output = r.path("one.mp3")
    r.merge_to(output)
    r.message()
    r.answer()
    close_enough(probe(output)[0], probe(r.files.good1())[0])
    r.close_main()


def input_goes_on_after_a_merge_and_a_failed_preview(r):
    """4, 6, 13: after both, the ribbon's tabs switch, keys work and the window closes."""
    r.start(r.files.good1(), r.files.good2())
    r.wait_loaded()
    r.merge_to(r.path("out.mp3"))
    r.message()
    r.answer()
    r.d.wait_active(MAIN)
    r.main.click(*row(0), repeat=2)  # this desktop has no sound output
    box, text = r.message()
    check(r.files.good1() in text and "No sound output device" in text, text)
    r.answer()
    r.d.wait_active(MAIN)
    r.d.key("Return")  # Play again: the button is Play, not Stop
    box, text = r.message()
    check("No sound output device" in text, text)
    r.answer()
    r.main.click(*OPTIONS_TAB)
    r.main.click(*EXPORT_BUTTON)
    r.d.wait_active("Export the track list")
    r.d.key("ctrl+a")
    r.d.type(r.path("list"))
    r.d.key("Return")
    playlist = r.path("list.m3u")
    wait_for("the playlist", lambda: os.path.exists(playlist) and os.path.getsize(playlist))
    with open(playlist) as f:
        check(f.read().split() == [r.files.good1(), r.files.good2()], "the list's tracks")
    r.d.wait_active(MAIN)
    r.main.click(*LIST_TAB)
    r.d.key("ctrl+m")
    r.d.wait_active(SAVE)
    r.d.key("Escape")
    r.close_main()


def a_single_click_only_selects(r):
    """10: one click on any cell selects; a double-click previews (here: says it cannot)."""
    r.start(r.files.good1(), r.files.good2())
    r.main.click(*row(0))  # while the files load
    r.wait_loaded()
    for x in (NAME, LENGTH, START, TITLE, ARTIST):
        r.main.click(*row(1, x))
        time.sleep(0.5)  # apart by more than a double-click's interval
        r.d.key("Escape")  # a click on a selected Start cell opens its editor
    r.no_new_window()
    r.main.click(*row(1), repeat=2)
    box, text = r.message()
    check(r.files.good2() in text, text)
    r.answer()
    r.close_main()


def ctrl_m_merges_from_anywhere(r):
    """8: Ctrl+M with the focus on a ribbon button and in a ribbon field."""
    r.start(r.files.good1(), r.files.good2())
    r.wait_loaded()
    r.main.click(*row(0))
    r.d.key("shift+Tab")  # onto the ribbon
    r.d.key("ctrl+m")
    r.d.wait_active(SAVE)
    r.d.key("Escape")
    r.d.wait_active(MAIN)
    r.main.click(*TAG_TAB)
    r.main.click(*AUTO_TAG)
    r.main.click(*YEAR_BOX)
    r.d.key("ctrl+m")
    r.d.wait_active(SAVE)
    r.d.key("Escape")
    r.d.wait_active(MAIN)
    # With a ribbon button's menu open, which has the keyboard.
    r.main.click(*OPTIONS_TAB)
    r.main.click(*CHECKS_BUTTON)
    r.d.window(BOX)  # the menu
    r.d.key("ctrl+m")
    r.d.wait_active(SAVE)
    r.d.key("Escape")
    r.close_main()


def mixed_formats_are_announced_and_a_conversion_can_be_cancelled(r):
    """9 and a Cancel while lame converts: the old output stays, no encoder is left."""
    r.start(r.files.longer(), r.files.long_other())
    r.wait_loaded()
    # The track to re-encode is marked in the list, and its mark says to what.
    r.main.hover(*row(1, BITRATE))
    wait_for("the conversion's note", r.d.tooltip)
    r.shot("conversion-marked", r.main)
    r.d.key("ctrl+m")
    box, text = r.message()
    r.shot("conversion-warning", box)
    check("re-encoded to 128 kbit/s, 44.1 kHz" in text and
          "long.mp3: sample rate 16 kHz, not 44.1 kHz" in text, text)
    check("longer.mp3" not in text, "only the tracks that differ: " + text)
    check("Merge   Cancel" in text, text)
    r.answer("Escape")
    r.no_new_window()
    output = r.path("out.mp3")
    with open(output, "w") as f:
        f.write("the old output")
    r.d.key("ctrl+m")
    r.message()
    r.answer()  # Merge
    r.save_as(output, replace=True)
    wait_for("lame at work", lambda: "lame" in r.d.children())
    progress = r.d.wait_active(BOX)
    r.shot("merge-progress", progress)
    r.d.key("Escape")  # Cancel
    box, text = r.message()
    check("The merge was stopped" in text and output in text, text)
    r.answer()
    wait_for("no encoder left", lambda: "lame" not in r.d.children())
    with open(output) as f:
        check(f.read() == "the old output", "the old output was kept")
    r.close_main()


def within_screen(r, window, what):
    """The window with its title bar lies inside the screen."""
    x, y, w, h = window.geometry()
    width, height = (int(v) for v in r.d.screen.split("x"))
    check(x >= 0 and y >= 20 and x + w <= width and y + h <= height,
          "%s at %r goes past the %s screen" % (what, (x, y, w, h), r.d.screen))


def long_messages_stay_on_the_screen(r):
    """80 refused files, then 2,000 announced conversions: the box fits the 1280 x 900 screen, its
    list scrolls inside it and its buttons take clicks."""
    junk = [r.files.junk("junk%02d.mp3" % i, b"not an mp3") for i in range(80)]
    r.start(*junk)
    box, text = r.message()
    check("80 files in %s could not be added" % r.work in text, text)
    within_screen(r, box, "the box of refusals")
    r.shot("refusals-bounded", box)
    _, _, w, h = box.geometry()
    box.click(w - 60, h - 25)  # OK, at the box's bottom right
    r.d.no_window(BOX)
    for i in range(80):
        os.remove(junk[i])
    mono = r.files.good2()
    folder = r.path("many")
    os.makedirs(folder)
    for i in range(2000):
        os.link(mono, os.path.join(folder, "t%04d.mp3" % i))
    r.close_main()
    r.start(r.files.stereo(), folder)
    r.wait_loaded(settle=1)
    r.d.key("ctrl+m")
    box, text = r.message()
    check("Merge   Cancel" in text and text.count("t1999.mp3") == 1, text[:300])
    within_screen(r, box, "the box of conversions")
    r.shot("conversions-bounded", box)
    _, _, w, h = box.geometry()
    box.click(w - 60, h - 25)  # Cancel, the rightmost button
    r.d.no_window(BOX)
    r.no_new_window()
    r.close_main()


def opens_inside_a_small_scaled_screen(r):
    """At 200 % on a 1600 x 1000 screen the window, title bar and all, opens inside it."""
    r.start(r.files.good1())
    r.wait_loaded()
    within_screen(r, r.main, "the window")
    r.shot("scaled-200", None)
    r.close_main()


def ribbon_buttons_go_dark_after_use(r):
    """A ribbon button lit by the pointer goes back to rest once its menu, its dialog or its
    preview is over and the pointer has left it."""
    r.start(r.files.good1())
    r.wait_loaded()
    r.main.click(*row(0))
    away = lambda: r.main.hover(*LIST_MIDDLE)
    looks = lambda area: r.d.pixels(r.main, *area)

    def after(area, use):
        away()
        rest = looks(area)
        use()
        wait_for("the button at rest", lambda: looks(area) == rest, timeout=5)

    def folder_menu():
        r.main.click(*ADD_FOLDER_ARROW)
        wait_for("the menu", lambda: len(r.d.windows()) > 1)
        r.shot("add-folder-menu", None)
        away()  # the pointer leaves while the menu holds it
        r.d.key("Escape")

    def insert_dialog():
        r.main.click(*INSERT_BUTTON)
        r.d.wait_active("^Open$")
        away()
        r.d.key("Escape")
        r.d.wait_active(MAIN)

    def preview():
        r.main.click(*PLAY_BUTTON)
        r.d.window(MAIN)
        time.sleep(0.3)
        away()
        wait_for("the end of the preview", lambda: looks(PLAY_AREA) == play_rest, timeout=8)

    after(ADD_FOLDER_AREA, folder_menu)
    after(INSERT_AREA, insert_dialog)
    away()
    play_rest = looks(PLAY_AREA)
    after(PLAY_AREA, preview)
    r.main.click(*OPTIONS_TAB)

    def export_dialog():
        r.main.click(*EXPORT_BUTTON)
        r.d.wait_active("Export the track list")
        away()
        r.d.key("Escape")
        r.d.wait_active(MAIN)

    after(EXPORT_AREA, export_dialog)
    r.shot("ribbon-at-rest", r.main)
    r.close_main()


def moves_follow_the_order_shown(r):
    """12: sorted by bitrate, Move down acts on the row shown at the top."""
    one, other = r.files.good1(), r.files.other()
    r.start(one, other)
    r.wait_loaded()
    r.main.click(*BITRATE_HEADER)  # other (64 kbit/s) first
    r.main.click(*row(0))
    r.d.key("ctrl+Up")  # nothing above it
    r.d.key("ctrl+Down")
    r.main.click(*OPTIONS_TAB)
    r.main.click(*EXPORT_BUTTON)
    r.d.wait_active("Export the track list")
    r.d.key("ctrl+a")
    r.d.type(r.path("order"))
    r.d.key("Return")
    playlist = r.path("order.m3u")
    wait_for("the playlist", lambda: os.path.exists(playlist) and os.path.getsize(playlist))
    with open(playlist) as f:
        check(f.read().split() == [one, other], "moved below the top row shown")
    r.close_main()


def the_year_box_writes_what_it_shows(r):
    """11: a key that makes no number is refused; the merge writes the digits shown."""
    r.start(r.files.good1(), r.files.good2())
    r.wait_loaded()
    r.main.click(*TAG_TAB)
    r.main.click(*AUTO_TAG)  # edit the tag
    r.main.click(*YEAR_BOX)
    r.d.key("ctrl+a")
    r.d.type("20x5")
    wait_for("why the x was refused", r.d.tooltip)
    r.shot("year-refused", r.main)
    output = r.path("year.mp3")
    r.merge_to(output)
    r.message()
    r.answer()
    check(probe(output)[1].get("date") == "205", probe(output)[1])
    r.close_main()


def closes_when_idle(r):
    r.start()
    r.d.wait_active(MAIN)
    r.close_main()


def closes_after_a_merge(r):
    """And 5: a name typed without its extension gets it."""
    r.start(r.files.good1())
    r.wait_loaded()
    r.merge_to(r.path("out"))
    _, text = r.message()
    check("merged into %s.\n" % r.path("out.mp3") in text, text)
    check(os.path.exists(r.path("out.mp3")) and not os.path.exists(r.path("out")), "out.mp3")
    r.answer()
    r.d.wait_active(MAIN)
    r.main.close()
    check(r.d.exited() == 0, "ended with a failure")


def closes_during_a_preview(r):
    """And 6: the row that plays shows a mark before its name."""
    r.start(r.files.long_other())
    r.wait_loaded()
    r.main.click(*row(0))
    time.sleep(0.5)  # so that the next clicks are a double-click of their own
    mark = (row(0)[0] - 40, row(0)[1] - 8, 16, 16)  # where the mark goes, before the name
    before = r.d.pixels(r.main, *mark)
    r.main.click(*row(0), repeat=2)
    r.no_new_window()  # it plays: no message
    wait_for("the playing row's mark", lambda: r.d.pixels(r.main, *mark) != before)
    r.shot("preview-playing", r.main)
    r.main.close()
    check(r.d.exited() == 0, "ended with a failure")


def a_sound_server_started_later_is_found(r):
    """Play with no sound server says so; once one runs, Play plays without a restart."""
    r.start(r.files.long_other())
    r.wait_loaded()
    r.main.click(*row(0))
    r.d.key("Return")
    box, text = r.message()
    check("No sound output device" in text, text)
    r.answer()
    r.d.start_sound()
    r.main.activate()
    r.main.click(*row(0))
    r.d.key("Return")
    r.no_new_window(1.0)  # it plays: no message
    r.shot("preview-after-the-server-came", r.main)
    r.close_main()


def closes_with_a_message_open(r):
    r.start(r.files.junk("notmp3.mp3", b"no"), r.files.good1())
    box, _ = r.message()
    r.main.close()  # the title bar's close button, behind the message
    # The message is still there to be answered, and closing works after it.
    r.d.wait_active(BOX)
    r.answer()
    if r.d.app.poll() is None:
        r.close_main()


def closes_during_a_merge(r):
    """The running merge blocks the window's closing; closing its progress box stops it, and
    the old output stays."""
    r.start(r.files.longer(), r.files.long_other())
    r.wait_loaded()
    output = r.path("out.mp3")
    with open(output, "w") as f:
        f.write("the old output")
    r.d.key("ctrl+m")
    r.message()
    r.answer()  # Merge, re-encoding
    r.save_as(output, replace=True)
    wait_for("lame at work", lambda: "lame" in r.d.children())
    progress = r.d.wait_active(BOX)
    r.main.close()
    r.d.wait_active(BOX)
    check(r.d.app.poll() is None, "the program ended with the merge running")
    progress.activate()
    r.d.key("alt+F4")
    _, text = r.message()
    check("The merge was stopped" in text, text)
    r.answer()
    with open(output) as f:
        check(f.read() == "the old output", "the old output was kept")
    r.main.close()
    check(r.d.exited() == 0, "ended with a failure")


def the_window_speaks_the_users_language(r):
    """On a German desktop: the window's messages and buttons, the save dialog and Qt's own
    question in it are German; Alt+J answers that question's Ja."""
    one = r.files.good1()
    r.start(one, r.files.good2(), r.files.other())
    r.wait_loaded()
    r.d.key("ctrl+m")
    box, text = r.message()
    r.shot("german-conversion-warning", box)
    check("vor dem Zusammenfügen in 128 kbit/s, 44.1 kHz neu kodiert" in text, text)
    check("\nZusammenfügen   Abbrechen\n" in text, text)
    r.answer()  # Zusammenfügen
    save = "Zusammengefügte Datei speichern"
    dialog = r.d.wait_active(save)
    output = r.path("out.mp3")
    with open(output, "w") as f:
        f.write("the old output")
    r.d.key("ctrl+a")
    r.d.type(output)
    r.d.key("Return")
    question = wait_for("the dialog's question",
                        lambda: (r.d.active() or dialog).wid != dialog.wid and r.d.active())
    r.shot("german-replace-question", question)
    r.d.key("alt+j")  # Ja
    box, text = r.message()
    check("Die Titel wurden zu %s zusammengefügt." % output in text, text)
    check("\nOrdner öffnen   Abspielen   Schließen\n" in text, text)
    r.answer()
    close_enough(probe(output)[0], probe(one)[0] + probe(r.files.good2())[0] +
                 probe(r.files.other())[0], 0.15)
    r.close_main()


def a_second_window_steps_aside(r):
    """14: a second window does not open on top of the first."""
    first = r.start()
    r.d.start()
    second = wait_for("the second window", lambda: next(
        (Window(r.d, w) for w in r.d.windows() if Window(r.d, w).name() == MAIN), None))
    check(first.geometry()[:2] != second.geometry()[:2], "both at %r" % (first.geometry(),))
    r.close_by_keys(second)
    r.d.app = r.d.processes[0]
    r.close_main()


def the_command_line_names_what_it_cannot_add(r):
    """A missing file, a pipe and a playlist's missing entry on the command line: one message
    names each, and the playlist's other entries and the good file go in."""
    os.mkfifo(r.path("pipe.mp3"))
    r.files.good1()
    good2 = r.files.good2()
    playlist = r.path("list.m3u")
    with open(playlist, "w") as f:
        f.write("#EXTM3U\ngood1.mp3\ngone.mp3\n")
    r.start(r.path("missing.mp3"), r.path("pipe.mp3"), playlist, good2)
    box, text = r.message()
    r.shot("command-line-refusals", box)
    check("3 files in %s could not be added" % r.work in text, text)
    for line in ("\nmissing.mp3: the file does not exist", "\npipe.mp3: not a file",
                 "\ngone.mp3: the file does not exist"):
        check(line in text, text)
    r.answer()
    r.wait_loaded()
    r.shot("command-line-added")
    # good1.mp3 (3.030 s) from the playlist and good2.mp3 (4.049 s).
    total = r.field(TOTAL_TIME)
    check(total == "0:00:07.079", "total: " + total)
    r.close_main()


def a_removal_undoes_and_redoes(r):
    """Delete and Ctrl+Z give back the same track in its place; Ctrl+Shift+Z removes it again."""
    one, two = r.files.good1(), r.files.good2()
    r.start(one, two)
    r.wait_loaded()
    r.main.click(*row(0))
    r.d.key("Delete")
    wait_for("one row", lambda: r.field(TOTAL_TIME) == "0:00:04.049")
    r.shot("undo-removed", r.main)
    r.d.key("ctrl+z")
    wait_for("both rows back", lambda: r.field(TOTAL_TIME) == "0:00:07.079")
    r.shot("undo-restored", r.main)
    r.d.key("ctrl+shift+z")
    wait_for("removed again", lambda: r.field(TOTAL_TIME) == "0:00:04.049")
    r.d.key("ctrl+z")
    wait_for("back again", lambda: r.field(TOTAL_TIME) == "0:00:07.079")
    r.close_main()


def the_filter_narrows_the_rows_but_not_the_merge(r):
    """Typing in the filter hides the rows that do not match; Escape shows them all again; a merge
    while rows are hidden still takes every checked track."""
    one, two = r.files.good1(), r.files.good2()
    r.start(one, two)
    r.wait_loaded()
    r.main.click(*FILTER_BOX)
    r.d.type("second")
    time.sleep(0.5)
    r.shot("filter-narrowed", r.main)
    output = r.path("filtered.mp3")
    r.merge_to(output)
    r.message()
    r.answer()
    close_enough(probe(output)[0], 7.079, 0.1)
    r.main.click(*FILTER_BOX)
    r.d.key("Escape")
    time.sleep(0.5)
    r.shot("filter-cleared", r.main)


WAVE_AREA = (14, 470, 780, 70)  # the waveform strip's wave, at the window's first size
SET_START_HERE = (892, 507)


def a_preview_moves_its_line_and_pauses(r):
    """Enter plays the selected track with a line that moves over its waveform and makes "Set
    start here" usable; Space in the strip pauses (the line holds) and resumes."""
    r.start(r.files.long_other())
    r.wait_loaded()
    r.main.click(*row(0))
    wave = lambda: r.d.pixels(r.main, *WAVE_AREA)
    set_start = lambda: r.d.pixels(r.main, SET_START_HERE[0] - 30, SET_START_HERE[1] - 6, 60, 12)
    wait_for("the waveform", lambda: wave() == wave() and time.sleep(0.3) is None, timeout=10)
    still, off = wave(), set_start()
    r.d.key("Return")
    wait_for("the play line moving", lambda: wave() != still, timeout=8)
    wait_for("Set start here usable", lambda: set_start() != off, timeout=3)
    r.shot("preview-line", r.main)
    # A click in the strip plays from there and gives it the focus, for Space.
    r.main.click(WAVE_AREA[0] + WAVE_AREA[2] // 2, WAVE_AREA[1] + 30)
    time.sleep(0.5)
    r.d.key("space")
    time.sleep(0.3)
    held = wave()
    time.sleep(1.2)  # 240 s over 780 pixels: a moving line goes on by 3 pixels a second
    check(wave() == held, "the line moved while paused")
    r.shot("preview-paused", r.main)
    r.d.key("space")
    wait_for("the line going on", lambda: wave() != held, timeout=5)
    r.main.click(*SET_START_HERE)
    r.main.click(*row(0, START))
    start = cell_text(r)
    check(start not in ("0:00:00.000", "0:00.000"), "Set start here left the start at " + start)
    r.close_main()


TAG_RIBBON = (270, 28, 510, 70)  # the Tag tab's output tag fields at 800 x 600
RIBBON_RIGHT_ARROW = (784, 70)
TRACK_BOX_SCROLLED = (702, 40)


def the_ribbon_scrolls_to_the_track_box(r):
    """At 800 x 600 the Tag tab's Track box lies past the ribbon's edge: the arrow there scrolls
    the tab until the box is in sight, and a number typed into it stays."""
    r.start(r.files.good1())
    r.wait_loaded()
    r.main.click(*TAG_TAB)
    time.sleep(0.3)
    r.main.click(129, 40)  # "Tag of the first track" off: the fields take text
    time.sleep(0.2)
    r.shot("tag-tab-800x600", r.main)
    before = r.d.pixels(r.main, *TAG_RIBBON)
    for _ in range(3):
        r.main.click(*RIBBON_RIGHT_ARROW)
        time.sleep(0.1)
    wait_for("the ribbon scrolled", lambda: r.d.pixels(r.main, *TAG_RIBBON) != before, timeout=3)
    r.shot("tag-tab-scrolled", r.main)
    r.main.click(*TRACK_BOX_SCROLLED)
    r.d.key("ctrl+a")
    r.d.type("7")
    r.d.key("Tab")
    check(r.field(TRACK_BOX_SCROLLED) == "7", "the Track box did not take 7")
    r.close_main()


SIZE_HEADER = (480, 146, 120, 12)


def columns_fit_a_longer_row_that_comes_later(r):
    """A longer name and size than the first row's, added later, widen their columns."""
    r.start(r.files.good1())
    r.wait_loaded()
    header = r.d.pixels(r.main, *SIZE_HEADER)
    later = r.path("a much longer name than the first track has.mp3")
    shutil.copy(r.files.long_other(), later)
    r.d.key("ctrl+o")
    r.d.wait_active("^Open$")
    r.d.type(later)
    r.d.key("Return")
    r.d.wait_active(MAIN)
    wait_for("the columns widened", lambda: r.d.pixels(r.main, *SIZE_HEADER) != header, timeout=5)
    r.shot("columns-fitted", r.main)


def work_is_kept_for_the_next_start(r):
    """The list with its order, checks, trims and tag comes back at the next start; a file gone
    since is named in one message, and the rest go in."""
    one, two = r.files.good1(), r.files.good2()
    gone = r.path("gone.mp3")
    shutil.copy(two, gone)
    r.start(one, two, gone)
    r.wait_loaded()
    r.main.click(*row(0))
    r.d.key("Right", "Right", "F2")
    r.d.type("0:00:01.500")
    r.d.key("Return")
    r.main.click(*row(1, 12))  # its check box
    r.main.click(*TAG_TAB)
    r.main.click(*AUTO_TAG)
    r.main.click(*ALBUM_ARTIST_BOX)
    r.d.type("Various")
    r.d.key("Tab")
    r.close_main()
    os.remove(gone)

    r.start()
    box, text = r.message()
    r.shot("restored-refusal", box)
    check("gone.mp3 could not be added" in text and "the file does not exist" in text, text)
    r.answer()
    r.d.wait_active(MAIN)
    r.main.click(*LIST_TAB)
    # good1.mp3 from 1.5 s (1.530 s) and good2.mp3 unchecked.
    check(r.field(RESULT_TIME) == "0:00:01.530", "restored trims and checks")
    r.main.click(*TAG_TAB)
    check(r.field(ALBUM_ARTIST_BOX) == "Various", "restored album artist")
    r.shot("restored", r.main)
    r.close_main()


def the_new_tag_fields_reach_the_merged_file(r):
    """Album artist, disc and a cover from a file are written; a cover that is no image is
    refused naming it."""
    r.start(r.files.good1(), r.files.good2())
    r.wait_loaded()
    r.main.click(*TAG_TAB)
    r.main.click(*AUTO_TAG)
    r.main.click(*ALBUM_ARTIST_BOX)
    r.d.type("Various")
    r.main.click(*DISC_BOX)
    r.d.type("2")
    r.d.key("Tab")
    fake = r.files.junk("fake.png", b"only words, no picture")
    png = r.files.junk("cover.png", base64.b64decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJ"
        "RU5ErkJggg=="))
    for image in (fake, png):
        r.main.click(*COVER_BUTTON)
        r.d.window(BOX)  # the menu
        r.d.key("Down", "Down", "Return")
        r.d.wait_active("Choose the Cover Image")
        r.d.key("ctrl+a")
        r.d.type(image)
        r.d.key("Return")
        if image == fake:
            box, text = r.message()
            r.shot("cover-refused", box)
            check(fake in text and "not an image" in text, text)
            r.answer()
            r.d.wait_active(MAIN)
    check(r.field(COVER_TEXT) == "cover.png", "the cover shown")
    r.shot("tag-fields", r.main)
    output = r.path("tagged.mp3")
    r.merge_to(output)
    r.message()
    r.answer()
    tags = probe(output)[1]
    check(tags.get("album_artist") == "Various" and tags.get("disc") == "2", tags)
    streams = subprocess.run(["ffprobe", "-v", "error", "-show_entries",
                              "stream=codec_name:stream_disposition=attached_pic", "-of",
                              "default=nw=1", output], capture_output=True, text=True,
                             check=True).stdout
    check("codec_name=png" in streams and "attached_pic=1" in streams, streams)
    r.close_main()


def typing_a_name_selects_its_row(r):
    """Letters typed in the list select the next row whose name starts with them, also while the
    current cell is another column's."""
    one, two = r.files.good1(), r.files.good2()
    paths = []
    for name, source in (("alpha.mp3", one), ("bravo.mp3", two), ("charlie.mp3", one)):
        paths.append(r.path(name))
        shutil.copy(source, paths[-1])
    r.start(*paths)
    r.wait_loaded()
    r.main.click(*row(0, BITRATE))
    time.sleep(0.5)  # past the keyboard interval: the letters below start a search of their own
    r.d.type("br")
    time.sleep(0.3)
    r.shot("type-ahead-bravo", r.main)
    r.d.key("Delete")  # removes the selected row: bravo's 4.049 s leave the total
    wait_for("bravo removed", lambda: r.field(TOTAL_TIME) == "0:00:06.060")
    r.close_main()


NAME_ICON = (4, 166, 20, 12)  # where row 0's Name cell shows a mark


def a_file_added_twice_is_added_and_marked(r):
    """A file added again is added (the total grows), both its rows carry a mark whose tool tip
    names the other row, and the status bar says how many were in the list already."""
    one, two = r.files.good1(), r.files.good2()
    r.start(one, two)
    r.wait_loaded()
    plain = r.d.pixels(r.main, *NAME_ICON)
    r.d.key("ctrl+o")
    r.d.wait_active("^Open$")
    r.d.type(one)
    r.d.key("Return")
    r.d.wait_active(MAIN)
    wait_for("three rows", lambda: r.field(TOTAL_TIME) == "0:00:10.109")
    wait_for("the mark", lambda: r.d.pixels(r.main, *NAME_ICON) != plain, timeout=5)
    r.main.hover(*row(2, 14))
    wait_for("the mark's tool tip", r.d.tooltip, timeout=5)
    r.shot("added-twice", r.main)
    r.close_main()


RULER = (14, 449, 500, 18)  # the waveform's time labels, left of the time under the pointer
POINTER_TIME = (540, 449, 85, 18)
WHOLE_BUTTON = (776, 456)


def the_waveform_zooms_and_shows_the_time_under_the_pointer(r):
    """Ctrl+wheel over the waveform zooms in around the pointer (the ruler counts finer), the
    wheel then scrolls, and "Whole" shows the whole track again; the time under the pointer is
    shown by the strip."""
    r.start(r.files.long_other())
    r.wait_loaded()
    r.main.click(*row(0))
    wave = lambda: r.d.pixels(r.main, *WAVE_AREA)
    ruler = lambda: r.d.pixels(r.main, *RULER)
    pointer_time = lambda: r.d.pixels(r.main, *POINTER_TIME)
    wait_for("the waveform", lambda: wave() == wave() and time.sleep(0.3) is None, timeout=10)
    whole_ruler, no_time = ruler(), pointer_time()
    r.main.hover(WAVE_AREA[0] + 200, WAVE_AREA[1] + 30)
    wait_for("the time under the pointer", lambda: pointer_time() != no_time, timeout=5)
    r.shot("waveform-whole", r.main)
    r.d.x("xdotool", "keydown", "ctrl")
    r.d.x("xdotool", "click", "--repeat", "6", "--delay", "60", "4")
    r.d.x("xdotool", "keyup", "ctrl")
    wait_for("the ruler zoomed", lambda: ruler() != whole_ruler, timeout=5)
    zoomed = ruler()
    r.shot("waveform-zoomed", r.main)
    r.d.x("xdotool", "click", "--repeat", "3", "--delay", "60", "5")  # the wheel alone scrolls
    wait_for("the ruler scrolled", lambda: ruler() not in (zoomed, whole_ruler), timeout=5)
    r.main.click(*WHOLE_BUTTON)
    wait_for("the whole track again", lambda: ruler() == whole_ruler, timeout=5)
    r.main.hover(WAVE_AREA[0] + 200, WAVE_AREA[1] + 30)
    r.shot("waveform-whole-again", r.main)
    r.close_main()


SCENARIOS = {f.__name__: f for f in (
    bad_files_do_not_lock_the_window, a_trim_is_typed, typed_times_read_as_seconds,
    fifteen_in_a_start_cell_then_merge, closed_gaps_leave_no_gap_between_tracks,
    the_hint_stays_off_a_full_list,
    input_goes_on_after_a_merge_and_a_failed_preview, a_single_click_only_selects,
    ctrl_m_merges_from_anywhere, mixed_formats_are_announced_and_a_conversion_can_be_cancelled,
    moves_follow_the_order_shown, the_year_box_writes_what_it_shows, closes_when_idle,
    closes_after_a_merge, closes_during_a_preview, closes_with_a_message_open,
    closes_during_a_merge, the_window_speaks_the_users_language, a_second_window_steps_aside,
    long_messages_stay_on_the_screen, a_sound_server_started_later_is_found,
    opens_inside_a_small_scaled_screen, ribbon_buttons_go_dark_after_use,
    the_command_line_names_what_it_cannot_add, a_removal_undoes_and_redoes,
    the_filter_narrows_the_rows_but_not_the_merge, a_preview_moves_its_line_and_pauses,
    the_ribbon_scrolls_to_the_track_box, columns_fit_a_longer_row_that_comes_later,
    work_is_kept_for_the_next_start, the_new_tag_fields_reach_the_merged_file,
    typing_a_name_selects_its_row, a_file_added_twice_is_added_and_marked,
    the_waveform_zooms_and_shows_the_time_under_the_pointer)}
WITH_SOUND = {"closes_during_a_preview", "ribbon_buttons_go_dark_after_use",
              "a_preview_moves_its_line_and_pauses"}
DEFAULT_SETTINGS = {"bad_files_do_not_lock_the_window"}
LANGUAGES = {"the_window_speaks_the_users_language": "de"}
SCREENS = {"opens_inside_a_small_scaled_screen": {"screen": "1600x1000", "scale": "2"},
           "the_ribbon_scrolls_to_the_track_box": {"screen": "800x600"}}


def output_of(process):
    process.log.flush()
    process.log.seek(0)
    return process.log.read().splitlines()


TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "xclip", "ffmpeg", "ffprobe", "lame",
         "pulseaudio", "pactl")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program")
    parser.add_argument("--shots")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("scenarios", nargs="*")
    args = parser.parse_args()
    if args.list:
        print(";".join(SCENARIOS))
        return 0
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print("missing (scripts/setup.sh installs them): " + " ".join(missing))
        return 1
    failed = 0
    for name in args.scenarios or list(SCENARIOS):
        started = time.monotonic()
        run = Run(args.program, args.shots, sound=name in WITH_SOUND,
                  settings={} if name in DEFAULT_SETTINGS else None, language=LANGUAGES.get(name),
                  **SCREENS.get(name, {}))
        try:
            SCENARIOS[name](run)
            # Qt's warnings about how it was used ("QAbstractItemView::commitData called ...").
            misuse = [line for process in run.d.processes for line in output_of(process)
                      if re.match(r"Q[A-Za-z]+::\w+", line)]
            check(not misuse, "Qt warned:\n" + "\n".join(misuse))
            print("PASS %s (%.1f s)" % (name, time.monotonic() - started))
        except Exception:
            failed += 1
            print("FAIL %s" % name)
            traceback.print_exc()
            if run.d.app is not None:
                print("program output:\n" + run.d.output())
            if run.d.app is not None and run.d.app.poll() is None:
                shot = os.path.join(tempfile.gettempdir(), "tessellon-e2e-%s.png" % name)
                try:
                    run.d.screenshot(shot)
                    print("screen at the failure: " + shot)
                except Exception:
                    pass
        finally:
            run.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
