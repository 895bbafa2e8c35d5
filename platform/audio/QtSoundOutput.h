// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/SoundOutput.h"

#include <QAudio>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QThread>
#include <memory>

class QAudioSink;
class QIODevice;

namespace Corvane::Tessellon::Presentation {

// Plays through Qt Multimedia's QAudioSink on the default output device. The sink lives on a
// thread of its own, whose event loop pulls the PCM and reports the end.
class QtSoundOutput final : public SoundOutput {
    Q_DECLARE_TR_FUNCTIONS(QtSoundOutput)

public:
    // Fails with "No sound output device is available" where the machine has none.
    QtSoundOutput();
    ~QtSoundOutput() override;

    void Start(WaveStream& source, std::function<void()> ended) override;
    void Stop() override;
    void SetPaused(bool paused) override;

private:
    void RunOnAudioThread(const std::function<void()>& work);
    // On the audio thread, as every member below.
    void Open(WaveStream& source, QString& error);
    void OnStateChanged(QAudio::State state);
    void Report();

    QAudioDevice device_;
    QThread thread_;
    std::unique_ptr<QObject> context_;
    QAudioSink* sink_ = nullptr;
    QIODevice* pcm_ = nullptr;
    std::function<void()> ended_;
    bool reported_ = false;
};

} // namespace Corvane::Tessellon::Presentation
