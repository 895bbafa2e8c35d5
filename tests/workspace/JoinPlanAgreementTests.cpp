// SPDX-License-Identifier: GPL-3.0-or-later
// The window and tessellon-join put one join together: on the same tracks and settings, the
// window's marks and announcement, tessellon-join -n and what the join then re-encodes agree.
#include "platform/services/MessageService.h"
#include "shell/Properties/Settings.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"
#include "workspace/JoinerViewModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace Corvane::Tessellon::Presentation {
namespace {

using Properties::Settings;
using Testing::FrameFormat;
using Testing::Mp3Builder;
using Testing::ScriptedServices;
using Testing::TestApplication;
using Testing::WaitUntil;

// Writes each case's tracks to disk once, puts them through the window's view model and the
// tessellon-join process, and compares the answers. The real run finds a shell script named lame
// first on its PATH; the script logs its input and fails, so the log and not an output file tells
// what was to be re-encoded. The window takes its options from the shared Settings::Default(),
// which the tests must set and reset, while the process gets the same options as arguments. The
// second test compares only the length of the result.
struct Input {
    const char* name;
    FrameFormat format = {};
    int frames = 40;
    std::optional<FrameFormat> then = {}; // as many frames again in this format
    // Kept as text, so that the command line gets these very characters while Trim converts them:
    // "0.5" becomes 500 ms. Null leaves that end uncut.
    const char* start = nullptr;          // trims, in seconds
    const char* end = nullptr;
    bool lameTag = false; // an Info frame before the frames, whose LAME tag gives delay and padding
};

// One join and the answer expected from each front end. With a bitRate of 0 the command line gets
// no --bitrate option.
struct Case {
    const char* name;
    std::vector<Input> inputs;
    int bitRate = 0;
    bool sameBitRate = false;
    QStringList converted = {}; // the names re-encoded, in list order
    bool refused = false;
    bool closeGaps = false;
};

// How a front end answered one case.
struct Answer {
    // File names without folders, since the front ends report tracks in different forms.
    QStringList converted;
    bool refused = false;
};

class JoinPlanAgreementTest : public testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        Settings::Default().SetShowAfterMerge(false);
        ASSERT_TRUE(QDir(dir_.path()).mkpath("tools"));
        // Logs the input of each conversion, waits until every expected one has begun, then
        // fails: the join stops at its first re-encoded track, and the log holds them all.
        QFile lame(dir_.filePath("tools/lame"));
        ASSERT_TRUE(lame.open(QIODevice::WriteOnly));
        // The loop passes each argument through out into in, so in ends up as the last argument
        // but one: "x a.mp3 b.mp3" gives in=a.mp3 and out=b.mp3. The wait ends after 500 sleeps of
        // 0.01 s, about 5 seconds, so a conversion that never starts shows up as a short log and
        // not as a hang.
        lame.write("#!/bin/sh\nPATH=/usr/bin:/bin\nfor a; do in=$out; out=$a; done\n"
                   "log=$(dirname \"$0\")/calls\necho \"$in\" >> \"$log\"\n"
                   "i=0; while [ \"$(wc -l < \"$log\")\" -lt \"$EXPECTED\" ] && [ $i -lt 500 ]; "
                   "do sleep 0.01; i=$((i+1)); done\nexit 1\n");
        // Closing flushes the script, which must be complete before a run starts it.
        lame.close();
        lame.setPermissions(lame.permissions() | QFileDevice::ExeOwner);
    }
    void TearDown() override {
        // Settings::Default() outlives the fixture, so the last case's bitrate options would reach
        // later tests.
        Settings::Default().SetConversionBitRate(0);
        Settings::Default().SetSameBitRate(false);
        Settings::Default().SetShowAfterMerge(true);
    }

    QStringList Write(const Case& c) {
        QStringList paths;
        // The cases reuse names such as a.mp3, so each has its own folder: "bitrates alone"
        // becomes bitrates-alone.
        const QString folder = dir_.filePath(QString::fromUtf8(c.name).replace(' ', '-'));
        QDir().mkpath(folder);
        for (const Input& input : c.inputs) {
            const QString path = folder + '/' + input.name;
            Mp3Builder builder;
            // The Info frame goes in ahead of the audio. It declares input.frames only, which is
            // the whole track because no case combines lameTag with a second format.
            if (input.lameTag)
                builder.XingFrame({.info = true,
                                   .frames = std::uint32_t(input.frames),
                                   .lameTag = true,
                                   .padding = 700},
                                  input.format);
            builder.Frames(input.frames, input.format);
            // With 20 frames and a second format the track has 40 frames, the format changing
            // after the 20th.
            if (input.then)
                builder.Frames(input.frames, *input.then);
            builder.WriteTo(path);
            paths << path;
        }
        return paths;
    }

    // The case's trims, typed into the window's rows, and the window's answer to them.
    static void Trim(JoinerViewModel& model, const Case& c) {
        for (int i = 0; i < static_cast<int>(c.inputs.size()); ++i) {
            // The end goes in before the start: for "0.8" and "0.5" the row already ends at 500 ms
            // when it is given a start of 800 ms. Row i must be input i, so this relies on the
            // tracks being listed in the order they were added.
            if (c.inputs[i].end)
                model.Items().At(i)->SetEndTime(
                    TimeSpan::FromMilliseconds(1000 * std::atof(c.inputs[i].end)));
            if (c.inputs[i].start)
                model.Items().At(i)->SetStartTime(
                    TimeSpan::FromMilliseconds(1000 * std::atof(c.inputs[i].start)));
        }
        // Handling one event can post another, hence more than one pass before the answers are
        // read.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }

    // The marks the window shows, and what its merge announces or refuses before the dialog.
    Answer Window(const Case& c, const QStringList& paths) {
        ScriptedServices services;
        JoinerViewModel model;
        // Both settings are written for every case, also as 0 and false, so that nothing carries
        // over from the case before.
        Settings::Default().SetConversionBitRate(static_cast<quint32>(c.bitRate));
        Settings::Default().SetSameBitRate(c.sameBitRate);
        model.AddPaths(paths);
        // The marks are read only once no track's length is an estimate any more.
        EXPECT_TRUE(WaitUntil([&] {
            for (const TrackItem* track : model.Items().Items())
                if (track->IsTimeEstimated())
                    return false;
            return true;
        }));
        Trim(model, c);
        Answer marked;
        for (const TrackItem* track : model.ConvertedTracks())
            marked.converted << track->Name();
        QStringList asked;
        // Recording the question and answering Cancel ends a merge with re-encodings before its
        // save dialog.
        const auto old = MessageService::SetChoiceBackend(
            [&](const QString& text, const QStringList&, int, int) {
                asked << text;
                return 1; // Cancel
            });
        // A case without an announcement does reach the save dialog; no answer there ends the
        // merge with nothing written.
        services.dialogs->saveAnswers = {std::nullopt};
        model.CommandMerge()->Execute();
        // The backend refers to the local list asked, so it must be replaced before this method
        // returns.
        MessageService::SetChoiceBackend(old);
        marked.refused = services.Messages().size() == 1 &&
                         services.Messages()[0].startsWith("The tracks cannot be merged");
        // The save dialog opens exactly when the merge was neither refused nor announced, as in
        // "bitrates alone".
        EXPECT_EQ(services.dialogs->saveRequests.isEmpty(), marked.refused || !asked.isEmpty());
        // The announcement names exactly the marked tracks.
        for (const TrackItem* track : model.Items().Items())
            EXPECT_EQ(!asked.isEmpty() && asked[0].contains(track->Name() + ": "),
                      marked.converted.contains(track->Name()))
                << track->Name().toStdString();
        return marked;
    }

    // What one run of the process left behind; DryRun and Joined each read their answer from it.
    struct Run {
        int exitCode = -1;
        QString out, err;
    };
    Run Join(const Case& c, const QStringList& paths, bool dryRun, int expected) const {
        QStringList arguments{"-q", "-f", "-o", dir_.filePath("out.mp3")};
        if (dryRun)
            arguments << "-n";
        if (c.bitRate)
            arguments << "--bitrate" << QString::number(c.bitRate);
        if (c.sameBitRate)
            arguments << "--same-bitrate";
        if (c.closeGaps)
            arguments << "--close-gaps";
        // Each track's trims stand right before its path: the refused case ends in --start 0.8
        // --end 0.5, then a.mp3, then b.mp3.
        for (int i = 0; i < paths.size(); ++i) {
            if (c.inputs[i].start)
                arguments << "--start" << c.inputs[i].start;
            if (c.inputs[i].end)
                arguments << "--end" << c.inputs[i].end;
            arguments << paths[i];
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tools folder comes first, so the script is found even where a real lame is
        // installed.
        environment.insert("PATH", dir_.filePath("tools") + ":/usr/bin:/bin");
        // DryRun and the length test match English output, which must not vary with the locale of
        // the machine.
        environment.insert("LC_ALL", "C");
        environment.insert("EXPECTED", QString::number(expected));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(TESSELLON_JOIN_EXE, arguments);
        EXPECT_TRUE(process.waitForFinished(60'000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // What tessellon-join -n says it would re-encode.
    Answer DryRun(const Case& c, const QStringList& paths) const {
        const Run run = Join(c, paths, true, 0);
        Answer planned{.refused = run.exitCode == 1};
        // Takes the path out of a line such as "2. /x/b.mp3  0:01  re-encoded to ...". The greedy
        // group lets a path contain spaces, and the multiline option makes ^ match at every line.
        static const QRegularExpression line("^\\d+\\. (.*)  \\S+  re-encoded to ",
                                             QRegularExpression::MultilineOption);
        for (const auto& match : line.globalMatch(run.out))
            planned.converted << QFileInfo(match.captured(1)).fileName();
        // Only 0 and 1 are answers; another code is a failure of the run itself, shown with its
        // error text.
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.err.toStdString();
        return planned;
    }

    // What the join itself hands to the encoder.
    Answer Joined(const Case& c, const QStringList& paths) {
        // The script appends to its log, so the names from the case before would be counted again.
        QFile::remove(dir_.filePath("tools/calls"));
        const Run run = Join(c, paths, false, static_cast<int>(c.converted.size()));
        // The exit code alone cannot tell a refusal, since the failing script makes the join fail
        // too. Without a log the encoder was never started, so the join stopped earlier.
        Answer joined{.refused = run.exitCode == 1 && !QFile::exists(dir_.filePath("tools/calls"))};
        QFile log(dir_.filePath("tools/calls"));
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray& path : log.readAll().split('\n'))
                if (!path.isEmpty())
                    joined.converted << QFileInfo(QString::fromUtf8(path)).fileName();
        // Conversions may start side by side and log in any order. Sorting by name gives list
        // order here because the cases name their tracks alphabetically.
        joined.converted.sort();
        // As the script always fails, a join can succeed only when it re-encodes nothing, and then
        // it must.
        if (!joined.refused && joined.converted.isEmpty()) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        }
        return joined;
    }

    QTemporaryDir dir_;
};

TEST_F(JoinPlanAgreementTest, BothFrontEndsAnnounceWhatTheJoinReEncodes) {
    const FrameFormat at192{.bitRate = 192000};
    const FrameFormat mono{.channels = ChannelMode::Mono};
    // An MPEG-2 frame has 576 samples, so at 22050 Hz it lasts about 26 ms, as long as 1152
    // samples at 44100 Hz. The 20 frames of c.mp3 below are thus about 0.5 s against 1 s for each
    // of the others.
    const FrameFormat at22{.version = MpegVersion::Mpeg2, .bitRate = 64000, .sampleRate = 22050};
    const FrameFormat at48{.sampleRate = 48000};
    // The first two cases differ only in sameBitRate: with 128 asked, the 192 kbit/s track is
    // copied without it and re-encoded with it.
    const Case cases[] = {
        {"bitrates alone", {{"a.mp3"}, {"b.mp3"}, {"c.mp3", at192}}, 128},
        {"one constant bitrate asked",
         {{"a.mp3"}, {"b.mp3"}, {"c.mp3", at192}},
         128,
         true,
         {"c.mp3"}},
        {"mono among stereo", {{"a.mp3"}, {"b.mp3", mono}}, 0, false, {"b.mp3"}},
        {"another rate, shorter", {{"a.mp3"}, {"b.mp3"}, {"c.mp3", at22, 20}}, 0, false, {"c.mp3"}},
        {"a varying bitrate", {{"a.mp3"}, {"b.mp3", {}, 20, at192}}},
        {"frames that change format partway",
         {{"a.mp3"}, {"b.mp3", {}, 20, at48}},
         0,
         false,
         {"b.mp3"}},
        {"a start after its end",
         {{"a.mp3", {}, 40, {}, "0.8", "0.5"}, {"b.mp3"}},
         0,
         false,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList paths = Write(c);
        const Answer window = Window(c, paths);
        const Answer planned = DryRun(c, paths);
        const Answer joined = Joined(c, paths);
        EXPECT_EQ(window.refused, c.refused);
        EXPECT_EQ(planned.refused, c.refused);
        EXPECT_EQ(joined.refused, c.refused);
        EXPECT_EQ(window.converted, c.converted);
        EXPECT_EQ(planned.converted, c.converted);
        EXPECT_EQ(joined.converted, c.converted);
    }
}

// With the gaps closed, the window's result time is the length tessellon-join -n prints: the
// joins that close and those that stay open count alike.
TEST_F(JoinPlanAgreementTest, BothFrontEndsGiveOneLengthWithTheGapsClosed) {
    // 400 frames last about 10.4 s, so a start at 1 s and an end at 9.5 s below both cut real
    // audio.
    const Input a{"a.mp3", {}, 400, {}, nullptr, nullptr, true};
    const Input b{"b.mp3", {}, 400, {}, nullptr, nullptr, true};
    const Input c{"c.mp3", {}, 400, {}, nullptr, nullptr, true};
    const Case cases[] = {
        {"joins that close", {a, b, c}},
        {"a start cut at a join", {a, {"b.mp3", {}, 400, {}, "1", nullptr, true}, c}},
        {"an end cut at a join", {a, {"b.mp3", {}, 400, {}, nullptr, "9.5", true}, c}},
        {"a track without a LAME tag", {a, {"b.mp3", {}, 400}, c}},
    };
    Settings::Default().SetCloseGaps(true);
    // TearDown does not reset this setting, and a failed ASSERT leaves the test early; the guard
    // covers both.
    const auto reset = qScopeGuard([] { Settings::Default().SetCloseGaps(false); });
    // Captures the word before the input count: "Output: x.mp3, 0:31, 3 inputs," gives 0:31. The
    // greedy part lets the file name contain commas.
    static const QRegularExpression output("^Output: .*, (\\S+), \\d+ inputs?,",
                                           QRegularExpression::MultilineOption);
    // A copy, because the cases are const and closeGaps is set on each; that flag is for the
    // process, as the setting above is for the window.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        c.closeGaps = true;
        const QStringList paths = Write(c);
        ScriptedServices services;
        JoinerViewModel model;
        model.AddPaths(paths);
        Trim(model, c);
        const Run run = Join(c, paths, true, 0);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto match = output.match(run.out);
        ASSERT_TRUE(match.hasMatch()) << run.out.toStdString();
        // Both sides are text, so the two must agree in format as well as in length.
        EXPECT_EQ(model.ResultTime(), match.captured(1));
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
