#include "workspace/JoinerViewModel.h"

#include "engine/FrameJoiner.h"
#include "platform/framework/FileSizeConverter.h"
#include "platform/framework/FolderFiles.h"
#include "platform/framework/ListExtensions.h"
#include "platform/framework/Mp3Extension.h"
#include "platform/framework/TextJoin.h"
#include "platform/framework/TimeFormat.h"
#include "platform/services/ApplicationService.h"
#include "platform/services/ErrorReporter.h"
#include "platform/services/ExplorerService.h"
#include "platform/services/FileDialogs.h"
#include "platform/services/MessageBox.h"
#include "platform/services/MessageService.h"
#include "platform/services/ProgressRunner.h"
#include "platform/services/ShellService.h"
#include "platform/tags/Latin1Text.h"
#include "platform/tags/OutputTagWriter.h"
#include "platform/tags/TagText.h"
#include "shell/JoinerAppContext.h"
#include "shell/Properties/Settings.h"
#include "workspace/PreviewPlayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>
#include <thread>

namespace Corvane::Tessellon::Presentation {

namespace {

const QString LoadFailureMessage = QStringLiteral("{0} could not be added to the track list.");
const QString ItemCountTemplate = QStringLiteral("{0} tracks");
const QString CheckedItemCountTemplate = QStringLiteral("{0} checked");
const QString NoTrackMessage = QStringLiteral("Check the tracks to merge first.");
const QString MergedMessage = QStringLiteral("The tracks were merged into {0}.");
const QString StoppedMessage = QStringLiteral("The merge was stopped: {0} was not written.");

QString Filled(const QString& text, const QString& value) {
    return QString(text).replace(QStringLiteral("{0}"), value);
}

// From the last dot of the last path component to its end; empty without a dot or ending in one.
QString ExtensionOf(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 || dot == name.size() - 1 ? QString() : name.mid(dot);
}

QString JoinedList(const TagLib::PropertyMap& properties, const char* key) {
    QStringList texts;
    for (const TagLib::String& text : properties[key])
        texts << ToQString(text);
    return Join(ListSeparator, texts);
}

[[noreturn]] void Fail(const QString& path, const QString& what) {
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), what).toStdString());
}

void ShowLoadFailure(const QString& path, const QString& reason) {
    MessageBox::Show(Filled(LoadFailureMessage, QDir::toNativeSeparators(path)) +
                     QStringLiteral("\n\n") + reason);
}

// A track built on any thread and handed to target's thread; or why it could not be built.
struct LoadResult {
    std::unique_ptr<TrackItem> track;
    QString failure;
};

LoadResult Build(const QString& path, QThread* target) {
    try {
        auto track = std::make_unique<TrackItem>(path);
        track->moveToThread(target);
        return {std::move(track), {}};
    } catch (...) {
        return {nullptr, ErrorReporter::TextOf(std::current_exception())};
    }
}

// Runs work(0) to work(count - 1) on a pool of one thread per core, each index once.
void RunOnAllCores(qsizetype count, const std::function<void(qsizetype)>& work) {
    std::atomic<qsizetype> next = 0;
    std::vector<std::thread> pool(std::clamp<qsizetype>(count, 0, QThread::idealThreadCount()));
    for (std::thread& thread : pool) {
        thread = std::thread([&] {
            for (qsizetype i = next++; i < count; i = next++)
                work(i);
        });
    }
    for (std::thread& thread : pool)
        thread.join();
}

} // namespace

void JoinerViewModel::Totals::Add(const Contribution& c, int sign) {
    size += sign * c.size;
    time += sign < 0 ? -c.time : c.time;
    trimmed += sign < 0 ? -c.trimmed : c.trimmed;
}

JoinerViewModel::JoinerViewModel(QObject* parent) : CheckableItemsViewModelBase(parent) {
    autoTag_ = true;
    title_ = QStringLiteral("");
    artist_ = QStringLiteral("");
    album_ = QStringLiteral("");
    genre_ = QStringLiteral("");
    connect(&Items(), &ItemListBase::ListChanged, this, &JoinerViewModel::OnItemsListChanged);
    UpdatePlayStopVisibility();
}

JoinerViewModel::~JoinerViewModel() = default;

// ---- Track list building ----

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

std::unique_ptr<TrackItem> JoinerViewModel::AcceptFile(const QString& path) {
    if (ExtensionOf(path).compare(Mp3Extension, Qt::CaseInsensitive) != 0)
        return nullptr;
    return LoadTrack(path);
}

std::unique_ptr<TrackItem> JoinerViewModel::LoadTrack(const QString& path) {
    LoadResult result = Build(path, thread());
    if (!result.track)
        ShowLoadFailure(path, result.failure);
    return std::move(result.track);
}

void JoinerViewModel::AddPaths(const QStringList& paths) {
    for (const QString& path : paths) {
        if (auto track = AcceptFile(path))
            Items().Add(std::move(track));
    }
}

ExList<TrackItem> JoinerViewModel::LoadTracks(const QStringList& paths) {
    ExList<TrackItem> tracks;
    for (const QString& path : paths)
        AddNotNull(tracks, AcceptFile(path));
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
    AddPaths(args.Item);
    ApplicationService::ProcessPendingMessages();
}

void JoinerViewModel::OnSearchCompleted(FolderSearch* search) {
    search_ = nullptr;
    SetIsSearching(false);
    SetIsProgressing(false);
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
    dialog->Filter = FileFilter();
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
    dialog->Filter = FileFilter();
    dialog->Multiselect = true;
    if (dialog->ShowDialog(this) != DialogResult::Yes)
        return;
    TrackItem* selected = SelectedItem();
    const int index = selected ? Items().IndexOf(selected) : Items().Count();
    Insert(Items(), index, LoadTracks(dialog->FileNames()));
}

void JoinerViewModel::AddFolder(bool includeSubFolders) {
    const auto dialog = CreateFolderDialog(this);
    if (dialog->ShowDialog(this) == DialogResult::Yes)
        StartFolderSearch(dialog->SelectedPath(), includeSubFolders);
}

ExList<TrackItem> JoinerViewModel::LoadDropped(const QStringList& paths) {
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo entry(path);
        if (entry.isFile()) {
            files << path;
        } else if (entry.isDir()) {
            files << FolderFiles(path);
        }
    }
    files.removeIf([](const QString& file) {
        return ExtensionOf(file).compare(Mp3Extension, Qt::CaseInsensitive) != 0;
    });
    std::vector<LoadResult> results(files.size());
    QThread* target = thread();
    RunOnAllCores(files.size(), [&](qsizetype i) { results[i] = Build(files[i], target); });
    ExList<TrackItem> tracks;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!results[i].track)
            ShowLoadFailure(files[i], results[i].failure);
        AddNotNull(tracks, std::move(results[i].track));
    }
    return tracks;
}

void JoinerViewModel::InsertDropped(const QStringList& paths, TrackItem* anchor) {
    const QPointer<TrackItem> place(anchor);
    ExList<TrackItem> tracks;
    try {
        ProgressRunner::Run([&] { tracks = LoadDropped(paths); }, tr("Adding the dropped files"),
                            true, 200);
    } catch (...) {
        ErrorReporter::Report(std::current_exception());
        return;
    }
    Insert(Items(), place.data(), std::move(tracks));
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

// ---- Merge ----

void JoinerViewModel::Merge() {
    if (merging_)
        return;
    const QList<TrackItem*> tracks = SortedCheckedItems();
    if (tracks.isEmpty()) {
        MessageBox::Show(NoTrackMessage);
        return;
    }
    const QString output = AskSaveFileName(this, FileFilter(), tr("Save the Merged File"));
    if (output.isEmpty())
        return;
    JoinOutcome outcome;
    try {
        if (AutoTag())
            CopyTagFrom(*tracks.front());
        outcome = RunJoin(tracks, output);
    } catch (...) {
        ErrorReporter::Report(std::current_exception());
        return;
    }
    switch (outcome) {
    case JoinOutcome::Refused:
        // Nothing was joined and the old file stays: telling the user it was merged would be
        // false, and tagging it would change a file that is not the merge's.
        return;
    case JoinOutcome::Stopped:
        MessageService::Info(Filled(StoppedMessage, QDir::toNativeSeparators(output)));
        return;
    case JoinOutcome::Joined:
        MessageService::Info(Filled(MergedMessage, QDir::toNativeSeparators(output)));
        RunAfterMergeSteps(output);
        return;
    }
}

// The output tag goes before the frames as the join's header data, so that no tag is written
// into the joined file afterwards and the frames never move.
JoinerViewModel::JoinOutcome JoinerViewModel::RunJoin(const QList<TrackItem*>& tracks,
                                                      const QString& output) {
    const OutputTag tag = CurrentOutputTag();
    const QString firstTrack = tracks.front()->FullName();
    std::atomic<bool> stopped = false;
    bool reported = false;
    // The window goes on handling events while the join runs: a second click on Merge waits.
    merging_ = true;
    UpdateCommandStates();
    const auto merged = qScopeGuard([this] {
        merging_ = false;
        UpdateCommandStates();
    });
    ProgressRunner::RunWithProgress(
        [&](const ProgressCallback& report, const CancelQuery& cancelled) {
            JoinOptions options;
            options.HeaderData = OutputTagWriter::RenderHeaderData(firstTrack, tag);
            // Asked while a track is copied or converted: a Cancel stops the join within it.
            options.StopRequested = [&] {
                if (cancelled())
                    stopped = true;
                return stopped.load();
            };
            FrameJoiner::Join(
                tracks, output,
                [&](int percent) {
                    reported = true;
                    if (report(percent))
                        stopped = true;
                    return stopped.load();
                },
                options);
        },
        tr("Merging the tracks"), 200, true);
    if (stopped)
        return JoinOutcome::Stopped;
    // A join that never reported refused to replace the old file before it began.
    return reported ? JoinOutcome::Joined : JoinOutcome::Refused;
}

// Outside the merge's failure handling: a failure here is reported and ends nothing.
void JoinerViewModel::RunAfterMergeSteps(const QString& output) {
    const Properties::Settings& settings = Properties::Settings::Default();
    if (settings.ShowAfterMerge())
        ExplorerService::SelectFile(output);
    if (settings.PlayAfterMerge() && !ShellService::OpenDocument(output)) {
        ErrorReporter::Report(std::make_exception_ptr(
            std::runtime_error(QStringLiteral("%1: %2")
                                   .arg(QDir::toNativeSeparators(output),
                                        tr("no program could be started for this file"))
                                   .toStdString())));
    }
}

Command* JoinerViewModel::CommandMerge() {
    return LazyCommand(commandMerge_, [this] {
        return CreateCommand(
            tr("Merge"), [this] { Merge(); },
            [this] { return HasItems_CanExecute() && !merging_; });
    });
}

// ---- Output tag ----

void JoinerViewModel::SetAutoTag(bool value) {
    SetProperty(QStringLiteral("AutoTag"), autoTag_, value);
}

void JoinerViewModel::SetTitle(const QString& value) {
    SetProperty(QStringLiteral("Title"), title_, value);
}

void JoinerViewModel::SetArtist(const QString& value) {
    SetProperty(QStringLiteral("Artist"), artist_, value);
}

void JoinerViewModel::SetAlbum(const QString& value) {
    SetProperty(QStringLiteral("Album"), album_, value);
}

void JoinerViewModel::SetYear(quint32 value) {
    SetProperty(QStringLiteral("Year"), year_, value);
}

void JoinerViewModel::SetTrack(quint32 value) {
    SetProperty(QStringLiteral("Track"), track_, value);
}

void JoinerViewModel::SetGenre(const QString& value) {
    SetProperty(QStringLiteral("Genre"), genre_, value);
}

// Null (no text) and empty differ here: a comment that was never set is no text.
void JoinerViewModel::SetComment(const QString& value) {
    if (comment_ == value && comment_.isNull() == value.isNull())
        return;
    comment_ = value;
    NotifyPropertyChanged(QStringLiteral("Comment"));
}

void JoinerViewModel::ClearTag() {
    SetAutoTag(false);
    SetTitle(QStringLiteral(""));
    SetArtist(QStringLiteral(""));
    SetAlbum(QStringLiteral(""));
    SetYear(0);
    SetTrack(0);
    SetGenre(QStringLiteral(""));
    SetComment(QStringLiteral(""));
}

void JoinerViewModel::CopyTagFrom(const TrackItem& track) {
    SetTitle(track.Title());
    SetArtist(track.Artist());
    SetAlbum(track.Album());
    SetYear(track.Year());
    SetTrack(track.Track());
    SetGenre(track.Genre());
    SetComment(track.Comment());
}

OutputTag JoinerViewModel::CurrentOutputTag() const {
    return {.Title = title_,
            .Artist = artist_,
            .Album = album_,
            .Year = year_,
            .Track = track_,
            .Genre = genre_,
            .Comment = comment_};
}

void JoinerViewModel::CopyTagFromSelectedItem() {
    TrackItem* selected = SelectedItem();
    if (!selected)
        return;
    SetAutoTag(false);
    CopyTagFrom(*selected);
}

void JoinerViewModel::CopyTagFromFile() {
    const QString path = AskOpenFileName(this, FileFilter(), tr("Copy the Tag of a File"));
    if (path.isEmpty())
        return;
    InstallLatin1Handlers();
    const TagLib::FileRef file(QFile::encodeName(path).constData(), false);
    if (file.isNull() || !file.tag())
        Fail(path, tr("the file has no tag that can be read"));
    const TagLib::Tag& tag = *file.tag();
    const TagLib::PropertyMap properties = file.file()->properties();
    SetAutoTag(false);
    SetTitle(ToQString(tag.title()));
    SetArtist(JoinedList(properties, "ARTIST"));
    SetAlbum(ToQString(tag.album()));
    SetYear(tag.year());
    SetTrack(tag.track());
    SetGenre(JoinedList(properties, "GENRE"));
    SetComment(ToQString(tag.comment()));
}

Command* JoinerViewModel::CommandClearTag() {
    return LazyCommand(commandClearTag_, [this] {
        return CreateCommand(
            tr("Clear Tag"), [this] { ClearTag(); }, nullptr, CommandDispatchMode::Immediate,
            CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandCopyTagFromSelectedItem() {
    return LazyCommand(commandCopyTagFromSelectedItem_, [this] {
        return CreateCommand(
            tr("Copy Tag from Selected Track"), [this] { CopyTagFromSelectedItem(); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandCopyTagFromFile() {
    return LazyCommand(commandCopyTagFromFile_, [this] {
        return CreateCommand(
            tr("Copy Tag from File"), [this] { CopyTagFromFile(); }, nullptr,
            CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

// ---- Summary ----

namespace {

// Notifies only when the text differs character for character, null and empty included.
bool StoreText(QString& field, const QString& value) {
    if (field == value && field.isNull() == value.isNull())
        return false;
    field = value;
    return true;
}

} // namespace

void JoinerViewModel::SetTotalTime(const QString& value) {
    if (StoreText(totalTime_, value))
        NotifyPropertyChanged(QStringLiteral("TotalTime"));
}

void JoinerViewModel::SetResultTime(const QString& value) {
    if (StoreText(resultTime_, value))
        NotifyPropertyChanged(QStringLiteral("ResultTime"));
}

void JoinerViewModel::SetTotalSize(const QString& value) {
    if (StoreText(totalSize_, value))
        NotifyPropertyChanged(QStringLiteral("TotalSize"));
}

void JoinerViewModel::SetStatusText(const QString& value) {
    SetProperty(QStringLiteral("StatusText"), statusText_, value);
}

void JoinerViewModel::SetItemCountText(const QString& value) {
    SetProperty(QStringLiteral("ItemCountText"), itemCountText_, value);
}

void JoinerViewModel::SetCheckedItemCountText(const QString& value) {
    SetProperty(QStringLiteral("CheckedItemCountText"), checkedItemCountText_, value);
}

void JoinerViewModel::UpdateSummary() {
    contributions_.clear();
    totals_ = {};
    for (TrackItem* track : CheckedItems())
        Account(track);
    PublishSummary();
}

// Keeps the totals by the change alone, so that a list built one track at a time costs no
// quadratic work; equal to what UpdateSummary computes.
void JoinerViewModel::OnItemsListChanged(const ListChangedEventArgs& args) {
    switch (args.Type) {
    case ListChangedType::Reset:
        contributions_.clear();
        totals_ = {};
        break;
    case ListChangedType::ItemsAdded:
    case ListChangedType::ItemChanged:
        for (QObject* item : args.Items)
            Account(static_cast<TrackItem*>(item));
        break;
    case ListChangedType::ItemsRemoved:
        for (QObject* item : args.Items)
            Unaccount(item);
        break;
    case ListChangedType::ItemMoved:
        break;
    }
    PublishSummary();
}

void JoinerViewModel::Account(TrackItem* track) {
    Unaccount(track);
    if (!track->Checked())
        return;
    const Contribution contribution{track->FileEntry.size(), track->Time(), track->TrimmedTime()};
    contributions_.insert(track, contribution);
    totals_.Add(contribution, 1);
}

void JoinerViewModel::Unaccount(const QObject* item) {
    const auto found = contributions_.constFind(item);
    if (found == contributions_.constEnd())
        return;
    totals_.Add(*found, -1);
    contributions_.erase(found);
}

void JoinerViewModel::PublishSummary() {
    SetTotalSize(FileSizeConverter::FormatSize(totals_.size));
    SetTotalTime(TimeFormat::FormatTime(totals_.time));
    SetResultTime(TimeFormat::FormatTime(totals_.trimmed));
    SetItemCountText(Filled(ItemCountTemplate, QString::number(Items().Count())));
    SetCheckedItemCountText(
        Filled(CheckedItemCountTemplate, QString::number(contributions_.size())));
}

// ---- Auxiliary commands and hooks ----

void JoinerViewModel::ShowFileProperties() {
    for (TrackItem* track : SelectedTypedItems())
        ShellService::ShowFileProperties(track->FullName());
}

void JoinerViewModel::PlayInSystemPlayer() {
    TrackItem* selected = SelectedItem();
    if (!selected)
        return;
    const QString path = selected->FullName();
    if (!QFileInfo::exists(path))
        Fail(path, tr("the file does not exist"));
    if (!ShellService::OpenDocument(path))
        Fail(path, tr("no program could be started for this file"));
}

Command* JoinerViewModel::CommandShowFileProperties() {
    return LazyCommand(commandShowFileProperties_, [this] {
        return CreateCommand(
            tr("Properties"), [this] { ShowFileProperties(); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandPlayInSystemPlayer() {
    return LazyCommand(commandPlayInSystemPlayer_, [this] {
        return CreateCommand(
            tr("Play in System Player"), [this] { PlayInSystemPlayer(); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandHelp() {
    return LazyCommand(commandHelp_, [this] {
        return CreateCommand(
            tr("Help"), [] { JoinerAppContext::Default().Help(); }, nullptr,
            CommandDispatchMode::Immediate, CommandStateUpdateMode::OnOwnerChange);
    });
}

Command* JoinerViewModel::CommandExit() {
    return LazyCommand(commandExit_, [this] {
        return CreateCommand(
            tr("Exit"), [this] { Close(); }, nullptr, CommandDispatchMode::Immediate,
            CommandStateUpdateMode::OnOwnerChange);
    });
}

QList<TrackItem*> JoinerViewModel::GetSortedItems() const {
    const IView* view = GetView<IView>();
    if (!view)
        return Items().Items();
    QList<TrackItem*> rows;
    for (QObject* row : view->GetRowItems()) {
        if (auto* track = qobject_cast<TrackItem*>(row); track && Items().Contains(track))
            rows << track;
    }
    return rows;
}

void JoinerViewModel::AppendExportItem(QString& text, TrackItem* item) {
    text += item->FullName() + QLatin1Char('\n');
}

QString JoinerViewModel::GetItemFilePath(TrackItem* item) const {
    return item->FullName();
}

void JoinerViewModel::LaunchFile(const QString& path) {
    ShellService::OpenDocument(path);
}

void JoinerViewModel::OnClosing() {
    CheckableItemsViewModelBase::OnClosing();
    StopPlayback();
    CancelSearch();
}

// ---- Preview ----

void JoinerViewModel::PlaySelectedItem() {
    TrackItem* selected = SelectedItem();
    if (!selected)
        return;
    StopPlayback();
    SetPlayingItem(selected);
    player_ = std::make_unique<PreviewPlayer>(selected->FullName());
    player_->SetAutoDispose(true);
    // The end comes on the sound output's thread; the window's thread takes it from there.
    const QPointer<PreviewPlayer> player(player_.get());
    connect(
        player_.get(), &PreviewPlayer::Stopped, this, [this, player] { OnPlayerStopped(player); },
        Qt::QueuedConnection);
    player_->Play();
}

// An end reported by a player that has since been replaced or deleted is not this preview's.
void JoinerViewModel::OnPlayerStopped(const QPointer<PreviewPlayer>& player) {
    if (player && player.data() == player_.get())
        StopPlayback();
}

void JoinerViewModel::StopPlayback() {
    if (const std::unique_ptr<PreviewPlayer> player = std::move(player_))
        player->Stop();
    SetPlayingItem(nullptr);
}

void JoinerViewModel::SetPlayingItem(TrackItem* value) {
    if (playingItem_ == value && previewing_ == (value != nullptr))
        return;
    playingItem_ = value;
    previewing_ = value != nullptr;
    NotifyPropertyChanged(QStringLiteral("PlayingItem"));
    UpdatePlayStopVisibility();
    UpdateCommandStates();
}

void JoinerViewModel::UpdatePlayStopVisibility() {
    CommandPlay()->SetVisible(!previewing_);
    CommandStop()->SetVisible(previewing_);
}

Command* JoinerViewModel::CommandPlay() {
    return LazyCommand(commandPlay_, [this] {
        return CreateCommand(
            tr("Play"), [this] { PlaySelectedItem(); },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandStop() {
    return LazyCommand(commandStop_, [this] {
        return CreateCommand(
            tr("Stop"), [this] { StopPlayback(); }, [this] { return previewing_; });
    });
}

} // namespace Corvane::Tessellon::Presentation
