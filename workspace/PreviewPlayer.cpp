// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/PreviewPlayer.h"

#include "platform/audio/BlockAlignReductionStream.h"
#include "platform/audio/WaveFormatConversionStream.h"
#include "platform/audio/WaveOut.h"
#include "platform/mp3/Mp3FileReader.h"

#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// The player whose Stopped report this thread is running, if any.
thread_local const PreviewPlayer* reporting = nullptr;

} // namespace

PreviewPlayer::PreviewPlayer(const QString& fileName, QObject* parent)
    : PreviewPlayer(fileName, PcmRange(), parent) {}

PreviewPlayer::PreviewPlayer(const QString& fileName, const PcmRange& range, QObject* parent)
    : QObject(parent), reader_(std::make_unique<Mp3FileReader>(fileName)),
      pcmStream_(WaveFormatConversionStream::CreatePcmStream(*reader_, range)),
      blockAlignedStream_(std::make_unique<BlockAlignReductionStream>(*pcmStream_)) {}

PreviewPlayer::~PreviewPlayer() {
    // The callback thread may be inside OnStopped; it is done with us once this returns.
    if (output_)
        output_->Dispose();
    if (release_ == Kept)
        PreviewPlayer::ReleaseChain();
}

void PreviewPlayer::Play() {
    if (release_ != Kept)
        throw std::logic_error("PreviewPlayer::Play after the chain was released");
    output_ = std::make_unique<WaveOut>(WaveCallbackInfo::FunctionCallback());
    output_->Init(*blockAlignedStream_);
    connect(
        output_.get(), &WaveOut::PlaybackStopped, this, [this] { OnStopped(); },
        Qt::DirectConnection);
    output_->Play();
}

void PreviewPlayer::Stop() {
    if (!output_)
        return;
    if (release_ == Kept)
        output_->Stop();
    if (autoDispose_)
        ReleaseOnce(true);
}

void PreviewPlayer::SetPaused(bool paused) {
    if (output_ && release_ == Kept)
        output_->SetPaused(paused);
}

void PreviewPlayer::Dispose() {
    ReleaseOnce(true);
}

void PreviewPlayer::OnStopped() {
    // On this thread no release waits, nor one that a handler starts: a release on another
    // thread waits for this one to end.
    reporting = this;
    emit Stopped(this);
    if (autoDispose_)
        ReleaseOnce(false);
    reporting = nullptr;
}

void PreviewPlayer::ReleaseOnce(bool wait) {
    Release expected = Kept;
    if (release_.compare_exchange_strong(expected, Releasing)) {
        ReleaseChain();
        release_ = Released;
        release_.notify_all();
    } else if (wait && reporting != this) {
        release_.wait(Releasing);
    }
}

void PreviewPlayer::ReleaseChain() {
    // The output first: once it is closed, nothing reads the streams.
    if (output_)
        output_->Dispose();
    blockAlignedStream_.reset();
    pcmStream_.reset();
    reader_.reset();
}

} // namespace Corvane::Tessellon::Presentation
