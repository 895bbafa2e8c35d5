// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundDevice.h"
#include "platform/framework/TimeSpan.h"
#include "tests/platform/audio/RecordingSoundOutput.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"
#include "workspace/JoinerViewModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;
using Testing::RecordingSoundOutput;
using Testing::ScriptedServices;
using Testing::TestApplication;
using Testing::WaitUntil;

// Length of each test file in MPEG frames. At 1152 samples per frame this makes 40 * 1152 = 46080
// samples per channel, the figure the sample checks expect, give or take one frame.
constexpr int TrackFrames = 40;

// Each test starts with two short MP3 files already in the model and a recording output in place
// of the sound device. Tests drive the model through its commands, then compare its state with
// what the output recorded.
class JoinerViewModelPreviewTest : public testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        for (const char* name : {"a.mp3", "b.mp3"}) {
            const QString path = dir.filePath(name);
            Mp3Builder().Frames(TrackFrames).WriteTo(path);
            // Adding the files one at a time fixes their order: index 0 is a.mp3 and index 1 is
            // b.mp3, which the tests rely on.
            model.AddPaths({path});
        }
        // Every change of the two commands' visibility, in order.
        for (Command* command : {model.CommandPlay(), model.CommandStop()}) {
            // Connected only after the files are added, so the log starts empty for the test body.
            QObject::connect(command, &Command::VisibleChanged, [this, command] {
                visibility << QStringLiteral("%1 %2").arg(command->Text(),
                                                          command->Visible() ? "shown" : "hidden");
            });
        }
    }

    TrackItem* At(int index) { return model.Items().At(index); }
    // Play acts on the selection, so the track is selected first.
    void Play(int index) {
        model.SetSelectedItems({At(index)});
        model.CommandPlay()->Execute();
    }
    // Play's CanExecute is left out on purpose: it depends on the selection, and the model is also
    // idle with nothing selected.
    bool Idle() {
        return model.PlayingItem() == nullptr && model.CommandPlay()->Visible() &&
               !model.CommandStop()->Visible() && !model.CommandStop()->CanExecute();
    }
    // PlayingItem is not checked, because a preview goes on with a null item once its track has
    // been removed.
    bool Previewing() {
        return !model.CommandPlay()->Visible() && model.CommandStop()->Visible() &&
               model.CommandStop()->CanExecute();
    }
    // Dividing bytes by the block size gives samples per channel whatever the channel count: with
    // 4-byte blocks, 184320 bytes are 46080 samples. The result is -1 while no format is recorded,
    // which differs from a started output that received nothing.
    std::int64_t PlayedSamples() {
        const std::lock_guard lock(device.Record->mutex);
        const int block = device.Record->format.BlockAlign();
        return block > 0 ? std::int64_t(device.Record->pcm.size()) / block : -1;
    }
    int Ends() {
        const std::lock_guard lock(device.Record->mutex);
        return device.Record->ends;
    }

    QTemporaryDir dir;
    // Declared before the model, so it is destroyed after it and the recorder is still there while
    // the model shuts down.
    RecordingSoundOutput::Installed device;
    ScriptedServices services;
    JoinerViewModel model;
    QStringList visibility;
};

TEST_F(JoinerViewModelPreviewTest, PlayNeedsASelectionAndStopAPreview) {
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(model.CommandPlay()->CanExecute());
    // Executing a command that cannot execute must change nothing: no visibility signal and no
    // error message.
    model.CommandPlay()->Execute();
    model.StopPlayback();
    EXPECT_TRUE(Idle());
    EXPECT_TRUE(visibility.isEmpty());
    EXPECT_TRUE(services.Errors().isEmpty());
}

TEST_F(JoinerViewModelPreviewTest, PlayingAnotherTrackStopsTheFirstPreviewBeforeTheNext) {
    // Every preview plays on until it is stopped; each is waited for until it has played all.
    const auto play = [this](int index) {
        // Starts a new record, so Ends() counts from here: the preview being replaced adds one,
        // while the new one is still running.
        device.Record->Reset(true);
        Play(index);
        device.Record->WaitUntilDrained();
    };
    play(0);
    EXPECT_EQ(model.PlayingItem(), At(0));
    EXPECT_TRUE(Previewing());
    EXPECT_EQ(visibility, QStringList({"Play hidden", "Stop shown"}));
    visibility.clear();

    play(1);
    EXPECT_EQ(Ends(), 1); // the first output was stopped
    EXPECT_EQ(model.PlayingItem(), At(1));
    EXPECT_TRUE(Previewing());
    // Switching tracks passes through the idle state, so both commands change twice.
    EXPECT_EQ(visibility, QStringList({"Play shown", "Stop hidden", "Play hidden", "Stop shown"}));

    // The end that the first player reported reaches the window's thread after the second
    // preview began, and is not taken for its end.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.PlayingItem(), At(1));

    // The same track again: the old player stopped, a new one from the beginning.
    play(1);
    EXPECT_EQ(Ends(), 1);
    EXPECT_EQ(model.PlayingItem(), At(1));
    EXPECT_NEAR(double(PlayedSamples()), TrackFrames * 1152.0, 1152);

    model.CommandStop()->Execute();
    EXPECT_TRUE(Idle());
    // One end from the replaced preview and one from Stop, both since the last Reset.
    EXPECT_EQ(Ends(), 2);
}

TEST_F(JoinerViewModelPreviewTest, AfterATrackHasPlayedToItsEndPlayShowsAgain) {
    // A trim of half a second is far more than the one-frame tolerance below, so skipping it would
    // fail the check.
    At(0)->SetStartTime(TimeSpan::FromMilliseconds(500));
    Play(0);
    // The output is not told to hold here, so the preview ends by itself, and the model learns of
    // it later through the event loop.
    EXPECT_TRUE(WaitUntil([&] { return Idle(); }));
    // The whole file played, from its first frame, whatever its trim.
    EXPECT_NEAR(double(PlayedSamples()), TrackFrames * 1152.0, 1152);
}

TEST_F(JoinerViewModelPreviewTest, RemovingThePreviewedTrackLeavesThePreviewStoppable) {
    device.Record->Reset(true);
    Play(0);
    model.Items().Clear();
    EXPECT_EQ(model.PlayingItem(), nullptr);
    EXPECT_TRUE(Previewing());
    // Clearing the list drops the item but must not stop the output.
    EXPECT_EQ(Ends(), 0);
    model.CommandStop()->Execute();
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Ends(), 1);
}

TEST_F(JoinerViewModelPreviewTest, ClosingTheWorkspaceStopsThePreview) {
    device.Record->Reset(true);
    Play(0);
    model.Close();
    // Checked without waiting, so Close must have stopped the preview by the time it returns.
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Ends(), 1);
}

TEST_F(JoinerViewModelPreviewTest, APreviewThatCannotStartIsReportedAndStopStillWorks) {
    struct Case {
        const char* name;
        bool undecodable;
        const char* reported;
    };
    const Case cases[] = {
        {"no sound output", false, "No sound output device is available"},
        {"a file that cannot be decoded", true, "b.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the error count starts at zero.
        ScriptedServices recorded;
        if (c.undecodable) {
            // The track was added while the file was still good, so the failure appears on Play
            // and not on loading.
            QFile file(At(1)->FullName());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(3000, 'x'));
        } else {
            SoundDevice::SetBackend([]() -> std::unique_ptr<SoundOutput> {
                throw std::runtime_error("No sound output device is available");
            });
        }
        Play(1);
        // An assertion that ends the test, because the lines below index the first error.
        ASSERT_EQ(recorded.Errors().size(), 1);
        EXPECT_TRUE(recorded.Errors()[0].contains(c.reported))
            << recorded.Errors()[0].toStdString();
        EXPECT_TRUE(recorded.Errors()[0].contains("b.mp3")) << "the message names the track";
        // Nothing plays: Play is back at once.
        EXPECT_EQ(model.PlayingItem(), nullptr);
        EXPECT_TRUE(Idle());
        // Stop after a failed start must neither change the state nor report a second error.
        model.CommandStop()->Execute();
        EXPECT_TRUE(Idle());
        EXPECT_EQ(recorded.Errors().size(), 1);
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
