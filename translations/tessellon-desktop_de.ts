<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Corvane::Tessellon::Presentation::ControlBinding</name>
    <message>
        <source>Only digits: this box holds a number.</source>
        <translation>Nur Ziffern: Dieses Feld enthält eine Zahl.</translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::DurationPicker</name>
    <message>
        <source>Use this time</source>
        <translation>Diese Zeit verwenden</translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::EditHistory</name>
    <message>
        <source>Check</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Edit the tag</source>
        <translation>Tag bearbeiten</translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::JoinerViewModel</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>no program could be started for this file</source>
        <translation>für diese Datei konnte kein Programm gestartet werden</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Play in System Player</source>
        <translation>Im Player des Systems abspielen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save the Merged File</source>
        <translation>Zusammengefügte Datei speichern</translation>
    </message>
    <message>
        <source>Merging the tracks</source>
        <translation>Die Titel werden zusammengefügt</translation>
    </message>
    <message>
        <source>converting %1 (%2 of %3)</source>
        <translation>%1 wird umgewandelt (%2 von %3)</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cannot be previewed: %1</source>
        <translation>keine Vorschau möglich: %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Copy the Tag of a File</source>
        <translation>Tag einer Datei kopieren</translation>
    </message>
    <message>
        <source>Clear Tag</source>
        <translation>Tag leeren</translation>
    </message>
    <message>
        <source>Copy Tag from Selected Track</source>
        <translation>Tag des ausgewählten Titels kopieren</translation>
    </message>
    <message>
        <source>Copy Tag from File</source>
        <translation>Tag aus Datei kopieren</translation>
    </message>
    <message>
        <source>MP3 files</source>
        <translation>MP3-Dateien</translation>
    </message>
    <message>
        <source>Adding the files</source>
        <translation>Die Dateien werden hinzugefügt</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder without Subfolders</source>
        <translation>Ordner ohne Unterordner hinzufügen</translation>
    </message>
    <message>
        <source>Insert Files</source>
        <translation>Dateien einfügen</translation>
    </message>
    <message>
        <source>Play from start mark</source>
        <translation>Ab Startzeit abspielen</translation>
    </message>
    <message>
        <source>Play the end</source>
        <translation>Ende abspielen</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>Start hier setzen</translation>
    </message>
    <message>
        <source>Set end here</source>
        <translation>Ende hier setzen</translation>
    </message>
    <message>
        <source>Check the tracks to merge first.</source>
        <translation>Haken Sie zuerst die Titel an, die zusammengefügt werden sollen.</translation>
    </message>
    <message>
        <source>The merge was stopped: {0} was not written.</source>
        <extracomment>{0} is the output file&apos;s path.</extracomment>
        <translation>Das Zusammenfügen wurde abgebrochen: {0} wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The tracks were merged into {0}.</source>
        <extracomment>{0} is the merged file&apos;s path.</extracomment>
        <translation>Die Titel wurden zu {0} zusammengefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s)</source>
        <translation>
            <numerusform>%n Titel</numerusform>
            <numerusform>%n Titel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n checked</source>
        <extracomment>How many of the tracks are checked.</extracomment>
        <translation>
            <numerusform>%n angehakt</numerusform>
            <numerusform>%n angehakt</numerusform>
        </translation>
    </message>
    <message>
        <source>{0} could not be added to the track list.</source>
        <extracomment>{0} is the file&apos;s path; the reason follows on a line of its own.</extracomment>
        <translation>{0} konnte nicht zur Titelliste hinzugefügt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1 could not be added to the track list:</source>
        <extracomment>%1 is the folder&apos;s path; a line per file follows.</extracomment>
        <translation>
            <numerusform>%n Datei in %1 konnte nicht zur Titelliste hinzugefügt werden:</numerusform>
            <numerusform>%n Dateien in %1 konnten nicht zur Titelliste hinzugefügt werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the track list:</source>
        <translation>
            <numerusform>%n Datei konnte nicht zur Titelliste hinzugefügt werden:</numerusform>
            <numerusform>%n Dateien konnten nicht zur Titelliste hinzugefügt werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>The tracks cannot be merged:

{0}</source>
        <extracomment>{0} lists the reasons, one a line, each naming its file.</extracomment>
        <translation>Die Titel lassen sich nicht zusammenfügen:

{0}</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the track&apos;s name, %2 why it is re-encoded.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not an MP3 file (.mp3) or a playlist (.m3u, .m3u8)</source>
        <translation>weder eine MP3-Datei (.mp3) noch eine Wiedergabeliste (.m3u, .m3u8)</translation>
    </message>
    <message>
        <source>the folder holds no MP3 file</source>
        <translation>der Ordner enthält keine MP3-Datei</translation>
    </message>
    <message>
        <source>the playlist names no file</source>
        <translation>die Wiedergabeliste nennt keine Datei</translation>
    </message>
    <message>
        <source>MP3 files and playlists</source>
        <translation>MP3-Dateien und Wiedergabelisten</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Wiedergabelisten</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Clear the tag</source>
        <translation>Tag leeren</translation>
    </message>
    <message>
        <source>Copy the tag</source>
        <translation>Tag übernehmen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Track lists</source>
        <translation>Titellisten</translation>
    </message>
    <message>
        <source>changed since the list was saved, so its start and end may no longer fit; add it again</source>
        <translation>hat sich geändert, seit die Liste gespeichert wurde, Anfang und Ende passen also vielleicht nicht mehr; fügen Sie sie erneut hinzu</translation>
    </message>
    <message>
        <source>Save the Track List</source>
        <translation>Titelliste speichern</translation>
    </message>
    <message>
        <source>Open a Track List</source>
        <translation>Titelliste öffnen</translation>
    </message>
    <message>
        <source>Save List</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Liste öffnen</translation>
    </message>
    <message numerus="yes">
        <source>These %Ln track(s) cannot be copied into one stream with the others as they are; they will be re-encoded to {0} before they are joined, which takes time and costs some quality:

{1}</source>
        <extracomment>%Ln counts the tracks listed, as &quot;2,000&quot;; {0} is a format such as &quot;128 kbit/s, 44.1 kHz&quot;, {1} the list of the tracks, one a line, each with why it is re-encoded.</extracomment>
        <translation>
            <numerusform>Dieser Titel lässt sich nicht, wie er ist, mit den anderen in einen Datenstrom kopieren; er wird vor dem Zusammenfügen in {0} neu kodiert, was Zeit und etwas Qualität kostet:

{1}</numerusform>
            <numerusform>Diese %Ln Titel lassen sich nicht, wie sie sind, mit den anderen in einen Datenstrom kopieren; sie werden vor dem Zusammenfügen in {0} neu kodiert, was Zeit und etwas Qualität kostet:

{1}</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The output tag has no cover.</extracomment>
        <translation>keines</translation>
    </message>
    <message>
        <source>first track&apos;s</source>
        <extracomment>The output tag&apos;s cover is the first track&apos;s picture.</extracomment>
        <translation>des ersten Titels</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Choose the Cover Image</source>
        <translation>Cover-Bild wählen</translation>
    </message>
    <message>
        <source>Cover from First Track</source>
        <translation>Cover des ersten Titels</translation>
    </message>
    <message>
        <source>Cover from File</source>
        <translation>Cover aus Datei</translation>
    </message>
    <message>
        <source>No Cover</source>
        <translation>Kein Cover</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) that were already in the list; their rows are marked.</source>
        <translation>
            <numerusform>%n Titel hinzugefügt, der schon in der Liste stand; seine Zeilen sind markiert.</numerusform>
            <numerusform>%n Titel hinzugefügt, die schon in der Liste standen; ihre Zeilen sind markiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 tracks, %n of them already in the list; their rows are marked.</source>
        <extracomment>%1 is how many tracks were added in all.</extracomment>
        <translation>
            <numerusform>%1 Titel hinzugefügt, davon %n schon in der Liste; seine Zeilen sind markiert.</numerusform>
            <numerusform>%1 Titel hinzugefügt, davon %n schon in der Liste; ihre Zeilen sind markiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added.</source>
        <translation>
            <numerusform>%n Titel hinzugefügt.</numerusform>
            <numerusform>%n Titel hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The tracks&apos; loudness was matched:</source>
        <translation>Die Lautheit der Titel wurde angeglichen:</translation>
    </message>
    <message numerus="yes">
        <source>The gaps stay at %n more join(s).</source>
        <translation>
            <numerusform>An %n weiteren Fuge bleibt die Lücke.</numerusform>
            <numerusform>An %n weiteren Fugen bleiben die Lücken.</numerusform>
        </translation>
    </message>
    <message>
        <source>The first track&apos;s tag could not be copied whole; the merged file&apos;s tag leaves out {0}.</source>
        <extracomment>{0} lists the frames left out, such as &quot;a picture of 1.2 MB, a USLT frame of 3 KB&quot;.</extracomment>
        <translation>Der Tag des ersten Titels konnte nicht ganz kopiert werden; im Tag der zusammengefügten Datei fehlt: {0}.</translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::MainForm</name>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Re-encoded to %1 when merged: %2</source>
        <extracomment>%1 is the format, as &quot;128 kbit/s, 44.1 kHz&quot;; %2 why the track is re-encoded.</extracomment>
        <translation>Wird beim Zusammenfügen in %1 neu kodiert: %2</translation>
    </message>
    <message>
        <source>Filter by name, title, artist or album</source>
        <translation>Nach Name, Titel, Interpret oder Album filtern</translation>
    </message>
    <message>
        <source>Show only the tracks whose name, title, artist or album holds this text (Escape clears it). The merge still takes every checked track, shown or not.</source>
        <translation>Nur die Titel zeigen, deren Name, Titel, Interpret oder Album diesen Text enthält (Escape leert ihn). Das Zusammenfügen nimmt weiterhin jeden ausgewählten Titel, ob gezeigt oder nicht.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Tracks and selection</source>
        <translation>Titel und Auswahl</translation>
    </message>
    <message>
        <source>Track list and waveform</source>
        <translation>Titelliste und Wellenform</translation>
    </message>
    <message>
        <source>Divider between the track list and the waveform</source>
        <translation>Trenner zwischen Titelliste und Wellenform</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wird abgespielt</translation>
    </message>
    <message numerus="yes">
        <source>The same file is also in the list at row(s) %1</source>
        <extracomment>%1 lists the other rows&apos; numbers, as &quot;3, 7&quot;.</extracomment>
        <translation>
            <numerusform>Dieselbe Datei steht auch in Zeile %1 der Liste</numerusform>
            <numerusform>Dieselbe Datei steht auch in den Zeilen %1 der Liste</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::Ribbon</name>
    <message>
        <source>Ribbon</source>
        <translation>Menüband</translation>
    </message>
    <message>
        <source>Scroll the ribbon left</source>
        <translation>Menüband nach links rollen</translation>
    </message>
    <message>
        <source>Scroll the ribbon right</source>
        <translation>Menüband nach rechts rollen</translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::TreeStatusItem</name>
    <message numerus="yes">
        <source>%n item(s), %1 selected</source>
        <extracomment>%n is the number of rows in the list, %1 how many of them are selected.</extracomment>
        <translation>
            <numerusform>%n Eintrag, %1 ausgewählt</numerusform>
            <numerusform>%n Einträge, %1 ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Corvane::Tessellon::Presentation::WaveformStrip</name>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
    <message>
        <source>Select a track to see its waveform</source>
        <translation>Wählen Sie einen Titel aus, um seine Wellenform zu sehen</translation>
    </message>
    <message>
        <source>Reading the waveform…</source>
        <translation>Die Wellenform wird gelesen…</translation>
    </message>
    <message>
        <source>Decoding stopped here</source>
        <translation>Hier endete das Dekodieren</translation>
    </message>
    <message>
        <source>The selected track&apos;s waveform with its start and end handles. Drag a handle, or press S or E to pick one and Left or Right to move it by a frame, with Shift by a second. A click elsewhere plays from there; Space pauses and resumes. Plus and Minus, or Ctrl and the wheel, zoom; 0 shows the whole track.</source>
        <translation>Die Wellenform des ausgewählten Titels mit ihren Griffen für Start und Ende. Ziehen Sie einen Griff, oder wählen Sie mit S oder E einen aus und verschieben Sie ihn mit Links oder Rechts um einen Frame, mit Umschalt um eine Sekunde. Ein Klick an eine andere Stelle spielt von dort ab; die Leertaste hält an und setzt fort. Plus und Minus, oder Strg und das Mausrad, zoomen; 0 zeigt den ganzen Titel.</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to the trimmed part</source>
        <translation>Auf den gekürzten Teil zoomen</translation>
    </message>
    <message>
        <source>Whole track</source>
        <translation>Ganzer Titel</translation>
    </message>
    <message>
        <source>Show the waveform closer around the active handle (+, or Ctrl and the wheel)</source>
        <translation>Die Wellenform um den aktiven Griff näher zeigen (+, oder Strg und das Mausrad)</translation>
    </message>
    <message>
        <source>Show more of the waveform (-, or Ctrl and the wheel)</source>
        <translation>Mehr von der Wellenform zeigen (-, oder Strg und das Mausrad)</translation>
    </message>
    <message>
        <source>Show the part between the start and end handles</source>
        <translation>Den Teil zwischen den Griffen für Start und Ende zeigen</translation>
    </message>
    <message>
        <source>Show the whole track again (0)</source>
        <translation>Wieder den ganzen Titel zeigen (0)</translation>
    </message>
    <message>
        <source>Trimmed</source>
        <extracomment>Short captions of the waveform&apos;s zoom buttons.</extracomment>
        <translation>Gekürzt</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Ganz</translation>
    </message>
    <message>
        <source>Time under the pointer</source>
        <translation>Zeit unter dem Mauszeiger</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>There is no clipboard without a window system.</source>
        <translation>Ohne Fenstersystem gibt es keine Zwischenablage.</translation>
    </message>
</context>
<context>
    <name>MainFormLayout</name>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>File properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Export list</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Save the list as a playlist file</source>
        <translation>Die Liste als Wiedergabeliste speichern</translation>
    </message>
    <message>
        <source>Track list</source>
        <translation>Titelliste</translation>
    </message>
    <message>
        <source>Add MP3 files at the end of the list (Ctrl+O)</source>
        <translation>MP3-Dateien am Ende der Liste hinzufügen (Strg+O)</translation>
    </message>
    <message>
        <source>Add the MP3 files of a folder and of its subfolders</source>
        <translation>Die MP3-Dateien eines Ordners und seiner Unterordner hinzufügen</translation>
    </message>
    <message>
        <source>Add folder without subfolders</source>
        <translation>Ordner ohne Unterordner hinzufügen</translation>
    </message>
    <message>
        <source>Add the MP3 files directly inside a folder</source>
        <translation>Nur die MP3-Dateien direkt in einem Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add folder with subfolders</source>
        <translation>Ordner mit Unterordnern hinzufügen</translation>
    </message>
    <message>
        <source>Insert files</source>
        <translation>Dateien einfügen</translation>
    </message>
    <message>
        <source>Insert MP3 files before the selected track</source>
        <translation>MP3-Dateien vor dem ausgewählten Titel einfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected tracks from the list (Delete)</source>
        <translation>Die ausgewählten Titel aus der Liste entfernen (Entf)</translation>
    </message>
    <message>
        <source>Remove every track from the list</source>
        <translation>Alle Titel aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Move the selected tracks up (Ctrl+Up)</source>
        <translation>Die ausgewählten Titel nach oben verschieben (Strg+Pfeil nach oben)</translation>
    </message>
    <message>
        <source>Move the selected tracks down (Ctrl+Down)</source>
        <translation>Die ausgewählten Titel nach unten verschieben (Strg+Pfeil nach unten)</translation>
    </message>
    <message>
        <source>Join the checked tracks, in the order shown, into one file (Ctrl+M)</source>
        <translation>Die angehakten Titel in der gezeigten Reihenfolge zu einer Datei zusammenfügen (Strg+M)</translation>
    </message>
    <message>
        <source>Preview the selected track (Enter)</source>
        <translation>Die Vorschau des ausgewählten Titels abspielen (Eingabetaste)</translation>
    </message>
    <message>
        <source>Play in system player</source>
        <translation>Im Player des Systems abspielen</translation>
    </message>
    <message>
        <source>Open the selected track in the system&apos;s player</source>
        <translation>Den ausgewählten Titel im Player des Systems öffnen</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>Die Vorschau stoppen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open the selected track</source>
        <translation>Den ausgewählten Titel öffnen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Show the selected track in the file manager</source>
        <translation>Den ausgewählten Titel im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy name</source>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Copy the selected track&apos;s file name</source>
        <translation>Den Dateinamen des ausgewählten Titels kopieren</translation>
    </message>
    <message>
        <source>Checked tracks</source>
        <translation>Angehakte Titel</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Gesamtdauer</translation>
    </message>
    <message>
        <source>Length of the checked tracks</source>
        <translation>Länge der angehakten Titel</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>Size of the checked tracks</source>
        <translation>Größe der angehakten Titel</translation>
    </message>
    <message>
        <source>Result time</source>
        <translation>Ergebnisdauer</translation>
    </message>
    <message>
        <source>Length of the merged file after trimming</source>
        <translation>Länge der zusammengefügten Datei nach dem Zuschneiden</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Tag source</source>
        <translation>Tag-Quelle</translation>
    </message>
    <message>
        <source>From selected</source>
        <translation>Aus Auswahl</translation>
    </message>
    <message>
        <source>Copy the selected track&apos;s tag into the output tag</source>
        <translation>Den Tag des ausgewählten Titels in den Ausgabe-Tag kopieren</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>Aus Datei</translation>
    </message>
    <message>
        <source>Copy the tag of another MP3 file</source>
        <translation>Den Tag einer anderen MP3-Datei kopieren</translation>
    </message>
    <message>
        <source>Clear tag</source>
        <translation>Tag leeren</translation>
    </message>
    <message>
        <source>Empty every field of the output tag</source>
        <translation>Alle Felder des Ausgabe-Tags leeren</translation>
    </message>
    <message>
        <source>Tag of the first track</source>
        <translation>Tag des ersten Titels</translation>
    </message>
    <message>
        <source>Merge with the tag of the first checked track; clear to edit the tag</source>
        <translation>Mit dem Tag des ersten angehakten Titels zusammenfügen; Haken entfernen, um den Tag zu bearbeiten</translation>
    </message>
    <message>
        <source>Output tag</source>
        <translation>Ausgabe-Tag</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title of the merged file</source>
        <translation>Titel der zusammengefügten Datei</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Artists, separated by commas</source>
        <translation>Interpreten, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Album of the merged file</source>
        <translation>Album der zusammengefügten Datei</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Genres, separated by commas</source>
        <translation>Genres, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Year, a number</source>
        <translation>Jahr, eine Zahl</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment of the merged file</source>
        <translation>Kommentar der zusammengefügten Datei</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>The column of the track numbers.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Track number</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>After merge</source>
        <translation>Nach dem Zusammenfügen</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>After a merge, show the new file in the file manager</source>
        <translation>Nach dem Zusammenfügen die neue Datei im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Play the new file</source>
        <translation>Neue Datei abspielen</translation>
    </message>
    <message>
        <source>After a merge, play the new file in the system&apos;s player</source>
        <translation>Nach dem Zusammenfügen die neue Datei im Player des Systems abspielen</translation>
    </message>
    <message>
        <source>Merged file</source>
        <translation>Zusammengefügte Datei</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>One chapter per track</source>
        <translation>Ein Kapitel je Titel</translation>
    </message>
    <message>
        <source>Mark where each track begins as a chapter in the merged file&apos;s tag</source>
        <translation>Den Beginn jedes Titels als Kapitel im Tag der zusammengefügten Datei markieren</translation>
    </message>
    <message>
        <source>Cue sheet</source>
        <translation>Cue-Sheet</translation>
    </message>
    <message>
        <source>Write a cue sheet with a track per merged track beside the merged file</source>
        <translation>Neben die zusammengefügte Datei ein Cue-Sheet mit einem Eintrag je Titel schreiben</translation>
    </message>
    <message>
        <source>Loudness (ReplayGain)</source>
        <translation>Lautheit (ReplayGain)</translation>
    </message>
    <message>
        <source>Measure the merged file&apos;s loudness and write its ReplayGain into its tag</source>
        <translation>Die Lautheit der zusammengefügten Datei messen und ihren ReplayGain-Wert in ihren Tag schreiben</translation>
    </message>
    <message>
        <source>Copy list</source>
        <translation>Liste kopieren</translation>
    </message>
    <message>
        <source>Copy the list of tracks to the clipboard</source>
        <translation>Die Titelliste in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Export checked tracks</source>
        <translation>Angehakte Titel exportieren</translation>
    </message>
    <message>
        <source>Save the checked tracks as a playlist file</source>
        <translation>Die angehakten Titel als Wiedergabeliste speichern</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Alle anhaken</translation>
    </message>
    <message>
        <source>Uncheck all</source>
        <translation>Alle Haken entfernen</translation>
    </message>
    <message>
        <source>Invert checks</source>
        <translation>Haken umkehren</translation>
    </message>
    <message>
        <source>Show the selected track&apos;s file properties</source>
        <translation>Die Dateieigenschaften des ausgewählten Titels zeigen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The track list&apos;s column headers.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>FullName</source>
        <extracomment>The column of the files&apos; full paths; the English header is the property&apos;s name.</extracomment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>Ausgewählte Titel entfernen</translation>
    </message>
    <message>
        <source>Copy tag to output tag</source>
        <translation>Tag in den Ausgabe-Tag kopieren</translation>
    </message>
    <message>
        <source>Play from start mark</source>
        <translation>Ab Startzeit abspielen</translation>
    </message>
    <message>
        <source>Play the selected track from its start time</source>
        <translation>Den ausgewählten Titel ab seiner Startzeit abspielen</translation>
    </message>
    <message>
        <source>Play the end</source>
        <translation>Ende abspielen</translation>
    </message>
    <message>
        <source>Play the last five seconds before the selected track&apos;s end time</source>
        <translation>Die letzten fünf Sekunden vor der Endzeit des ausgewählten Titels abspielen</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>Start hier setzen</translation>
    </message>
    <message>
        <source>Start the track where the preview is, or where the waveform was clicked</source>
        <translation>Den Titel dort beginnen lassen, wo die Vorschau steht oder wohin in die Wellenform geklickt wurde</translation>
    </message>
    <message>
        <source>Set end here</source>
        <translation>Ende hier setzen</translation>
    </message>
    <message>
        <source>End the track where the preview is, or where the waveform was clicked</source>
        <translation>Den Titel dort enden lassen, wo die Vorschau steht oder wohin in die Wellenform geklickt wurde</translation>
    </message>
    <message>
        <source>Add MP3 files</source>
        <translation>MP3-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Tessellon MP3 Joiner</source>
        <translation>Tessellon MP3 Joiner</translation>
    </message>
    <message>
        <source>Re-encode tracks of another bitrate</source>
        <translation>Titel anderer Bitrate neu kodieren</translation>
    </message>
    <message>
        <source>Re-encode tracks of constant bitrate whose bitrate differs too, so that the merged file has one constant bitrate; without it, tracks of any bitrate are copied as they are</source>
        <translation>Auch Titel konstanter Bitrate neu kodieren, deren Bitrate abweicht, damit die zusammengefügte Datei eine einzige konstante Bitrate hat; ohne dies werden Titel jeder Bitrate unverändert kopiert</translation>
    </message>
    <message>
        <source>The bitrate in kbit/s of tracks that have to be converted; automatic: the highest of the tracks, at most 160</source>
        <translation>Die Bitrate in kbit/s der Titel, die umgewandelt werden müssen; automatisch: die höchste der Titel, höchstens 160</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change of the list or the output tag (Ctrl+Z)</source>
        <translation>Die letzte Änderung der Liste oder des Ausgabe-Tags rückgängig machen (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo the change last undone (Ctrl+Shift+Z)</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>Pause the preview; Play goes on from there (Space in the waveform)</source>
        <translation>Die Vorschau anhalten; Abspielen setzt dort fort (Leertaste in der Wellenform)</translation>
    </message>
    <message>
        <source>Match the tracks&apos; loudness</source>
        <translation>Lautheit der Titel angleichen</translation>
    </message>
    <message>
        <source>Bring every track to the loudness of the merged file in steps of 1.5 dB by its frames&apos; gain, without re-encoding; a track is raised only as far as its peak stays below full scale</source>
        <translation>Jeden Titel in Schritten von 1,5 dB über die Verstärkung seiner Frames auf die Lautheit der zusammengefügten Datei bringen, ohne Neukodierung; ein Titel wird nur so weit angehoben, wie sein Spitzenpegel unter Vollaussteuerung bleibt</translation>
    </message>
    <message>
        <source>Saved list</source>
        <translation>Gespeicherte Liste</translation>
    </message>
    <message>
        <source>Open list</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>Replace the list and the output tag with a saved track list</source>
        <translation>Die Liste und das Ausgabe-Tag durch eine gespeicherte Titelliste ersetzen</translation>
    </message>
    <message>
        <source>Save list</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>Save the tracks with their order, checks and trims, and the output tag, in a track list file</source>
        <translation>Die Titel mit Reihenfolge, Haken und Schnitten sowie das Ausgabe-Tag in einer Titellisten-Datei speichern</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Choose the picture of the merged file</source>
        <translation>Das Bild der zusammengefügten Datei wählen</translation>
    </message>
    <message>
        <source>First track&apos;s picture</source>
        <translation>Bild des ersten Titels</translation>
    </message>
    <message>
        <source>From an image file...</source>
        <translation>Aus einer Bilddatei …</translation>
    </message>
    <message>
        <source>A JPEG, PNG, GIF, BMP or WebP image of at most 16 MiB</source>
        <translation>Ein JPEG-, PNG-, GIF-, BMP- oder WebP-Bild von höchstens 16 MiB</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Where the merged file&apos;s picture comes from; the Cover button chooses</source>
        <translation>Woher das Bild der zusammengefügten Datei kommt; die Schaltfläche Cover wählt es</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Disc number</source>
        <translation>CD-Nummer</translation>
    </message>
    <message>
        <source>Album artist</source>
        <translation>Album-Interpret</translation>
    </message>
    <message>
        <source>The album&apos;s artist, where the tracks have several</source>
        <translation>Der Interpret des Albums, wo die Titel mehrere haben</translation>
    </message>
    <message>
        <source>Keep header frames</source>
        <translation>Header-Frames behalten</translation>
    </message>
    <message>
        <source>Keep the Xing, Info and VBRI frames of the tracks after the first, which players play as a short silence at each join</source>
        <translation>Die Xing-, Info- und VBRI-Frames der Titel nach dem ersten behalten, die Player an jeder Nahtstelle als kurze Stille abspielen</translation>
    </message>
    <message>
        <source>Safeguards</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Never re-encode</source>
        <translation>Nie neu kodieren</translation>
    </message>
    <message>
        <source>Refuse a merge that would re-encode tracks, naming them, instead of re-encoding them</source>
        <translation>Ein Zusammenfügen, das Titel neu kodieren würde, mit deren Namen ablehnen, statt sie neu zu kodieren</translation>
    </message>
    <message>
        <source>Restore the list</source>
        <translation>Liste wiederherstellen</translation>
    </message>
    <message>
        <source>Keep the track list and the output tag when the window closes, and restore them at the next start</source>
        <translation>Die Titelliste und das Ausgabe-Tag beim Schließen behalten und beim nächsten Start wiederherstellen</translation>
    </message>
    <message>
        <source>What the last addition did</source>
        <translation>Was das letzte Hinzufügen ergab</translation>
    </message>
    <message>
        <source>Close the gaps between tracks</source>
        <translation>Lücken zwischen den Titeln schließen</translation>
    </message>
    <message>
        <source>Re-encode the few frames at each join, so that neither the padding of one track nor the delay of the next is heard: for albums meant to play without gaps</source>
        <translation>Die wenigen Frames an jeder Fuge neu kodieren, damit weder das Padding eines Titels noch das Delay des nächsten zu hören ist: für Alben, die ohne Pausen spielen sollen</translation>
    </message>
</context>
<context>
    <name>PeakDecoder</name>
    <message>
        <source>%1: the file has changed or is gone since it was added</source>
        <translation>%1: die Datei wurde seit dem Hinzufügen geändert oder entfernt</translation>
    </message>
</context>
<context>
    <name>QtSoundOutput</name>
    <message>
        <source>No sound output device is available</source>
        <translation>Es ist kein Gerät zur Tonausgabe verfügbar</translation>
    </message>
    <message>
        <source>%1: cannot play %2 Hz with %3 channels</source>
        <extracomment>%1 is the sound device.</extracomment>
        <translation>%1: %2 Hz mit %3 Kanälen können nicht abgespielt werden</translation>
    </message>
    <message>
        <source>%1: the sound output could not be started</source>
        <extracomment>%1 is the sound device.</extracomment>
        <translation>%1: die Tonausgabe konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>WidgetsMessageBox</name>
    <message>
        <source>Message text</source>
        <translation>Text der Meldung</translation>
    </message>
</context>
<context>
    <name>WidgetsProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WindowCommandLine</name>
    <message>
        <source>tessellon: the window needs a graphical session, and the display could not be opened; tessellon-join joins MP3 files without one</source>
        <translation>tessellon: Das Fenster braucht eine grafische Sitzung, und die Anzeige konnte nicht geöffnet werden; tessellon-join fügt MP3-Dateien auch ohne eine zusammen</translation>
    </message>
    <message>
        <source>tessellon: the window needs a graphical session, and none was found (neither DISPLAY nor WAYLAND_DISPLAY is set); tessellon-join joins MP3 files without one</source>
        <translation>tessellon: Das Fenster braucht eine grafische Sitzung, und es wurde keine gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); tessellon-join fügt MP3-Dateien auch ohne eine zusammen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>Try &apos;tessellon --help&apos; for more information.</source>
        <translation>„tessellon --help“ liefert weitere Informationen.</translation>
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
        <translation>Aufruf: tessellon [OPTION]... [DATEI ODER ORDNER]...
Öffnet das Tessellon-Fenster, das MP3-Dateien zu einer zusammenfügt, ohne sie
neu zu kodieren, mit einer Start- und einer Endzeit für jede und einem neuen
Tag. Die angegebenen MP3-Dateien, die in den angegebenen Ordnern gefundenen und
die in den angegebenen Wiedergabelisten (.m3u, .m3u8) genannten kommen in seine
Titelliste; eine Meldung nennt, was nicht hinzugefügt werden konnte.

Das Fenster braucht eine grafische Sitzung (X11 oder Wayland); ohne eine meldet
es das und beendet sich. tessellon-join fügt MP3-Dateien auf der Befehlszeile
zusammen und braucht keine.

Optionen:
  -h, --help     diese Hilfe ausgeben und beenden
      --version  die Version ausgeben und beenden
      --         jedes weitere Argument als Datei oder Ordner nehmen

Die Optionen von Qt selbst, etwa -platform NAME und -display DISPLAY, gelten
ebenfalls.

Rückgabewert:
  0, wenn das Fenster geschlossen wird, 1 ohne grafische Sitzung, 2 bei einer
  unbekannten Option.
</translation>
    </message>
</context>
</TS>
