// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/WaveFormatConversionStream.h"
#include "platform/services/ErrorReporter.h"
#include "workspace/JoinerViewModel.h"
#include "workspace/PeakCache.h"
#include "workspace/PreviewPlayer.h"

#include <QTimer>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// How often the play position moves on: smooth enough for a line on the strip.
constexpr int PositionIntervalMs = 40;

} // namespace

// Creates the peak cache and the position timer, then ties both to the view model's signals: a
// change of SelectedItem switches the track on the strip, and each timer tick moves the play
// position. It has to run before the other waveform methods, since they use peakCache_ and
// positionTimer_ without a null check.
void JoinerViewModel::SetUpWaveform() {
    peakCache_ = std::make_unique<PeakCache>();
    positionTimer_ = new QTimer(this);
    positionTimer_->setInterval(PositionIntervalMs);
    connect(positionTimer_, &QTimer::timeout, this, &JoinerViewModel::FollowPlayPosition);
    connect(this, &ObservableObject::PropertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("SelectedItem"))
            UpdateWaveformTrack();
    });
    // Peaks are released when the list changes, not when the selection does, so a track that is
    // merely deselected keeps its peaks and shows them at once when selected again.
    connect(&Items(), &ItemListBase::ListChanged, this, &JoinerViewModel::OnWaveformListChanged);
}

// Removed items give up their peaks one by one; a reset names no usable difference here, so the
// cache is compared with the whole list instead. A change of Frames matters only for the shown
// track while it has no peaks yet; once it has them, later changes are passed over.
void JoinerViewModel::OnWaveformListChanged(const ListChangedEventArgs& args) {
    if (args.Type == ListChangedType::ItemsRemoved)
        for (QObject* item : args.Items)
            peakCache_->Drop(item);
    else if (args.Type == ListChangedType::Reset)
        peakCache_->Retain(Items().Objects());
    else if ((args.Type == ListChangedType::ItemChanged ||
              args.Type == ListChangedType::ItemsChanged) &&
             waveformTrack_ && !selectedPeaks_ &&
             args.PropertyName == QLatin1String("Frames") && args.Items.contains(waveformTrack_))
        ShowWalkedPeaks();
}

// The selected track has been walked: its peaks can be read now.
void JoinerViewModel::ShowWalkedPeaks() {
    selectedPeaks_ = peakCache_->For(*waveformTrack_);
    NotifyPropertyChanged(QStringLiteral("SelectedPeaks"));
}

void JoinerViewModel::UpdateWaveformTrack() {
    TrackItem* track = SelectedItem();
    if (track == waveformTrack_)
        return;
    // Track and peaks are both replaced before the first notification, so a listener never reads
    // the new track with the old peaks.
    waveformTrack_ = track;
    selectedPeaks_ = track ? peakCache_->For(*track) : nullptr;
    NotifyPropertyChanged(QStringLiteral("WaveformTrack"));
    NotifyPropertyChanged(QStringLiteral("SelectedPeaks"));
    // A negative position means that there is none: the strip's new track has no place to set a
    // mark at until something plays or a position is chosen.
    SetPlayPosition(TimeSpan(-1));
    // Back on the track that plays: its line goes on.
    if (track && track == playingItem_ && player_ && !paused_)
        positionTimer_->start();
    // Needed even after SetPlayPosition, which returns early when the position was already -1,
    // while the commands also depend on whether there is a track.
    UpdateCommandStates();
}

void JoinerViewModel::SetPlayPosition(TimeSpan value) {
    if (value == playPosition_)
        return;
    playPosition_ = value;
    NotifyPropertyChanged(QStringLiteral("PlayPosition"));
    // The two commands that set a mark are enabled by the sign of the position.
    UpdateCommandStates();
}

void JoinerViewModel::PlayFrom(TimeSpan from) {
    if (!waveformTrack_)
        return;
    // Kept within the track: for one of 200 s, a request for 205 s starts at 200 s and one for -3
    // s at 0.
    SetPlayPosition(std::clamp(from, TimeSpan(), waveformTrack_->Time()));
    try {
        PlayRange(playPosition_, std::nullopt);
    } catch (...) {
        ErrorReporter::Report(std::current_exception());
    }
}

// Plays the shown track from one time to another, or with no end given if to is empty. A failure
// stops playback and is thrown on to the caller, except for a repeated failure after a player was
// opened, which ends quietly.
void JoinerViewModel::PlayRange(TimeSpan from, std::optional<TimeSpan> to) {
    TrackItem* track = waveformTrack_;
    if (!track)
        return;
    try {
        StartPreview(*track, from, to);
    } catch (const std::exception&) {
        // Nothing sounds, so nothing is left to stop; the marks still take the position. Where
        // the machine has no sound output, saying so once is enough.
        const bool opened = player_ != nullptr;
        StopPlayback();
        // Without a player the failure is thrown every time. With one, the first is thrown and
        // sets the flag, and the second is swallowed.
        if (!opened || !soundFailureShown_) {
            soundFailureShown_ = soundFailureShown_ || opened;
            throw;
        }
    }
}

// The line follows the preview while it plays the track the strip shows.
void JoinerViewModel::FollowPlayPosition() {
    // The timer stops itself once the preview is gone, another player has taken over or another
    // track is shown; UpdateWaveformTrack starts it again when the playing track is selected once
    // more.
    if (!rangePlayer_ || rangePlayer_.data() != player_.get() || playingItem_ != waveformTrack_) {
        positionTimer_->stop();
        return;
    }
    if (paused_)
        return;
    const TimeSpan elapsed = TimeSpan::FromMilliseconds(playClock_.elapsed());
    // Reckoned from the clock: started at 10 s, 2.5 s later the line is at 12.5 s, or at 12 s if
    // the range ends there.
    SetPlayPosition(std::min(playFrom_ + elapsed, playTo_));
}

void JoinerViewModel::SetTrimHere(bool start) {
    TrackItem* track = waveformTrack_;
    if (!track || playPosition_ < TimeSpan())
        return;
    // Without peaks there are no frames to snap to, so the position is taken as it is.
    TimeSpan at = selectedPeaks_ ? selectedPeaks_->SnapToFrame(playPosition_) : playPosition_;
    // Clamped after the snap, so the mark stays within the track wherever the snap lands.
    at = std::clamp(at, TimeSpan(), track->RoundedTime());
    if (start)
        track->SetStartTime(at);
    else
        track->SetEndTime(at);
}

Command* JoinerViewModel::CommandPlayFromStartMark() {
    return LazyCommand(commandPlayFromStartMark_, [this] {
        return CreateCommand(
            tr("Play from start mark"),
            [this] {
                // PlayRange checks the track too, but StartTime() is read before that call.
                if (waveformTrack_)
                    PlayRange(waveformTrack_->StartTime(), std::nullopt);
            },
            [this] { return HasWaveformTrack_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandPlayEnd() {
    return LazyCommand(commandPlayEnd_, [this] {
        return CreateCommand(
            tr("Play the end"),
            [this] {
                if (!waveformTrack_)
                    return;
                // An end time of zero stands for no end mark, so the track's full length is used.
                const TimeSpan end = waveformTrack_->EndTime().IsZero() ? waveformTrack_->Time()
                                                                        : waveformTrack_->EndTime();
                // When the end lies closer to the beginning than EndPreviewLength, the difference
                // is negative and playing starts at 0.
                PlayRange(std::max(TimeSpan(), end - EndPreviewLength), end);
            },
            [this] { return HasWaveformTrack_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandSetStartHere() {
    return LazyCommand(commandSetStartHere_, [this] {
        return CreateCommand(
            tr("Set start here"), [this] { SetTrimHere(true); },
            [this] { return HasWaveformTrack_CanExecute() && playPosition_ >= TimeSpan(); });
    });
}

Command* JoinerViewModel::CommandSetEndHere() {
    return LazyCommand(commandSetEndHere_, [this] {
        return CreateCommand(
            tr("Set end here"), [this] { SetTrimHere(false); },
            [this] { return HasWaveformTrack_CanExecute() && playPosition_ >= TimeSpan(); });
    });
}

} // namespace Corvane::Tessellon::Presentation
