<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AppContextCommon</name>
    <message>
        <source>Help: https://%1/</source>
        <extracomment>In the window&apos;s About message: %1 is the web site&apos;s domain.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>There is no clipboard without a window system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not start</source>
        <extracomment>Why the encoder failed, in the brackets of &quot;lame could not convert it to ... (...)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame could not convert it to %1 (%2)</source>
        <extracomment>%1 is the format, as &quot;128 kbit/s, 44.1 kHz&quot;; %2 says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; lame said:
%2</source>
        <extracomment>%1 is the message above, %2 what the encoder printed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame&apos;s converted copy is no MP3 file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame&apos;s converted copy is at %1, not at %2</source>
        <extracomment>%1 and %2 are formats, as &quot;128 kbit/s, 44.1 kHz&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame&apos;s converted copy is %1, not %2</source>
        <extracomment>%1 and %2 are &quot;mono&quot; and &quot;stereo&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame was not found; it is needed to convert %1 to %2</source>
        <extracomment>%1 is the track, %2 the format, as &quot;128 kbit/s, 44.1 kHz&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::ItemsViewModelCore</name>
    <message>
        <source>M3U playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the track list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Checked Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert checks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::TrackItem</name>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track starts at %1, after its end at %2</source>
        <extracomment>%1 and %2 are the track&apos;s start and end times.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The track starts where it ends, at %1: nothing of it is kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverImage</name>
    <message>
        <source>not an image in JPEG, PNG, GIF, BMP or WebP (it holds %1)</source>
        <extracomment>%1 describes what the file holds, as &quot;plain text document&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture has %1 bytes, more than the %2 (16 MiB) a cover may have</source>
        <extracomment>%1 and %2 count bytes, as &quot;16,777,217&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>%1: the cue sheet cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>An unknown failure occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplorerService</name>
    <message>
        <source>%1: the desktop could not show this file in a file manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>%1 changed since it was added; add it again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileWindow</name>
    <message>
        <source>cannot open: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FinishJoin</name>
    <message>
        <source>%1: cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderWalk</name>
    <message>
        <source>the folder cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatTarget</name>
    <message>
        <source>%1 kHz</source>
        <extracomment>A sample rate: %1 is in kHz, as &quot;44.1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s, %2</source>
        <extracomment>A format: %1 is the bitrate, %2 the sample rate, as &quot;44.1 kHz&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, variable</source>
        <extracomment>%1 is a format, as &quot;128 kbit/s, 44.1 kHz&quot;, whose bitrate varies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameCopier</name>
    <message>
        <source>%1: cannot write: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameJoiner</name>
    <message>
        <source>start %1, end %2 leaves nothing of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file (a device, a pipe or a socket); choose another output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already exists; it was left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be replaced: %1; choose another output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output file is the track %1; choose another output file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinArguments</name>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as typed, as --frob or -x.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option as typed, as --output or -o.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is the option as typed, as --quiet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 0 to 4294967295</source>
        <extracomment>%1 is the option, --year or --track; %2 the value given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--bitrate: &apos;%1&apos; is no MP3 bitrate (8 to 320 kbps, e.g. 128)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no arguments; give -o OUT.mp3 and the input files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start and --end must be followed by the input they apply to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output file given (-o OUT.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 go into the tag, which --no-tag leaves out</source>
        <extracomment>%1 is the option --chapters or --replaygain.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 is the option as typed, as --output or -o.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <extracomment>%1 is the option as typed, as --output or -o.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-: inputs must be files; standard input is not read (name a file called - as ./-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice for one input</source>
        <extracomment>%1 is the option as typed, --start or --end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the name cannot be read in the system&apos;s character set, UTF-8; rename the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;tessellon-join --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs an output file; -o - writes to standard output</source>
        <extracomment>%1 is the option --cue or --replaygain.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessellon-join [OPTION]... -o OUT.mp3 [TRIM]... IN.mp3...
Join the MP3 files IN.mp3 into OUT.mp3, in the order given, by copying their
MPEG audio frames without decoding them. OUT.mp3 starts with a Xing/Info header
that describes the joined file. TRIM is --start TIME or --end TIME, for the
input that follows it; each input may have its own. An input that is a folder
stands for its .mp3 files in natural order of their names (track2 before
track10, case ignored).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs are copied frame by frame, whatever their bitrates. An input that cannot
stand in one stream with the others (another sample rate or MPEG layer, mono
among stereo, or frames that change format partway) is first re-encoded with
lame: to the sample rate of most of the audio, in stereo when any input is, at
the highest bitrate of the inputs (at most 160 kbit/s). The join fails when
lame is missing or cannot convert an input. -n shows what would be re-encoded
and why.
Trim times count on the audio as players play it; the output&apos;s LAME tag makes
gapless players start and end on the samples asked.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress goes to standard error once per input, as a bar on a terminal. Ctrl-C
(or SIGTERM, SIGHUP) stops the join within a few megabytes, also while lame
converts; OUT.mp3 is written beside itself and renamed into place only once
complete, so a stop or a failure leaves no OUT.mp3, and an existing one as it
was.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:
  0 joined, 1 failed (the message names the file), 2 wrong usage (also without
  any argument), 128 + N stopped by signal N: 130 by Ctrl-C, 143 by SIGTERM.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 is ambiguous: it may be %2</source>
        <extracomment>%1 is the option as typed, as --re; %2 the options it may stand for, as &quot;--recursive, --replaygain&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid time ([-][[h:]m:]s[.frac], e.g. 90, 1:30, 1500ms or -0:10)</source>
        <extracomment>%1 is the option as typed, --start or --end; %2 the value given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short options may be grouped (-fq), and a value may follow its option at once
(-oOUT.mp3, --output=OUT.mp3) or come as the next argument. A long option may
be shortened while it names no other (--out for --output). An option that
takes a value is given once, --start and --end once per input, --artist and
--genre as often as they have values. An input cannot be - (standard input):
inputs must be files.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag options:
  OUT.mp3 gets the first input&apos;s tag (title, artist, album, year, track, genre,
  comment), written as ID3v2.4 with UTF-8 text; its picture and other frames
  stay, but not its length, ReplayGain or chapters, which held for the first
  input alone.
      --title=TEXT, --artist=TEXT, --album=TEXT, --genre=TEXT, --comment=TEXT
                     replace that field; an empty TEXT removes it. TEXT is
                     kept whole, commas and all: give --artist or --genre
                     again for several performers or genres (--artist A
                     --artist B)
      --year=N, --track=N
                     replace that number; 0 removes it
      --no-tag       write no tag at all: OUT.mp3 holds the joined frames alone
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times:
  TIME is seconds, m:s or h:m:s, each with optional fractional seconds: 90,
  1:30, 0:01:30 and 90.0 all mean ninety seconds, and 5.5 five and a half;
  seconds alone may end in s or ms (90s, 1500ms). After a colon, minutes and
  seconds run from 0 to 59. A leading - counts back from the input&apos;s end:
  --end -0:10 ends ten seconds before it, --start -30 starts thirty seconds
  before it. TIME lies within the input&apos;s length; an input without --start
  and --end is joined whole.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--match-loudness: &apos;%1&apos; is no loudness from -70 to 0 LUFS (e.g. -18)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--match-loudness needs an output file: the frames are measured and changed once written; -o - writes to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With -o - the joined file goes to standard output, byte for byte as into a
file. A file given by &gt; is written at its position, and a stop or a failure
cuts it back to what it held. Into a pipe, or a file given by &gt;&gt;, every input
is read, and converted where needed, before the first byte is written; a stop
or a failure then leaves what was written so far, and the exit status says so.
When the reader of a pipe goes away, the join ends as SIGPIPE ends a program
(141), with no message.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:
  -o, --output=FILE  the file to write; it must not be one of the inputs. -o -
                     writes to standard output, which must not be a terminal
  -f, --force        replace OUT.mp3 when it exists (an error without -f)
  -q, --quiet        print no progress
  -v, --verbose      print what is re-encoded and why before the join, and the
                     frames copied of each input as it ends
      --gapless      leave out the Xing/Info/VBRI header frames of the inputs
                     after the first, which players would otherwise play as
                     26 ms of silence at each join (the default)
      --keep-headers
                     keep those header frames, copied as they are
      --close-gaps   re-encode the few frames at each join (at the best quality)
                     so that the first input&apos;s padding and the next one&apos;s
                     encoder delay are not heard, for albums meant to play
                     without gaps; up to 26 ms where the two overlap are
                     cross-faded. A join that cannot be closed stays as
                     without it, with a warning
  -r, --recursive    a folder given as input: its subfolders too, after its own
                     files, one after the other in natural order
      --bitrate=N    re-encode to N kbit/s instead of the highest bitrate (N is
                     an MP3 bitrate: 32 to 320 at 32 kHz and more, 8 to 160
                     below)
      --same-bitrate
                     also re-encode inputs of constant bitrate at another
                     bitrate, so that the output has one constant bitrate
      --no-convert   fail instead of re-encoding, naming each input that would
                     need it and why
  -n, --dry-run      print the plan (each input, what it is re-encoded to and
                     why, the output&apos;s length, chapters and cue sheet) and
                     write nothing; exit 0 when the join could run, else 1
      --chapters     mark each input as a chapter in OUT.mp3&apos;s tag, titled by
                     the input&apos;s title or else its file name
      --cue          write OUT.cue beside OUT.mp3 too, a track per input
      --replaygain   measure the joined file&apos;s loudness and write its ReplayGain
                     (gain to -18 LUFS, sample peak) into the tag
      --match-loudness[=LUFS]
                     bring each input to the loudness of the whole (or to
                     LUFS, e.g. -18) in steps of 1.5 dB, by the frames&apos; gain
                     alone, without re-encoding; an input is raised only as far
                     as its peak stays below full scale
      --start=TIME   start the input that follows at TIME (-TIME: that long
                     before its end)
      --end=TIME     end the input that follows at TIME (-TIME: that long
                     before its end)
      --             take every later argument as an input file
  -h, --help         print this help and exit
      --version      print the version and exit
</source>
        <extracomment>The descriptions start in one column, at least two blanks after the longest option; a longer option has its description on the next line. No line is longer than 80 characters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinLoudness</name>
    <message>
        <source>%1: its frames cannot be decoded to measure the loudness (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinModule</name>
    <message>
        <source>cannot load the join&apos;s module: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinPlan</name>
    <message>
        <source>its frames change format partway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG layer %1, not layer III</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample rate %1, not %2</source>
        <extracomment>%1 and %2 are sample rates, as &quot;44.1 kHz&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mono among stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bitrate %1 kbit/s, not %2 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no tracks to join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its start %1 lies after its end %2</source>
        <extracomment>%1 and %2 are times, as &quot;0:01:30.000&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start %1, end %2 leaves nothing of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the tracks cannot be joined without re-encoding %n track(s) to %1:
%2</source>
        <extracomment>%1 is the format, as &quot;160 kbit/s, 48 kHz&quot;; %2 lists the tracks, one a line, each with why it is re-encoded.</extracomment>
        <translation>
            <numerusform>the tracks cannot be joined without re-encoding %n track to %1:
%2</numerusform>
            <numerusform>the tracks cannot be joined without re-encoding %n tracks to %1:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbit/s is no bitrate of MP3 audio at %2; it cannot be re-encoded to it</source>
        <extracomment>%2 is a sample rate, as &quot;44.1 kHz&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cue sheet holds at most %1 tracks, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table of chapters holds at most %1 tracks, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder; give the name of a file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file (a device, a pipe or a socket); choose another output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its frames are not all in the format of its first ones (%1 at first, %2 in all); re-encode it to one format first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cue sheet cannot name a file whose name holds a line break; choose another name or leave out the cue sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinProgress</name>
    <message>
        <source>%1% converting %2 (%3 of %4)</source>
        <extracomment>A progress line: %1 is the share done so far, as &quot; 50&quot;, %2 the track&apos;s file name, %3 and %4 count the tracks that are converted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 done</source>
        <extracomment>The last progress line: %1 is the share, &quot;100%&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinRunner</name>
    <message>
        <source>%1 %2 lies outside the track, which runs from 0 to %3</source>
        <extracomment>%1 is the option, --start or --end, %2 the time given, %3 the track&apos;s length.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start %1 lies after --end %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start %1 --end %2 leaves nothing of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start %1 leaves nothing of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start and --end apply to one file, not to a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder holds no .mp3 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder holds no .mp3 file (-r for subfolders)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cue sheet would replace the output; give -o a name ending in .mp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already exists; give -f to replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped; %1 was not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped; standard output got part of the joined file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped; nothing was written to standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output is a terminal; redirect it to a file or a pipe, or give -o FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output is this input; write the join elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder; give the name of a file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2  %3  %4
</source>
        <extracomment>%1 is the input&apos;s number, %2 its path, %3 how long it is in the join, %4 what happens to it (&quot;copied&quot;, or what it is re-encoded to and why).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>re-encoded to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copied (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output given</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Output: %1, %2, %n input(s), %3 re-encoded
</source>
        <extracomment>%1 is the output, %2 its length, %3 the number of inputs re-encoded.</extracomment>
        <translation>
            <numerusform>Output: %1, %2, %n input, %3 re-encoded
</numerusform>
            <numerusform>Output: %1, %2, %n inputs, %3 re-encoded
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chapters: %n, one per input
</source>
        <translation>
            <numerusform>Chapters: %n, one per input
</numerusform>
            <numerusform>Chapters: %n, one per input
</numerusform>
        </translation>
    </message>
    <message>
        <source>Cue sheet: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start and --end apply to one file, not to a playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: leaves out %2</source>
        <extracomment>%1 is the folder or playlist given, %2 what is left out and why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the playlist names no MP3 file that can be joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 lies before the track&apos;s start: it counts back from the end, and the track lasts %3</source>
        <extracomment>%1 is the option, --start or --end, %2 the time given, as -5:00, %3 the track&apos;s length.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--end %1 leaves nothing of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frame(s) copied from its re-encoded copy</source>
        <extracomment>%1 is the input.</extracomment>
        <translation>
            <numerusform>%1: %n frame copied from its re-encoded copy</numerusform>
            <numerusform>%1: %n frames copied from its re-encoded copy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frame(s) copied</source>
        <translation>
            <numerusform>%1: %n frame copied</numerusform>
            <numerusform>%1: %n frames copied</numerusform>
        </translation>
    </message>
    <message>
        <source>every input is copied as it is; none is re-encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: re-encoded to %2: %3</source>
        <extracomment>%1 is the input, %2 the format, as &quot;128 kbit/s, 44.1 kHz&quot;, %3 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: changed while it was being joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness: each input brought to %1 LUFS
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness: each input brought to the loudness of the whole
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; measured on its source, before re-encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder holds no .mp3 file that can be joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its tag cannot be copied whole; the output&apos;s tag leaves out %2</source>
        <extracomment>%2 lists what is left out, as &quot;a picture of 2.00 MiB, a PRIV frame of 1.00 MiB&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoudnessMatch</name>
    <message>
        <source>%1: cannot be rewritten (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 dB (was %3 LUFS)</source>
        <extracomment>%1 is a file, %2 its change in dB as +4.5, %3 its loudness before.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: silent, left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; no more, or its peak would pass full scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; some frames&apos; gain stopped at its limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frame(s) of %2 could not be read and are copied unchanged (at byte %3)</source>
        <extracomment>%1 is the output file, %2 a count, %3 byte offsets, %4 the track&apos;s file.</extracomment>
        <translation>
            <numerusform>%1: %n frame of %2 could not be read and is copied unchanged (at byte %3)</numerusform>
            <numerusform>%1: %n frames of %2 could not be read and are copied unchanged (at byte %3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoudnessMeter</name>
    <message>
        <source>the loudness meter cannot be made for this format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mp3Decoder</name>
    <message>
        <source>the file ends early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be decoded (%2)</source>
        <extracomment>%1 is the file, %2 the reason (the decoder&apos;s in English).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no frame that the decoder accepts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mp3FileReader</name>
    <message>
        <source>no MPEG audio frame found (free-format bit rates are not supported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MPEG audio frame found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MPEG audio frame found (its only frame is a header frame, which carries no audio)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open its folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace it: it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of this name appeared while the join ran; it was left as it was, and nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputTagReader</name>
    <message>
        <source>no tag can be read from this file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputTagWriter</name>
    <message>
        <source>cannot be opened to write its tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MPEG audio frame found, so no tag is written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture of %1</source>
        <extracomment>A part of a tag that was left out: %1 is its size, as &quot;2.00 MiB&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 frame of %2</source>
        <extracomment>A part of a tag that was left out: %1 is its ID3v2 frame&apos;s name, as &quot;PRIV&quot;, %2 its size.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write its tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more frames of %2</source>
        <extracomment>A part of a tag that was left out: %1 counts frames, as &quot;2,497&quot;, %2 is their size.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all of it, since it claims %1 bytes, past the end of the file</source>
        <extracomment>A part of a tag that was left out: all of it. %1 counts bytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames of %2 past its first %3</source>
        <extracomment>A part of a tag that was left out: %1 counts frames, %2 is their size, %3 the frames kept.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output tag cannot be made from its tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what follows byte %1 of its frames, where a frame claims more bytes than the tag holds</source>
        <extracomment>A part of a tag that was left out. %1 counts bytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all of it, since its frames cannot be read</source>
        <extracomment>A part of a tag that was left out: all of it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>not a playlist: it holds binary data, not text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a playlist: an .m3u8 playlist is UTF-8 text, and this is not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1, too large for a playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the playlist names itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder; a playlist names files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a playlist; playlists inside a playlist are not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an MP3 file (.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeamCloser</name>
    <message>
        <source>the gap between %1 and %2 stays: %3</source>
        <extracomment>%1 and %2 are the tracks on either side of the seam, %3 says why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeamEncoder</name>
    <message>
        <source>the decoder did not give every frame at the seam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame could not encode it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame&apos;s frames state no delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame&apos;s frames are of another format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame gave no frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track before it states no padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track before it states a padding of %1 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track before it is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track after it states no delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tracks differ in format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track after it is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tracks&apos; padding and delay come to %1 samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lame gave too few frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track before it is not of one Layer III format</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellService</name>
    <message>
        <source>%1: the desktop could not show the properties of this file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StereoCopy</name>
    <message>
        <source>%1: lame could not decode it to make it stereo (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its output is no WAV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its output holds no audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its output is not mono 16-bit PCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its output has no format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too long for a WAV file in stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemporaryFile</name>
    <message>
        <source>the temporary folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temporary folder cannot be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temporary folder is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temporary folder %1 is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>minus %1</source>
        <extracomment>%1 is a time in words, as &quot;5 seconds&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds with a fraction, as &quot;12.5&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type seconds (90 or 12.5), m:ss (1:30) or h:mm:ss.fff (0:01:30.500)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads as %2; a time in a track cannot lie before its start</source>
        <extracomment>%1 is the typed text, %2 how it was read, as &quot;minus 5 seconds&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reads as %2; the track lasts %3</source>
        <extracomment>%1 is the typed text, %2 how it was read, as &quot;15 minutes&quot;; %3 the track&apos;s length.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackListFile</name>
    <message>
        <source>the field &quot;%1&quot; is missing or of the wrong kind</source>
        <extracomment>%1 is the name of a field of the list file, as &quot;tracks&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is no whole number of at least %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; holds a value that is no text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is none of first-track, file, none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a track is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a track list of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track list is damaged: %1 at byte %2</source>
        <extracomment>%1 is the JSON reader&apos;s reason, %2 a byte offset.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track list is damaged: it has no version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track list is of version %1, made by a later release; this one reads version %2</source>
        <extracomment>%1 is the list file&apos;s version, %2 the one this program reads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track list is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is no whole number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndecodableName</name>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by the name shown; rename it to join it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder&apos;s name is not valid UTF-8, so its files cannot be opened by the name shown; rename it to join them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteBytes</name>
    <message>
        <source>%1: cannot write: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot seek: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output</source>
        <extracomment>Names in messages an output that is no file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
