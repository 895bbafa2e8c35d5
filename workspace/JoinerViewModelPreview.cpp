#include "platform/services/ErrorReporter.h"
#include "workspace/JoinerViewModel.h"
#include "workspace/PreviewPlayer.h"

namespace Corvane::Tessellon::Presentation {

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
