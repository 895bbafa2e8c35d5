<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppContextCommon</name>
    <message>
        <source>Help: https://%1/</source>
        <extracomment>In the window&apos;s About message: %1 is the web site&apos;s domain.</extracomment>
        <translation>Hilfe: https://%1/</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>There is no clipboard without a window system.</source>
        <translation>Ohne Fenstersystem gibt es keine Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>mono</source>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <translation>stereo</translation>
    </message>
    <message>
        <source>it did not start</source>
        <extracomment>Why the encoder failed, in the brackets of &quot;lame could not convert it to ... (...)&quot;.</extracomment>
        <translation>lame ließ sich nicht starten</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>lame ist abgestürzt</translation>
    </message>
    <message>
        <source>lame could not convert it to %1 (%2)</source>
        <extracomment>%1 is the format, as &quot;128 kbit/s, 44.1 kHz&quot;; %2 says why.</extracomment>
        <translation>lame konnte die Datei nicht in %1 umwandeln (%2)</translation>
    </message>
    <message>
        <source>%1; lame said:
%2</source>
        <extracomment>%1 is the message above, %2 what the encoder printed.</extracomment>
        <translation>%1; Meldung von lame:
%2</translation>
    </message>
    <message>
        <source>lame&apos;s converted copy is no MP3 file (%1)</source>
        <translation>die von lame umgewandelte Kopie ist keine MP3-Datei (%1)</translation>
    </message>
    <message>
        <source>lame&apos;s converted copy is at %1, not at %2</source>
        <extracomment>%1 and %2 are formats, as &quot;128 kbit/s, 44.1 kHz&quot;.</extracomment>
        <translation>die von lame umgewandelte Kopie hat %1, nicht %2</translation>
    </message>
    <message>
        <source>lame&apos;s converted copy is %1, not %2</source>
        <extracomment>%1 and %2 are &quot;mono&quot; and &quot;stereo&quot;.</extracomment>
        <translation>die von lame umgewandelte Kopie ist %1, nicht %2</translation>
    </message>
    <message>
        <source>lame was not found; it is needed to convert %1 to %2</source>
        <extracomment>%1 is the track, %2 the format, as &quot;128 kbit/s, 44.1 kHz&quot;.</extracomment>
        <translation>lame wurde nicht gefunden; es wird gebraucht, um %1 in %2 umzuwandeln</translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::ItemsViewModelCore</name>
    <message>
        <source>M3U playlists</source>
        <translation>M3U-Wiedergabelisten</translation>
    </message>
    <message>
        <source>Export the track list</source>
        <translation>Titelliste exportieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Export Playlist</source>
        <translation>Wiedergabeliste exportieren</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Export Checked Tracks</source>
        <translation>Angehakte Titel exportieren</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle anhaken</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>Alle Haken entfernen</translation>
    </message>
    <message>
        <source>Invert Checks</source>
        <translation>Haken umkehren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ordner der Datei öffnen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <translation>Dateinamen kopieren</translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation>kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>Invert checks</source>
        <translation>Auswahl umkehren</translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::TrackItem</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>The track starts at %1, after its end at %2</source>
        <extracomment>%1 and %2 are the track&apos;s start and end times.</extracomment>
        <translation>Der Titel beginnt bei %1, nach seinem Ende bei %2</translation>
    </message>
    <message>
        <source>The track starts where it ends, at %1: nothing of it is kept</source>
        <translation>Der Titel beginnt, wo er endet, bei %1: von ihm bleibt nichts</translation>
    </message>
</context>
<context>
    <name>CoverImage</name>
    <message>
        <source>not an image in JPEG, PNG, GIF, BMP or WebP (it holds %1)</source>
        <extracomment>%1 describes what the file holds, as &quot;plain text document&quot;.</extracomment>
        <translation>kein Bild in JPEG, PNG, GIF, BMP oder WebP (es enthält %1)</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the picture has %1 bytes, more than the %2 (16 MiB) a cover may have</source>
        <extracomment>%1 and %2 count bytes, as &quot;16,777,217&quot;.</extracomment>
        <translation>das Bild hat %1 Bytes, mehr als die %2 (16 MiB), die ein Cover haben darf</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>%1: the cue sheet cannot be written</source>
        <translation>%1: das Cue-Sheet kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>An unknown failure occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>ExplorerService</name>
    <message>
        <source>%1: the desktop could not show this file in a file manager</source>
        <translation>%1: die Desktop-Umgebung konnte diese Datei nicht im Dateimanager zeigen</translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>%1 changed since it was added; add it again</source>
        <translation>%1 wurde seit dem Hinzufügen geändert; fügen Sie die Datei erneut hinzu</translation>
    </message>
</context>
<context>
    <name>FileWindow</name>
    <message>
        <source>cannot open: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file changed while it was being read</source>
        <translation>die Datei wurde geändert, während sie gelesen wurde</translation>
    </message>
</context>
<context>
    <name>FinishJoin</name>
    <message>
        <source>%1: cannot be written (%2)</source>
        <translation>%1: kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>FolderWalk</name>
    <message>
        <source>the folder cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>der Ordner kann nicht gelesen werden (%1)</translation>
    </message>
</context>
<context>
    <name>FormatTarget</name>
    <message>
        <source>%1 kHz</source>
        <extracomment>A sample rate: %1 is in kHz, as &quot;44.1&quot;.</extracomment>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 kbit/s, %2</source>
        <extracomment>A format: %1 is the bitrate, %2 the sample rate, as &quot;44.1 kHz&quot;.</extracomment>
        <translation>%1 kbit/s, %2</translation>
    </message>
    <message>
        <source>%1, variable</source>
        <extracomment>%1 is a format, as &quot;128 kbit/s, 44.1 kHz&quot;, whose bitrate varies.</extracomment>
        <translation>%1, variabel</translation>
    </message>
</context>
<context>
    <name>FrameCopier</name>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FrameJoiner</name>
    <message>
        <source>start %1, end %2 leaves nothing of %3</source>
        <translation>Start %1, Ende %2 lässt von %3 nichts übrig</translation>
    </message>
    <message>
        <source>not a regular file (a device, a pipe or a socket); choose another output file</source>
        <translation>keine reguläre Datei (ein Gerät, eine Pipe oder ein Socket); wählen Sie eine andere Ausgabedatei</translation>
    </message>
    <message>
        <source>already exists; it was left as it was</source>
        <translation>existiert bereits und bleibt unverändert</translation>
    </message>
    <message>
        <source>could not be replaced: %1; choose another output file</source>
        <translation>kann nicht ersetzt werden: %1; wählen Sie eine andere Ausgabedatei</translation>
    </message>
    <message>
        <source>the output file is the track %1; choose another output file</source>
        <translation>die Ausgabedatei ist der Titel %1; wählen Sie eine andere Ausgabedatei</translation>
    </message>
</context>
<context>
    <name>JoinArguments</name>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as typed, as --frob or -x.</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option as typed, as --output or -o.</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <extracomment>%1 is the option as typed, as --quiet.</extracomment>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number from 0 to 4294967295</source>
        <extracomment>%1 is the option, --year or --track; %2 the value given.</extracomment>
        <translation>%1: „%2“ ist keine Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>--bitrate: &apos;%1&apos; is no MP3 bitrate (8 to 320 kbps, e.g. 128)</source>
        <translation>--bitrate: „%1“ ist keine MP3-Bitrate (8 bis 320 kbit/s, z. B. 128)</translation>
    </message>
    <message>
        <source>no arguments; give -o OUT.mp3 and the input files</source>
        <translation>keine Argumente; geben Sie -o AUSGABE.mp3 und die Eingabedateien an</translation>
    </message>
    <message>
        <source>--start and --end must be followed by the input they apply to</source>
        <translation>auf --start und --end muss die Eingabedatei folgen, für die sie gelten</translation>
    </message>
    <message>
        <source>no output file given (-o OUT.mp3)</source>
        <translation>keine Ausgabedatei angegeben (-o AUSGABE.mp3)</translation>
    </message>
    <message>
        <source>%1 go into the tag, which --no-tag leaves out</source>
        <extracomment>%1 is the option --chapters or --replaygain.</extracomment>
        <translation>%1 schreibt in den Tag, den --no-tag weglässt</translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation>keine Eingabedatei angegeben</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <extracomment>%1 is the option as typed, as --output or -o.</extracomment>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <extracomment>%1 is the option as typed, as --output or -o.</extracomment>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>-: inputs must be files; standard input is not read (name a file called - as ./-)</source>
        <translation>-: Eingaben müssen Dateien sein; die Standardeingabe wird nicht gelesen (eine Datei namens - geben Sie als ./- an)</translation>
    </message>
    <message>
        <source>%1 is given twice for one input</source>
        <extracomment>%1 is the option as typed, --start or --end.</extracomment>
        <translation>%1 ist für eine Eingabedatei zweimal angegeben</translation>
    </message>
    <message>
        <source>%1: the name cannot be read in the system&apos;s character set, UTF-8; rename the file</source>
        <translation>%1: der Name ist im Zeichensatz des Systems, UTF-8, nicht lesbar; benennen Sie die Datei um</translation>
    </message>
    <message>
        <source>Try &apos;tessellon-join --help&apos; for more information.</source>
        <translation>„tessellon-join --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>%1 needs an output file; -o - writes to standard output</source>
        <extracomment>%1 is the option --cue or --replaygain.</extracomment>
        <translation>%1 braucht eine Ausgabedatei; -o - schreibt in die Standardausgabe</translation>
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
        <translation>Aufruf: tessellon-join [OPTION]... -o AUSGABE.mp3 [SCHNITT]... EINGABE.mp3...
Fügt die MP3-Dateien EINGABE.mp3 in der angegebenen Reihenfolge zu AUSGABE.mp3
zusammen; ihre MPEG-Audio-Frames werden dabei kopiert, nicht dekodiert.
AUSGABE.mp3 beginnt mit einem Xing/Info-Header, der die zusammengefügte Datei
beschreibt. SCHNITT ist --start ZEIT oder --end ZEIT, für die Eingabedatei, die
darauf folgt; jede kann ihre eigenen haben. Ist eine Eingabe ein Ordner, steht
sie für seine .mp3-Dateien in natürlicher Reihenfolge ihrer Namen (track2 vor
track10, ohne Unterschied zwischen Groß- und Kleinschreibung).
</translation>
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
        <translation>Eingabedateien werden Frame für Frame kopiert, welche Bitrate sie auch haben.
Eine Eingabedatei, die nicht mit den anderen in einem Datenstrom stehen kann
(andere Abtastrate oder MPEG-Layer, Mono unter Stereo, oder Frames, die
mittendrin das Format wechseln), wird zuerst mit lame neu kodiert: in die
Abtastrate des größten Teils des Audios, in Stereo, sobald eine Eingabedatei
Stereo ist, in der höchsten Bitrate der Eingabedateien (höchstens 160 kbit/s).
Das Zusammenfügen schlägt fehl, wenn lame fehlt oder eine Eingabedatei nicht
umwandeln kann. -n zeigt, was neu kodiert würde und warum.
Schnittzeiten zählen im Audio, wie Player es abspielen; dank des LAME-Tags der
Ausgabedatei beginnen und enden Player, die lückenlos abspielen, genau bei den
gewünschten Samples.
</translation>
    </message>
    <message>
        <source>Progress goes to standard error once per input, as a bar on a terminal. Ctrl-C
(or SIGTERM, SIGHUP) stops the join within a few megabytes, also while lame
converts; OUT.mp3 is written beside itself and renamed into place only once
complete, so a stop or a failure leaves no OUT.mp3, and an existing one as it
was.
</source>
        <translation>Der Fortschritt geht einmal je Eingabedatei in die Standardfehlerausgabe, auf
einem Terminal als Balken. Strg+C (oder SIGTERM, SIGHUP) stoppt das
Zusammenfügen binnen weniger Megabyte, auch während lame umwandelt. AUSGABE.mp3
wird neben sich selbst geschrieben und erst an seinen Platz umbenannt, wenn es
vollständig ist; ein Stopp oder ein Fehler hinterlässt also kein AUSGABE.mp3
und ein vorhandenes unverändert.
</translation>
    </message>
    <message>
        <source>Exit status:
  0 joined, 1 failed (the message names the file), 2 wrong usage (also without
  any argument), 128 + N stopped by signal N: 130 by Ctrl-C, 143 by SIGTERM.
</source>
        <translation>Exit-Status:
  0 zusammengefügt, 1 fehlgeschlagen (die Meldung nennt die Datei), 2 falscher
  Aufruf (auch ohne jedes Argument), 128 + N durch Signal N gestoppt: 130 durch
  Strg+C, 143 durch SIGTERM.
</translation>
    </message>
    <message>
        <source>option %1 is ambiguous: it may be %2</source>
        <extracomment>%1 is the option as typed, as --re; %2 the options it may stand for, as &quot;--recursive, --replaygain&quot;.</extracomment>
        <translation>Option %1 ist mehrdeutig: sie kann %2 sein</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid time ([-][[h:]m:]s[.frac], e.g. 90, 1:30, 1500ms or -0:10)</source>
        <extracomment>%1 is the option as typed, --start or --end; %2 the value given.</extracomment>
        <translation>%1: „%2“ ist keine gültige Zeit ([-][[h:]m:]s[.frac], z. B. 90, 1:30, 1500ms oder -0:10)</translation>
    </message>
    <message>
        <source>Short options may be grouped (-fq), and a value may follow its option at once
(-oOUT.mp3, --output=OUT.mp3) or come as the next argument. A long option may
be shortened while it names no other (--out for --output). An option that
takes a value is given once, --start and --end once per input, --artist and
--genre as often as they have values. An input cannot be - (standard input):
inputs must be files.
</source>
        <translation>Kurze Optionen lassen sich zusammenfassen (-fq), und ein Wert kann direkt auf
seine Option folgen (-oAUSGABE.mp3, --output=AUSGABE.mp3) oder als nächstes
Argument kommen. Eine lange Option lässt sich kürzen, solange sie keine andere
bezeichnet (--out für --output). Eine Option mit Wert wird einmal angegeben,
--start und --end einmal je Eingabedatei, --artist und --genre so oft, wie sie
Werte haben. Eine Eingabedatei kann nicht - (die Standardeingabe) sein:
Eingaben müssen Dateien sein.
</translation>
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
        <translation>Tag-Optionen:
  AUSGABE.mp3 erhält den Tag der ersten Eingabedatei (Titel, Interpret, Album,
  Jahr, Titelnummer, Genre, Kommentar), geschrieben als ID3v2.4 mit UTF-8-Text;
  sein Bild und seine übrigen Frames bleiben, nicht aber Länge, ReplayGain und
  Kapitel, die nur für die erste Eingabedatei galten.
      --title=TEXT, --artist=TEXT, --album=TEXT, --genre=TEXT, --comment=TEXT
                      dieses Feld ersetzen; ein leerer TEXT entfernt es. TEXT
                      bleibt ganz, auch mit Kommas: --artist oder --genre
                      erneut angeben für mehrere Interpreten oder Genres
                      (--artist A --artist B)
      --year=N, --track=N
                      diese Zahl ersetzen; 0 entfernt sie
      --no-tag        gar keinen Tag schreiben: AUSGABE.mp3 enthält nur die
                      zusammengefügten Frames
</translation>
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
        <translation>Zeiten:
  ZEIT ist in Sekunden, m:s oder h:m:s angegeben, jeweils mit optionalen
  Sekundenbruchteilen nach einem Punkt: 90, 1:30, 0:01:30 und 90.0 bedeuten
  alle neunzig Sekunden, 5.5 fünfeinhalb; Sekunden allein dürfen auf s oder ms
  enden (90s, 1500ms). Nach einem Doppelpunkt laufen Minuten und Sekunden von 0
  bis 59. Ein vorangestelltes - zählt vom Ende der Eingabedatei zurück: --end
  -0:10 endet zehn Sekunden vor ihrem Ende, --start -30 beginnt dreißig
  Sekunden davor. ZEIT liegt innerhalb der Länge der Eingabedatei; eine
  Eingabedatei ohne --start und --end wird ganz zusammengefügt.
</translation>
    </message>
    <message>
        <source>--match-loudness: &apos;%1&apos; is no loudness from -70 to 0 LUFS (e.g. -18)</source>
        <translation>--match-loudness: „%1“ ist keine Lautheit von -70 bis 0 LUFS (z. B. -18)</translation>
    </message>
    <message>
        <source>--match-loudness needs an output file: the frames are measured and changed once written; -o - writes to standard output</source>
        <translation>--match-loudness braucht eine Ausgabedatei: die Frames werden gemessen und geändert, sobald sie geschrieben sind; -o - schreibt auf die Standardausgabe</translation>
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
        <translation>Mit -o - geht die zusammengefügte Datei in die Standardausgabe, Byte für Byte
wie in eine Datei. Eine mit &gt; gegebene Datei wird an ihrer Position beschrieben,
und ein Stopp oder Fehler kürzt sie wieder auf das, was sie enthielt. In eine
Pipe oder eine mit &gt;&gt; gegebene Datei wird jede Eingabedatei gelesen und, wo
nötig, umgewandelt, bevor das erste Byte geschrieben wird; ein Stopp oder Fehler
lässt dann stehen, was bis dahin geschrieben ist, und der Exit-Status sagt es.
Geht der Leser einer Pipe fort, endet das Zusammenfügen, wie SIGPIPE ein
Programm beendet (141), ohne Meldung.
</translation>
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
        <translation>Optionen:
  -o, --output=DATEI  die zu schreibende Datei; sie darf keine der
                      Eingabedateien sein. -o - schreibt in die
                      Standardausgabe, die kein Terminal sein darf
  -f, --force         AUSGABE.mp3 ersetzen, wenn es existiert (ohne -f ist das
                      ein Fehler)
  -q, --quiet         keinen Fortschritt ausgeben
  -v, --verbose       vor dem Zusammenfügen ausgeben, was neu kodiert wird und
                      warum, und nach jeder Eingabedatei ihre kopierten Frames
      --gapless       die Xing/Info/VBRI-Header-Frames der Eingabedateien nach
                      der ersten weglassen, die Player sonst an jeder
                      Nahtstelle als 26 ms Stille abspielen würden (Standard)
      --keep-headers  diese Header-Frames behalten, unverändert kopiert
      --close-gaps    die wenigen Frames an jeder Fuge neu kodieren (in bester
                      Qualität), damit das Padding der einen und das
                      Encoder-Delay der nächsten Eingabe nicht zu hören sind,
                      für Alben ohne Pausen; bis zu 26 ms, in denen sich beide
                      überlappen, werden übergeblendet. Eine Fuge, die sich
                      nicht schließen lässt, bleibt wie ohne die Option, mit
                      einer Warnung
  -r, --recursive     bei einem Ordner als Eingabe auch seine Unterordner, nach
                      seinen eigenen Dateien, einer nach dem anderen in
                      natürlicher Reihenfolge
      --bitrate=N     in N kbit/s statt in die höchste Bitrate neu kodieren (N
                      ist eine MP3-Bitrate: 32 bis 320 bei 32 kHz und mehr,
                      darunter 8 bis 160)
      --same-bitrate  auch Eingabedateien konstanter Bitrate mit einer anderen
                      Bitrate neu kodieren, damit die Ausgabe eine einzige
                      konstante Bitrate hat
      --no-convert    fehlschlagen statt neu zu kodieren und dabei jede
                      Eingabedatei nennen, die es bräuchte, und warum
  -n, --dry-run       den Plan ausgeben (jede Eingabedatei, worin sie neu
                      kodiert wird und warum, die Länge der Ausgabe, Kapitel
                      und Cue-Sheet) und nichts schreiben; Exit-Status 0, wenn
                      das Zusammenfügen laufen könnte, sonst 1
      --chapters      jede Eingabedatei als Kapitel in den Tag von AUSGABE.mp3
                      eintragen, benannt nach ihrem Titel oder sonst ihrem
                      Dateinamen
      --cue           auch AUSGABE.cue neben AUSGABE.mp3 schreiben, ein Titel
                      je Eingabedatei
      --replaygain    die Lautheit der zusammengefügten Datei messen und ihr
                      ReplayGain (Verstärkung auf -18 LUFS, Spitzenpegel) in den
                      Tag schreiben
      --match-loudness[=LUFS]
                      jede Eingabedatei auf die Lautheit des Ganzen (oder auf
                      LUFS, z. B. -18) bringen, in Schritten von 1,5 dB, allein
                      über die Verstärkung der Frames, ohne Neukodierung; eine
                      Datei wird nur so weit angehoben, wie ihr Spitzenpegel
                      unter Vollaussteuerung bleibt
      --start=ZEIT    die folgende Eingabedatei bei ZEIT beginnen lassen (-ZEIT:
                      so lange vor ihrem Ende)
      --end=ZEIT      die folgende Eingabedatei bei ZEIT enden lassen (-ZEIT:
                      so lange vor ihrem Ende)
      --              jedes weitere Argument als Eingabedatei nehmen
  -h, --help          diese Hilfe ausgeben und beenden
      --version       die Version ausgeben und beenden
</translation>
    </message>
</context>
<context>
    <name>JoinLoudness</name>
    <message>
        <source>%1: its frames cannot be decoded to measure the loudness (%2)</source>
        <translation>%1: die Frames können nicht dekodiert werden, um die Lautheit zu messen (%2)</translation>
    </message>
</context>
<context>
    <name>JoinModule</name>
    <message>
        <source>cannot load the join&apos;s module: %1</source>
        <translation>das Modul, das die Dateien verbindet, kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>JoinPlan</name>
    <message>
        <source>its frames change format partway</source>
        <translation>ihre Frames wechseln mittendrin das Format</translation>
    </message>
    <message>
        <source>MPEG layer %1, not layer III</source>
        <translation>MPEG-Layer %1, nicht Layer III</translation>
    </message>
    <message>
        <source>sample rate %1, not %2</source>
        <extracomment>%1 and %2 are sample rates, as &quot;44.1 kHz&quot;.</extracomment>
        <translation>Abtastrate %1, nicht %2</translation>
    </message>
    <message>
        <source>mono among stereo</source>
        <translation>mono unter Stereo-Titeln</translation>
    </message>
    <message>
        <source>bitrate %1 kbit/s, not %2 kbit/s</source>
        <translation>Bitrate %1 kbit/s, nicht %2 kbit/s</translation>
    </message>
    <message>
        <source>there are no tracks to join</source>
        <translation>es gibt keine Titel zum Zusammenfügen</translation>
    </message>
    <message>
        <source>its start %1 lies after its end %2</source>
        <extracomment>%1 and %2 are times, as &quot;0:01:30.000&quot;.</extracomment>
        <translation>sein Anfang %1 liegt nach seinem Ende %2</translation>
    </message>
    <message>
        <source>start %1, end %2 leaves nothing of it</source>
        <translation>Anfang %1, Ende %2 lässt nichts davon übrig</translation>
    </message>
    <message numerus="yes">
        <source>the tracks cannot be joined without re-encoding %n track(s) to %1:
%2</source>
        <extracomment>%1 is the format, as &quot;160 kbit/s, 48 kHz&quot;; %2 lists the tracks, one a line, each with why it is re-encoded.</extracomment>
        <translation>
            <numerusform>die Titel lassen sich nur zusammenfügen, wenn %n Titel in %1 neu kodiert wird:
%2</numerusform>
            <numerusform>die Titel lassen sich nur zusammenfügen, wenn %n Titel in %1 neu kodiert werden:
%2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbit/s is no bitrate of MP3 audio at %2; it cannot be re-encoded to it</source>
        <extracomment>%2 is a sample rate, as &quot;44.1 kHz&quot;.</extracomment>
        <translation>%1 kbit/s ist bei %2 keine Bitrate von MP3-Audio; in diese Bitrate kann nicht neu kodiert werden</translation>
    </message>
    <message>
        <source>a cue sheet holds at most %1 tracks, not %2</source>
        <translation>ein Cue-Sheet fasst höchstens %1 Titel, nicht %2</translation>
    </message>
    <message>
        <source>a table of chapters holds at most %1 tracks, not %2</source>
        <translation>ein Kapitelverzeichnis fasst höchstens %1 Titel, nicht %2</translation>
    </message>
    <message>
        <source>it is a folder; give the name of a file to write</source>
        <translation>das ist ein Ordner; geben Sie den Namen einer zu schreibenden Datei an</translation>
    </message>
    <message>
        <source>not a regular file (a device, a pipe or a socket); choose another output file</source>
        <translation>keine reguläre Datei (ein Gerät, eine Pipe oder ein Socket); wählen Sie eine andere Ausgabedatei</translation>
    </message>
    <message>
        <source>its frames are not all in the format of its first ones (%1 at first, %2 in all); re-encode it to one format first</source>
        <translation>nicht alle Frames haben das Format der ersten (%1 am Anfang, %2 insgesamt); kodieren Sie die Datei zuerst in ein einheitliches Format neu</translation>
    </message>
    <message>
        <source>a cue sheet cannot name a file whose name holds a line break; choose another name or leave out the cue sheet</source>
        <translation>eine Cue-Datei kann keine Datei nennen, deren Name einen Zeilenumbruch enthält; wählen Sie einen anderen Namen oder verzichten Sie auf die Cue-Datei</translation>
    </message>
</context>
<context>
    <name>JoinProgress</name>
    <message>
        <source>%1% converting %2 (%3 of %4)</source>
        <extracomment>A progress line: %1 is the share done so far, as &quot; 50&quot;, %2 the track&apos;s file name, %3 and %4 count the tracks that are converted.</extracomment>
        <translation>%1% %2 wird umgewandelt (%3 von %4)</translation>
    </message>
    <message>
        <source>%1 done</source>
        <extracomment>The last progress line: %1 is the share, &quot;100%&quot;.</extracomment>
        <translation>%1 fertig</translation>
    </message>
</context>
<context>
    <name>JoinRunner</name>
    <message>
        <source>%1 %2 lies outside the track, which runs from 0 to %3</source>
        <extracomment>%1 is the option, --start or --end, %2 the time given, %3 the track&apos;s length.</extracomment>
        <translation>%1 %2 liegt außerhalb des Titels, der von 0 bis %3 reicht</translation>
    </message>
    <message>
        <source>--start %1 lies after --end %2</source>
        <translation>--start %1 liegt nach --end %2</translation>
    </message>
    <message>
        <source>--start %1 --end %2 leaves nothing of %3</source>
        <translation>--start %1 --end %2 lässt von %3 nichts übrig</translation>
    </message>
    <message>
        <source>--start %1 leaves nothing of %2</source>
        <translation>--start %1 lässt von %2 nichts übrig</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>--start and --end apply to one file, not to a folder</source>
        <translation>--start und --end gelten für eine Datei, nicht für einen Ordner</translation>
    </message>
    <message>
        <source>the folder holds no .mp3 file</source>
        <translation>der Ordner enthält keine .mp3-Datei</translation>
    </message>
    <message>
        <source>the folder holds no .mp3 file (-r for subfolders)</source>
        <translation>der Ordner enthält keine .mp3-Datei (-r für Unterordner)</translation>
    </message>
    <message>
        <source>the cue sheet would replace the output; give -o a name ending in .mp3</source>
        <translation>das Cue-Sheet würde die Ausgabedatei ersetzen; geben Sie bei -o einen Namen an, der auf .mp3 endet</translation>
    </message>
    <message>
        <source>already exists; give -f to replace it</source>
        <translation>existiert bereits; geben Sie -f an, um die Datei zu ersetzen</translation>
    </message>
    <message>
        <source>stopped; %1 was not written</source>
        <translation>gestoppt; %1 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>stopped; standard output got part of the joined file</source>
        <translation>gestoppt; die Standardausgabe hat einen Teil der zusammengefügten Datei erhalten</translation>
    </message>
    <message>
        <source>stopped; nothing was written to standard output</source>
        <translation>gestoppt; in die Standardausgabe wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>standard output is a terminal; redirect it to a file or a pipe, or give -o FILE</source>
        <translation>die Standardausgabe ist ein Terminal; leiten Sie sie in eine Datei oder eine Pipe um, oder geben Sie -o DATEI an</translation>
    </message>
    <message>
        <source>standard output is this input; write the join elsewhere</source>
        <translation>die Standardausgabe ist diese Eingabedatei; schreiben Sie das Ergebnis woandershin</translation>
    </message>
    <message>
        <source>it is a folder; give the name of a file to write</source>
        <translation>das ist ein Ordner; geben Sie den Namen einer zu schreibenden Datei an</translation>
    </message>
    <message>
        <source>%1. %2  %3  %4
</source>
        <extracomment>%1 is the input&apos;s number, %2 its path, %3 how long it is in the join, %4 what happens to it (&quot;copied&quot;, or what it is re-encoded to and why).</extracomment>
        <translation>%1. %2  %3  %4
</translation>
    </message>
    <message>
        <source>re-encoded to %1: %2</source>
        <translation>neu kodiert in %1: %2</translation>
    </message>
    <message>
        <source>copied (%1)</source>
        <translation>kopiert (%1)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>no output given</source>
        <translation>keine Ausgabe angegeben</translation>
    </message>
    <message numerus="yes">
        <source>Output: %1, %2, %n input(s), %3 re-encoded
</source>
        <extracomment>%1 is the output, %2 its length, %3 the number of inputs re-encoded.</extracomment>
        <translation>
            <numerusform>Ausgabe: %1, %2, %n Eingabedatei, %3 neu kodiert
</numerusform>
            <numerusform>Ausgabe: %1, %2, %n Eingabedateien, %3 neu kodiert
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chapters: %n, one per input
</source>
        <translation>
            <numerusform>Kapitel: %n, eines je Eingabedatei
</numerusform>
            <numerusform>Kapitel: %n, eines je Eingabedatei
</numerusform>
        </translation>
    </message>
    <message>
        <source>Cue sheet: %1
</source>
        <translation>Cue-Sheet: %1
</translation>
    </message>
    <message>
        <source>--start and --end apply to one file, not to a playlist</source>
        <translation>--start und --end gelten für eine Datei, nicht für eine Wiedergabeliste</translation>
    </message>
    <message>
        <source>%1: leaves out %2</source>
        <extracomment>%1 is the folder or playlist given, %2 what is left out and why.</extracomment>
        <translation>%1: lässt %2 aus</translation>
    </message>
    <message>
        <source>the playlist names no MP3 file that can be joined</source>
        <translation>die Wiedergabeliste nennt keine MP3-Datei, die sich zusammenfügen lässt</translation>
    </message>
    <message>
        <source>%1 %2 lies before the track&apos;s start: it counts back from the end, and the track lasts %3</source>
        <extracomment>%1 is the option, --start or --end, %2 the time given, as -5:00, %3 the track&apos;s length.</extracomment>
        <translation>%1 %2 liegt vor dem Anfang des Titels: es zählt vom Ende zurück, und der Titel dauert %3</translation>
    </message>
    <message>
        <source>--end %1 leaves nothing of %2</source>
        <translation>--end %1 lässt nichts von %2 übrig</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frame(s) copied from its re-encoded copy</source>
        <extracomment>%1 is the input.</extracomment>
        <translation>
            <numerusform>%1: %n Frame aus der neu kodierten Kopie kopiert</numerusform>
            <numerusform>%1: %n Frames aus der neu kodierten Kopie kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frame(s) copied</source>
        <translation>
            <numerusform>%1: %n Frame kopiert</numerusform>
            <numerusform>%1: %n Frames kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>every input is copied as it is; none is re-encoded</source>
        <translation>jede Eingabedatei wird unverändert kopiert; keine wird neu kodiert</translation>
    </message>
    <message>
        <source>%1: re-encoded to %2: %3</source>
        <extracomment>%1 is the input, %2 the format, as &quot;128 kbit/s, 44.1 kHz&quot;, %3 why.</extracomment>
        <translation>%1: wird in %2 neu kodiert: %3</translation>
    </message>
    <message>
        <source>%1: changed while it was being joined</source>
        <translation>%1: wurde während des Zusammenfügens geändert</translation>
    </message>
    <message>
        <source>Loudness: each input brought to %1 LUFS
</source>
        <translation>Lautheit: jede Eingabedatei auf %1 LUFS gebracht
</translation>
    </message>
    <message>
        <source>Loudness: each input brought to the loudness of the whole
</source>
        <translation>Lautheit: jede Eingabedatei auf die Lautheit des Ganzen gebracht
</translation>
    </message>
    <message>
        <source>; measured on its source, before re-encoding</source>
        <translation>; an der Quelldatei vor dem Neukodieren gemessen</translation>
    </message>
    <message>
        <source>the folder holds no .mp3 file that can be joined</source>
        <translation>der Ordner enthält keine .mp3-Datei, die sich verbinden lässt</translation>
    </message>
    <message>
        <source>%1: its tag cannot be copied whole; the output&apos;s tag leaves out %2</source>
        <extracomment>%2 lists what is left out, as &quot;a picture of 2.00 MiB, a PRIV frame of 1.00 MiB&quot;.</extracomment>
        <translation>%1: der Tag kann nicht ganz kopiert werden; der Tag der Ausgabedatei lässt %2 weg</translation>
    </message>
</context>
<context>
    <name>LoudnessMatch</name>
    <message>
        <source>%1: cannot be rewritten (%2)</source>
        <translation>%1: kann nicht neu geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1: %2 dB (was %3 LUFS)</source>
        <extracomment>%1 is a file, %2 its change in dB as +4.5, %3 its loudness before.</extracomment>
        <translation>%1: %2 dB (war %3 LUFS)</translation>
    </message>
    <message>
        <source>%1: silent, left as it is</source>
        <translation>%1: still, bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>; no more, or its peak would pass full scale</source>
        <translation>; nicht mehr, sonst überschritte ihr Spitzenpegel die Vollaussteuerung</translation>
    </message>
    <message>
        <source>; some frames&apos; gain stopped at its limit</source>
        <translation>; die Verstärkung mancher Frames blieb an ihrer Grenze stehen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frame(s) of %2 could not be read and are copied unchanged (at byte %3)</source>
        <extracomment>%1 is the output file, %2 a count, %3 byte offsets, %4 the track&apos;s file.</extracomment>
        <translation>
            <numerusform>%1: %n Frame von %2 konnte nicht gelesen werden und wird unverändert kopiert (bei Byte %3)</numerusform>
            <numerusform>%1: %n Frames von %2 konnten nicht gelesen werden und werden unverändert kopiert (bei Byte %3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoudnessMeter</name>
    <message>
        <source>the loudness meter cannot be made for this format</source>
        <translation>in diesem Format kann die Lautheit nicht gemessen werden</translation>
    </message>
</context>
<context>
    <name>Mp3Decoder</name>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>%1: cannot be decoded (%2)</source>
        <extracomment>%1 is the file, %2 the reason (the decoder&apos;s in English).</extracomment>
        <translation>%1: kann nicht dekodiert werden (%2)</translation>
    </message>
    <message>
        <source>no frame that the decoder accepts</source>
        <translation>kein Frame, den der Decoder annimmt</translation>
    </message>
</context>
<context>
    <name>Mp3FileReader</name>
    <message>
        <source>no MPEG audio frame found (free-format bit rates are not supported)</source>
        <translation>kein MPEG-Audio-Frame gefunden (Bitraten im Free-Format werden nicht unterstützt)</translation>
    </message>
    <message>
        <source>no MPEG audio frame found</source>
        <translation>kein MPEG-Audio-Frame gefunden</translation>
    </message>
    <message>
        <source>no MPEG audio frame found (its only frame is a header frame, which carries no audio)</source>
        <translation>kein MPEG-Audio-Frame gefunden (der einzige Frame ist ein Header-Frame, der kein Audio enthält)</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>its folder cannot be changed (%1)</source>
        <translation>ihr Ordner kann nicht geändert werden (%1)</translation>
    </message>
    <message>
        <source>cannot open its folder: %1</source>
        <translation>ihr Ordner kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot create: %1</source>
        <translation>kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot replace it: it is a folder</source>
        <translation>kann nicht ersetzt werden: es ist ein Ordner</translation>
    </message>
    <message>
        <source>cannot replace it: %1</source>
        <translation>kann nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>a file of this name appeared while the join ran; it was left as it was, and nothing was written</source>
        <translation>eine Datei dieses Namens ist während des Zusammenfügens entstanden; sie bleibt unverändert, und nichts wurde geschrieben</translation>
    </message>
</context>
<context>
    <name>OutputTagReader</name>
    <message>
        <source>no tag can be read from this file</source>
        <translation>aus dieser Datei kann kein Tag gelesen werden</translation>
    </message>
</context>
<context>
    <name>OutputTagWriter</name>
    <message>
        <source>cannot be opened to write its tag</source>
        <translation>kann nicht zum Schreiben des Tags geöffnet werden</translation>
    </message>
    <message>
        <source>no MPEG audio frame found, so no tag is written</source>
        <translation>kein MPEG-Audio-Frame gefunden, daher wird kein Tag geschrieben</translation>
    </message>
    <message>
        <source>a picture of %1</source>
        <extracomment>A part of a tag that was left out: %1 is its size, as &quot;2.00 MiB&quot;.</extracomment>
        <translation>ein Bild von %1</translation>
    </message>
    <message>
        <source>a %1 frame of %2</source>
        <extracomment>A part of a tag that was left out: %1 is its ID3v2 frame&apos;s name, as &quot;PRIV&quot;, %2 its size.</extracomment>
        <translation>ein %1-Frame von %2</translation>
    </message>
    <message>
        <source>cannot write its tag</source>
        <translation>der Tag kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 more frames of %2</source>
        <extracomment>A part of a tag that was left out: %1 counts frames, as &quot;2,497&quot;, %2 is their size.</extracomment>
        <translation>%1 weitere Frames mit %2</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>all of it, since it claims %1 bytes, past the end of the file</source>
        <extracomment>A part of a tag that was left out: all of it. %1 counts bytes.</extracomment>
        <translation>ihn ganz, da er %1 Bytes angibt, über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>%1 frames of %2 past its first %3</source>
        <extracomment>A part of a tag that was left out: %1 counts frames, %2 is their size, %3 the frames kept.</extracomment>
        <translation>%1 Frames mit %2 nach seinen ersten %3</translation>
    </message>
    <message>
        <source>the output tag cannot be made from its tag</source>
        <translation>der Ausgabe-Tag kann nicht aus ihrem Tag erstellt werden</translation>
    </message>
    <message>
        <source>what follows byte %1 of its frames, where a frame claims more bytes than the tag holds</source>
        <extracomment>A part of a tag that was left out. %1 counts bytes.</extracomment>
        <translation>alles nach Byte %1 seiner Frames, wo ein Frame mehr Bytes angibt, als der Tag enthält</translation>
    </message>
    <message>
        <source>all of it, since its frames cannot be read</source>
        <extracomment>A part of a tag that was left out: all of it.</extracomment>
        <translation>den ganzen Tag, da seine Frames nicht lesbar sind</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>not a playlist: it holds binary data, not text</source>
        <translation>keine Wiedergabeliste: sie enthält Binärdaten, keinen Text</translation>
    </message>
    <message>
        <source>not a playlist: an .m3u8 playlist is UTF-8 text, and this is not</source>
        <translation>keine Wiedergabeliste: eine .m3u8-Wiedergabeliste ist UTF-8-Text, und diese ist es nicht</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>larger than %1, too large for a playlist</source>
        <translation>größer als %1, zu groß für eine Wiedergabeliste</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the playlist names itself</source>
        <translation>die Wiedergabeliste nennt sich selbst</translation>
    </message>
    <message>
        <source>a folder; a playlist names files</source>
        <translation>ein Ordner; eine Wiedergabeliste nennt Dateien</translation>
    </message>
    <message>
        <source>a playlist; playlists inside a playlist are not followed</source>
        <translation>eine Wiedergabeliste; Wiedergabelisten in einer Wiedergabeliste werden nicht gelesen</translation>
    </message>
    <message>
        <source>not an MP3 file (.mp3)</source>
        <translation>keine MP3-Datei (.mp3)</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>keine lokale Datei</translation>
    </message>
</context>
<context>
    <name>SeamCloser</name>
    <message>
        <source>the gap between %1 and %2 stays: %3</source>
        <extracomment>%1 and %2 are the tracks on either side of the seam, %3 says why.</extracomment>
        <translation>die Lücke zwischen %1 und %2 bleibt: %3</translation>
    </message>
</context>
<context>
    <name>SeamEncoder</name>
    <message>
        <source>the decoder did not give every frame at the seam</source>
        <translation>der Decoder gab nicht jeden Frame an der Fuge aus</translation>
    </message>
    <message>
        <source>lame was not found</source>
        <translation>lame wurde nicht gefunden</translation>
    </message>
    <message>
        <source>lame could not encode it (%1)</source>
        <translation>lame konnte sie nicht kodieren (%1)</translation>
    </message>
    <message>
        <source>lame&apos;s frames state no delay</source>
        <translation>lames Frames nennen kein Delay</translation>
    </message>
    <message>
        <source>lame&apos;s frames are of another format</source>
        <translation>lames Frames haben ein anderes Format</translation>
    </message>
    <message>
        <source>lame gave no frames</source>
        <translation>lame gab keine Frames aus</translation>
    </message>
    <message>
        <source>the track before it states no padding</source>
        <translation>die Spur davor nennt kein Padding</translation>
    </message>
    <message>
        <source>the track before it states a padding of %1 samples</source>
        <translation>die Spur davor nennt ein Padding von %1 Samples</translation>
    </message>
    <message>
        <source>the track before it is too short</source>
        <translation>die Spur davor ist zu kurz</translation>
    </message>
    <message>
        <source>the track after it states no delay</source>
        <translation>die Spur danach nennt kein Delay</translation>
    </message>
    <message>
        <source>the tracks differ in format</source>
        <translation>die Spuren unterscheiden sich im Format</translation>
    </message>
    <message>
        <source>the track after it is too short</source>
        <translation>die Spur danach ist zu kurz</translation>
    </message>
    <message>
        <source>the tracks&apos; padding and delay come to %1 samples</source>
        <translation>Padding und Delay der Spuren ergeben %1 Samples</translation>
    </message>
    <message>
        <source>lame gave too few frames</source>
        <translation>lame gab zu wenige Frames aus</translation>
    </message>
    <message>
        <source>the track before it is not of one Layer III format</source>
        <translation>die Spur davor hat nicht durchweg ein Layer-III-Format</translation>
    </message>
</context>
<context>
    <name>ShellService</name>
    <message>
        <source>%1: the desktop could not show the properties of this file</source>
        <translation>%1: die Desktop-Umgebung konnte die Eigenschaften dieser Datei nicht zeigen</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
</context>
<context>
    <name>StereoCopy</name>
    <message>
        <source>%1: lame could not decode it to make it stereo (%2)</source>
        <translation>%1: lame konnte die Datei für eine Stereofassung nicht dekodieren (%2)</translation>
    </message>
    <message>
        <source>its output is no WAV file</source>
        <translation>die Ausgabe ist keine WAV-Datei</translation>
    </message>
    <message>
        <source>its output holds no audio</source>
        <translation>die Ausgabe enthält kein Audio</translation>
    </message>
    <message>
        <source>its output is not mono 16-bit PCM</source>
        <translation>die Ausgabe ist kein Mono-PCM mit 16 Bit</translation>
    </message>
    <message>
        <source>its output has no format</source>
        <translation>die Ausgabe hat kein Format</translation>
    </message>
    <message>
        <source>it is too long for a WAV file in stereo</source>
        <translation>die Datei ist zu lang für eine WAV-Datei in Stereo</translation>
    </message>
    <message>
        <source>it did not start</source>
        <translation>lame ließ sich nicht starten</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>lame ist abgestürzt</translation>
    </message>
</context>
<context>
    <name>TemporaryFile</name>
    <message>
        <source>the temporary folder does not exist</source>
        <translation>der temporäre Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the temporary folder cannot be used: %1</source>
        <translation>der temporäre Ordner kann nicht benutzt werden: %1</translation>
    </message>
    <message>
        <source>the temporary folder is not a folder</source>
        <translation>der temporäre Ordner ist kein Ordner</translation>
    </message>
    <message>
        <source>the temporary folder %1 is full</source>
        <translation>der temporäre Ordner %1 ist voll</translation>
    </message>
    <message>
        <source>cannot create a temporary file: %1</source>
        <translation>eine temporäre Datei kann nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>minus %1</source>
        <extracomment>%1 is a time in words, as &quot;5 seconds&quot;.</extracomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds with a fraction, as &quot;12.5&quot;.</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: type seconds (90 or 12.5), m:ss (1:30) or h:mm:ss.fff (0:01:30.500)</source>
        <translation>„%1“ ist keine Zeit: Geben Sie Sekunden (90 oder 12.5), m:ss (1:30) oder h:mm:ss.fff (0:01:30.500) ein</translation>
    </message>
    <message>
        <source>%1 reads as %2; a time in a track cannot lie before its start</source>
        <extracomment>%1 is the typed text, %2 how it was read, as &quot;minus 5 seconds&quot;.</extracomment>
        <translation>%1 bedeutet %2; eine Zeit im Titel kann nicht vor seinem Anfang liegen</translation>
    </message>
    <message>
        <source>%1 reads as %2; the track lasts %3</source>
        <extracomment>%1 is the typed text, %2 how it was read, as &quot;15 minutes&quot;; %3 the track&apos;s length.</extracomment>
        <translation>%1 bedeutet %2; der Titel dauert %3</translation>
    </message>
</context>
<context>
    <name>TrackListFile</name>
    <message>
        <source>the field &quot;%1&quot; is missing or of the wrong kind</source>
        <extracomment>%1 is the name of a field of the list file, as &quot;tracks&quot;.</extracomment>
        <translation>das Feld „%1“ fehlt oder ist von falscher Art</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is no whole number of at least %2</source>
        <translation>das Feld „%1“ ist keine ganze Zahl von mindestens %2</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is too large</source>
        <translation>das Feld „%1“ ist zu groß</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; holds a value that is no text</source>
        <translation>das Feld „%1“ enthält einen Wert, der kein Text ist</translation>
    </message>
    <message>
        <source>the cover &quot;%1&quot; is none of first-track, file, none</source>
        <translation>das Cover „%1“ ist keines von first-track, file, none</translation>
    </message>
    <message>
        <source>a track is not an object</source>
        <translation>ein Titel ist kein Objekt</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>not a track list of this program</source>
        <translation>keine Titelliste dieses Programms</translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation>kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>the track list is damaged: %1 at byte %2</source>
        <extracomment>%1 is the JSON reader&apos;s reason, %2 a byte offset.</extracomment>
        <translation>die Titelliste ist beschädigt: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>the track list is damaged: it has no version</source>
        <translation>die Titelliste ist beschädigt: sie hat keine Version</translation>
    </message>
    <message>
        <source>the track list is of version %1, made by a later release; this one reads version %2</source>
        <extracomment>%1 is the list file&apos;s version, %2 the one this program reads.</extracomment>
        <translation>die Titelliste hat Version %1 und stammt von einer neueren Ausgabe; diese liest Version %2</translation>
    </message>
    <message>
        <source>the track list is damaged: %1</source>
        <translation>die Titelliste ist beschädigt: %1</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; is no whole number</source>
        <translation>das Feld „%1“ ist keine ganze Zahl</translation>
    </message>
</context>
<context>
    <name>UndecodableName</name>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened by the name shown; rename it to join it</source>
        <translation>ihr Name ist kein gültiges UTF-8, daher lässt sie sich unter dem angezeigten Namen nicht öffnen; benennen Sie sie um, um sie zu verbinden</translation>
    </message>
    <message>
        <source>the folder&apos;s name is not valid UTF-8, so its files cannot be opened by the name shown; rename it to join them</source>
        <translation>der Name des Ordners ist kein gültiges UTF-8, daher lassen sich seine Dateien unter dem angezeigten Namen nicht öffnen; benennen Sie ihn um, um sie zu verbinden</translation>
    </message>
</context>
<context>
    <name>WriteBytes</name>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot seek: %2</source>
        <translation>%1: Positionieren nicht möglich: %2</translation>
    </message>
    <message>
        <source>output</source>
        <extracomment>Names in messages an output that is no file.</extracomment>
        <translation>Ausgabe</translation>
    </message>
</context>
</TS>
