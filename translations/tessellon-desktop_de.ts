<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Corvane::Tessellon::Presentation::DurationPicker</name>
    <message>
        <source>Use this time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::JoinerViewModel</name>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no program could be started for this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play in System Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s, %2 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 kbit/s, %3 Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Merged File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cue sheet holds at most %1 tracks, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging the tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converting %1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be previewed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the Tag of a File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Tag from Selected Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Tag from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder without Subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from start mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set end here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::MainForm</name>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-encoded to %1 when merged: it differs in format from the other checked tracks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::Ribbon</name>
    <message>
        <source>Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::TimeSpinBox</name>
    <message>
        <source>&quot;%1&quot; is not a time: type it as h:mm:ss.fff, for example 0:01:30.500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not between %2 and %3, the track&apos;s length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::TreeStatusItem</name>
    <message>
        <source>%1 items, %2 selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::WaveformStrip</name>
    <message>
        <source>Waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected track&apos;s waveform with its start and end handles. Drag a handle, or press S or E to pick one and Left or Right to move it by a frame, with Shift by a second. A click elsewhere plays from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a track to see its waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the waveform…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding stopped here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Only digits: this box holds a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
