// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainFormLayout.h"

#include "platform/framework/FileSizeConverter.h"
#include "platform/mp3/Mp3FrameHeader.h"
#include "shell/Properties/Resources.h"

#include <QCoreApplication>
#include <QPixmap>

namespace Corvane::Tessellon::Presentation {

using Properties::Resources;

namespace {

// The context of the window's declared texts, for tr() in the free functions below.
struct Text {
    // The macro's argument is the context under which translation files store these texts.
    // Renaming it makes the lookups miss, and the window falls back to the English source texts
    // without any error.
    Q_DECLARE_TR_FUNCTIONS(MainFormLayout)
};

// A QPixmap needs a running QGuiApplication, so nothing that reaches this function may run during
// static initialisation. That holds for the whole declaration, because the tabs, menus and
// waveform buttons load their icons while they are being built.
QPixmap Image(const QString& name) {
    return QPixmap::fromImage(Resources::Image(name));
}

// Ours in both sizes, never the desktop theme's: a theme has icons for only some of the
// buttons, and its thin monochrome ones beside our coloured ones look broken.
QIcon Icon(const QString& small, const QString& large) {
    QIcon ours;
    ours.addPixmap(Image(small));
    // Menu entries and waveform buttons pass {} for the large name and get an icon with the small
    // picture alone. Without this test the empty name would be looked up as an image. QIcon scales
    // a picture down but not up, so an element shown large needs both names.
    if (!large.isEmpty())
        ours.addPixmap(Image(large));
    return ours;
}

// Sets the fields that ribbon buttons share and leaves the others at the defaults of
// RibbonElement. The name is the key by which Commands() finds the element, so the two spellings
// must agree exactly; the compiler cannot check them. Split and drop-down buttons pass their kind
// together with their entries.
RibbonElement Button(const QString& name, const QString& caption, const QString& toolTip,
                     const QIcon& image, RibbonElementKind kind = RibbonElementKind::Button,
                     QList<RibbonElement> entries = {}) {
    RibbonElement e;
    e.kind = kind;
    e.name = name;
    e.caption = caption;
    e.toolTip = toolTip;
    e.image = image;
    // The list was taken by value, so it can be moved into the element instead of being copied a
    // second time.
    e.entries = std::move(entries);
    return e;
}

// Used for two things: the entries of a button's menu, whose names are looked up in Commands(),
// and the choices of the bitrate box, whose names are the rates themselves and have no command.
RibbonElement Entry(const QString& name, const QString& caption, const QString& toolTip = {},
                    const QIcon& image = {}) {
    RibbonElement e;
    e.kind = RibbonElementKind::MenuEntry;
    e.name = name;
    e.caption = caption;
    e.toolTip = toolTip;
    e.image = image;
    return e;
}

// The two widths are neighbouring ints, caption first and box second, so swapping them compiles
// without a warning. A read-only field must spell out its kind too, because readOnly comes after
// it: TotalTime passes 80, 100, TextBox, true.
RibbonElement Field(const QString& name, const QString& caption, const QString& toolTip,
                    int captionWidth, int boxWidth,
                    RibbonElementKind kind = RibbonElementKind::TextBox, bool readOnly = false) {
    RibbonElement e;
    e.kind = kind;
    e.name = name;
    e.caption = caption;
    e.toolTip = toolTip;
    e.captionWidth = captionWidth;
    e.boxWidth = boxWidth;
    e.readOnly = readOnly;
    return e;
}

// Carries no state of its own. Each check box made here has an entry of the same name in Values()
// with V::Checked, which ties it to a property; a new one needs such an entry as well.
RibbonElement Check(const QString& name, const QString& caption, const QString& toolTip) {
    RibbonElement e;
    e.kind = RibbonElementKind::CheckBox;
    e.name = name;
    e.caption = caption;
    e.toolTip = toolTip;
    return e;
}

// Works on its own copy and returns it, so it can wrap a Button call in place. The element stays
// in the group with its entries, which means that the names Open and OpenFirst to OpenFourth in
// Commands() still refer to declared elements.
RibbonElement Hidden(RibbonElement element) {
    element.visible = false;
    return element;
}

// Captions that two places show: one text each.
struct SharedTexts {
    // These are ordinary members and not statics, so tr() runs when Build() makes the object. A
    // translator has to be installed before that; one installed later does not change texts
    // already fetched.
    QString addFiles = Text::tr("Add files");
    QString addFolder = Text::tr("Add folder");
    QString clear = Text::tr("Clear list");
    QString moveUp = Text::tr("Move up");
    QString moveDown = Text::tr("Move down");
    QString properties = Text::tr("File properties");
    QString mergeGroup = Text::tr("Merge");
    // The trailing underscore is needed because export is a keyword in C++.
    QString export_ = Text::tr("Export list");
    QString exportTip = Text::tr("Save the list as a playlist file");
};

RibbonTab ListTab(const SharedTexts& t) {
    // The AddFolder button and its AddFolderDeep entry are bound to the same command in
    // Commands(), so pressing the button itself does what the second entry does. Only
    // AddFolderFlat leaves the subfolders out. A change to one of the two bindings should be made
    // to the other, or button and menu will disagree.
    const RibbonGroup edit{
        "ListEdit",
        Text::tr("Track list"),
        {Button("AddFiles", t.addFiles, Text::tr("Add MP3 files at the end of the list (Ctrl+O)"),
                Icon("AddFiles_16", "AddFiles_32")),
         Button("AddFolder", t.addFolder,
                Text::tr("Add the MP3 files of a folder and of its subfolders"),
                Icon("AddFolder_16", "AddFolder_32"), RibbonElementKind::SplitButton,
                {Entry("AddFolderFlat", Text::tr("Add folder without subfolders"),
                       Text::tr("Add the MP3 files directly inside a folder"),
                       Icon("AddFolder_16", {})),
                 Entry("AddFolderDeep", Text::tr("Add folder with subfolders"),
                       Text::tr("Add the MP3 files of a folder and of its subfolders"))}),
         Button("InsertFiles", Text::tr("Insert files"),
                Text::tr("Insert MP3 files before the selected track"),
                Icon("InsertFiles_16", "InsertFiles_32")),
         Button("Remove", Text::tr("Remove"),
                Text::tr("Remove the selected tracks from the list (Delete)"),
                Icon("Remove_16", "Remove_32")),
         Button("Clear", t.clear, Text::tr("Remove every track from the list"),
                Icon("Clear_16", "Clear_32")),
         Button("MoveUp", t.moveUp, Text::tr("Move the selected tracks up (Ctrl+Up)"),
                Icon("MoveUp_16", "MoveUp_32")),
         Button("MoveDown", t.moveDown, Text::tr("Move the selected tracks down (Ctrl+Down)"),
                Icon("MoveDown_16", "MoveDown_32"))}};
    // Play, PlayHere, Pause and Stop are declared without a caption. Together with ContextPlay
    // they are exactly the elements whose record in Commands() has true as its third value, so the
    // two places have to be changed together.
    const RibbonGroup merge{
        "MergeGroup",
        t.mergeGroup,
        {Button("Merge", Text::tr("Merge"),
                Text::tr("Join the checked tracks, in the order shown, into one file (Ctrl+M)"),
                Icon("Merge_16", "Merge_32")),
         Button("Play", {}, Text::tr("Preview the selected track (Enter)"),
                Icon("ControlPlay16", "ControlPlay32"), RibbonElementKind::SplitButton,
                {Entry("PlayHere", {}),
                 Entry("PlaySystem", Text::tr("Play in system player"),
                       Text::tr("Open the selected track in the system's player"))}),
         Button("Pause", {},
                Text::tr("Pause the preview; Play goes on from there (Space in the "
                         "waveform)"),
                Icon("Pause_16", "Pause_32")),
         Button("Stop", {}, Text::tr("Stop the preview"), Icon("Stop_16", "Stop_32")),
         Hidden(Button("Open", Text::tr("Open"), Text::tr("Open the selected track"),
                       Icon("Open_16", "Open_32"), RibbonElementKind::SplitButton,
                       {Entry("OpenFirst", Text::tr("Open")),
                        Entry("OpenSecond", Text::tr("Show in folder"),
                              Text::tr("Show the selected track in the file manager")),
                        Entry("OpenThird", Text::tr("Copy path")),
                        Entry("OpenFourth", Text::tr("Copy name"),
                              Text::tr("Copy the selected track's file name"))}))}};
    // The three boxes are read-only, and Values() binds them OneWay to match: the view model
    // computes the sums and the ribbon just shows them. Making one editable would take a change in
    // both places.
    RibbonGroup summary{
        "Summary",
        Text::tr("Checked tracks"),
        {Field("TotalTime", Text::tr("Total time"), Text::tr("Length of the checked tracks"), 80,
               100, RibbonElementKind::TextBox, true),
         Field("TotalSize", Text::tr("Total size"), Text::tr("Size of the checked tracks"), 80, 100,
               RibbonElementKind::TextBox, true),
         Field("ResultTime", Text::tr("Result time"),
               Text::tr("Length of the merged file after trimming"), 80, 100,
               RibbonElementKind::TextBox, true)},
        true};
    const RibbonGroup history{
        "History",
        Text::tr("Changes"),
        {Button("Undo", Text::tr("Undo"),
                Text::tr("Undo the last change of the list or the output tag (Ctrl+Z)"),
                Icon("Undo_16", "Undo_32")),
         Button("Redo", Text::tr("Redo"), Text::tr("Redo the change last undone (Ctrl+Shift+Z)"),
                Icon("Redo_16", "Redo_32"))}};
    const RibbonGroup saved{
        "SavedList",
        Text::tr("Saved list"),
        {Button("OpenList", Text::tr("Open list"),
                Text::tr("Replace the list and the output tag with a saved track list"),
                Icon("Open_16", "Open_32")),
         Button("SaveList", Text::tr("Save list"),
                Text::tr("Save the tracks with their order, checks and trims, and the output tag, "
                         "in a track list file"),
                Icon("Export_16", "Export_32"))}};
    // This list sets the order of the groups, not the order in which they are declared above:
    // saved comes before history here although it is built after it.
    return {"ListTab", Text::tr("List"), {edit, merge, summary, saved, history}};
}

RibbonTab TagTab() {
    // AutoTag is the one check box here that Values() binds without naming BoundObject::Settings,
    // unlike those on the options tab. Cover has no command of its own in Commands(); its three
    // entries do the work, and the read-only CoverText box beside it shows the outcome through a
    // OneWay binding.
    const RibbonGroup sources{
        "TagSources",
        Text::tr("Tag source"),
        {Button("CopyTagSelected", Text::tr("From selected"),
                Text::tr("Copy the selected track's tag into the output tag"),
                Icon("Copy_Tag_Select_16", "Copy_Tag_Select_32")),
         Button("CopyTagFile", Text::tr("From file"), Text::tr("Copy the tag of another MP3 file"),
                Icon("Copy_Tag_File_16", "Copy_Tag_File_32")),
         Button("ClearTag", Text::tr("Clear tag"), Text::tr("Empty every field of the output tag"),
                Icon("Clear_Tag_16", "Clear_Tag_32")),
         Check("AutoTag", Text::tr("Tag of the first track"),
               Text::tr("Merge with the tag of the first checked track; clear to edit the tag")),
         Button("Cover", Text::tr("Cover"), Text::tr("Choose the picture of the merged file"),
                Icon("Open_16", "Open_32"), RibbonElementKind::DropDownButton,
                {Entry("CoverFirst", Text::tr("First track's picture")),
                 Entry("CoverFile", Text::tr("From an image file..."),
                       Text::tr("A JPEG, PNG, GIF, BMP or WebP image of at most 16 MiB")),
                 Entry("CoverNone", Text::tr("No picture"))}),
         Field("CoverText", Text::tr("Picture"),
               Text::tr("Where the merged file's picture comes from; the Cover button chooses"), 0,
               120, RibbonElementKind::TextBox, true)}};
    // Each field name here is matched by a record in Values() that gives two names and nothing
    // more, so its kind and direction come from the defaults of ValueBindingRecord. Genre is a
    // combo box declared without entries, unlike the bitrate box, so its choices have to be
    // supplied after this declaration.
    const RibbonGroup panel{
        "TagPanel",
        Text::tr("Output tag"),
        {Field("Title", Text::tr("Title"), Text::tr("Title of the merged file"), 50, 200),
         Field("Artist", Text::tr("Artist"), Text::tr("Artists, separated by commas"), 50, 200),
         Field("Album", Text::tr("Album"), Text::tr("Album of the merged file"), 50, 200),
         Field("Genre", Text::tr("Genre"), Text::tr("Genres, separated by commas"), 60, 150,
               RibbonElementKind::ComboBox),
         Field("Year", Text::tr("Year"), Text::tr("Year, a number"), 60, 150),
         Field("Comment", Text::tr("Comment"), Text::tr("Comment of the merged file"), 60, 150),
         Field("Track", Text::tr("Track"), Text::tr("Track number"), 0, 80),
         Field("Disc", Text::tr("Disc"), Text::tr("Disc number"), 0, 80),
         Field("AlbumArtist", Text::tr("Album artist"),
               Text::tr("The album's artist, where the tracks have several"), 0, 80)}};
    return {"TagTab", Text::tr("Tag"), {sources, panel}};
}

// MP3's bitrates, and none: the tracks' own.
RibbonElement BitRateField() {
    // Declared read-only, since the value has to be one of the listed rates or automatic and not
    // free text. Values() binds the box TwoWay nevertheless, because picking an entry must reach
    // the settings.
    RibbonElement field =
        Field("ConversionBitRate", Text::tr("Bitrate"),
              Text::tr("The bitrate in kbit/s of tracks that have to be converted; automatic: "
                       "the highest of the tracks, at most 160"),
              50, 90, RibbonElementKind::ComboBox, true);
    // Added before the loop so that it heads the list. It has no name, whereas each rate has its
    // digits as its name, so the automatic choice cannot be mistaken for a number.
    field.entries << Entry({}, Text::tr("automatic"));
    // The rates come from the frame header code in that table's order, so this box cannot drift
    // from what that code lists. A rate of 128 becomes an entry with both name and caption "128";
    // the unit is left to the tooltip.
    for (const int rate : Mp3FrameHeader::LayerThreeBitRates())
        field.entries << Entry(QString::number(rate), QString::number(rate));
    return field;
}

RibbonTab OptionsTab(const SharedTexts& t) {
    // The check boxes of this tab and the bitrate box are bound to BoundObject::Settings in
    // Values(), not to the view model's own properties as the tag fields are. An option added here
    // without that last value would be looked up on the wrong object.
    const RibbonGroup after{
        "AfterMerge",
        Text::tr("After merge"),
        {Check("ShowAfterMerge", Text::tr("Show in file manager"),
               Text::tr("After a merge, show the new file in the file manager")),
         Check("PlayAfterMerge", Text::tr("Play the new file"),
               Text::tr("After a merge, play the new file in the system's player"))}};
    // The 1.5 dB in the loudness tooltip follows from the MP3 format: one step of a frame's global
    // gain scales the amplitude by the fourth root of two, about 1.5 dB. A track 3 dB too quiet
    // therefore needs two steps, and differences smaller than a step cannot be matched exactly.
    const RibbonGroup joined{
        "JoinedFile",
        Text::tr("Merged file"),
        {BitRateField(),
         Check("SameBitRate", Text::tr("Re-encode tracks of another bitrate"),
               Text::tr("Re-encode tracks of constant bitrate whose bitrate differs too, so that "
                        "the merged file has one constant bitrate; without it, tracks of any "
                        "bitrate are copied as they are")),
         Check("WriteChapters", Text::tr("One chapter per track"),
               Text::tr("Mark where each track begins as a chapter in the merged file's tag")),
         Check("WriteCueSheet", Text::tr("Cue sheet"),
               Text::tr("Write a cue sheet with a track per merged track beside the merged file")),
         Check(
             "WriteReplayGain", Text::tr("Loudness (ReplayGain)"),
             Text::tr("Measure the merged file's loudness and write its ReplayGain into its tag")),
         Check("MatchLoudness", Text::tr("Match the tracks' loudness"),
               Text::tr("Bring every track to the loudness of the merged file in steps of 1.5 dB "
                        "by its frames' gain, without re-encoding; a track is raised only as far "
                        "as its peak stays below full scale")),
         Check("KeepHeaders", Text::tr("Keep header frames"),
               Text::tr("Keep the Xing, Info and VBRI frames of the tracks after the first, which "
                        "players play as a short silence at each join")),
         Check("CloseGaps", Text::tr("Close the gaps between tracks"),
               Text::tr("Re-encode the few frames at each join, so that neither the padding of "
                        "one track nor the delay of the next is heard: for albums meant to play "
                        "without gaps"))}};
    // Export and its first entry share caption, tooltip and command, so the button is a shortcut
    // for ExportAll. Selection is a plain drop-down: it has no record in Commands(), and only its
    // three entries act.
    const RibbonGroup tools{
        "MergeOptions",
        t.mergeGroup,
        {Button("Export", t.export_, t.exportTip, Icon("Export_16", "Export_32"),
                RibbonElementKind::SplitButton,
                {Entry("ExportAll", t.export_, t.exportTip, Icon("Export_16", {})),
                 Entry("ExportClipboard", Text::tr("Copy list"),
                       Text::tr("Copy the list of tracks to the clipboard")),
                 Entry("ExportChecked", Text::tr("Export checked tracks"),
                       Text::tr("Save the checked tracks as a playlist file"))}),
         Button("Selection", Text::tr("Checks"), {}, Icon("Selection_16", "Selection_32"),
                RibbonElementKind::DropDownButton,
                {Entry("CheckAll", Text::tr("Check all")),
                 Entry("CheckNone", Text::tr("Uncheck all")),
                 Entry("CheckInvert", Text::tr("Invert checks"))}),
         Button("Properties", t.properties, Text::tr("Show the selected track's file properties"),
                Icon("Document_Properties_16", "Document_Properties_32"))}};
    const RibbonGroup safeguards{
        "Safeguards",
        Text::tr("Safeguards"),
        {Check("RefuseConversion", Text::tr("Never re-encode"),
               Text::tr("Refuse a merge that would re-encode tracks, naming them, instead of "
                        "re-encoding them")),
         Check("RestoreList", Text::tr("Restore the list"),
               Text::tr("Keep the track list and the output tag when the window closes, and "
                        "restore them at the next start"))}};
    return {"OptionsTab", Text::tr("Options"), {after, joined, tools, safeguards}};
}

// Each record gives the translated header first and then the property read from the row, as a
// string the compiler cannot check. Two pairs are easily confused: the Length column reads
// "TimeText", while the Size column reads "Length", a number of bytes that the size function
// formats. The values are positional, so fields in the middle must be filled in before a later
// one, such as the format function, can be given.
QList<TreeColumn> Columns() {
    // Reads the bytes as a 64-bit number, because an int would overflow for files of 2 GiB and
    // more.
    const auto size = [](const QVariant& bytes) {
        return FileSizeConverter::FormatSize(bytes.toLongLong());
    };
    // A rate of 192 is shown as "192 kbit/s". Zero, a negative value or a variant that is not a
    // number gives an empty cell, since toInt() returns 0 when it cannot convert.
    const auto bitRate = [](const QVariant& kbits) {
        return kbits.toInt() > 0 ? Text::tr("%1 kbit/s").arg(kbits.toInt()) : QString();
    };
    // Blanks a year or track number that is missing: 0 gives an empty cell, 2004 gives "2004". The
    // test uses the number but the result is the variant's own text, so a string "07" would stay
    // "07".
    const auto number = [](const QVariant& value) {
        return value.toLongLong() > 0 ? value.toString() : QString();
    };
    using K = TreeCellKind;
    //: The track list's column headers.
    return {{Text::tr("Name"), "Name", K::Text, "Checked", 150},
            {Text::tr("Length"), "TimeText", K::Text, {}, 80},
            // As wide as their editors, which show a whole time beside a check box.
            {Text::tr("Start"), "StartTime", K::TimeSpan, {}, 128, true},
            {Text::tr("End"), "EndTime", K::TimeSpan, {}, 128, true, 0, 100, 1, {}, "RoundedTime"},
            {Text::tr("Size"), "Length", K::Text, {}, 70, false, 0, 0, 1, size},
            {Text::tr("Bitrate"), "BitRate", K::Number, {}, 110, false, 0, 100, 1, bitRate},
            {Text::tr("Title"), "Title", K::Text, {}, 100},
            {Text::tr("Artist"), "Artist", K::Text, {}, 100},
            {Text::tr("Album"), "Album", K::Text, {}, 100},
            {Text::tr("Genre"), "Genre", K::Text},
            {Text::tr("Year"), "Year", K::Number, {}, 0, false, 0, 100, 1, number},
            //: The column of the track numbers.
            {Text::tr("Track"), "Track", K::Number, {}, 0, false, 0, 100, 1, number},
            //: The column of the files' full paths; the English header is the property's name.
            {Text::tr("FullName"), "FullName", K::Text, {}, 200}};
}

// The names carry the prefix Context because menu entries and ribbon elements share one table in
// Commands(); a plain "Remove" would collide with the ribbon button. Each named entry has its
// record there. Captions that the ribbon also shows come from SharedTexts, so both places read the
// same. The empty records stand between the groups of entries.
QList<ContextEntryRecord> ContextMenu(const SharedTexts& t) {
    return {{"ContextAddFiles", t.addFiles, "AddFiles_16"},
            {"ContextAddFolder", t.addFolder, "AddFolder_16"},
            {},
            {"ContextRemove", Text::tr("Remove selected tracks"), "Remove_16"},
            {"ContextClear", t.clear, "Clear_16"},
            {},
            {"ContextMoveUp", t.moveUp, "MoveUp_16"},
            {"ContextMoveDown", t.moveDown, "MoveDown_16"},
            {},
            {"ContextPlay", {}},
            {"ContextPlaySystem", Text::tr("Play in system player")},
            {},
            {"ContextProperties", t.properties},
            {"ContextCopyTag", Text::tr("Copy tag to output tag"), "Copy_Tag_Select_16"}};
}

// Maps element names to the names of the view model's commands. Several elements may share one
// command: AddFolder, AddFolderDeep and ContextAddFolder all run CommandAddFolder, so they behave
// alike. Cover and Selection are absent because their buttons just open a menu, and the waveform's
// buttons are absent because Waveform() names their commands directly. Both columns are strings,
// so a misspelt name shows up at run time and not when compiling.
QList<CommandBindingRecord> Commands() {
    return {{"AddFiles", "CommandAddFiles"},
            {"AddFolder", "CommandAddFolder"},
            {"AddFolderFlat", "CommandAddFolderWithoutSubFolders"},
            {"AddFolderDeep", "CommandAddFolder"},
            {"InsertFiles", "CommandInsertFiles"},
            {"Remove", "CommandRemove"},
            {"Clear", "CommandClear"},
            {"MoveUp", "CommandMoveUp"},
            {"MoveDown", "CommandMoveDown"},
            {"Merge", "CommandMerge"},
            {"Play", "CommandPlay", true},
            {"PlayHere", "CommandPlay", true},
            {"PlaySystem", "CommandPlayInSystemPlayer"},
            {"Stop", "CommandStop", true},
            {"Pause", "CommandPause", true},
            {"Open", "CommandOpen"},
            {"OpenFirst", "CommandOpenFirst"},
            {"OpenSecond", "CommandOpenSecond"},
            {"OpenThird", "CommandOpenThird"},
            {"OpenFourth", "CommandOpenFourth"},
            {"CopyTagSelected", "CommandCopyTagFromSelectedItem"},
            {"CopyTagFile", "CommandCopyTagFromFile"},
            {"ClearTag", "CommandClearTag"},
            {"Export", "CommandExport"},
            {"ExportAll", "CommandExport"},
            {"ExportClipboard", "CommandExportSecond"},
            {"ExportChecked", "CommandExportThird"},
            {"CheckAll", "CommandSelectionFirst"},
            {"CheckNone", "CommandSelectionSecond"},
            {"CheckInvert", "CommandSelectionThird"},
            {"Properties", "CommandShowFileProperties"},
            {"ContextAddFiles", "CommandAddFiles"},
            {"ContextAddFolder", "CommandAddFolder"},
            {"ContextRemove", "CommandRemove"},
            {"ContextClear", "CommandClear"},
            {"ContextMoveUp", "CommandMoveUp"},
            {"ContextMoveDown", "CommandMoveDown"},
            {"ContextPlay", "CommandPlay", true},
            {"ContextPlaySystem", "CommandPlayInSystemPlayer"},
            {"ContextProperties", "CommandShowFileProperties"},
            {"ContextCopyTag", "CommandCopyTagFromSelectedItem"},
            {"Undo", "CommandUndo"},
            {"Redo", "CommandRedo"},
            {"OpenList", "CommandOpenList"},
            {"SaveList", "CommandSaveList"},
            {"CoverFirst", "CommandCoverFromFirstTrack"},
            {"CoverFile", "CommandCoverFromFile"},
            {"CoverNone", "CommandNoCover"}};
}

// Each record gives the element, the property, the kind of value, the direction and the object
// that owns the property. The values are positional, so a record that has to name
// BoundObject::Settings must also spell out the kind and TwoWay before it. OneWay marks the four
// read-only text boxes, whose text is computed and must not be written back. Element and property
// have the same name throughout, which makes a missing record easy to find.
QList<ValueBindingRecord> Values() {
    using D = BindingDirection;
    using V = BoundValue;
    return {{"TotalTime", "TotalTime", V::Text, D::OneWay},
            {"TotalSize", "TotalSize", V::Text, D::OneWay},
            {"ResultTime", "ResultTime", V::Text, D::OneWay},
            {"AutoTag", "AutoTag", V::Checked},
            {"Title", "Title"},
            {"Artist", "Artist"},
            {"Album", "Album"},
            {"Genre", "Genre"},
            {"Year", "Year"},
            {"Comment", "Comment"},
            {"Track", "Track"},
            {"ShowAfterMerge", "ShowAfterMerge", V::Checked, D::TwoWay, BoundObject::Settings},
            {"PlayAfterMerge", "PlayAfterMerge", V::Checked, D::TwoWay, BoundObject::Settings},
            {"ConversionBitRate", "ConversionBitRate", V::Text, D::TwoWay, BoundObject::Settings},
            {"SameBitRate", "SameBitRate", V::Checked, D::TwoWay, BoundObject::Settings},
            {"WriteChapters", "WriteChapters", V::Checked, D::TwoWay, BoundObject::Settings},
            {"WriteCueSheet", "WriteCueSheet", V::Checked, D::TwoWay, BoundObject::Settings},
            {"WriteReplayGain", "WriteReplayGain", V::Checked, D::TwoWay, BoundObject::Settings},
            {"MatchLoudness", "MatchLoudness", V::Checked, D::TwoWay, BoundObject::Settings},
            {"AlbumArtist", "AlbumArtist"},
            {"Disc", "Disc"},
            {"CoverText", "CoverText", V::Text, D::OneWay},
            {"KeepHeaders", "KeepHeaders", V::Checked, D::TwoWay, BoundObject::Settings},
            {"CloseGaps", "CloseGaps", V::Checked, D::TwoWay, BoundObject::Settings},
            {"RefuseConversion", "RefuseConversion", V::Checked, D::TwoWay, BoundObject::Settings},
            {"RestoreList", "RestoreList", V::Checked, D::TwoWay, BoundObject::Settings}};
}

// Return and Enter are both listed because Qt reports the main key and the one on the number pad
// as different keys. The four records that pass false belong to commands for the list as a whole,
// while Delete, Return and the moves act on selected tracks and keep the record's default. The
// tooltips in ListTab spell these keys out as plain text, so a changed key needs a changed
// tooltip, and its translations, too.
QList<ShortcutRecord> Shortcuts() {
    return {{QKeySequence::Delete, "CommandRemove"},
            {Qt::Key_Return, "CommandPlay"},
            {Qt::Key_Enter, "CommandPlay"},
            {Qt::CTRL | Qt::Key_Up, "CommandMoveUp"},
            {Qt::CTRL | Qt::Key_Down, "CommandMoveDown"},
            {QKeySequence::Open, "CommandAddFiles", false},
            {Qt::CTRL | Qt::Key_M, "CommandMerge", false},
            {Qt::CTRL | Qt::Key_Z, "CommandUndo", false},
            {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "CommandRedo", false}};
}

// Holds two lists: the buttons, each with its command in the same record, and then pairs of names
// that tie the strip to the view model. As in Values(), the widget's side comes first, so Peaks is
// fed from SelectedPeaks and Track from WaveformTrack. The two Set buttons pass an empty icon and
// are told apart by their captions alone.
WaveformLayout Waveform() {
    return {
        {{"PlayFromStartMark", Text::tr("Play from start mark"),
          Text::tr("Play the selected track from its start time"), Icon("ControlPlay16", {}),
          "CommandPlayFromStartMark"},
         {"PlayEnd", Text::tr("Play the end"),
          Text::tr("Play the last five seconds before the selected track's end time"),
          Icon("ControlPlay16", {}), "CommandPlayEnd"},
         {"SetStartHere",
          Text::tr("Set start here"),
          Text::tr("Start the track where the preview is, or where the waveform was clicked"),
          {},
          "CommandSetStartHere"},
         {"SetEndHere",
          Text::tr("Set end here"),
          Text::tr("End the track where the preview is, or where the waveform was clicked"),
          {},
          "CommandSetEndHere"}},
        {{"Track", "WaveformTrack"}, {"Peaks", "SelectedPeaks"}, {"PlayPosition", "PlayPosition"}}};
}

// Gathers the parts into one value. A single SharedTexts serves the list tab, the options tab and
// the context menu; TagTab() shares no caption and takes none. The records hold their own QString
// copies, so it does not matter that texts is gone once the function returns.
MainFormLayout Build() {
    const SharedTexts texts;
    // The parts are matched to the fields of MainFormLayout by position, so their order here must
    // follow that struct. The status items use names starting with Status because the ribbon
    // already has a TotalTime and a TotalSize; both places read the same two properties and so
    // show the same sums.
    return {{{}, {}, {ListTab(texts), TagTab(), OptionsTab(texts)}},
            Columns(),
            ContextMenu(texts),
            {{"StatusTotalTime", "TotalTime", Text::tr("Total time")},
             {"StatusTotalSize", "TotalSize", Text::tr("Total size")},
             {"StatusAdded", "StatusText", Text::tr("What the last addition did")}},
            Commands(),
            Values(),
            Shortcuts(),
            Text::tr("Add MP3 files"),
            Text::tr("Tessellon MP3 Joiner"),
            Waveform()};
}

} // namespace

// The one function here that other files can call, as the rest sits in the unnamed namespace.
// Nothing is cached: each call translates the texts and loads the images again and returns a value
// the caller owns. It has to be called after the application object exists and the translator is
// installed, and a change of language calls for a new layout.
MainFormLayout DeclaredMainFormLayout() {
    return Build();
}

} // namespace Corvane::Tessellon::Presentation
