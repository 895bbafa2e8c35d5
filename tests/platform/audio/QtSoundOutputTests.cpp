// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ToolPath.h"
#include "platform/audio/SoundDevice.h"
#include "tests/support/Mp3Builder.h"
#include "workspace/PreviewPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;

// Plays through Qt Multimedia into the null sink of a sound server of the test's own, so that the
// real sound output runs where the machine has no sound card.
class QtSoundOutputTest : public testing::Test {
protected:
    // One server for the process: Qt connects to it once and keeps the connection.
    static void SetUpTestSuite() {
        const QString program = ResolveToolPath(QStringLiteral("pulseaudio"));
        if (program.isEmpty())
            return;
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "tessellon_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
        folder_ = new QTemporaryDir;
        const QString socket = folder_->filePath(QStringLiteral("native"));
        server_ = new QProcess;
        server_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_->start(program,
                       {"-n", "--daemonize=no", "--exit-idle-time=20", "--use-pid-file=no", "-F",
                        "/dev/null", "--load=module-null-sink",
                        "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i)
            QThread::msleep(50);
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    }

    static void TearDownTestSuite() {
        if (server_) {
            server_->terminate();
            server_->waitForFinished(5000);
        }
        delete server_;
        delete folder_;
        server_ = nullptr;
        folder_ = nullptr;
    }

    void SetUp() override {
        if (!server_)
            GTEST_SKIP() << "pulseaudio is not installed";
        // Qt looks for the server once per process: an earlier test may have looked already.
        if (QMediaDevices::defaultAudioOutput().isNull())
            GTEST_SKIP() << "the test's sound server cannot be reached from this process";
        SoundDevice::SetBackend({});
    }

    // A tenth of a second of silence: enough to pass through the server.
    QString ShortTrack() {
        const QString path = dir_.filePath(QStringLiteral("short.mp3"));
        Mp3Builder().Frames(4).WriteTo(path);
        return path;
    }

    QTemporaryDir dir_;
    static inline QProcess* server_ = nullptr;
    static inline QTemporaryDir* folder_ = nullptr;
};

struct Watched {
    explicit Watched(PreviewPlayer& player) {
        QObject::connect(
            &player, &PreviewPlayer::Stopped, &player,
            [this](PreviewPlayer*) {
                thread = std::this_thread::get_id();
                ++stops;
            },
            Qt::DirectConnection);
    }
    bool WaitForStopped() const {
        for (int i = 0; i < 1000 && stops == 0; ++i)
            QThread::msleep(10);
        return stops > 0;
    }
    std::thread::id thread;
    std::atomic<int> stops = 0;
};

TEST_F(QtSoundOutputTest, ATrackPlaysToItsEndAndTheEndIsReportedOffTheCallersThread) {
    PreviewPlayer player(ShortTrack());
    player.SetAutoDispose(true);
    Watched watched(player);
    player.Play();
    ASSERT_TRUE(watched.WaitForStopped()) << "no end of playback within 10 s";
    EXPECT_NE(watched.thread, std::this_thread::get_id());
    player.Stop();
    EXPECT_EQ(watched.stops, 1);
}

TEST_F(QtSoundOutputTest, StopEndsAPlayingTrackAtOnce) {
    PreviewPlayer player(ShortTrack());
    player.SetAutoDispose(true);
    Watched watched(player);
    player.Play();
    player.Stop();
    ASSERT_TRUE(watched.WaitForStopped());
    player.Stop();
    player.Dispose();
    EXPECT_EQ(watched.stops, 1);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
