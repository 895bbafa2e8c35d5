// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ListExtensions.h"
#include "platform/services/ErrorReporter.h"
#include "platform/services/FileDialogs.h"
#include "platform/services/ProgressRunner.h"
#include "shell/Properties/Settings.h"
#include "workspace/JoinerViewModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace Corvane::Tessellon::Presentation {

namespace {

// Saves the joiner's tracks, trims, check marks and output tag to a track list file, and builds
// the working list again from one. The commands ask for a path in a dialog, while KeepList and
// RestoreKeptList use a fixed one in the application's config folder, subject to the RestoreList
// setting. ListContents gathers the state; ApplyList loads the files anew, matches them to the
// entries, then replaces the items, the tag and the cover. Problems with single files are gathered
// on the way and shown together at the end.
const QString ListSuffix = QStringLiteral("tessellon");

QString ListFilter() {
    return BuildFileFilter(
        {{JoinerViewModel::tr("Track lists"), {QStringLiteral("*.") + ListSuffix}}});
}

bool HasTrims(const TrackListFile::Track& track) {
    return !track.Start.IsZero() || !track.End.IsZero();
}

} // namespace

// In the list's own order, not the shown one: a sort or a filter of the view is no part of the
// work, and a filter would leave tracks out.
TrackListFile::Contents JoinerViewModel::ListContents() const {
    TrackListFile::Contents contents;
    contents.AutoTag = autoTag_;
    contents.Tag = CurrentOutputTag();
    for (const TrackItem* track : Items().Items()) {
        // A zero end stands for the track's own end. A track of 3:20 with its end at 3:20 is
        // therefore written with zero and does not count as trimmed in HasTrims, so ApplyList
        // still takes it if its file has changed; an end at 3:00 is written as it is.
        const bool endsAtEnd = track->EndTime().IsZero() || track->EndTime() == track->RoundedTime();
        contents.Tracks << TrackListFile::Track{.Path = track->FullName(),
                                                .Checked = track->Checked(),
                                                .Start = track->StartTime(),
                                                .End = endsAtEnd ? TimeSpan() : track->EndTime(),
                                                .Size = track->Stamp().Size,
                                                .ModifiedNs = track->Stamp().ModifiedNs};
    }
    return contents;
}

void JoinerViewModel::SaveListTo(const QString& path) {
    TrackListFile::Write(path, ListContents());
}

void JoinerViewModel::OpenListFrom(const QString& path) {
    ApplyList(TrackListFile::Read(path));
}

// The files load as dropped ones do, off the window's thread. A file that changed since the list
// was saved keeps its place only without trims: they may no longer fall where they did.
void JoinerViewModel::ApplyList(const TrackListFile::Contents& contents) {
    QStringList paths;
    for (const TrackListFile::Track& track : contents.Tracks)
        paths << track.Path;
    ExList<TrackItem> loaded;
    QList<LoadFailure> failures;
    ProgressRunner::Run([&] { loaded = LoadDropped(paths, failures); }, tr("Adding the files"),
                        true, 200);
    ExList<TrackItem> kept;
    std::size_t next = 0;
    for (const TrackListFile::Track& entry : contents.Tracks) {
        // The loaded tracks lack the files that failed but are taken to follow the list's order,
        // so one index walks along both. With A, B, C listed and B unreadable they are A, C: B
        // does not match C and is skipped with the index still at 1, then C matches. Another order
        // would lose tracks here.
        if (next >= loaded.size() ||
            loaded[next]->FullName() != QFileInfo(entry.Path).absoluteFilePath())
            continue;
        std::unique_ptr<TrackItem> track = std::move(loaded[next++]);
        const bool changed =
            track->Stamp().Size != entry.Size || track->Stamp().ModifiedNs != entry.ModifiedNs;
        if (changed && HasTrims(entry)) {
            failures.append({entry.Path, tr("changed since the list was saved, so its start and "
                                            "end may no longer fit; add it again")});
            continue;
        }
        track->SetChecked(entry.Checked);
        track->SetStartTime(entry.Start);
        if (!entry.End.IsZero())
            track->SetEndTime(entry.End);
        kept.push_back(std::move(track));
    }
    // The old items go only now, so an exception from reading or loading leaves the working list
    // as it was.
    Items().Clear();
    Insert(Items(), Items().Count(), std::move(kept));
    // If this turns the mode on, the follow-up it schedules waits for the event loop, then
    // replaces the texts set below with those of the first checked track.
    SetAutoTag(contents.AutoTag);
    SetOutputTag(contents.Tag);
    // A refused cover file must not stop the list from opening: the cover falls back to the first
    // track's, which needs no check, and the file joins the failures shown.
    try {
        SetCover(contents.Tag.Cover, contents.Tag.CoverFile);
    } catch (const Failure& failure) {
        SetCover(CoverSource::FirstTrack);
        failures.append({failure.Path(), failure.Reason()});
    }
    ShowLoadFailures(failures);
}

void JoinerViewModel::SaveList() {
    const QString path = AskSaveFileName(this, ListFilter(), tr("Save the Track List"), {},
                                         ListSuffix);
    if (!path.isEmpty())
        SaveListTo(path);
}

void JoinerViewModel::OpenList() {
    const QString path = AskOpenFileName(this, ListFilter(), tr("Open a Track List"));
    if (!path.isEmpty())
        OpenListFrom(path);
}

QString JoinerViewModel::KeptListPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("track-list.") + ListSuffix);
}

void JoinerViewModel::KeepList() const {
    const QString path = KeptListPath();
    if (!Properties::Settings::Default().RestoreList()) {
        // Without this, an old list could come back once the setting is turned on again.
        QFile::remove(path);
        return;
    }
    try {
        // The config folder may not exist yet: Qt returns its path without creating it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        TrackListFile::Write(path, ListContents());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    }
}

void JoinerViewModel::RestoreKeptList() {
    const QString path = KeptListPath();
    if (!Properties::Settings::Default().RestoreList() || !QFileInfo::exists(path))
        return;
    try {
        OpenListFrom(path);
    } catch (...) {
        ErrorReporter::Report(std::current_exception());
    }
}

Command* JoinerViewModel::CommandSaveList() {
    return LazyCommand(commandSaveList_, [this] {
        return CreateCommand(
            tr("Save List"), [this] { SaveList(); }, nullptr, CommandDispatchMode::Immediate,
            CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandOpenList() {
    return LazyCommand(commandOpenList_, [this] {
        return CreateCommand(
            tr("Open List"), [this] { OpenList(); }, nullptr, CommandDispatchMode::Immediate,
            CommandStateUpdateMode::OnOwnerChange);
    });
}

} // namespace Corvane::Tessellon::Presentation
