// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TrackItem.h"

#include "platform/framework/Failure.h"
#include "platform/framework/TextJoin.h"
#include "platform/framework/TimeFormat.h"
#include "platform/framework/UndecodableName.h"
#include "platform/mp3/FrameEstimate.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/tags/OutputTag.h"
#include "platform/tags/OutputTagReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// An estimated length is marked in its text.
QString TimeTextOf(TimeSpan time, bool estimated) {
    return (estimated ? QStringLiteral("~") : QString()) + TimeFormat::FormatTime(time);
}

} // namespace

// Every frame is walked here, so frames_ is set and the time is exact from the start.
TrackItem::TrackItem(const QString& path, QObject* parent)
    : TrackItem(path, Reading::Whole, parent) {}

TrackItem::TrackItem(const QString& path, Reading reading, QObject* parent)
    : ObservableObject(parent) {
    // The order matters: ReadFileEntry fills fullName_ and length_, which the other two read, and
    // a failure in ReadFrames ends construction before the tag is looked at. The time text comes
    // after them because it needs both time_ and frames_.
    ReadFileEntry(path);
    ReadFrames(reading);
    ReadTag();
    timeText_ = TimeTextOf(time_, IsTimeEstimated());
    // Assigned directly, since a new item has nothing to notify of; EndTimeText stays empty
    // although the end is set to the rounded length.
    endTime_ = RoundedTime();
}

TrackItem::~TrackItem() = default;

void TrackItem::ReadFileEntry(const QString& path) {
    FileEntry = QFileInfo(path);
    name_ = FileEntry.fileName();
    fullName_ = FileEntry.absoluteFilePath();
    // The system's own reason: a name too long, a folder that may not be read, ...
    struct stat status {};
    if (::stat(QFile::encodeName(fullName_).constData(), &status) != 0)
        Fail(path, errno != ENOENT ? QString::fromLocal8Bit(std::strerror(errno))
                   : UndecodableName::Stands(fullName_) ? UndecodableName::FileReason()
                                                        : tr("the file does not exist"));
    // stat succeeds for a folder too, so this check is what turns one away.
    if (!FileEntry.isFile())
        Fail(path, tr("not a file"));
    length_ = FileEntry.size();
}

// Fills the item's own copies; the setters below change only these and do not write to the file.
void TrackItem::ReadTag() {
    const OutputTag tag = OutputTagReader::Read(fullName_);
    title_ = tag.Title;
    performers_ = tag.Performers;
    artist_ = Join(ListSeparator, performers_);
    album_ = tag.Album;
    year_ = tag.Year;
    track_ = tag.Track;
    genres_ = tag.Genres;
    genre_ = Join(ListSeparator, genres_);
    comment_ = tag.Comment;
    albumArtist_ = tag.AlbumArtist;
    disc_ = tag.Disc;
}

// A file's own Xing or Info frame carries no audio, so it counts no time.
void TrackItem::ReadFrames(Reading reading) {
    // The limit is inclusive: a file of exactly 262144 bytes is still walked whole, even when only
    // its first frames were asked for.
    if (reading == Reading::Whole || length_ <= SmallFile) {
        frames_ = Walk(fullName_);
        bitRate_ = frames_->BitRate();
        sampleRate_ = frames_->FirstAudioHeader().SampleRate();
        time_ = frames_->AudioTime();
        variableBitRate_ = frames_->IsVariableBitRate();
        layer_ = frames_->FirstAudioHeader().Layer();
        mono_ = frames_->FirstAudioHeader().Channels() == ChannelMode::Mono;
        stamp_ = frames_->Stamp;
        return;
    }
    // frames_ stays null on this path, which is what IsTimeEstimated tests.
    const FrameEstimate estimate = FrameEstimate::Read(fullName_);
    bitRate_ = estimate.BitRate;
    sampleRate_ = estimate.FirstAudioHeader.SampleRate();
    time_ = estimate.AudioTime;
    variableBitRate_ = estimate.VariableBitRate;
    layer_ = estimate.FirstAudioHeader.Layer();
    mono_ = estimate.FirstAudioHeader.Channels() == ChannelMode::Mono;
    stamp_ = estimate.Stamp;
}

// Static and free of item state, so it can run away from the item's thread; the result is then
// handed to TakeWalk.
std::shared_ptr<const FrameIndex> TrackItem::Walk(const QString& path) {
    const Mp3FileReader reader(path);
    reader.RequireAudio();
    return reader.SharedIndex();
}

// The index must not be null, as it is dereferenced at once.
void TrackItem::TakeWalk(std::shared_ptr<const FrameIndex> frames) {
    // Compared before time_ changes, because RoundedTime is computed from it. With an estimate of
    // 180 s and an exact length of 182 s, an end at 180 s moves to 182 s, while an end the user
    // set to 150 s stays.
    const bool endAtTheEnd = endTime_ == RoundedTime();
    frames_ = std::move(frames);
    // These three have no property to notify, so they are assigned before the calls below, whose
    // listeners may read them.
    variableBitRate_ = frames_->IsVariableBitRate();
    layer_ = frames_->FirstAudioHeader().Layer();
    mono_ = frames_->FirstAudioHeader().Channels() == ChannelMode::Mono;
    SetProperty(QStringLiteral("BitRate"), bitRate_, frames_->BitRate());
    SetProperty(QStringLiteral("SampleRate"), sampleRate_,
                frames_->FirstAudioHeader().SampleRate());
    SetProperty(QStringLiteral("Time"), time_, frames_->AudioTime());
    // Comes after Time because the text is built from the new time_.
    SetProperty(QStringLiteral("TimeText"), timeText_, TimeTextOf(time_, false));
    if (endAtTheEnd)
        SetEndTime(RoundedTime());
    // Still needed when the end was not moved: an end of zero stands for the rounded length, which
    // may have changed.
    UpdateTrimProblem();
    // Told apart from the time, which an exact header estimated already: the frames came all
    // the same.
    NotifyPropertyChanged(QStringLiteral("Frames"));
}

void TrackItem::SetAlbum(const QString& value) {
    SetProperty(QStringLiteral("Album"), album_, value);
}

void TrackItem::SetTrack(quint32 value) {
    SetProperty(QStringLiteral("Track"), track_, value);
}

void TrackItem::SetArtist(const QString& value) {
    // Tested before artist_ is overwritten. Setting the same text again keeps the tag's list,
    // whose values might not survive being joined and split; a new text updates the list before
    // Artist is notified.
    if (value != artist_)
        performers_ = OutputTag::SplitTyped(value);
    SetProperty(QStringLiteral("Artist"), artist_, value);
}

void TrackItem::SetTitle(const QString& value) {
    SetProperty(QStringLiteral("Title"), title_, value);
}

void TrackItem::SetYear(quint32 value) {
    SetProperty(QStringLiteral("Year"), year_, value);
}

void TrackItem::SetGenre(const QString& value) {
    // The same guard as for the artist keeps the tag's genres whole when the text has not changed.
    if (value != genre_)
        genres_ = OutputTag::SplitTyped(value);
    SetProperty(QStringLiteral("Genre"), genre_, value);
}

void TrackItem::SetComment(const QString& value) {
    SetProperty(QStringLiteral("Comment"), comment_, value);
}

// Takes a value without a range check, unlike the text setter; a start at or past the end is
// reported through TrimProblem instead of being refused.
void TrackItem::SetStartTime(TimeSpan value) {
    SetProperty(QStringLiteral("StartTime"), startTime_, value);
    UpdateTrimProblem();
}

void TrackItem::SetStartTimeText(const QString& value) {
    SetTrimText(QStringLiteral("StartTimeText"), startTimeText_, QStringLiteral("StartTime"),
                startTime_, value);
}

void TrackItem::SetEndTimeText(const QString& value) {
    SetTrimText(QStringLiteral("EndTimeText"), endTimeText_, QStringLiteral("EndTime"), endTime_,
                value);
}

void TrackItem::SetEndTime(TimeSpan value) {
    SetProperty(QStringLiteral("EndTime"), endTime_, value);
    UpdateTrimProblem();
}

void TrackItem::SetChecked(bool value) {
    SetProperty(QStringLiteral("Checked"), checked_, value);
}

void TrackItem::SetTrimText(const QString& textName, QString& textField, const QString& timeName,
                            TimeSpan& timeField, const QString& text) {
    // An empty text resets the time to zero, which means the beginning for a start and the full
    // length for an end.
    if (text.isEmpty()) {
        SetProperty(timeName, timeField, TimeSpan::Zero());
        SetProperty(textName, textField, text);
        UpdateTrimProblem();
        return;
    }
    // Up to the length as the time texts show it, which may be rounded up.
    if (const QString problem = TimeFormat::TrimProblem(text, std::max(time_, RoundedTime()));
        !problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    // Dereferenced below without a test, which relies on TrimProblem having refused any text that
    // ParseTime cannot read.
    const auto time = TimeFormat::ParseTime(text);
    // The time is set before its text, so a listener to the text finds the matching time.
    SetProperty(timeName, timeField, *time);
    SetProperty(textName, textField, TimeFormat::FormatTime(*time));
    UpdateTrimProblem();
}

// The message is stored, not worked out on reading, so this must follow a change to the start, the
// end or the length.
void TrackItem::UpdateTrimProblem() {
    SetProperty(QStringLiteral("TrimProblem"), trimProblem_, TrimProblemOf());
}

// Start and end as the time texts show them: a start at the rounded length is at the end.
QString TrackItem::TrimProblemOf() const {
    const TimeSpan end = endTime_.IsZero() ? RoundedTime() : endTime_;
    // A start of 90 s with an end of 60 s gets this message, 60 s with 60 s the next one, and 60 s
    // with 90 s none.
    if (startTime_ > end)
        //: %1 and %2 are the track's start and end times.
        return tr("The track starts at %1, after its end at %2")
            .arg(TimeFormat::FormatTime(startTime_), TimeFormat::FormatTime(end));
    if (startTime_ == end)
        return tr("The track starts where it ends, at %1: nothing of it is kept")
            .arg(TimeFormat::FormatTime(end));
    return {};
}

TimeSpan TrackItem::RoundedTime() const {
    return TimeFormat::RoundTime(time_);
}

// Turns an end at the rounded length back into the exact one. If 200.4 s rounds to 200 s, an end
// of 200 s gives 200.4 s, so the last fraction is not cut off.
TimeSpan TrackItem::EffectiveEndTime() const {
    return endTime_.IsZero() || endTime_ == RoundedTime() ? time_ : endTime_;
}

// Only a zero end is replaced by the exact length here; an end at the rounded length counts as it
// stands. A start of 90 s with an end of 60 s gives -30 s.
TimeSpan TrackItem::TrimmedTime() const {
    return (endTime_.IsZero() ? time_ : endTime_) - startTime_;
}

} // namespace Corvane::Tessellon::Presentation
