// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TrackItem.h"
#include "platform/framework/ToolPath.h"
#include "platform/audio/SoundDevice.h"
#include "tests/platform/audio/RecordingSoundOutput.h"
#include "tests/support/Mp3Builder.h"
#include "workspace/PreviewPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <gtest/gtest.h>
#include <latch>
#include <numbers>
#include <thread>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;
using Testing::RecordingSoundOutput;

// Counts the releases of its chain and the Stopped reports, and can wait for the first report.
class CountedPlayer final : public PreviewPlayer {
public:
    explicit CountedPlayer(const QString& path) : PreviewPlayer(path) {
        // A direct connection runs the lambda on the thread that reports the stop. A queued one
        // would wait for an event loop, which these tests do not run, and would record the wrong
        // thread.
        connect(
            this, &PreviewPlayer::Stopped, this,
            [this](PreviewPlayer* sender) {
                EXPECT_EQ(sender, this);
                // A plain field, published by the atomic increment after it: a thread that sees
                // stops above zero also sees this value. Swapping the two lines would make a data
                // race.
                stopThread = std::this_thread::get_id();
                ++stops;
            },
            Qt::DirectConnection);
    }

    // Polls the counter and returns at once when a report has already come. It has no time limit,
    // so call it only after a Play that succeeded.
    void WaitForStopped() const {
        while (stops == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::atomic<int> releases = 0;
    std::atomic<int> stops = 0;
    std::thread::id stopThread; // written before stops

protected:
    void ReleaseChain() override {
        // Counts before the base class does its work, so a second release shows as 2 even if the
        // base had nothing left to free. A call from the base destructor would not reach this
        // override.
        ++releases;
        PreviewPlayer::ReleaseChain();
    }
};

// Holds the files and the recording output. The players are locals of the tests, so they are gone
// before either of these members.
class PreviewPlayerTest : public testing::Test {
protected:
    // A short silent track: enough for the tests of stopping and releasing.
    QString SilentTrack() {
        const QString path = dir_.filePath(QStringLiteral("silent.mp3"));
        // Forty frames of 1152 samples are just over one second at 44.1 kHz.
        Mp3Builder().Id3v2().XingFrame({.frames = 40}).Frames(40).WriteTo(path);
        return path;
    }

    QTemporaryDir dir_;
    RecordingSoundOutput::Installed device_;
};

// Three seconds of a 440 Hz stereo tone encoded by lame; empty when lame is missing.
QString EncodedTone(const QTemporaryDir& dir) {
    const QString lame = ResolveToolPath(QStringLiteral("lame"));
    if (lame.isEmpty())
        return {};
    const QString raw = dir.filePath(QStringLiteral("tone.raw"));
    QFile pcm(raw);
    EXPECT_TRUE(pcm.open(QIODevice::WriteOnly));
    // Raw samples carry no header, so rate, width, sign and byte order here must match the
    // arguments given to lame below. The file is 132300 samples * 2 channels * 2 bytes = 529200
    // bytes.
    for (int i = 0; i < 3 * 44100; ++i) {
        const auto value = qToLittleEndian(
            static_cast<qint16>(12000 * std::sin(2 * std::numbers::pi * 440 * i / 44100)));
        for (int channel = 0; channel < 2; ++channel)
            pcm.write(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // Flushes the buffered samples to disk before lame opens the file.
    pcm.close();
    const QString path = dir.filePath(QStringLiteral("tone.mp3"));
    QProcess process;
    process.start(lame, {"--quiet", "-r", "--signed", "--bitwidth", "16", "--little-endian", "-s",
                         "44.1", "-b", "128", raw, path});
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitCode(), 0);
    return path;
}

TEST_F(PreviewPlayerTest, TheDevicePlaysTheWholeTrackDecoded) {
    const QString path = EncodedTone(dir_);
    if (path.isEmpty())
        GTEST_SKIP() << "lame is not installed";
    const TrackItem track(path);
    CountedPlayer player(path);
    // The natural end then releases the chain by itself, which the count at the end of the test
    // relies on.
    player.SetAutoDispose(true);
    player.Play();
    player.WaitForStopped();
    // The end is reported from a playback thread, not from the one that called Play.
    EXPECT_NE(player.stopThread, std::this_thread::get_id());
    player.Stop(); // returns once the release that the end began is over

    const std::lock_guard lock(device_.Record->mutex);
    const WaveFormat format = device_.Record->format;
    ASSERT_EQ(format.SampleRate, 44100);
    ASSERT_EQ(format.Channels, 2);
    // Bytes divided by the block size give samples per channel: 16-bit stereo has blocks of 4
    // bytes.
    const auto samples = std::int64_t(device_.Record->pcm.size()) / format.BlockAlign();
    const auto expected = track.Time().Ticks() * format.SampleRate / TimeSpan::TicksPerSecond;
    EXPECT_NEAR(double(samples), double(expected), 1152) << "more than a frame from the length";
    // Decoded sound, not silence: the tone's peaks are there.
    qint16 peak = 0;
    // Steps over 16-bit samples of both channels. Testing i + 1 against the size keeps the
    // two-byte read inside the buffer, also for an empty or odd-sized one.
    for (std::size_t i = 0; i + 1 < device_.Record->pcm.size(); i += 2)
        peak = std::max(peak, qFromLittleEndian<qint16>(device_.Record->pcm.data() + i));
    // The tone was written with a peak of 12000; the lower limit leaves room for what the lossy
    // encoding changes.
    EXPECT_GT(peak, 10000);
    EXPECT_EQ(player.releases, 1);
}

TEST_F(PreviewPlayerTest, AFileThatCannotBePlayedFailsNamingIt) {
    const QString text = dir_.filePath(QStringLiteral("notes.mp3"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'x'));
    file.close();
    // One file exists but holds no audio, the other does not exist. Both must fail in the
    // constructor, before any Play.
    for (const QString& path : {text, dir_.filePath(QStringLiteral("gone.mp3"))}) {
        try {
            PreviewPlayer player(path);
            ADD_FAILURE() << "a player was made on " << path.toStdString();
        } catch (const std::runtime_error& error) {
            EXPECT_NE(QString(error.what()).indexOf(path), -1) << error.what();
        }
    }
}

TEST_F(PreviewPlayerTest, WithoutASoundOutputPlayFailsAndStopStillWorks) {
    // SetBackend with an empty factory takes away the fixture's recording output, so on a machine
    // with a sound device the play would succeed.
    if (!QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "this machine has a sound output device";
    SoundDevice::SetBackend({});
    CountedPlayer player(SilentTrack());
    player.SetAutoDispose(true);
    // EXPECT_THROW looks at the type alone, so the inner block checks the message and then throws
    // the exception on.
    EXPECT_THROW(
        {
            try {
                player.Play();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "No sound output device is available");
                throw;
            }
        },
        std::runtime_error);
    player.Stop();
    // The failed Play leaves its chain for Stop to release, but playback never began, so no
    // Stopped report is due.
    EXPECT_EQ(player.releases, 1);
    EXPECT_EQ(player.stops, 0);
}

TEST_F(PreviewPlayerTest, ReleasesItsChainOnceWhateverEndsIt) {
    struct Case {
        const char* name;
        bool autoDispose;
        bool play;
        bool waitForEnd;
        int stopCalls;
        int disposeCalls;
        int releases;
    };
    // The columns follow the struct's fields. In the third row the track ends by itself and
    // releases its chain, so the later Stop and Dispose find nothing to do and the count stays 1.
    const Case cases[] = {
        {"Stop before Play does nothing", true, false, false, 1, 0, 0},
        {"Stop with AutoDispose releases", true, true, false, 2, 0, 1},
        {"a natural end with AutoDispose releases", true, true, true, 1, 1, 1},
        {"Stop without AutoDispose keeps the chain", false, true, false, 2, 0, 0},
        {"Dispose releases once", false, true, true, 1, 3, 1},
    };
    const QString path = SilentTrack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountedPlayer player(path);
        player.SetAutoDispose(c.autoDispose);
        if (c.play)
            player.Play();
        if (c.waitForEnd)
            player.WaitForStopped();
        for (int i = 0; i < c.stopCalls; ++i)
            player.Stop();
        for (int i = 0; i < c.disposeCalls; ++i)
            player.Dispose();
        // The report may come from another thread after Stop has returned, so wait before reading
        // the counters. Without a Play no report comes and the wait would not end.
        if (c.play)
            player.WaitForStopped();
        EXPECT_EQ(player.releases, c.releases);
        EXPECT_EQ(player.stops, c.play ? 1 : 0);
    }
}

// The end of playback and a Stop meet on two threads: one release, one report, no race (this
// test also runs under ThreadSanitizer).
TEST_F(PreviewPlayerTest, AStopThatMeetsTheNaturalEndReleasesOnce) {
    const QString path = SilentTrack();
    // The way the two threads interleave differs from round to round, so one round would prove
    // little.
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        // Holds back the end of the sound until ReleaseEnd, so that the test picks the moment when
        // the track finishes.
        device_.Record->Reset(true);
        CountedPlayer player(path);
        player.SetAutoDispose(true);
        player.Play();
        device_.Record->WaitUntilDrained();
        // Both threads leave the latch together, which makes the Stop and the natural end likely
        // to overlap.
        std::latch start(2);
        std::thread end([&] {
            start.arrive_and_wait();
            device_.Record->ReleaseEnd();
        });
        start.arrive_and_wait();
        player.Stop();
        // The thread uses the latch and the record by reference, so it must be over before the
        // round's locals go.
        end.join();
        player.WaitForStopped();
        // Waits for a release still under way on the other thread, so that the counters are final
        // when they are read.
        player.Stop();
        player.Dispose();
        EXPECT_EQ(player.releases, 1);
        EXPECT_EQ(player.stops, 1);
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
