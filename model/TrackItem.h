// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ICheckableItem.h"
#include "platform/framework/ISearchableItem.h"
#include "platform/framework/ObservableObject.h"
#include "platform/framework/TimeSpan.h"
#include "platform/mp3/FrameIndex.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

namespace Corvane::Tessellon::Presentation {

// One MP3 file of the track list: facts read once from the file, the user's choices (whether it
// takes part, the trim times). A join reads a snapshot of it taken on its thread, never the item.
class TrackItem final : public ObservableObject, public ICheckableItem, public ISearchableItem {
    Q_OBJECT
    Q_PROPERTY(int BitRate READ BitRate)
    Q_PROPERTY(int SampleRate READ SampleRate)
    Q_PROPERTY(QString Album READ Album WRITE SetAlbum)
    Q_PROPERTY(quint32 Track READ Track WRITE SetTrack)
    Q_PROPERTY(QString Artist READ Artist WRITE SetArtist)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(quint32 Year READ Year WRITE SetYear)
    Q_PROPERTY(QString Genre READ Genre WRITE SetGenre)
    Q_PROPERTY(QString Comment READ Comment WRITE SetComment)
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QString FullName READ FullName)
    Q_PROPERTY(qint64 Length READ Length)
    Q_PROPERTY(QString TimeText READ TimeText)
    Q_PROPERTY(TimeSpan Time READ Time)
    Q_PROPERTY(TimeSpan StartTime READ StartTime WRITE SetStartTime)
    Q_PROPERTY(QString StartTimeText READ StartTimeText WRITE SetStartTimeText)
    Q_PROPERTY(QString EndTimeText READ EndTimeText WRITE SetEndTimeText)
    Q_PROPERTY(TimeSpan EndTime READ EndTime WRITE SetEndTime)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(TimeSpan RoundedTime READ RoundedTime)
    Q_PROPERTY(TimeSpan EffectiveEndTime READ EffectiveEndTime)
    Q_PROPERTY(TimeSpan TrimmedTime READ TrimmedTime)
    Q_PROPERTY(QString TrimProblem READ TrimProblem)
    Q_PROPERTY(QStringList AspectsToSearch READ AspectsToSearch)

public:
    // Reads the file's size, frames, tag and duration; fails with a std::runtime_error naming
    // the path when the file is missing or is no MP3 file. The tag is read only from a file that
    // has frames.
    explicit TrackItem(const QString& path, QObject* parent = nullptr);
    // How much of the file construction reads: every frame, or its first frames and its Xing,
    // Info or VBRI header only (a few kilobytes, whatever its size), so that a row shows at
    // once; Time and BitRate are then estimates until TakeWalk.
    // A file of up to SmallFile bytes is read whole either way: that costs less than a look at
    // its first frames and a walk after it.
    enum class Reading { Whole, FirstFrames };
    static constexpr qint64 SmallFile = 256 << 10;
    TrackItem(const QString& path, Reading reading, QObject* parent = nullptr);
    ~TrackItem() override;

    // Walks every frame of the file at path, on any thread; fails naming the file.
    static std::shared_ptr<const FrameIndex> Walk(const QString& path);
    // Takes a walk's exact figures, notifying BitRate, SampleRate, Time, TimeText, and EndTime
    // where it stood at the end.
    void TakeWalk(std::shared_ptr<const FrameIndex> frames);
    // Whether Time and BitRate are still the estimates of the first frames; TimeText marks it.
    bool IsTimeEstimated() const { return !frames_; }

    // kbit/s: the nominal bitrate of a constant-bitrate stream, the exact average of a variable
    // one.
    int BitRate() const { return bitRate_; }
    int SampleRate() const { return sampleRate_; } // Hz
    // What the walk over the file's frames learnt; null while the length is estimated.
    const std::shared_ptr<const FrameIndex>& Frames() const { return frames_; }
    bool IsVariableBitRate() const { return variableBitRate_; }
    int Layer() const { return layer_; }
    bool IsMono() const { return mono_; }
    // The file as it was when it was read.
    const FileStamp& Stamp() const { return stamp_; }
    QString Album() const { return album_; }
    void SetAlbum(const QString& value);
    quint32 Track() const { return track_; }
    void SetTrack(quint32 value);
    // The performers, joined with the list separator; a new text is cut as typed text is.
    QString Artist() const { return artist_; }
    void SetArtist(const QString& value);
    // The performers as the tag holds them, each value whole.
    const QStringList& Performers() const { return performers_; }
    QString Title() const { return title_; }
    void SetTitle(const QString& value);
    quint32 Year() const { return year_; }
    void SetYear(quint32 value);
    // The genres, joined with the list separator; a new text is cut as typed text is.
    QString Genre() const { return genre_; }
    void SetGenre(const QString& value);
    const QStringList& Genres() const { return genres_; }
    QString Comment() const { return comment_; }
    void SetComment(const QString& value);
    // As the tag holds them; the list shows neither.
    QString AlbumArtist() const { return albumArtist_; }
    quint32 Disc() const { return disc_; }

    // The entry of the path, with the size of the moment the item was made.
    QFileInfo FileEntry;

    // The facts of the file, set when the item is made; Time and TimeText again by TakeWalk.
    QString Name() const { return name_; }
    QString FullName() const { return fullName_; }
    qint64 Length() const { return length_; }
    QString TimeText() const { return timeText_; }
    TimeSpan Time() const { return time_; }
    // Zero: from the beginning.
    TimeSpan StartTime() const { return startTime_; }
    void SetStartTime(TimeSpan value);
    // The trim times as text: a text that is no time, or lies outside 0 to Time, changes
    // nothing and throws a std::runtime_error with the message to show; an accepted one is stored
    // in its canonical
    // form.
    QString StartTimeText() const { return startTimeText_; }
    void SetStartTimeText(const QString& value);
    QString EndTimeText() const { return endTimeText_; }
    void SetEndTimeText(const QString& value);
    // Zero or RoundedTime: to the last frame.
    TimeSpan EndTime() const { return endTime_; }
    void SetEndTime(TimeSpan value);
    bool Checked() const override { return checked_; }
    void SetChecked(bool value) override;

    // Time at the precision of the time texts.
    TimeSpan RoundedTime() const;
    // Where the join stops reading: Time when EndTime is zero or RoundedTime.
    TimeSpan EffectiveEndTime() const;
    // The kept length: EndTime (or Time when zero) minus StartTime; negative when reversed.
    TimeSpan TrimmedTime() const;
    // Why the trim keeps nothing (a start at or after the end), for the user; empty when it
    // keeps some audio.
    QString TrimProblem() const { return trimProblem_; }
    QStringList AspectsToSearch() const override { return {name_}; }

private:
    void ReadFileEntry(const QString& path);
    void ReadFrames(Reading reading);
    void ReadTag();
    void UpdateTrimProblem();
    QString TrimProblemOf() const;
    void SetTrimText(const QString& textName, QString& textField, const QString& timeName,
                     TimeSpan& timeField, const QString& text);

    int bitRate_ = 0;
    int sampleRate_ = 0;
    QString album_;
    quint32 track_ = 0;
    QString artist_;
    QStringList performers_;
    QString title_;
    quint32 year_ = 0;
    QString genre_;
    QStringList genres_;
    QString comment_;
    QString albumArtist_;
    quint32 disc_ = 0;
    QString name_;
    QString fullName_;
    qint64 length_ = 0;
    QString timeText_;
    TimeSpan time_;
    TimeSpan startTime_;
    QString startTimeText_;
    QString endTimeText_;
    TimeSpan endTime_;
    QString trimProblem_;
    bool checked_ = true;
    std::shared_ptr<const FrameIndex> frames_;
    bool variableBitRate_ = false;
    int layer_ = 3;
    bool mono_ = false;
    FileStamp stamp_;
};

} // namespace Corvane::Tessellon::Presentation
