// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/QtSoundOutput.h"

#include "platform/audio/SoundServer.h"
#include "platform/audio/WaveStream.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// The PCM stream as the device that the sink pulls from.
class PcmDevice final : public QIODevice {
public:
    PcmDevice(WaveStream& source, QObject* parent) : QIODevice(parent), source_(source) {}

    // QIODevice counts as random-access by default, which would give it a size and a position that
    // this source does not have.
    bool isSequential() const override { return true; }
    bool Exhausted() const { return exhausted_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 read = exhausted_ ? 0 : source_.Read(data, maxSize);
        // A request for zero bytes also returns 0 and must not count as the end. Once the end is
        // seen, the source is not read again.
        exhausted_ = exhausted_ || (maxSize > 0 && read == 0);
        return read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    WaveStream& source_;
    bool exhausted_ = false;
};

QAudioFormat AudioFormatOf(const WaveFormat& format) {
    QAudioFormat result;
    result.setSampleRate(format.SampleRate);
    result.setChannelCount(format.Channels);
    // Only the rate and channel count come from the source, so its samples must be 16-bit
    // integers.
    result.setSampleFormat(QAudioFormat::Int16);
    return result;
}

} // namespace

// The device is looked for at each preview: a sound server started after the window is found.
QtSoundOutput::QtSoundOutput()
    : device_(SoundServer::MayBeReachable() ? QMediaDevices::defaultAudioOutput() : QAudioDevice()),
      context_(std::make_unique<QObject>()) {
    if (device_.isNull())
        throw std::runtime_error(tr("No sound output device is available").toStdString());
}

QtSoundOutput::~QtSoundOutput() {
    if (!thread_.isRunning())
        return;
    Stop();
    // The sink and its device live on the audio thread and are deleted there, the sink first
    // because it pulls from pcm_. The event loop must still run for this, so quit comes
    // afterwards.
    RunOnAudioThread([this] {
        delete sink_;
        delete pcm_;
        sink_ = nullptr;
        pcm_ = nullptr;
    });
    thread_.quit();
    thread_.wait();
}

void QtSoundOutput::Start(WaveStream& source, std::function<void()> ended) {
    const QAudioFormat format = AudioFormatOf(source.Format());
    // Thrown before ended is stored or the thread started, so a refused format reports no end.
    if (!device_.isFormatSupported(format))
        //: %1 is the sound device.
        throw std::runtime_error(tr("%1: cannot play %2 Hz with %3 channels")
                                     .arg(device_.description())
                                     .arg(format.sampleRate())
                                     .arg(format.channelCount())
                                     .toStdString());
    ended_ = std::move(ended);
    // Qt lets an object be moved only from the thread it lives on, so Start has to run on the
    // thread that constructed this output.
    context_->moveToThread(&thread_);
    thread_.start();
    QString error;
    // Capturing locals by reference works because the call blocks until Open has returned. The
    // error comes back as text and is thrown here, on the caller's thread, not inside the audio
    // thread's event loop.
    RunOnAudioThread([&] { Open(source, error); });
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

void QtSoundOutput::Stop() {
    if (!thread_.isRunning())
        return;
    RunOnAudioThread([this] {
        if (sink_)
            sink_->stop();
        // Needed even after stop: a sink that is missing or already stopped signals no change of
        // state. reported_ keeps the end from being reported twice.
        Report();
    });
}

void QtSoundOutput::SetPaused(bool paused) {
    if (!thread_.isRunning())
        return;
    RunOnAudioThread([this, paused] {
        if (!sink_)
            return;
        // Resuming only from the suspended state keeps a playback that has ended from being
        // started again.
        if (paused && sink_->state() != QAudio::StoppedState)
            sink_->suspend();
        else if (!paused && sink_->state() == QAudio::SuspendedState)
            sink_->resume();
    });
}

void QtSoundOutput::RunOnAudioThread(const std::function<void()>& work) {
    // A blocking queued call to the current thread would deadlock. This branch lets ended, which
    // runs on the audio thread, call Stop.
    if (QThread::currentThread() == &thread_)
        work();
    else
        QMetaObject::invokeMethod(context_.get(), work, Qt::BlockingQueuedConnection);
}

void QtSoundOutput::Open(WaveStream& source, QString& error) {
    pcm_ = new PcmDevice(source, context_.get());
    pcm_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device_, AudioFormatOf(source.Format()), context_.get());
    // Connected before start, so that the first changes of state are not missed.
    QObject::connect(sink_, &QAudioSink::stateChanged, context_.get(),
                     [this](QAudio::State state) { OnStateChanged(state); });
    sink_->start(pcm_);
    if (sink_->error() != QAudio::NoError) {
        // A playback that never began reports no end.
        reported_ = true;
        //: %1 is the sound device.
        error = tr("%1: the sound output could not be started").arg(device_.description());
    }
}

void QtSoundOutput::OnStateChanged(QAudio::State state) {
    if (state == QAudio::StoppedState) {
        Report();
    } else if (state == QAudio::IdleState && static_cast<PcmDevice*>(pcm_)->Exhausted()) {
        // The sink turns idle once it has handed the last bytes on; its buffer still sounds.
        const qint64 tail = sink_->format().durationForBytes(sink_->bufferSize()) / 1000;
        // The delay is a full buffer in milliseconds, the longest that can still sound: 16384
        // bytes of 44100 Hz stereo are 4096 frames, or 92 ms. With context_ as receiver, the timer
        // fires on the audio thread and lapses if context_ is destroyed.
        QTimer::singleShot(tail, context_.get(), [this] { Report(); });
    }
}

void QtSoundOutput::Report() {
    if (reported_)
        return;
    // Set before the call, so a Stop made from within ended_ does not report again.
    reported_ = true;
    ended_();
}

} // namespace Corvane::Tessellon::Presentation
