// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/WaveFormatConversionStream.h"
#include "platform/framework/Failure.h"
#include "platform/services/ErrorReporter.h"
#include "workspace/JoinerViewModel.h"
#include "workspace/PreviewPlayer.h"

#include <QDir>
#include <QTimer>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

void JoinerViewModel::PlaySelectedItem() {
    TrackItem* selected = SelectedItem();
    if (!selected)
        return;
    try {
        StartPreview(*selected, TimeSpan(), std::nullopt);
    } catch (const std::exception& failure) {
        // Nothing plays: Play comes back, and the message names the track.
        StopPlayback();
        const QString reason = QString::fromLocal8Bit(failure.what());
        if (reason.contains(QDir::toNativeSeparators(selected->FullName())))
            throw;
        Fail(selected->FullName(), tr("cannot be previewed: %1").arg(reason));
    }
}

// Every preview of the track the strip shows moves its play position, from the start of the
// range on; the position stands there even when the sound output then fails.
void JoinerViewModel::StartPreview(TrackItem& track, TimeSpan from, std::optional<TimeSpan> to) {
    StopPlayback();
    SetPlayingItem(&track);
    PcmRange range;
    range.From = from;
    range.To = to;
    player_ = std::make_unique<PreviewPlayer>(track.FullName(), range);
    player_->SetAutoDispose(true);
    // The end comes on the sound output's thread; the window's thread takes it from there.
    const QPointer<PreviewPlayer> player(player_.get());
    connect(
        player_.get(), &PreviewPlayer::Stopped, this, [this, player] { OnPlayerStopped(player); },
        Qt::QueuedConnection);
    playFrom_ = from;
    playTo_ = to.value_or(track.Time());
    if (&track == waveformTrack_)
        SetPlayPosition(from);
    player_->Play();
    rangePlayer_ = player_.get();
    playClock_.start();
    positionTimer_->start();
}

// An end reported by a player that has since been replaced or deleted is not this preview's.
void JoinerViewModel::OnPlayerStopped(const QPointer<PreviewPlayer>& player) {
    if (player && player.data() == player_.get())
        StopPlayback();
}

void JoinerViewModel::StopPlayback() {
    if (const std::unique_ptr<PreviewPlayer> player = std::move(player_))
        player->Stop();
    paused_ = false;
    SetPlayingItem(nullptr);
}

void JoinerViewModel::SetPaused(bool paused) {
    if (!player_ || paused_ == paused)
        return;
    player_->SetPaused(paused);
    paused_ = paused;
    if (paused) {
        // The position holds where the sound stopped, and goes on from there.
        FollowPlayPosition();
        playFrom_ = std::max(playFrom_, playPosition_);
        positionTimer_->stop();
    } else {
        playClock_.start();
        positionTimer_->start();
    }
    UpdatePlayStopVisibility();
    UpdateCommandStates();
}

void JoinerViewModel::TogglePause() {
    if (player_)
        SetPaused(!paused_);
    else if (waveformTrack_)
        PlayFrom(playPosition_ >= TimeSpan() ? playPosition_ : waveformTrack_->StartTime());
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

// Play turns to Pause while the preview sounds, and back while it holds; Stop stays beside.
void JoinerViewModel::UpdatePlayStopVisibility() {
    CommandPlay()->SetVisible(!previewing_ || paused_);
    CommandPause()->SetVisible(previewing_ && !paused_);
    CommandStop()->SetVisible(previewing_);
}

Command* JoinerViewModel::CommandPlay() {
    return LazyCommand(commandPlay_, [this] {
        return CreateCommand(
            tr("Play"),
            [this] {
                if (paused_ && playingItem_ && playingItem_ == SelectedItem())
                    SetPaused(false);
                else
                    PlaySelectedItem();
            },
            [this] { return HasSelectedItem_CanExecute(); });
    });
}

Command* JoinerViewModel::CommandPause() {
    return LazyCommand(commandPause_, [this] {
        return CreateCommand(
            tr("Pause"), [this] { SetPaused(true); },
            [this] { return player_ != nullptr && !paused_; });
    });
}

Command* JoinerViewModel::CommandStop() {
    return LazyCommand(commandStop_, [this] {
        return CreateCommand(
            tr("Stop"), [this] { StopPlayback(); }, [this] { return previewing_; });
    });
}

} // namespace Corvane::Tessellon::Presentation
