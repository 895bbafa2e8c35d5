// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Failure.h"
#include "platform/framework/InputPath.h"
#include "platform/framework/ListExtensions.h"
#include "platform/framework/Mp3Extension.h"
#include "platform/framework/Playlist.h"
#include "platform/framework/TextTemplate.h"
#include "platform/framework/WorkerPool.h"
#include "platform/services/ApplicationService.h"
#include "platform/services/ErrorReporter.h"
#include "platform/services/FileDialogs.h"
#include "platform/services/MessageBox.h"
#include "platform/services/ProgressRunner.h"
#include "workspace/JoinerViewModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// A file's line of the message: its name in the folder the message names, else its path.
QString FailureLine(const JoinerViewModel::LoadFailure& failure, bool inFolder) {
    const QString name =
        inFolder ? QFileInfo(failure.path).fileName() : QDir::toNativeSeparators(failure.path);
    return name + QStringLiteral(": ") + failure.reason;
}

// The reason alone when the failure is about the file itself; a failure about another file
// (a temporary copy, ...) keeps its name.
JoinerViewModel::LoadFailure FailureOf(const QString& path, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Failure& known) {
        if (QFileInfo(known.Path()).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
            return {path, known.Reason()};
    } catch (...) {
    }
    return {path, ErrorReporter::TextOf(failure)};
}

JoinerViewModel::LoadFailure FailureOf(const Failure& failure) {
    return {failure.Path(), failure.Reason()};
}

// The files that the paths given stand for, in order: a file itself, the MP3 files directly
// inside a folder, a playlist's entries. Each path that gives none, and whatever a folder or
// playlist passes over, is named in failures.
QStringList GivenFiles(const QStringList& paths, QList<JoinerViewModel::LoadFailure>& failures) {
    QStringList files;
    for (const QString& path : paths) {
        InputPath given;
        try {
            given = InputPath::Expand(path, false);
        } catch (const Failure& failure) {
            failures.append(FailureOf(failure));
            continue;
        }
        for (const Failure& leftOut : given.LeftOut)
            failures.append(FailureOf(leftOut));
        if (given.Is == InputPath::Kind::File && !HasMp3Extension(path) &&
            !Playlist::IsPlaylist(path)) {
            failures.append({path, JoinerViewModel::tr("not an MP3 file (.mp3) or a playlist "
                                                       "(.m3u, .m3u8)")});
            continue;
        }
        if (given.Files.isEmpty() && given.LeftOut.isEmpty())
            failures.append({path, given.Is == InputPath::Kind::Folder
                                       ? JoinerViewModel::tr("the folder holds no MP3 file")
                                       : JoinerViewModel::tr("the playlist names no file")});
        files << given.Files;
    }
    return files;
}

} // namespace

// One message for all the files of one action: a message per file would stack up, and one
// raised while the files load would wait on the user with the loading half done. Files of one
// folder are named in it, so that each line stays short.
void JoinerViewModel::ShowLoadFailures(const QList<LoadFailure>& failures, const QString& note) {
    if (failures.isEmpty())
        return;
    const QString tail = note.isEmpty() ? QString() : QStringLiteral("\n\n") + note;
    if (failures.size() == 1) {
        //: {0} is the file's path; the reason follows on a line of its own.
        MessageBox::Show(Filled(tr("{0} could not be added to the track list."),
                                QDir::toNativeSeparators(failures[0].path)) +
                         QStringLiteral("\n\n") + failures[0].reason + tail);
        return;
    }
    const QString folder = QFileInfo(failures[0].path).absolutePath();
    const bool oneFolder = std::all_of(failures.begin(), failures.end(), [&](const auto& f) {
        return QFileInfo(f.path).absolutePath() == folder;
    });
    QStringList lines;
    for (const LoadFailure& failure : failures)
        lines << FailureLine(failure, oneFolder);
    const auto count = int(failures.size());
    //: %1 is the folder's path; a line per file follows.
    const QString head =
        oneFolder ? tr("%n file(s) in %1 could not be added to the track list:", nullptr, count)
                        .arg(QDir::toNativeSeparators(folder))
                  : tr("%n file(s) could not be added to the track list:", nullptr, count);
    MessageBox::Show(head + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')) + tail);
}

namespace {

// A track built on any thread and handed to target's thread; or why it could not be built.
struct LoadResult {
    std::unique_ptr<TrackItem> track;
    JoinerViewModel::LoadFailure failure;
};

// The exact length and bitrate follow from a walk over every frame on the pool; the row shows
// the estimate of the first frames until then. A walk that fails leaves the estimate: the join
// walks the file again and names what is wrong.
void StartWalk(TrackItem& track) {
    QThreadPool::globalInstance()->start(
        [item = QPointer<TrackItem>(&track), path = track.FullName()] {
            std::shared_ptr<const FrameIndex> frames;
            try {
                frames = TrackItem::Walk(path);
            } catch (const std::exception&) {
                return;
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [item, frames = std::move(frames)] {
                    if (item)
                        item->TakeWalk(frames);
                },
                Qt::QueuedConnection);
        });
}

LoadResult Build(const QString& path, QThread* target) {
    try {
        auto track = std::make_unique<TrackItem>(path, TrackItem::Reading::FirstFrames);
        track->moveToThread(target);
        return {std::move(track), {}};
    } catch (...) {
        return {nullptr, FailureOf(path, std::current_exception())};
    }
}

} // namespace

void JoinerViewModel::SetIsSearching(bool value) {
    if (SetProperty(QStringLiteral("IsSearching"), isSearching_, value))
        UpdateCommandStates();
}

void JoinerViewModel::SetProgress(int value) {
    SetProperty(QStringLiteral("Progress"), progress_, value);
}

void JoinerViewModel::SetIsProgressing(bool value) {
    SetProperty(QStringLiteral("IsProgressing"), isProgressing_, value);
}

QString JoinerViewModel::FileFilter() {
    return BuildFileFilter({{tr("MP3 files"), {QStringLiteral("*") + Mp3Extension}}});
}

QString JoinerViewModel::OpenFilter() {
    const QString mp3 = QStringLiteral("*") + Mp3Extension;
    return BuildFileFilter(
        {{tr("MP3 files and playlists"), QStringList{mp3} + Playlist::Patterns()},
         {tr("MP3 files"), {mp3}},
         {tr("Playlists"), Playlist::Patterns()}});
}

std::unique_ptr<TrackItem> JoinerViewModel::AcceptFile(const QString& path) {
    QList<LoadFailure> failures;
    std::unique_ptr<TrackItem> track = AcceptFile(path, failures);
    ShowLoadFailures(failures);
    return track;
}

std::unique_ptr<TrackItem> JoinerViewModel::AcceptFile(const QString& path,
                                                       QList<LoadFailure>& failures) {
    if (!HasMp3Extension(path))
        return nullptr;
    LoadResult result = Build(path, thread());
    if (!result.track)
        failures.append(result.failure);
    else if (result.track->IsTimeEstimated())
        StartWalk(*result.track);
    return std::move(result.track);
}

void JoinerViewModel::AddPaths(const QStringList& paths) {
    QList<LoadFailure> failures;
    const AddTally tally = AddPaths(GivenFiles(paths, failures), failures);
    ReportAdd(tally, failures);
}

// Counted against the list before the add: files given twice in one add are not "already" there.
JoinerViewModel::AddTally JoinerViewModel::AddPaths(const QStringList& paths,
                                                    QList<LoadFailure>& failures) {
    ExList<TrackItem> tracks;
    for (const QString& path : paths)
        AddNotNull(tracks, AcceptFile(path, failures));
    const AddTally tally = Tally(tracks);
    for (auto& track : tracks)
        Items().Add(std::move(track));
    return tally;
}

ExList<TrackItem> JoinerViewModel::LoadTracks(const QStringList& paths) {
    QList<LoadFailure> failures;
    ExList<TrackItem> tracks = LoadTracks(paths, failures);
    ShowLoadFailures(failures);
    return tracks;
}

ExList<TrackItem> JoinerViewModel::LoadTracks(const QStringList& paths,
                                              QList<LoadFailure>& failures) {
    ExList<TrackItem> tracks;
    for (const QString& path : GivenFiles(paths, failures))
        AddNotNull(tracks, AcceptFile(path, failures));
    return tracks;
}

void JoinerViewModel::StartFolderSearch(const QString& folder, bool includeSubFolders) {
    auto search = std::make_unique<FolderSearch>();
    FolderSearch* started = search.get();
    searches_.push_back(std::move(search));
    search_ = started;
    SetIsSearching(true);
    SetIsProgressing(true);
    connect(started, &FolderSearch::FilesFound, this, &JoinerViewModel::OnFilesFound);
    connect(started, &FolderSearch::ProgressChanged, this, &JoinerViewModel::SetProgress);
    connect(started, &FolderSearch::Completed, this,
            [this, started] { OnSearchCompleted(started); });
    started->Start(folder, includeSubFolders);
}

void JoinerViewModel::OnFilesFound(const ItemEventArgs<QStringList>& args) {
    const AddTally tally = AddPaths(args.Item, searchFailures_);
    searchTally_.added += tally.added;
    searchTally_.already += tally.already;
    ApplicationService::ProcessPendingMessages();
}

void JoinerViewModel::OnSearchCompleted(FolderSearch* search) {
    search_ = nullptr;
    SetIsSearching(false);
    SetIsProgressing(false);
    QList<LoadFailure> failures = std::exchange(searchFailures_, {});
    for (const Failure& skipped : search->Skipped())
        failures.append(FailureOf(skipped));
    ReportAdd(std::exchange(searchTally_, {}), failures);
    // The search is inside its own signal: it goes once that has returned.
    const auto owned = std::find_if(searches_.begin(), searches_.end(),
                                    [search](const auto& s) { return s.get() == search; });
    if (owned != searches_.end()) {
        owned->release()->deleteLater();
        searches_.erase(owned);
    }
}

// Every search still listing stops, also one a newer search replaced: none goes on behind a
// closed window.
void JoinerViewModel::CancelSearch() {
    for (const auto& search : searches_)
        search->Cancel();
}

void JoinerViewModel::AddFiles() {
    const auto dialog = CreateOpenFileDialog(this);
    dialog->Filter = OpenFilter();
    dialog->Multiselect = true;
    if (dialog->ShowDialog(this) == DialogResult::Yes)
        AddPaths(dialog->FileNames());
}

void JoinerViewModel::InsertFiles() {
    if (!SelectedItem()) {
        AddFiles();
        return;
    }
    const auto dialog = CreateOpenFileDialog(this);
    dialog->Filter = OpenFilter();
    dialog->Multiselect = true;
    if (dialog->ShowDialog(this) != DialogResult::Yes)
        return;
    TrackItem* selected = SelectedItem();
    const int index = selected ? Items().IndexOf(selected) : Items().Count();
    QList<LoadFailure> failures;
    ExList<TrackItem> tracks = LoadTracks(dialog->FileNames(), failures);
    const AddTally tally = Tally(tracks);
    Insert(Items(), index, std::move(tracks));
    ReportAdd(tally, failures);
}

void JoinerViewModel::AddFolder(bool includeSubFolders) {
    const auto dialog = CreateFolderDialog(this);
    if (dialog->ShowDialog(this) == DialogResult::Yes)
        StartFolderSearch(dialog->SelectedPath(), includeSubFolders);
}

ExList<TrackItem> JoinerViewModel::LoadDropped(const QStringList& paths,
                                               QList<LoadFailure>& failures) {
    const QStringList files = GivenFiles(paths, failures);
    std::vector<LoadResult> results(files.size());
    QThread* target = thread();
    WorkerPool::Run(static_cast<std::size_t>(files.size()), [&](std::size_t i) {
        results[i] = Build(files[static_cast<qsizetype>(i)], target);
    });
    // Once every row can show: the walks then have the cores to themselves.
    for (const LoadResult& result : results)
        if (result.track && result.track->IsTimeEstimated())
            StartWalk(*result.track);
    ExList<TrackItem> tracks;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!results[i].track)
            failures.append(results[i].failure);
        AddNotNull(tracks, std::move(results[i].track));
    }
    return tracks;
}

void JoinerViewModel::InsertDropped(const QStringList& paths, TrackItem* anchor) {
    const QPointer<TrackItem> place(anchor);
    ExList<TrackItem> tracks;
    QList<LoadFailure> failures;
    try {
        ProgressRunner::Run([&] { tracks = LoadDropped(paths, failures); }, tr("Adding the files"),
                            true, 200);
    } catch (...) {
        ErrorReporter::Report(std::current_exception());
        return;
    }
    const AddTally tally = Tally(tracks);
    Insert(Items(), place.data(), std::move(tracks));
    // Once the progress box has gone and the good files are in.
    ReportAdd(tally, failures);
}

Command* JoinerViewModel::CommandAddFiles() {
    return LazyCommand(commandAddFiles_, [this] {
        return CreateCommand(
            tr("Add Files"), [this] { AddFiles(); }, nullptr, CommandDispatchMode::Immediate,
            CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandAddFolder() {
    return LazyCommand(commandAddFolder_, [this] {
        return CreateCommand(
            tr("Add Folder"), [this] { AddFolder(true); }, nullptr, CommandDispatchMode::Immediate,
            CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandAddFolderWithoutSubFolders() {
    return LazyCommand(commandAddFolderWithoutSubFolders_, [this] {
        return CreateCommand(
            tr("Add Folder without Subfolders"), [this] { AddFolder(false); },
            [this] { return search_ == nullptr; });
    });
}

Command* JoinerViewModel::CommandInsertFiles() {
    return LazyCommand(commandInsertFiles_, [this] {
        return CreateCommand(
            tr("Insert Files"), [this] { InsertFiles(); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

} // namespace Corvane::Tessellon::Presentation
