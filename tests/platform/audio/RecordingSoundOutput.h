// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/SoundDevice.h"
#include "platform/audio/WaveFormat.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane::Tessellon::Presentation::Testing {

// What the recording outputs of one test have seen; shared with the outputs, which a player may
// release long before the test looks.
struct SoundRecord {
    std::mutex mutex;
    std::condition_variable changed;
    WaveFormat format;
    std::vector<char> pcm;
    bool drained = false; // the source has given its last byte
    int ends = 0;         // end reports made
    // While set, an output that has drained its source holds back its end report until Stop.
    bool holdEnd = false;
    bool released = false; // lets a held end report go

    // Forgets what earlier outputs saw, for the next playback.
    void Reset(bool holdEndReport);
    void WaitUntilDrained();
    void ReleaseEnd();
};

// A sound output that reads the whole source on a thread of its own, in reads of an awkward
// length, keeps the bytes and then reports the end.
class RecordingSoundOutput final : public SoundOutput {
public:
    explicit RecordingSoundOutput(std::shared_ptr<SoundRecord> record);
    ~RecordingSoundOutput() override;

    void Start(WaveStream& source, std::function<void()> ended) override;
    void Stop() override;

    // Installs recording outputs as the sound device for the lifetime of the guard.
    class Installed {
    public:
        Installed();
        ~Installed();
        std::shared_ptr<SoundRecord> Record;
    };

private:
    void Run(WaveStream& source, const std::function<void()>& ended);

    std::shared_ptr<SoundRecord> record_;
    std::atomic<bool> stop_ = false;
    std::mutex threadMutex_;
    std::thread thread_;
};

} // namespace Corvane::Tessellon::Presentation::Testing
