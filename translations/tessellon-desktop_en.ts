<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Corvane::Tessellon::Presentation::ControlBinding</name>
    <message>
        <source>Only digits: this box holds a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::DurationPicker</name>
    <message>
        <source>Use this time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::EditHistory</name>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the tag</source>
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
    <message>
        <source>Check the tracks to merge first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The merge was stopped: {0} was not written.</source>
        <extracomment>{0} is the output file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tracks were merged into {0}.</source>
        <extracomment>{0} is the merged file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n track(s)</source>
        <translation>
            <numerusform>%n track</numerusform>
            <numerusform>%n tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n checked</source>
        <extracomment>How many of the tracks are checked.</extracomment>
        <translation>
            <numerusform>%n checked</numerusform>
            <numerusform>%n checked</numerusform>
        </translation>
    </message>
    <message>
        <source>{0} could not be added to the track list.</source>
        <extracomment>{0} is the file&apos;s path; the reason follows on a line of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1 could not be added to the track list:</source>
        <extracomment>%1 is the folder&apos;s path; a line per file follows.</extracomment>
        <translation>
            <numerusform>%n file in %1 could not be added to the track list:</numerusform>
            <numerusform>%n files in %1 could not be added to the track list:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the track list:</source>
        <translation>
            <numerusform>%n file could not be added to the track list:</numerusform>
            <numerusform>%n files could not be added to the track list:</numerusform>
        </translation>
    </message>
    <message>
        <source>The tracks cannot be merged:

{0}</source>
        <extracomment>{0} lists the reasons, one a line, each naming its file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the track&apos;s name, %2 why it is re-encoded.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an MP3 file (.mp3) or a playlist (.m3u, .m3u8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder holds no MP3 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the playlist names no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 files and playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed since the list was saved, so its start and end may no longer fit; add it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Track List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Track List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open List</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>These %Ln track(s) cannot be copied into one stream with the others as they are; they will be re-encoded to {0} before they are joined, which takes time and costs some quality:

{1}</source>
        <extracomment>%Ln counts the tracks listed, as &quot;2,000&quot;; {0} is a format such as &quot;128 kbit/s, 44.1 kHz&quot;, {1} the list of the tracks, one a line, each with why it is re-encoded.</extracomment>
        <translation>
            <numerusform>This track cannot be copied into one stream with the others as it is; it will be re-encoded to {0} before it is joined, which takes time and costs some quality:

{1}</numerusform>
            <numerusform>These %Ln tracks cannot be copied into one stream with the others as they are; they will be re-encoded to {0} before they are joined, which takes time and costs some quality:

{1}</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The output tag has no cover.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first track&apos;s</source>
        <extracomment>The output tag&apos;s cover is the first track&apos;s picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Cover Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover from First Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) that were already in the list; their rows are marked.</source>
        <translation>
            <numerusform>Added %n track that was already in the list; their rows are marked.</numerusform>
            <numerusform>Added %n tracks that were already in the list; their rows are marked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 tracks, %n of them already in the list; their rows are marked.</source>
        <extracomment>%1 is how many tracks were added in all.</extracomment>
        <translation>
            <numerusform>Added %1 tracks, %n of them already in the list; their rows are marked.</numerusform>
            <numerusform>Added %1 tracks, %n of them already in the list; their rows are marked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added.</source>
        <translation>
            <numerusform>%n track added.</numerusform>
            <numerusform>%n tracks added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>The tracks&apos; loudness was matched:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The gaps stay at %n more join(s).</source>
        <translation>
            <numerusform>The gap stays at %n more join.</numerusform>
            <numerusform>The gaps stay at %n more joins.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first track&apos;s tag could not be copied whole; the merged file&apos;s tag leaves out {0}.</source>
        <extracomment>{0} lists the frames left out, such as &quot;a picture of 1.2 MB, a USLT frame of 3 KB&quot;.</extracomment>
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
        <source>Re-encoded to %1 when merged: %2</source>
        <extracomment>%1 is the format, as &quot;128 kbit/s, 44.1 kHz&quot;; %2 why the track is re-encoded.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by name, title, artist or album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the tracks whose name, title, artist or album holds this text (Escape clears it). The merge still takes every checked track, shown or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks and selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track list and waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider between the track list and the waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The same file is also in the list at row(s) %1</source>
        <extracomment>%1 lists the other rows&apos; numbers, as &quot;3, 7&quot;.</extracomment>
        <translation>
            <numerusform>The same file is also in the list at row %1</numerusform>
            <numerusform>The same file is also in the list at rows %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::Ribbon</name>
    <message>
        <source>Ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the ribbon left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the ribbon right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::TreeStatusItem</name>
    <message numerus="yes">
        <source>%n item(s), %1 selected</source>
        <extracomment>%n is the number of rows in the list, %1 how many of them are selected.</extracomment>
        <translation>
            <numerusform>%n item, %1 selected</numerusform>
            <numerusform>%n items, %1 selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::WaveformStrip</name>
    <message>
        <source>Waveform</source>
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
    <message>
        <source>The selected track&apos;s waveform with its start and end handles. Drag a handle, or press S or E to pick one and Left or Right to move it by a frame, with Shift by a second. A click elsewhere plays from there; Space pauses and resumes. Plus and Minus, or Ctrl and the wheel, zoom; 0 shows the whole track.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to the trimmed part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the waveform closer around the active handle (+, or Ctrl and the wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show more of the waveform (-, or Ctrl and the wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the part between the start and end handles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole track again (0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimmed</source>
        <extracomment>Short captions of the waveform&apos;s zoom buttons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>There is no clipboard without a window system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFormLayout</name>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear list</source>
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
        <source>File properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the list as a playlist file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add MP3 files at the end of the list (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the MP3 files of a folder and of its subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder without subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the MP3 files directly inside a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder with subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert MP3 files before the selected track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected tracks from the list (Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every track from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected tracks up (Ctrl+Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected tracks down (Ctrl+Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the checked tracks, in the order shown, into one file (Ctrl+M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the selected track (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play in system player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the selected track in the system&apos;s player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the selected track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the selected track in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected track&apos;s file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the checked tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the checked tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of the merged file after trimming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected track&apos;s tag into the output tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the tag of another MP3 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty every field of the output tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag of the first track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge with the tag of the first checked track; clear to edit the tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title of the merged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artists, separated by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album of the merged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genres, separated by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year, a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment of the merged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>The column of the track numbers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a merge, show the new file in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a merge, play the new file in the system&apos;s player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One chapter per track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark where each track begins as a chapter in the merged file&apos;s tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cue sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a cue sheet with a track per merged track beside the merged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness (ReplayGain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure the merged file&apos;s loudness and write its ReplayGain into its tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the list of tracks to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export checked tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the checked tracks as a playlist file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks</source>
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
    <message>
        <source>Show the selected track&apos;s file properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The track list&apos;s column headers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FullName</source>
        <extracomment>The column of the files&apos; full paths; the English header is the property&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy tag to output tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from start mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the selected track from its start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the last five seconds before the selected track&apos;s end time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the track where the preview is, or where the waveform was clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set end here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the track where the preview is, or where the waveform was clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add MP3 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessellon MP3 Joiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-encode tracks of another bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-encode tracks of constant bitrate whose bitrate differs too, so that the merged file has one constant bitrate; without it, tracks of any bitrate are copied as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bitrate in kbit/s of tracks that have to be converted; automatic: the highest of the tracks, at most 160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change of the list or the output tag (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the change last undone (Ctrl+Shift+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the preview; Play goes on from there (Space in the waveform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match the tracks&apos; loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring every track to the loudness of the merged file in steps of 1.5 dB by its frames&apos; gain, without re-encoding; a track is raised only as far as its peak stays below full scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the list and the output tag with a saved track list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the tracks with their order, checks and trims, and the output tag, in a track list file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the picture of the merged file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First track&apos;s picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From an image file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A JPEG, PNG, GIF, BMP or WebP image of at most 16 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the merged file&apos;s picture comes from; the Cover button chooses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album&apos;s artist, where the tracks have several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep header frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the Xing, Info and VBRI frames of the tracks after the first, which players play as a short silence at each join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safeguards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never re-encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refuse a merge that would re-encode tracks, naming them, instead of re-encoding them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the track list and the output tag when the window closes, and restore them at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the last addition did</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the gaps between tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-encode the few frames at each join, so that neither the padding of one track nor the delay of the next is heard: for albums meant to play without gaps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeakDecoder</name>
    <message>
        <source>%1: the file has changed or is gone since it was added</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtSoundOutput</name>
    <message>
        <source>No sound output device is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot play %2 Hz with %3 channels</source>
        <extracomment>%1 is the sound device.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the sound output could not be started</source>
        <extracomment>%1 is the sound device.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetsMessageBox</name>
    <message>
        <source>Message text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetsProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>tessellon: the window needs a graphical session, and the display could not be opened; tessellon-join joins MP3 files without one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tessellon: the window needs a graphical session, and none was found (neither DISPLAY nor WAYLAND_DISPLAY is set); tessellon-join joins MP3 files without one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;tessellon --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tessellon [OPTION]... [FILE OR FOLDER]...
Open the Tessellon window, which joins MP3 files into one without re-encoding
them, with a start and an end time for each and a new tag. The MP3 files given,
those found in the folders given and those named in the playlists given
(.m3u, .m3u8) are added to its track list; one message names what could not be
added.

The window needs a graphical session (X11 or Wayland); without one it says so
and exits. tessellon-join joins MP3 files on the command line and needs none.

Options:
  -h, --help     print this help and exit
      --version  print the version and exit
      --         take every later argument as a file or folder

Qt&apos;s own options, such as -platform NAME and -display DISPLAY, are taken too.

Exit status:
  0 when the window is closed, 1 without a graphical session, 2 for an unknown
  option.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
