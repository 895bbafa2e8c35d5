#include "workspace/PreviewPlayer.h"

#include "platform/mp3/BlockAlignReductionStream.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/mp3/WaveFormatConversionStream.h"
#include "platform/mp3/WaveOut.h"

#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

PreviewPlayer::PreviewPlayer(const QString& fileName, QObject* parent)
    : QObject(parent), reader_(std::make_unique<Mp3FileReader>(fileName)),
      pcmStream_(WaveFormatConversionStream::CreatePcmStream(*reader_)),
      blockAlignedStream_(std::make_unique<BlockAlignReductionStream>(*pcmStream_)) {}

PreviewPlayer::~PreviewPlayer() {
    // The callback thread may be inside OnStopped; it is done with us once this returns.
    if (output_)
        output_->Dispose();
    if (!released_.exchange(true))
        PreviewPlayer::ReleaseChain();
}

void PreviewPlayer::Play() {
    if (released_)
        throw std::logic_error("PreviewPlayer::Play after the chain was released");
    output_ = std::make_unique<WaveOut>(WaveCallbackInfo::FunctionCallback());
    output_->Init(*blockAlignedStream_);
    connect(
        output_.get(), &WaveOut::PlaybackStopped, this, [this] { OnStopped(); },
        Qt::DirectConnection);
    output_->Play();
}

void PreviewPlayer::Stop() {
    if (!output_ || released_)
        return;
    output_->Stop();
    if (autoDispose_)
        Dispose();
}

void PreviewPlayer::Dispose() {
    if (!released_.exchange(true))
        ReleaseChain();
}

void PreviewPlayer::OnStopped() {
    emit Stopped(this);
    if (autoDispose_)
        Dispose();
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
