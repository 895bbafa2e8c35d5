// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundDevice.h"
#include "tests/platform/audio/RecordingSoundOutput.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"
#include "workspace/JoinerViewModel.h"
#include "workspace/PeakCache.h"

#include <QFileInfo>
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

// 383 silent frames of 1152 samples at 44.1 kHz: ten seconds.
constexpr int TrackFrames = 383;

// Lists two silent ten-second tracks and shows the first, over an output that records what is
// played. The members are destroyed in reverse order, so the model goes before the recording
// output and before the directory that holds its files. Keep them in that order.
class JoinerViewModelWaveformTest : public testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        for (const char* name : {"a.mp3", "b.mp3"}) {
            const QString path = dir.filePath(name);
            Mp3Builder().Frames(TrackFrames).WriteTo(path);
            model.AddPaths({path});
        }
        // The tests below take the track at index 0 as the shown one; b.mp3 is there for the case
        // where the selection moves on during a play.
        model.SetSelectedItems({model.Items().At(0)});
    }
    // Turns the recorded bytes into seconds through the format's byte rate: 16-bit stereo at 44.1
    // kHz is 176400 bytes a second, so 882000 bytes are 5 s. It waits for the drain before it
    // takes the record's mutex, since the output may still be filling the record.
    double PlayedSeconds() {
        device.Record->WaitUntilDrained();
        const std::lock_guard lock(device.Record->mutex);
        const WaveFormat format = device.Record->format;
        return double(device.Record->pcm.size()) / format.AverageBytesPerSecond();
    }

    QTemporaryDir dir;
    RecordingSoundOutput::Installed device;
    JoinerViewModel model;
};

TEST_F(JoinerViewModelWaveformTest, TheSelectedTrackHasPeaksUntilItLeavesTheList) {
    TrackItem* track = model.Items().At(0);
    ASSERT_EQ(model.WaveformTrack(), track);
    const WaveformPeaksPtr peaks = model.SelectedPeaks();
    ASSERT_TRUE(peaks);
    // A decode that hangs fails here; one that ends badly fails on the next line, with its own
    // reason printed.
    EXPECT_TRUE(WaitUntil([&] { return peaks->CurrentState() != WaveformPeaks::State::Decoding; }));
    EXPECT_EQ(peaks->CurrentState(), WaveformPeaks::State::Done) << peaks->Failure().toStdString();
    // Two tracks are listed but the cache holds one entry: peaks are made for the shown track, not
    // for each row added.
    EXPECT_EQ(model.Peaks().Size(), 1);

    model.SetSelectedItems({track});
    // The local pointer to the peaks is still in scope, so the cache has to drop its entry on the
    // removal itself, not when the last user lets go.
    model.CommandRemove()->Execute();
    EXPECT_EQ(model.WaveformTrack(), nullptr);
    EXPECT_FALSE(model.SelectedPeaks());
    EXPECT_EQ(model.Peaks().Size(), 0);
}

// A long file listed on its first frames has its peaks once its walk is done, also where an exact
// Info header gave the row its length already, so that the walk changes no time.
TEST_F(JoinerViewModelWaveformTest, ATrackListedOnItsFirstFramesHasPeaksAfterItsWalk) {
    // 1532 frames, about 40 s: long enough to pass the SmallFile limit that is asserted below.
    const int frames = 4 * TrackFrames;
    for (const bool exactHeader : {false, true}) {
        // Each pass writes a file of its own, so the second does not overwrite the one that the
        // first has left in the list.
        const QString path = dir.filePath(exactHeader ? "info.mp3" : "long.mp3");
        Mp3Builder file;
        if (exactHeader)
            file.XingFrame({.info = true, .frames = frames, .lameTag = true, .delay = 0});
        file.Frames(frames).WriteTo(path);
        ASSERT_GT(QFileInfo(path).size(), TrackItem::SmallFile);
        model.AddPaths({path});
        TrackItem* track = model.Items().At(model.Items().Count() - 1);
        model.SetSelectedItems({track});
        ASSERT_EQ(model.WaveformTrack(), track);
        // Nothing between AddPaths and this line may run the event loop, or the walk's result
        // could arrive and the estimated state would no longer be there to see.
        ASSERT_TRUE(track->IsTimeEstimated()) << "the walk reports through the event loop";
        const TimeSpan estimate = track->Time();
        EXPECT_FALSE(model.SelectedPeaks());
        EXPECT_TRUE(WaitUntil([&] { return model.SelectedPeaks() != nullptr; })) << exactHeader;
        EXPECT_FALSE(track->IsTimeEstimated());
        if (exactHeader) {
            EXPECT_EQ(track->Time(), estimate) << "the case where no time changes";
        }
    }
}

TEST_F(JoinerViewModelWaveformTest, TheMarksTakeThePlayPositionOnAFrameBoundary) {
    TrackItem* track = model.Items().At(0);
    EXPECT_FALSE(model.CommandSetStartHere()->CanExecute()) << "no position yet";
    model.SetPlayPosition(TimeSpan::FromMilliseconds(2010));
    ASSERT_TRUE(model.CommandSetStartHere()->CanExecute());
    // The expected value adds 22050, half the divisor, before it divides by 44100, so it is
    // rounded to the nearest tick: 77 * 1152 = 88704 samples, or 2.0114 s.
    model.CommandSetStartHere()->Execute();
    // 2.01 s is 76.95 frames of 26.12 ms: the boundary of frame 77.
    EXPECT_EQ(track->StartTime(), TimeSpan((77 * 1152 * TimeSpan::TicksPerSecond + 22050) / 44100));
    model.SetPlayPosition(TimeSpan::FromSeconds(20)); // past the end
    // The end mark is held to the track's length: 20 s on a ten-second track gives RoundedTime.
    model.CommandSetEndHere()->Execute();
    EXPECT_EQ(track->EndTime(), track->RoundedTime());
}

TEST_F(JoinerViewModelWaveformTest, ThePlaysFromTheMarksPlayTheirPartOnly) {
    TrackItem* track = model.Items().At(0);
    // Each command heeds one mark and passes over the other. From the start mark the play runs
    // from 7 s past the end mark at 8 s; the play before the end mark begins at 3 s, ahead of the
    // start mark.
    track->SetStartTime(TimeSpan::FromSeconds(7));
    track->SetEndTime(TimeSpan::FromSeconds(8));
    // The length 10.005 s is 383 * 1152 / 44100, the whole track.
    const struct {
        const char* name;
        Command* command;
        double seconds;
    } cases[] = {
        {"from the start mark to the end", model.CommandPlayFromStartMark(), 10.005 - 7},
        {"the five seconds before the end mark", model.CommandPlayEnd(), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // PlayedSeconds counts the whole record, so each case needs an empty one. With false the
        // play may reach its end by itself.
        device.Record->Reset(false);
        c.command->Execute();
        EXPECT_EQ(model.PlayingItem(), track);
        EXPECT_TRUE(model.CommandStop()->Visible());
        // The tolerance is a little over one frame of 26.1 ms, as a play may begin or end on a
        // frame boundary beside the mark.
        EXPECT_NEAR(PlayedSeconds(), c.seconds, 0.03);
        model.CommandStop()->Execute();
        EXPECT_EQ(model.PlayingItem(), nullptr);
    }
}

TEST_F(JoinerViewModelWaveformTest, ThePlayPositionMovesWhileTheShownTrackPlays) {
    device.Record->Reset(true); // the preview goes on until it is stopped
    model.PlayFrom(TimeSpan::FromSeconds(2));
    EXPECT_EQ(model.PlayPosition(), TimeSpan::FromSeconds(2));
    EXPECT_TRUE(WaitUntil([&] { return model.PlayPosition() > TimeSpan::FromSeconds(2); }, 2000));

    // The first track's preview goes on while the second is shown. TimeSpan(-1) stands for no
    // position, since zero is a valid one at the start of a track.
    model.SetSelectedItems({model.Items().At(1)});
    EXPECT_EQ(model.PlayPosition(), TimeSpan(-1)) << "another track, no line";
    // A condition that stays false makes this a pause of the given length, in which a late
    // position update can still arrive and be noticed.
    WaitUntil([] { return false; }, 150);
    EXPECT_EQ(model.PlayPosition(), TimeSpan(-1)) << "nor one that follows the other preview";
    model.CommandStop()->Execute();
}

// Play of the selected track moves the line as a click's preview does, enables the trims from
// it, and Pause holds it until Play (or Space, through TogglePause) goes on from there.
TEST_F(JoinerViewModelWaveformTest, PlayMovesThePositionAndPauseHoldsIt) {
    device.Record->Reset(true);
    EXPECT_FALSE(model.CommandSetStartHere()->CanExecute());
    model.CommandPlay()->Execute();
    // Zero, not -1: the line is at the start at once, before the first progress, and that is
    // enough to enable both trims.
    EXPECT_EQ(model.PlayPosition(), TimeSpan());
    EXPECT_TRUE(model.CommandSetStartHere()->CanExecute());
    EXPECT_TRUE(model.CommandSetEndHere()->CanExecute());
    EXPECT_TRUE(model.CommandPause()->Visible());
    EXPECT_FALSE(model.CommandPlay()->Visible());
    ASSERT_TRUE(WaitUntil([&] { return model.PlayPosition() > TimeSpan(); }, 2000));

    model.CommandPause()->Execute();
    EXPECT_TRUE(model.IsPaused());
    EXPECT_TRUE(model.CommandPlay()->Visible());
    EXPECT_FALSE(model.CommandPause()->Visible());
    EXPECT_TRUE(model.CommandStop()->Visible());
    // Read after Pause, so that progress made up to the pause belongs to the held value.
    const TimeSpan held = model.PlayPosition();
    WaitUntil([] { return false; }, 150);
    EXPECT_EQ(model.PlayPosition(), held);

    model.CommandPlay()->Execute();
    EXPECT_FALSE(model.IsPaused());
    EXPECT_EQ(model.PlayingItem(), model.Items().At(0));
    EXPECT_TRUE(WaitUntil([&] { return model.PlayPosition() > held; }, 2000));
    model.TogglePause();
    EXPECT_TRUE(model.IsPaused());
    model.TogglePause();
    EXPECT_FALSE(model.IsPaused());
    model.CommandStop()->Execute();
    EXPECT_FALSE(model.IsPaused());
    EXPECT_TRUE(model.CommandPlay()->Visible());
    EXPECT_FALSE(model.CommandPause()->Visible());

    // Without a preview, Space plays from the line.
    model.TogglePause();
    // Stop left the line where it was, so the new preview begins at or after the held position and
    // not at zero.
    EXPECT_EQ(model.PlayingItem(), model.Items().At(0));
    EXPECT_GE(model.PlayPosition(), held);
    model.CommandStop()->Execute();
}

TEST_F(JoinerViewModelWaveformTest, WithoutASoundOutputAClickSaysSoOnceAndStillSetsThePosition) {
    ScriptedServices recorded;
    // Replaces the factory that the fixture installed with one that throws, as on a machine
    // without sound.
    SoundDevice::SetBackend([]() -> std::unique_ptr<SoundOutput> {
        throw std::runtime_error("No sound output device is available");
    });
    model.PlayFrom(TimeSpan::FromSeconds(3));
    model.PlayFrom(TimeSpan::FromSeconds(4));
    // Two plays fail but one error is reported. The second click still moves the position to 4 s,
    // and no item counts as playing.
    ASSERT_EQ(recorded.Errors().size(), 1);
    EXPECT_TRUE(recorded.Errors()[0].contains("No sound output device"));
    EXPECT_EQ(model.PlayPosition(), TimeSpan::FromSeconds(4));
    EXPECT_EQ(model.PlayingItem(), nullptr);
    model.CommandSetStartHere()->Execute();
    // The mark goes to the nearest frame boundary, at most half a frame of 26.1 ms away, hence
    // 0.014.
    EXPECT_NEAR(model.Items().At(0)->StartTime().TotalSeconds(), 4, 0.014);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
