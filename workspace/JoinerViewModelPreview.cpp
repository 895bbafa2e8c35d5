// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/Failure.h"
#include "platform/services/ErrorReporter.h"
#include "workspace/JoinerViewModel.h"
#include "workspace/PreviewPlayer.h"

#include <QDir>

namespace Corvane::Tessellon::Presentation {

void JoinerViewModel::PlaySelectedItem() {
    TrackItem* selected = SelectedItem();
    if (!selected)
        return;
    StopPlayback();
    SetPlayingItem(selected);
    try {
        StartPlayer(selected->FullName());
    } catch (const std::exception& failure) {
        // Nothing plays: Play comes back, and the message names the track.
        StopPlayback();
        const QString reason = QString::fromLocal8Bit(failure.what());
        if (reason.contains(QDir::toNativeSeparators(selected->FullName())))
            throw;
        Fail(selected->FullName(), tr("cannot be previewed: %1").arg(reason));
    }
}

void JoinerViewModel::StartPlayer(const QString& path) {
    player_ = std::make_unique<PreviewPlayer>(path);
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
