// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

namespace Corvane::Tessellon::Presentation {

class BlockAlignReductionStream;
struct PcmRange;
class Mp3FileReader;
class WaveFormatConversionStream;
class WaveOut;

// Plays one MP3 file from its first frame to its last, or a range of it, on the default sound
// output. Made for one preview and released when it stops; never played twice.
class PreviewPlayer : public QObject {
    Q_OBJECT

public:
    // Opens the file and builds the decoding chain; nothing sounds yet. Fails with a
    // std::runtime_error naming the file when it cannot be opened or decoded.
    explicit PreviewPlayer(const QString& fileName, QObject* parent = nullptr);
    // The same over a range of the file's frames only.
    PreviewPlayer(const QString& fileName, const PcmRange& range, QObject* parent = nullptr);
    // Waits for a Stopped handler in progress, then releases the chain if that has not been done.
    ~PreviewPlayer() override;

    // Makes the output, starts it and returns while the sound plays on. Fails with a
    // std::runtime_error when the sound output cannot be opened or started.
    void Play();
    // Stops the output made by Play, then releases the chain if AutoDispose is set. Does nothing
    // before Play or once the chain is released.
    void Stop();
    // Holds the sound where it is, or goes on from there. Does nothing before Play.
    void SetPaused(bool paused);
    // Releases the output, the block-aligned stream, the PCM stream and the reader, in this order.
    // Only the first call, from whatever thread, releases; a later call does nothing, except that
    // it returns only once a release running on the callback thread has ended.
    void Dispose();

    // When set, the chain is released as soon as playback has stopped. Off when made.
    bool AutoDispose() const { return autoDispose_; }
    void SetAutoDispose(bool value) { autoDispose_ = value; }

signals:
    // Playback has ended, by itself or by Stop. Raised on the output's callback thread, never
    // the window's: a handler that touches the window's objects connects queued to them.
    void Stopped(PreviewPlayer* sender);

protected:
    // Raises Stopped, then releases the chain if AutoDispose is set. Runs on the callback thread.
    virtual void OnStopped();
    // The release itself; runs exactly once, on the thread of the first Dispose.
    virtual void ReleaseChain();

private:
    std::unique_ptr<Mp3FileReader> reader_;
    std::unique_ptr<WaveFormatConversionStream> pcmStream_;
    std::unique_ptr<BlockAlignReductionStream> blockAlignedStream_;
    std::unique_ptr<WaveOut> output_;
    enum Release { Kept, Releasing, Released };
    // Releases unless another call has; waits for that one to end when wait is set.
    void ReleaseOnce(bool wait);

    std::atomic<bool> autoDispose_ = false;
    std::atomic<Release> release_ = Kept;
};

} // namespace Corvane::Tessellon::Presentation
