// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JoinPlan.h"
#include "model/TrackItem.h"
#include "model/TrackListFile.h"
#include "platform/audio/WaveformPeaks.h"
#include "platform/framework/CheckableItemsViewModelBase.h"
#include "platform/framework/ExList.h"
#include "platform/framework/FolderSearch.h"
#include "platform/framework/TimeSpan.h"
#include "platform/tags/OutputTag.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace Corvane::Tessellon::Presentation {

class EditHistory;
class PeakCache;
class PreviewPlayer;

// The workspace: the track list and how tracks enter it, the merge, the output tag, the summary
// texts, the auxiliary commands and the preview.
class JoinerViewModel : public CheckableItemsViewModelBase<TrackItem> {
    Q_OBJECT
    Q_PROPERTY(bool IsSearching READ IsSearching WRITE SetIsSearching)
    Q_PROPERTY(int Progress READ Progress WRITE SetProgress)
    Q_PROPERTY(bool IsProgressing READ IsProgressing WRITE SetIsProgressing)
    Q_PROPERTY(bool AutoTag READ AutoTag WRITE SetAutoTag)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Artist READ Artist WRITE SetArtist)
    Q_PROPERTY(QString Album READ Album WRITE SetAlbum)
    Q_PROPERTY(quint32 Year READ Year WRITE SetYear)
    Q_PROPERTY(quint32 Track READ Track WRITE SetTrack)
    Q_PROPERTY(QString Genre READ Genre WRITE SetGenre)
    Q_PROPERTY(QString Comment READ Comment WRITE SetComment)
    Q_PROPERTY(QString TotalTime READ TotalTime WRITE SetTotalTime)
    Q_PROPERTY(QString ResultTime READ ResultTime WRITE SetResultTime)
    Q_PROPERTY(QString TotalSize READ TotalSize WRITE SetTotalSize)
    Q_PROPERTY(QString StatusText READ StatusText WRITE SetStatusText)
    Q_PROPERTY(QString ItemCountText READ ItemCountText WRITE SetItemCountText)
    Q_PROPERTY(QString CheckedItemCountText READ CheckedItemCountText WRITE SetCheckedItemCountText)
    Q_PROPERTY(Corvane::Tessellon::Presentation::TrackItem* PlayingItem READ PlayingItem)
    Q_PROPERTY(QString ConversionTarget READ ConversionTarget)
    Q_PROPERTY(Command* CommandAddFiles READ CommandAddFiles CONSTANT)
    Q_PROPERTY(Command* CommandAddFolder READ CommandAddFolder CONSTANT)
    Q_PROPERTY(
        Command* CommandAddFolderWithoutSubFolders READ CommandAddFolderWithoutSubFolders CONSTANT)
    Q_PROPERTY(Command* CommandInsertFiles READ CommandInsertFiles CONSTANT)
    Q_PROPERTY(Command* CommandMerge READ CommandMerge CONSTANT)
    Q_PROPERTY(Command* CommandClearTag READ CommandClearTag CONSTANT)
    Q_PROPERTY(Command* CommandCopyTagFromSelectedItem READ CommandCopyTagFromSelectedItem CONSTANT)
    Q_PROPERTY(Command* CommandCopyTagFromFile READ CommandCopyTagFromFile CONSTANT)
    Q_PROPERTY(Command* CommandShowFileProperties READ CommandShowFileProperties CONSTANT)
    Q_PROPERTY(Command* CommandPlayInSystemPlayer READ CommandPlayInSystemPlayer CONSTANT)
    Q_PROPERTY(Command* CommandHelp READ CommandHelp CONSTANT)
    Q_PROPERTY(Command* CommandExit READ CommandExit CONSTANT)
    Q_PROPERTY(Command* CommandPlay READ CommandPlay CONSTANT)
    Q_PROPERTY(Command* CommandStop READ CommandStop CONSTANT)
    Q_PROPERTY(Command* CommandPause READ CommandPause CONSTANT)
    Q_PROPERTY(QObject* WaveformTrack READ WaveformTrack)
    Q_PROPERTY(Corvane::Tessellon::Presentation::WaveformPeaksPtr SelectedPeaks READ SelectedPeaks)
    Q_PROPERTY(TimeSpan PlayPosition READ PlayPosition WRITE SetPlayPosition)
    Q_PROPERTY(Command* CommandPlayFromStartMark READ CommandPlayFromStartMark CONSTANT)
    Q_PROPERTY(Command* CommandPlayEnd READ CommandPlayEnd CONSTANT)
    Q_PROPERTY(Command* CommandSetStartHere READ CommandSetStartHere CONSTANT)
    Q_PROPERTY(Command* CommandSetEndHere READ CommandSetEndHere CONSTANT)
    Q_PROPERTY(Command* CommandUndo READ CommandUndo CONSTANT)
    Q_PROPERTY(QString FilterText READ FilterText WRITE SetFilterText)
    Q_PROPERTY(Command* CommandRedo READ CommandRedo CONSTANT)
    Q_PROPERTY(QString AlbumArtist READ AlbumArtist WRITE SetAlbumArtist)
    Q_PROPERTY(quint32 Disc READ Disc WRITE SetDisc)
    Q_PROPERTY(QString CoverText READ CoverText)
    Q_PROPERTY(Command* CommandCoverFromFirstTrack READ CommandCoverFromFirstTrack CONSTANT)
    Q_PROPERTY(Command* CommandCoverFromFile READ CommandCoverFromFile CONSTANT)
    Q_PROPERTY(Command* CommandNoCover READ CommandNoCover CONSTANT)
    Q_PROPERTY(Command* CommandSaveList READ CommandSaveList CONSTANT)
    Q_PROPERTY(Command* CommandOpenList READ CommandOpenList CONSTANT)

public:
    explicit JoinerViewModel(QObject* parent = nullptr);
    ~JoinerViewModel() override;

    // Track list building.
    bool IsSearching() const { return isSearching_; }
    void SetIsSearching(bool value);
    int Progress() const { return progress_; }
    void SetProgress(int value);
    bool IsProgressing() const { return isProgressing_; }
    void SetIsProgressing(bool value);

    Command* CommandAddFiles();
    Command* CommandAddFolder();
    Command* CommandAddFolderWithoutSubFolders();
    Command* CommandInsertFiles();

    // The filter of the dialogs that pick one MP3 file: the merge's output, a tag's source.
    static QString FileFilter();
    // The filter of the dialogs that add tracks: MP3 files and the playlists that name them.
    static QString OpenFilter();
    // A file that could not be added, and why; the reason names the file only when it is
    // another one (a playlist's entry, a subfolder).
    struct LoadFailure {
        QString path;
        QString reason;
    };
    // The track of a path with the MP3 extension (any case); none, silently, for other paths,
    // and none after a message naming the path when the file cannot be loaded.
    std::unique_ptr<TrackItem> AcceptFile(const QString& path);
    // Adds the tracks of the paths at the end, one ListChanged each, a folder's files and a
    // playlist's entries in their order; one message names every path that could not be added.
    void AddPaths(const QStringList& paths);
    ExList<TrackItem> LoadTracks(const QStringList& paths);
    void StartFolderSearch(const QString& folder, bool includeSubFolders);
    void CancelSearch();
    // Loads the dropped files, the files directly inside the dropped folders and the entries of
    // the dropped playlists, off the window's thread, then inserts their tracks in that order
    // where anchor stands (at the end without one); then one message names every path that
    // could not be added. Also for the paths of the window's command line.
    void InsertDropped(const QStringList& paths, TrackItem* anchor);

    // The merge of the checked tracks, in the shown order, into a chosen file.
    Command* CommandMerge();
    // The join of tracks, in join order, into output (none yet: empty) with the settings and the
    // output tag as they are now: what it re-encodes and why, and what keeps it from running.
    JoinPlan PlanMerge(const QList<TrackItem*>& tracks, const QString& output, bool replace) const;
    // What a merge of the checked tracks would re-encode, and to which format ("128 kbit/s,
    // 44.1 kHz"; empty when nothing), as its plan says. Follows the list and the settings, once
    // per turn of the event loop; each change notifies ConversionTarget.
    QString ConversionTarget() const { return conversionTarget_; }
    const QList<TrackItem*>& ConvertedTracks() const { return convertedTracks_; }
    // Why the merge re-encodes track; empty when it copies it.
    QStringList ConversionReasons(const TrackItem* track) const;
    // The window shows its rows in another order (a sort was set or cleared).
    void OnShownOrderChanged();

    // The output tag.
    bool AutoTag() const { return autoTag_; }
    void SetAutoTag(bool value);
    QString Title() const { return title_; }
    void SetTitle(const QString& value);
    // Several performers as one text; a typed text is cut at commas, a copied tag's values stay
    // whole.
    QString Artist() const { return artist_; }
    void SetArtist(const QString& value);
    QString Album() const { return album_; }
    void SetAlbum(const QString& value);
    quint32 Year() const { return year_; }
    void SetYear(quint32 value);
    quint32 Track() const { return track_; }
    void SetTrack(quint32 value);
    QString Genre() const { return genre_; }
    void SetGenre(const QString& value);
    QString Comment() const { return comment_; }
    void SetComment(const QString& value);

    Command* CommandClearTag();
    Command* CommandCopyTagFromSelectedItem();
    Command* CommandCopyTagFromFile();
    void CopyTagFrom(const TrackItem& track);
    // The seven fields as the merge writes them.
    OutputTag CurrentOutputTag() const;
    // Fills the fields with a tag's values, performers and genres kept whole.
    void SetOutputTag(const OutputTag& tag);

    // The summary of the checked tracks; none until the list first changes.
    QString TotalTime() const { return totalTime_; }
    void SetTotalTime(const QString& value);
    QString ResultTime() const { return resultTime_; }
    void SetResultTime(const QString& value);
    QString TotalSize() const { return totalSize_; }
    void SetTotalSize(const QString& value);
    QString StatusText() const { return statusText_; }
    void SetStatusText(const QString& value);
    QString ItemCountText() const { return itemCountText_; }
    void SetItemCountText(const QString& value);
    QString CheckedItemCountText() const { return checkedItemCountText_; }
    void SetCheckedItemCountText(const QString& value);
    // Recomputes the five summary texts from the whole list.
    void UpdateSummary();

    Command* CommandShowFileProperties();
    Command* CommandPlayInSystemPlayer();
    Command* CommandHelp();
    Command* CommandExit();

    // Preview: the track being previewed, or none (also once that track has left the list,
    // while its preview goes on).
    TrackItem* PlayingItem() const { return playingItem_; }
    Command* CommandPlay();
    Command* CommandStop();
    // Holds the preview where it is; Play (or Space in the waveform) goes on from there.
    Command* CommandPause();
    bool IsPaused() const { return paused_; }
    void StopPlayback();
    // Pauses or resumes the preview; without one, plays the waveform's track from its play
    // position (its start mark when it has none).
    void TogglePause();
    void UpdatePlayStopVisibility();

    // The waveform of the first selected track, and playback from its marks.
    static constexpr TimeSpan EndPreviewLength = TimeSpan::FromSeconds(5);
    TrackItem* WaveformTrack() const { return waveformTrack_; }
    // Filling in while they are decoded; none without a track.
    WaveformPeaksPtr SelectedPeaks() const { return selectedPeaks_; }
    // Where the preview of the waveform's track is, or was last clicked; negative for none.
    TimeSpan PlayPosition() const { return playPosition_; }
    void SetPlayPosition(TimeSpan value);
    // Plays the waveform's track from a time to its end. Failures are reported here; without a
    // sound output the message is shown once, and the position is still set.
    void PlayFrom(TimeSpan from);
    Command* CommandPlayFromStartMark();
    Command* CommandPlayEnd();
    Command* CommandSetStartHere();
    Command* CommandSetEndHere();
    PeakCache& Peaks() const { return *peakCache_; }

    // Undo and redo of removals, clears, moves, checks, trims and the output tag's fields.
    EditHistory& History() const { return *history_; }
    Command* CommandUndo();
    Command* CommandRedo();

    // The rows shown narrow to the tracks whose name, title, artist or album holds the filter's
    // text, in any case. The filter changes what is shown, never what a merge or an export takes.
    QString FilterText() const { return filterText_; }
    void SetFilterText(const QString& value);
    bool PassesFilter(const TrackItem& track) const;

    // The output tag's album artist, disc number and cover.
    QString AlbumArtist() const { return albumArtist_; }
    void SetAlbumArtist(const QString& value);
    quint32 Disc() const { return disc_; }
    void SetDisc(quint32 value);
    CoverSource Cover() const { return cover_; }
    const QString& CoverFile() const { return coverFile_; }
    // A file is checked first: one that is no image, or too large, fails naming it.
    void SetCover(CoverSource source, const QString& file = {});
    // What the cover is, as the Tag tab shows it: "first track's", the file's name, "none".
    QString CoverText() const;
    Command* CommandCoverFromFirstTrack();
    Command* CommandCoverFromFile();
    Command* CommandNoCover();

    // The work kept in a list file: the tracks in the shown order with their checks and trims,
    // and the output tag.
    TrackListFile::Contents ListContents() const;
    void SaveListTo(const QString& path);
    // Replaces the list and the output tag with the file's; one message names the tracks that
    // are missing, unreadable, or changed since while trimmed, and the rest go in. A file that
    // is no list of ours, or damaged, is refused by name and changes nothing.
    void OpenListFrom(const QString& path);
    Command* CommandSaveList();
    Command* CommandOpenList();
    // Where the list is kept between runs of the program.
    static QString KeptListPath();
    // At the end of a run: keeps the list when the settings say so, else forgets a kept one.
    // A failure is written to standard error: the window has gone.
    void KeepList() const;
    // At the start of a run, when the settings say so and a list was kept.
    void RestoreKeptList();

    // A file may be added again (a track wanted twice); its rows are then marked. The same file is
    // the same device and inode, whatever path it was added by.
    bool IsListedTwice(const TrackItem& track) const;
    // The groups of tracks of one file listed more than once, each in list order.
    QList<QList<TrackItem*>> FilesListedTwice() const;

protected:
    QList<TrackItem*> GetSortedItems() const override;
    void AppendExportItem(QString& text, TrackItem* item) override;
    QString GetItemFilePath(TrackItem* item) const override;
    void LaunchFile(const QString& path) override;
    void OnClosing() override;
    void RemoveItems(const QList<QObject*>& items, bool all) override;
    void EditItems(const QString& name, const std::function<void()>& edit) override;

private:
    // What one add did: the tracks it added, and how many of their files were in the list before.
    struct AddTally {
        int added = 0;
        int already = 0;
    };
    // What a checked track adds to the summary.
    struct Contribution {
        qint64 size = 0;
        TimeSpan time;
        TimeSpan trimmed;
    };
    struct Totals {
        qint64 size = 0;
        TimeSpan time;
        TimeSpan trimmed;
        void Add(const Contribution& c, int sign);
    };

    void SetPerformers(const QStringList& values);
    void SetGenres(const QStringList& values);
    void OnItemsListChanged(const ListChangedEventArgs& args);
    void Account(TrackItem* item);
    void Unaccount(const QObject* item);
    void PublishSummary();
    void PublishResultTime();
    void AddFiles();
    void InsertFiles();
    void AddFolder(bool includeSubFolders);
    void OnFilesFound(const ItemEventArgs<QStringList>& args);
    void OnSearchCompleted(FolderSearch* search);
    std::unique_ptr<TrackItem> AcceptFile(const QString& path, QList<LoadFailure>& failures);
    AddTally AddPaths(const QStringList& paths, QList<LoadFailure>& failures);
    ExList<TrackItem> LoadTracks(const QStringList& paths, QList<LoadFailure>& failures);
    // note, when given, ends the message.
    static void ShowLoadFailures(const QList<LoadFailure>& failures, const QString& note = {});
    ExList<TrackItem> LoadDropped(const QStringList& paths, QList<LoadFailure>& failures);
    void ClearTag();
    void ScheduleFollowUp();
    void CheckConversions(const QList<TrackItem*>& checked, const JoinPlan& plan);
    void CopyTagFromSelectedItem();
    void CopyTagFromFile();
    void ShowFileProperties();
    void PlayInSystemPlayer();
    // How the join of a merge ended.
    enum class JoinOutcome {
        Joined,
        Stopped,
    };
    // What a merge tells in its completion message besides the file.
    struct MergeReport {
        QStringList LeftOut; // of the first track's tag
        QStringList Matched; // each track's change of loudness, when matched
        QStringList Warnings;
        QStringList OpenSeams; // the joins whose gap stays, with --close-gaps, and why
    };
    void Merge();
    JoinOutcome RunJoin(JoinPlan& plan, MergeReport& report);
    static bool AcceptPlan(const JoinPlan& plan);
    void RunAfterMergeSteps(const QString& output);
    void OfferMergedFile(const QString& output, const MergeReport& report);
    static void PlayMergedFile(const QString& output);
    static bool ConfirmConversions(const QList<TrackItem*>& tracks, const JoinPlan& plan);
    QString SuggestedOutputName(const TrackItem& first) const;
    void PlaySelectedItem();
    void StartPreview(TrackItem& track, TimeSpan from, std::optional<TimeSpan> to);
    void SetPaused(bool paused);
    void OnPlayerStopped(const QPointer<PreviewPlayer>& player);
    void ShowWalkedPeaks();
    void SetPlayingItem(TrackItem* value);
    void SetUpWaveform();
    void OnWaveformListChanged(const ListChangedEventArgs& args);
    void UpdateWaveformTrack();
    void PlayRange(TimeSpan from, std::optional<TimeSpan> to);
    void FollowPlayPosition();
    void SetTrimHere(bool start);
    bool HasWaveformTrack_CanExecute() const { return waveformTrack_ != nullptr; }
    void SetUpHistory();
    void ChooseCoverFile();
    void SaveList();
    void OpenList();
    void ApplyList(const TrackListFile::Contents& contents);
    AddTally Tally(const ExList<TrackItem>& tracks) const;
    // Says in StatusText what an add did, and with its message, when it shows one.
    void ReportAdd(const AddTally& tally, const QList<LoadFailure>& failures);
    void OnListedFilesChanged(const ListChangedEventArgs& args);
    void ListFile(const TrackItem& track, int change);

    bool isSearching_ = false;
    int progress_ = 0;
    bool isProgressing_ = false;
    // The running search: the newest, until a search completes.
    FolderSearch* search_ = nullptr;
    // Every search not yet completed, the running one and those it replaced.
    std::vector<std::unique_ptr<FolderSearch>> searches_;
    // What the searches could not add, told when one completes.
    QList<LoadFailure> searchFailures_;

    bool autoTag_ = false;
    QString title_;
    QString artist_;
    QStringList performers_;
    QString album_;
    quint32 year_ = 0;
    quint32 track_ = 0;
    QString genre_;
    QStringList genres_;
    QString comment_;
    bool followPending_ = false; // ScheduleFollowUp's work will run
    QString conversionTarget_;
    QList<TrackItem*> convertedTracks_;
    QHash<const TrackItem*, QStringList> conversionReasons_;

    QString totalTime_;
    QString resultTime_;
    QString totalSize_;
    QString statusText_;
    QString itemCountText_;
    QString checkedItemCountText_;
    QHash<const QObject*, Contribution> contributions_; // of the checked tracks
    Totals totals_;
    // What closing the gaps takes out of the checked tracks' kept length, as the last follow-up
    // planned it.
    TimeSpan gapsClosed_;

    bool merging_ = false; // a join of the merge is running
    QPointer<TrackItem> playingItem_;
    // A preview is on: PlayingItem was set, though its track may since have been deleted.
    bool previewing_ = false;
    std::unique_ptr<PreviewPlayer> player_;

    std::unique_ptr<PeakCache> peakCache_;
    QPointer<TrackItem> waveformTrack_;
    WaveformPeaksPtr selectedPeaks_;
    TimeSpan playPosition_ = TimeSpan(-1);
    // The range preview whose position PlayPosition follows, while it plays.
    QPointer<PreviewPlayer> rangePlayer_;
    QTimer* positionTimer_ = nullptr;
    QElapsedTimer playClock_;
    TimeSpan playFrom_;
    TimeSpan playTo_;
    bool soundFailureShown_ = false;
    bool paused_ = false;

    Command* commandAddFiles_ = nullptr;
    Command* commandAddFolder_ = nullptr;
    Command* commandAddFolderWithoutSubFolders_ = nullptr;
    Command* commandInsertFiles_ = nullptr;
    Command* commandMerge_ = nullptr;
    Command* commandClearTag_ = nullptr;
    Command* commandCopyTagFromSelectedItem_ = nullptr;
    Command* commandCopyTagFromFile_ = nullptr;
    Command* commandShowFileProperties_ = nullptr;
    Command* commandPlayInSystemPlayer_ = nullptr;
    Command* commandHelp_ = nullptr;
    Command* commandExit_ = nullptr;
    Command* commandPlay_ = nullptr;
    Command* commandStop_ = nullptr;
    Command* commandPause_ = nullptr;
    Command* commandPlayFromStartMark_ = nullptr;
    Command* commandPlayEnd_ = nullptr;
    Command* commandSetStartHere_ = nullptr;
    Command* commandSetEndHere_ = nullptr;

    std::unique_ptr<EditHistory> history_;
    Command* commandUndo_ = nullptr;
    Command* commandRedo_ = nullptr;
    QString filterText_;
    QString albumArtist_;
    quint32 disc_ = 0;
    CoverSource cover_ = CoverSource::FirstTrack;
    QString coverFile_;
    Command* commandCoverFromFirstTrack_ = nullptr;
    Command* commandCoverFromFile_ = nullptr;
    Command* commandNoCover_ = nullptr;
    Command* commandSaveList_ = nullptr;
    Command* commandOpenList_ = nullptr;

    using FileKey = QPair<quint64, quint64>; // device, inode
    static FileKey KeyOf(const TrackItem& track);
    QHash<FileKey, int> listedFiles_;
    QHash<const QObject*, FileKey> listedKeys_; // a removed track's file, read while it lived
    AddTally searchTally_;
};

} // namespace Corvane::Tessellon::Presentation
