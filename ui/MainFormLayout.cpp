// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainFormLayout.h"

#include "platform/framework/FileSizeConverter.h"
#include "shell/Properties/Resources.h"

#include <QCoreApplication>
#include <QPixmap>

namespace Corvane::Tessellon::Presentation {

using Properties::Resources;

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("MainForm", text);
}

QPixmap Image(const QString& name) {
    return QPixmap::fromImage(Resources::Image(name));
}

// The desktop theme's icon of the same meaning when it has one, else ours in both sizes.
QIcon Icon(const QString& small, const QString& large, const QString& themeName = {}) {
    QIcon ours;
    ours.addPixmap(Image(small));
    if (!large.isEmpty())
        ours.addPixmap(Image(large));
    return themeName.isEmpty() ? ours : QIcon::fromTheme(themeName, ours);
}

RibbonElement Button(const QString& name, const QString& caption, const QString& toolTip,
                     const QIcon& image, RibbonElementKind kind = RibbonElementKind::Button,
                     QList<RibbonElement> entries = {}) {
    RibbonElement e;
    e.kind = kind;
    e.name = name;
    e.caption = caption;
    e.toolTip = toolTip;
    e.image = image;
    e.entries = std::move(entries);
    return e;
}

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

RibbonElement Check(const QString& name, const QString& caption, const QString& toolTip) {
    RibbonElement e;
    e.kind = RibbonElementKind::CheckBox;
    e.name = name;
    e.caption = caption;
    e.toolTip = toolTip;
    return e;
}

RibbonElement Hidden(RibbonElement element) {
    element.visible = false;
    return element;
}

// Captions that two places show: one text each.
struct SharedTexts {
    QString addFiles = Tr("Add files");
    QString addFolder = Tr("Add folder");
    QString clear = Tr("Clear list");
    QString moveUp = Tr("Move up");
    QString moveDown = Tr("Move down");
    QString properties = Tr("File properties");
    QString mergeGroup = Tr("Merge");
    QString export_ = Tr("Export list");
    QString exportTip = Tr("Save the list as a playlist file");
};

RibbonTab ListTab(const SharedTexts& t) {
    const RibbonGroup edit{
        "ListEdit",
        Tr("Track list"),
        {Button("AddFiles", t.addFiles, Tr("Add MP3 files at the end of the list (Ctrl+O)"),
                Icon("AddFiles_16", "AddFiles_32", "list-add")),
         Button("AddFolder", t.addFolder, Tr("Add the MP3 files of a folder and of its subfolders"),
                Icon("AddFolder_16", "AddFolder_32", "folder-open"), RibbonElementKind::SplitButton,
                {Entry("AddFolderFlat", Tr("Add folder without subfolders"),
                       Tr("Add the MP3 files directly inside a folder"), Icon("AddFolder_16", {})),
                 Entry("AddFolderDeep", Tr("Add folder with subfolders"),
                       Tr("Add the MP3 files of a folder and of its subfolders"))}),
         Button("InsertFiles", Tr("Insert files"), Tr("Insert MP3 files before the selected track"),
                Icon("InsertFiles_16", "InsertFiles_32")),
         Button("Remove", Tr("Remove"), Tr("Remove the selected tracks from the list (Delete)"),
                Icon("Remove_16", "Remove_32", "list-remove")),
         Button("Clear", t.clear, Tr("Remove every track from the list"),
                Icon("Clear_16", "Clear_32", "edit-clear")),
         Button("MoveUp", t.moveUp, Tr("Move the selected tracks up (Ctrl+Up)"),
                Icon("MoveUp_16", "MoveUp_32", "go-up")),
         Button("MoveDown", t.moveDown, Tr("Move the selected tracks down (Ctrl+Down)"),
                Icon("MoveDown_16", "MoveDown_32", "go-down"))}};
    const RibbonGroup merge{
        "MergeGroup",
        t.mergeGroup,
        {Button("Merge", Tr("Merge"),
                Tr("Join the checked tracks, in the order shown, into one file (Ctrl+M)"),
                Icon("Merge_16", "Merge_32")),
         Button(
             "Play", {}, Tr("Preview the selected track (Enter)"),
             Icon("ControlPlay16", "ControlPlay32", "media-playback-start"),
             RibbonElementKind::SplitButton,
             {Entry("PlayHere", {}), Entry("PlaySystem", Tr("Play in system player"),
                                           Tr("Open the selected track in the system's player"))}),
         Button("Stop", {}, Tr("Stop the preview"),
                Icon("Stop_16", "Stop_32", "media-playback-stop")),
         Hidden(Button(
             "Open", Tr("Open"), Tr("Open the selected track"), Icon("Open_16", "Open_32"),
             RibbonElementKind::SplitButton,
             {Entry("OpenFirst", Tr("Open")),
              Entry("OpenSecond", Tr("Show in folder"),
                    Tr("Show the selected track in the file manager")),
              Entry("OpenThird", Tr("Copy path")),
              Entry("OpenFourth", Tr("Copy name"), Tr("Copy the selected track's file name"))}))}};
    RibbonGroup summary{
        "Summary",
        Tr("Checked tracks"),
        {Field("TotalTime", Tr("Total time"), Tr("Length of the checked tracks"), 80, 100,
               RibbonElementKind::TextBox, true),
         Field("TotalSize", Tr("Total size"), Tr("Size of the checked tracks"), 80, 100,
               RibbonElementKind::TextBox, true),
         Field("ResultTime", Tr("Result time"), Tr("Length of the merged file after trimming"), 80,
               100, RibbonElementKind::TextBox, true)},
        true};
    return {"ListTab", Tr("List"), {edit, merge, summary}};
}

RibbonTab TagTab() {
    const RibbonGroup sources{
        "TagSources",
        Tr("Tag source"),
        {Button("CopyTagSelected", Tr("From selected"),
                Tr("Copy the selected track's tag into the output tag"),
                Icon("Copy_Tag_Select_16", "Copy_Tag_Select_32")),
         Button("CopyTagFile", Tr("From file"), Tr("Copy the tag of another MP3 file"),
                Icon("Copy_Tag_File_16", "Copy_Tag_File_32")),
         Button("ClearTag", Tr("Clear tag"), Tr("Empty every field of the output tag"),
                Icon("Clear_Tag_16", "Clear_Tag_32")),
         Check("AutoTag", Tr("Tag of the first track"),
               Tr("Merge with the tag of the first checked track; clear to edit the tag"))}};
    const RibbonGroup panel{
        "TagPanel",
        Tr("Output tag"),
        {Field("Title", Tr("Title"), Tr("Title of the merged file"), 50, 200),
         Field("Artist", Tr("Artist"), Tr("Artists, separated by commas"), 50, 200),
         Field("Album", Tr("Album"), Tr("Album of the merged file"), 50, 200),
         Field("Genre", Tr("Genre"), Tr("Genres, separated by commas"), 60, 150,
               RibbonElementKind::ComboBox),
         Field("Year", Tr("Year"), Tr("Year, a number"), 60, 150),
         Field("Comment", Tr("Comment"), Tr("Comment of the merged file"), 60, 150),
         Field("Track", Tr("Track"), Tr("Track number"), 0, 80)}};
    return {"TagTab", Tr("Tag"), {sources, panel}};
}

RibbonTab OptionsTab(const SharedTexts& t) {
    const RibbonGroup after{"AfterMerge",
                            Tr("After merge"),
                            {Check("ShowAfterMerge", Tr("Show in file manager"),
                                   Tr("After a merge, show the new file in the file manager")),
                             Check("PlayAfterMerge", Tr("Play the new file"),
                                   Tr("After a merge, play the new file in the system's player"))}};
    const RibbonGroup joined{
        "JoinedFile",
        Tr("Merged file"),
        {Field("ConversionBitRate", Tr("Bitrate"),
               Tr("The bitrate in kbit/s of tracks that have to be converted; empty: the "
                  "highest of the tracks, at most 160"),
               50, 50),
         Check("WriteChapters", Tr("One chapter per track"),
               Tr("Mark where each track begins as a chapter in the merged file's tag")),
         Check("WriteCueSheet", Tr("Cue sheet"),
               Tr("Write a cue sheet with a track per merged track beside the merged file")),
         Check("WriteReplayGain", Tr("Loudness (ReplayGain)"),
               Tr("Measure the merged file's loudness and write its ReplayGain into its tag"))}};
    const RibbonGroup tools{
        "MergeOptions",
        t.mergeGroup,
        {Button("Export", t.export_, t.exportTip, Icon("Export_16", "Export_32"),
                RibbonElementKind::SplitButton,
                {Entry("ExportAll", t.export_, t.exportTip, Icon("Export_16", {})),
                 Entry("ExportClipboard", Tr("Copy list"),
                       Tr("Copy the list of tracks to the clipboard")),
                 Entry("ExportChecked", Tr("Export checked tracks"),
                       Tr("Save the checked tracks as a playlist file"))}),
         Button("Selection", Tr("Checks"), {}, Icon("Selection_16", "Selection_32"),
                RibbonElementKind::DropDownButton,
                {Entry("CheckAll", Tr("Check all")), Entry("CheckNone", Tr("Uncheck all")),
                 Entry("CheckInvert", Tr("Invert checks"))}),
         Button("Properties", t.properties, Tr("Show the selected track's file properties"),
                Icon("Document_Properties_16", "Document_Properties_32", "document-properties"))}};
    return {"OptionsTab", Tr("Options"), {after, joined, tools}};
}

QList<TreeColumn> Columns() {
    const auto size = [](const QVariant& bytes) {
        return FileSizeConverter::FormatSize(bytes.toLongLong());
    };
    const auto bitRate = [](const QVariant& kbits) {
        return kbits.toInt() > 0 ? Tr("%1 kbit/s").arg(kbits.toInt()) : QString();
    };
    const auto number = [](const QVariant& value) {
        return value.toLongLong() > 0 ? value.toString() : QString();
    };
    using K = TreeCellKind;
    return {{"Name", "Name", K::Text, "Checked", 150},
            {"Length", "TimeText", K::Text, {}, 80},
            // As wide as their editors, which show a whole time beside a check box.
            {Tr("Start"), "StartTime", K::TimeSpan, {}, 128, true},
            {Tr("End"), "EndTime", K::TimeSpan, {}, 128, true, 0, 100, 1, {}, "RoundedTime"},
            {Tr("Size"), "Length", K::Text, {}, 70, false, 0, 0, 1, size},
            {Tr("Bitrate"), "BitRate", K::Number, {}, 110, false, 0, 100, 1, bitRate},
            {"Title", "Title", K::Text, {}, 100},
            {"Artist", "Artist", K::Text, {}, 100},
            {"Album", "Album", K::Text, {}, 100},
            {"Genre", "Genre", K::Text},
            {"Year", "Year", K::Number, {}, 0, false, 0, 100, 1, number},
            {"Track", "Track", K::Number, {}, 0, false, 0, 100, 1, number},
            {"FullName", "FullName", K::Text, {}, 200}};
}

QList<ContextEntryRecord> ContextMenu(const SharedTexts& t) {
    return {{"ContextAddFiles", t.addFiles, "AddFiles_16"},
            {"ContextAddFolder", t.addFolder, "AddFolder_16"},
            {},
            {"ContextRemove", Tr("Remove selected tracks"), "Remove_16"},
            {"ContextClear", t.clear, "Clear_16"},
            {},
            {"ContextMoveUp", t.moveUp, "MoveUp_16"},
            {"ContextMoveDown", t.moveDown, "MoveDown_16"},
            {},
            {"ContextPlay", {}},
            {"ContextPlaySystem", Tr("Play in system player")},
            {},
            {"ContextProperties", t.properties},
            {"ContextCopyTag", Tr("Copy tag to output tag"), "Copy_Tag_Select_16"}};
}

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
            {"ContextCopyTag", "CommandCopyTagFromSelectedItem"}};
}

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
            {"WriteChapters", "WriteChapters", V::Checked, D::TwoWay, BoundObject::Settings},
            {"WriteCueSheet", "WriteCueSheet", V::Checked, D::TwoWay, BoundObject::Settings},
            {"WriteReplayGain", "WriteReplayGain", V::Checked, D::TwoWay, BoundObject::Settings}};
}

QList<ShortcutRecord> Shortcuts() {
    return {{QKeySequence::Delete, "CommandRemove"},
            {Qt::Key_Return, "CommandPlay"},
            {Qt::Key_Enter, "CommandPlay"},
            {Qt::CTRL | Qt::Key_Up, "CommandMoveUp"},
            {Qt::CTRL | Qt::Key_Down, "CommandMoveDown"},
            {QKeySequence::Open, "CommandAddFiles", false},
            {Qt::CTRL | Qt::Key_M, "CommandMerge", false}};
}

WaveformLayout Waveform() {
    return {
        {{"PlayFromStartMark", Tr("Play from start mark"),
          Tr("Play the selected track from its start time"),
          Icon("ControlPlay16", {}, "media-playback-start"), "CommandPlayFromStartMark"},
         {"PlayEnd", Tr("Play the end"),
          Tr("Play the last five seconds before the selected track's end time"),
          Icon("ControlPlay16", {}, "media-skip-forward"), "CommandPlayEnd"},
         {"SetStartHere",
          Tr("Set start here"),
          Tr("Start the track where the preview is, or where the waveform was clicked"),
          {},
          "CommandSetStartHere"},
         {"SetEndHere",
          Tr("Set end here"),
          Tr("End the track where the preview is, or where the waveform was clicked"),
          {},
          "CommandSetEndHere"}},
        {{"Track", "WaveformTrack"}, {"Peaks", "SelectedPeaks"}, {"PlayPosition", "PlayPosition"}}};
}

MainFormLayout Build() {
    const SharedTexts texts;
    return {{{}, {}, {ListTab(texts), TagTab(), OptionsTab(texts)}},
            Columns(),
            ContextMenu(texts),
            {{"StatusTotalTime", "TotalTime", Tr("Total time")},
             {"StatusTotalSize", "TotalSize", Tr("Total size")}},
            Commands(),
            Values(),
            Shortcuts(),
            Tr("Add MP3 files"),
            Tr("Tessellon MP3 Joiner"),
            Waveform()};
}

} // namespace

MainFormLayout DeclaredMainFormLayout() {
    return Build();
}

} // namespace Corvane::Tessellon::Presentation
