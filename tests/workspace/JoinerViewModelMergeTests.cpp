// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/IView.h"
#include "platform/framework/ToolPath.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/services/MessageService.h"
#include "platform/services/ProgressRunner.h"
#include "platform/tags/OutputTagReader.h"
#include "platform/tags/OutputTagWriter.h"
#include "shell/Properties/Settings.h"
#include "tests/support/InstalledTranslators.h"
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"
#include "workspace/JoinerViewModel.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <taglib/chapterframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Properties::Settings;
using Testing::FrameFormat;
using Testing::FrameSerial;
using Testing::Mp3Builder;
using Testing::ScriptedServices;
using Testing::TestApplication;
using Testing::WaitUntil;

struct ShownRows final : IView {
    void CloseView() override {}
    QList<QObject*> GetRowItems() const override { return rows; }
    QList<QObject*> rows;
};

// Records the percentages shown and presses Cancel when it is shown cancelAt; at once, before
// the work begins, without one.
struct CancellingDisplay final : IProgressDisplay {
    CancellingDisplay(QList<int>& shown, std::function<void()> cancel, std::optional<int> cancelAt)
        : shown(shown), cancel(std::move(cancel)), cancelAt(cancelAt) {
        if (!cancelAt)
            this->cancel();
    }
    void SetValue(int percent) override {
        shown << percent;
        if (percent == cancelAt)
            cancel();
    }
    void SetText(const QString&) override {}
    QList<int>& shown;
    std::function<void()> cancel;
    std::optional<int> cancelAt;
};

// Records the percentages and texts shown, in order.
struct StepDisplay final : IProgressDisplay {
    explicit StepDisplay(QStringList& steps) : steps(steps) {}
    void SetValue(int percent) override { steps << QString::number(percent); }
    void SetText(const QString& text) override { steps << text; }
    QStringList& steps;
};

class JoinerViewModelMergeTest : public testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        Settings::Default().SetShowAfterMerge(false);
        Settings::Default().SetPlayAfterMerge(false);
    }
    void TearDown() override {
        Settings::Default().SetShowAfterMerge(true);
        Settings::Default().SetPlayAfterMerge(false);
        ProgressRunner::SetBackend(oldProgress_);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    // A track of frames whose serials count from 0, with the tag given.
    QString Track(const QString& name, int frames, const OutputTag& tag = {},
                  const FrameFormat& format = {}) {
        const QString path = Path(name);
        Mp3Builder().Frames(frames, format).WriteTo(path);
        if (tag != OutputTag{})
            OutputTagWriter::Write(path, tag);
        return path;
    }
    void Add(const QStringList& paths) { model.AddPaths(paths); }
    TrackItem* At(int index) { return model.Items().At(index); }
    // The save dialog answers path once; then the merge runs.
    void MergeInto(const QString& path) {
        services.dialogs->saveAnswers = {path};
        model.CommandMerge()->Execute();
    }
    void CancelAt(std::optional<int> percent) {
        oldProgress_ = ProgressRunner::SetBackend(
            [this, percent](const ProgressRequest& request, std::function<void()> cancel) {
                requests << request;
                return std::make_unique<CancellingDisplay>(shown, std::move(cancel), percent);
            });
    }
    // The serials of the audio frames; the output's header frame carries none.
    static std::vector<std::uint32_t> Serials(const QString& path) {
        std::vector<std::uint32_t> serials;
        Mp3FileReader reader(path);
        while (const auto frame = reader.ReadNextFrame())
            if (const auto serial = FrameSerial(frame->RawData()))
                serials.push_back(*serial);
        return serials;
    }
    static std::vector<std::uint32_t> Runs(std::initializer_list<std::uint32_t> lengths) {
        std::vector<std::uint32_t> serials;
        for (const std::uint32_t length : lengths)
            for (std::uint32_t serial = 0; serial < length; ++serial)
                serials.push_back(serial);
        return serials;
    }
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void ExpectNothingAfterTheJoin() {
        EXPECT_TRUE(services.Infos().isEmpty());
        EXPECT_TRUE(services.shown.isEmpty());
        EXPECT_TRUE(services.opened.isEmpty());
    }

    QTemporaryDir dir;
    ScriptedServices services;
    JoinerViewModel model;
    QList<int> shown;
    QList<ProgressRequest> requests;
    ProgressDisplayFactory oldProgress_;
};

TEST_F(JoinerViewModelMergeTest, MergeCanRunWithAnyTrackAndNeedsACheckedOneAndAnAnswer) {
    EXPECT_FALSE(model.CommandMerge()->CanExecute());
    Add({Track("a.mp3", 10)});
    At(0)->SetChecked(false);
    EXPECT_TRUE(model.CommandMerge()->CanExecute());
    model.CommandMerge()->Execute();
    EXPECT_EQ(services.Messages(), QStringList({"Check the tracks to merge first."}));
    EXPECT_TRUE(services.dialogs->saveRequests.isEmpty());

    At(0)->SetChecked(true);
    services.dialogs->saveAnswers = {std::nullopt, QString()};
    model.CommandMerge()->Execute();
    model.CommandMerge()->Execute();
    ASSERT_EQ(services.dialogs->saveRequests.size(), 2);
    EXPECT_EQ(services.dialogs->saveRequests[0].Filter, JoinerViewModel::FileFilter());
    EXPECT_FALSE(services.dialogs->saveRequests[0].Title.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList({"*.mp3"}), QStringList({"a.mp3"}));
    EXPECT_EQ(services.Messages().size(), 1);
    ExpectNothingAfterTheJoin();
}

TEST_F(JoinerViewModelMergeTest, TheOutputHoldsTheCheckedTracksInTheShownOrder) {
    Add({Track("a.mp3", 10), Track("b.mp3", 20), Track("c.mp3", 30)});
    At(1)->SetChecked(false);
    ShownRows view;
    view.rows = {At(2), At(1), At(0)};
    model.SetView(&view);
    const QString out = Path("out.mp3");
    MergeInto(out);
    model.SetView(nullptr);

    EXPECT_EQ(Serials(out), Runs({30, 10}));
    EXPECT_TRUE(services.Errors().isEmpty());
    EXPECT_EQ(services.Infos(),
              QStringList({"The tracks were merged into " + QDir::toNativeSeparators(out) + "."}));
}

TEST_F(JoinerViewModelMergeTest, TheOutputCarriesTheFirstTracksTagWholeOrTheTypedFieldsCut) {
    const OutputTag first{.Title = "Première <b>\"One\"</b> 日本",
                          .Performers = {"Earth, Wind & Fire", "Bø"},
                          .Album = "Ünder",
                          .Year = 1999,
                          .Track = 4,
                          .Genres = {"Funk, Soul"},
                          .Comment = "said \"so\""};
    const OutputTag second{.Title = "Second", .Performers = {"Other"}, .Album = "Elsewhere"};
    Add({Track("a.mp3", 10, first), Track("b.mp3", 10, second)});
    ShownRows view;
    view.rows = {At(1), At(0)};

    // With AutoTag on, the first merged track's tag, left in the fields after the merge.
    model.SetView(&view);
    MergeInto(Path("auto.mp3"));
    model.SetView(nullptr);
    EXPECT_TRUE(model.AutoTag());
    EXPECT_EQ(model.CurrentOutputTag().Title, "Second");
    EXPECT_EQ(OutputTagReader::Read(Path("auto.mp3")).Title, "Second");

    MergeInto(Path("first.mp3"));
    EXPECT_EQ(model.CurrentOutputTag(), first);
    EXPECT_EQ(OutputTagReader::Read(Path("first.mp3")), first);
    EXPECT_EQ(Serials(Path("first.mp3")), Runs({10, 10}));

    // The same text written back by the window keeps the values whole.
    model.SetArtist(model.Artist());
    MergeInto(Path("again.mp3"));
    EXPECT_EQ(OutputTagReader::Read(Path("again.mp3")), first);

    // The fields as the user typed them: cut at every comma, trimmed, empty pieces dropped.
    model.CommandClearTag()->Execute();
    model.SetArtist(" Anna , Bo,,");
    model.SetGenre(",,");
    model.SetTitle("Edited");
    MergeInto(Path("edited.mp3"));
    const TagLib::MPEG::File file(QFile::encodeName(Path("edited.mp3")).constData());
    const TagLib::PropertyMap properties = file.properties();
    TagLib::StringList performers;
    performers.append("Anna");
    performers.append("Bo");
    EXPECT_EQ(properties["ARTIST"], performers);
    EXPECT_FALSE(properties.contains("GENRE"));
    EXPECT_FALSE(properties.contains("DATE"));
    EXPECT_FALSE(properties.contains("TRACKNUMBER"));
    EXPECT_EQ(properties["TITLE"], TagLib::StringList("Edited"));
    EXPECT_TRUE(services.Errors().isEmpty()) << services.Errors().join('\n').toStdString();
}

TEST_F(JoinerViewModelMergeTest, TheSettingsAddChaptersACueSheetAndTheLoudness) {
    Add({Track("a.mp3", 10, {.Title = "First"}), Track("b.mp3", 20)});
    Settings& settings = Settings::Default();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        settings.SetWriteChapters(on);
        settings.SetWriteCueSheet(on);
        settings.SetWriteReplayGain(on);
        // Silent frames: matching finds nothing to change, and leaves the rest as it was.
        settings.SetMatchLoudness(on);
        const QString out = Path(on ? "on.mp3" : "off.mp3");
        MergeInto(out);
        TagLib::MPEG::File file(QFile::encodeName(out).constData());
        const auto chapters = file.ID3v2Tag()->frameList("CHAP");
        EXPECT_EQ(chapters.size(), on ? 2u : 0u);
        EXPECT_EQ(QFile::exists(Path(on ? "on.cue" : "off.cue")), on);
        EXPECT_EQ(file.properties().contains("REPLAYGAIN_TRACK_GAIN"), on);
        if (on) {
            const auto* second = dynamic_cast<TagLib::ID3v2::ChapterFrame*>(chapters[1]);
            // Neither track has a LAME tag: each plays from its first decoded sample, a too
            // (behind a silent frame that the delay skips), so b starts after a's ten frames.
            EXPECT_EQ(second->startTime(), 10u * 1152 * 1000 / 44100);
            EXPECT_TRUE(Contents(Path("on.cue")).contains("TITLE \"b\"\n    INDEX 01 00:00:20\n"));
        }
    }
    settings.SetWriteChapters(false);
    settings.SetWriteCueSheet(false);
    settings.SetWriteReplayGain(false);
    settings.SetMatchLoudness(false);
    EXPECT_TRUE(services.Errors().isEmpty()) << services.Errors().join('\n').toStdString();
}

TEST_F(JoinerViewModelMergeTest, TheSettingsChooseTheStepsAfterTheMerge) {
    struct Case {
        bool show, play, shellFails;
        int errors;
    };
    const Case cases[] = {
        {false, false, false, 0},
        {true, false, false, 0},
        {false, true, false, 0},
        {true, true, false, 0},
        // Each failure is reported; the merge is still told and the program goes on.
        {true, true, true, 2},
    };
    Add({Track("a.mp3", 10)});
    const QString out = Path("out.mp3");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.show << c.play << c.shellFails);
        ScriptedServices recorded;
        recorded.shellFails = c.shellFails;
        Settings::Default().SetShowAfterMerge(c.show);
        Settings::Default().SetPlayAfterMerge(c.play);
        recorded.dialogs->saveAnswers = {out};
        model.CommandMerge()->Execute();
        EXPECT_EQ(recorded.Infos().size(), 1);
        // The file manager falls back to the folder through the same desktop call as Play.
        EXPECT_EQ(recorded.shown, c.show ? QStringList{out} : QStringList());
        EXPECT_EQ(recorded.opened.contains(out), c.play);
        EXPECT_EQ(recorded.Errors().size(), c.errors) << recorded.Errors().join('\n').toStdString();
        EXPECT_TRUE(QFile::exists(out));
    }
}

TEST_F(JoinerViewModelMergeTest, AJoinThatMergedNothingIsNeverReportedAsAMerge) {
    Add({Track("a.mp3", 10), Track("b.mp3", 10)});
    Settings::Default().SetShowAfterMerge(true);
    Settings::Default().SetPlayAfterMerge(true);

    // A track gone since it was added: its name in the error report; the old output stays.
    const QString old = Path("old.mp3");
    QFile::copy(Path("a.mp3"), old);
    QFile::rename(Path("b.mp3"), Path("moved.mp3"));
    MergeInto(old);
    ASSERT_EQ(services.Errors().size(), 1);
    EXPECT_TRUE(services.Errors()[0].contains("b.mp3")) << services.Errors()[0].toStdString();
    EXPECT_EQ(Contents(old), Contents(Path("a.mp3")));
    ExpectNothingAfterTheJoin();
    QFile::rename(Path("moved.mp3"), Path("b.mp3"));

    // An output that cannot be written, and the output among the inputs: the plan refuses them
    // in a message before anything is joined; nothing after it.
    QDir().mkpath(Path("taken.mp3"));
    MergeInto(Path("taken.mp3"));
    MergeInto(Path("a.mp3"));
    EXPECT_EQ(services.Errors().size(), 1);
    ASSERT_EQ(services.Messages().size(), 2);
    EXPECT_EQ(services.Messages()[0], "The tracks cannot be merged:\n\n" + Path("taken.mp3") +
                                          ": it is a folder; give the name of a file to write");
    EXPECT_EQ(services.Messages()[1], "The tracks cannot be merged:\n\n" + Path("a.mp3") +
                                          ": the output file is the track " + Path("a.mp3") +
                                          "; choose another output file");
    ExpectNothingAfterTheJoin();
    EXPECT_EQ(QDir(dir.path()).entryList({"*.mp3"}, QDir::Files),
              QStringList({"a.mp3", "b.mp3", "old.mp3"}));
}

TEST_F(JoinerViewModelMergeTest, AStoppedMergeWritesNothingAndSaysSo) {
    Add({Track("a.mp3", 10), Track("b.mp3", 10)});
    Settings::Default().SetShowAfterMerge(true);
    Settings::Default().SetPlayAfterMerge(true);
    CancelAt(std::nullopt);
    const QString old = Path("old.mp3");
    QFile::copy(Path("a.mp3"), old);
    for (const QString& out : {Path("new.mp3"), old}) {
        MergeInto(out);
        EXPECT_EQ(services.Infos().last(),
                  "The merge was stopped: " + QDir::toNativeSeparators(out) + " was not written.");
    }
    EXPECT_FALSE(QFile::exists(Path("new.mp3")));
    EXPECT_EQ(Contents(old), Contents(Path("a.mp3")));
    EXPECT_TRUE(services.shown.isEmpty());
    EXPECT_TRUE(services.opened.isEmpty());
    EXPECT_TRUE(services.Errors().isEmpty());
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_TRUE(requests[0].Cancellable);
    EXPECT_EQ(requests[0].DelayMs, 200);
    EXPECT_FALSE(requests[0].Caption.isEmpty());
}

// What a display of the window does while the join runs: here, a second click on Merge.
struct ClickingDisplay final : IProgressDisplay {
    explicit ClickingDisplay(std::function<void()> click) : click(std::move(click)) {}
    void SetValue(int) override { click(); }
    void SetText(const QString&) override {}
    std::function<void()> click;
};

TEST_F(JoinerViewModelMergeTest, MergeCannotStartAgainWhileItsJoinRuns) {
    Add({Track("a.mp3", 10), Track("b.mp3", 10)});
    QList<bool> canRun;
    oldProgress_ = ProgressRunner::SetBackend([&](const ProgressRequest&, std::function<void()>) {
        return std::make_unique<ClickingDisplay>([&] {
            canRun << model.CommandMerge()->CanExecute();
            model.CommandMerge()->Execute();
        });
    });
    services.dialogs->saveAnswers = {Path("out.mp3"), Path("second.mp3")};
    model.CommandMerge()->Execute();
    EXPECT_FALSE(canRun.isEmpty());
    EXPECT_FALSE(canRun.contains(true));
    EXPECT_EQ(services.dialogs->saveRequests.size(), 1);
    EXPECT_EQ(Serials(Path("out.mp3")), Runs({10, 10}));
    EXPECT_TRUE(model.CommandMerge()->CanExecute());
}

// The join works on the tracks as they were when Merge was pressed. While it waits for the
// conversion of its second track, the user removes every row (the items are deleted) and a folder
// search adds others: the merged file is still the two tracks of the start.
TEST_F(JoinerViewModelMergeTest, RowsRemovedAndTracksAddedWhileTheJoinRunsChangeNothingOfIt) {
    const FrameFormat common{.bitRate = 160000, .sampleRate = 48000};
    Add({Track("a.mp3", 10, {}, common), Track("b.mp3", 5, {}, {.sampleRate = 44100})});
    QDir().mkpath(Path("found"));
    Track("found/c.mp3", 5);
    Track("found/d.mp3", 6);
    // A stand-in lame, the only one on PATH: waits until the test lets it go, then gives a copy of
    // 8 frames in the common format.
    QDir().mkpath(Path("tools"));
    Mp3Builder().Frames(8, common).WriteTo(Path("tools/converted.mp3"));
    const QString go = Path("tools/go");
    {
        QFile lame(Path("tools/lame"));
        ASSERT_TRUE(lame.open(QIODevice::WriteOnly));
        lame.write("#!/bin/sh\nPATH=/usr/bin:/bin\nfor a; do out=$a; done\ndir=$(dirname \"$0\")\n"
                   "i=0; while [ ! -f \"$dir/go\" ] && [ $i -lt 1000 ]; do sleep 0.01; "
                   "i=$((i+1)); done\ncp \"$dir/converted.mp3\" \"$out\"\n");
        lame.close();
        lame.setPermissions(lame.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(Path("tools")));
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", savedPath); });

    // The search's end lets the encoder go.
    QObject::connect(&model, &ObservableObject::PropertyChanged, [&](const QString& name) {
        if (name == QStringLiteral("IsSearching") && !model.IsSearching())
            QFile(go).open(QIODevice::WriteOnly);
    });
    bool changed = false;
    oldProgress_ = ProgressRunner::SetBackend([&](const ProgressRequest&, std::function<void()>) {
        return std::make_unique<ClickingDisplay>([&] {
            if (std::exchange(changed, true))
                return;
            while (model.Items().Count() > 0)
                model.Items().Remove(At(0));
            model.StartFolderSearch(Path("found"), false);
        });
    });
    const QString out = Path("out.mp3");
    services.dialogs->saveAnswers = {out};
    model.CommandMerge()->Execute();

    EXPECT_TRUE(changed);
    EXPECT_TRUE(QFile::exists(go)) << "the search ended while the join ran";
    EXPECT_TRUE(services.Errors().isEmpty()) << services.Errors().join('\n').toStdString();
    EXPECT_EQ(Serials(out), Runs({10, 8}));
    ASSERT_EQ(model.Items().Count(), 2);
    QStringList names{At(0)->Name(), At(1)->Name()};
    names.sort();
    EXPECT_EQ(names, QStringList({"c.mp3", "d.mp3"}));
}

// While the encoder converts a track, the box names it, as it is (a "%2" in it stays); the next
// track's copy puts the merge's own text back.
TEST_F(JoinerViewModelMergeTest, TheProgressNamesTheTrackThatIsConverted) {
    Add({Track("a.mp3", 10), Track("b %2.mp3", 10, {}, {.sampleRate = 32000}), Track("c.mp3", 10)});
    // A stand-in lame, the only one on PATH: its copy is 8 frames in the common format.
    QDir().mkpath(Path("tools"));
    Mp3Builder().Frames(8).WriteTo(Path("tools/converted.mp3"));
    {
        QFile lame(Path("tools/lame"));
        ASSERT_TRUE(lame.open(QIODevice::WriteOnly));
        lame.write("#!/bin/sh\nPATH=/usr/bin:/bin\nfor a; do out=$a; done\n"
                   "cp \"$(dirname \"$0\")/converted.mp3\" \"$out\"\n");
        lame.close();
        lame.setPermissions(lame.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(Path("tools")));
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", savedPath); });
    QStringList steps;
    oldProgress_ =
        ProgressRunner::SetBackend([&](const ProgressRequest& request, std::function<void()>) {
            requests << request;
            return std::make_unique<StepDisplay>(steps);
        });
    MergeInto(Path("out.mp3"));
    EXPECT_TRUE(services.Errors().isEmpty()) << services.Errors().join('\n').toStdString();
    EXPECT_EQ(Serials(Path("out.mp3")), Runs({10, 8, 10}));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(steps, QStringList({"0", "33", "converting b %2.mp3 (1 of 1)", requests[0].Caption,
                                  "66", "100"}));
}

// The first track is converted by lame for minutes of audio: a Cancel shown after the first
// report kills the encoder, and the join reports nothing more.
TEST_F(JoinerViewModelMergeTest, ACancelStopsTheJoinWithinATrack) {
    if (ResolveToolPath(QStringLiteral("lame")).isEmpty())
        GTEST_SKIP() << "lame is not installed";
    // The longer audio is at 44.1 kHz: the slow track is the one re-encoded, and the join waits
    // for lame when the Cancel comes.
    Add({Track("slow.mp3", 12000, {}, {.sampleRate = 32000}), Track("b.mp3", 20000)});
    CancelAt(0);
    MergeInto(Path("out.mp3"));
    EXPECT_EQ(shown, QList<int>({0}));
    EXPECT_FALSE(QFile::exists(Path("out.mp3")));
    EXPECT_TRUE(services.Errors().isEmpty()) << services.Errors().join('\n').toStdString();
    EXPECT_TRUE(services.Infos().last().startsWith("The merge was stopped"));
}

// Answers each question with the choice queued, and records what it was asked.
struct ScriptedChoices {
    ScriptedChoices() {
        old = MessageService::SetChoiceBackend(
            [this](const QString& text, const QStringList& choices, int defaultChoice, int) {
                asked << text;
                offered = choices;
                defaults << defaultChoice;
                return answers.isEmpty() ? defaultChoice : answers.takeFirst();
            });
    }
    ~ScriptedChoices() { MessageService::SetChoiceBackend(old); }
    QList<int> answers;
    QStringList asked;
    QStringList offered;
    QList<int> defaults;
    MessageService::ChoiceBackend old;
};

// A long list scrolls inside the box: its count comes first, in the plural form it needs.
TEST_F(JoinerViewModelMergeTest, TheAnnouncementOfReencodingsCountsItsTracks) {
    const FrameFormat other{.bitRate = 64000, .sampleRate = 32000};
    Add({Track("a.mp3", 10), Track("b.mp3", 10, {}, other), Track("c.mp3", 10),
         Track("d.mp3", 10, {}, other)});
    const struct {
        QLocale::Language language;
        bool fourthChecked;
        const char* start;
    } cases[] = {
        {QLocale::English, true, "These 2 tracks cannot be copied"},
        {QLocale::English, false,
         "This track cannot be copied into one stream with the others as it is; it will be "
         "re-encoded"},
        {QLocale::German, true, "Diese 2 Titel lassen sich nicht"},
        {QLocale::German, false, "Dieser Titel lässt sich nicht"},
    };
    for (const auto& c : cases) {
        const Testing::InstalledTranslators translators{QLocale(c.language)};
        At(3)->SetChecked(c.fourthChecked);
        ScriptedChoices choices;
        choices.answers = {1};
        model.CommandMerge()->Execute();
        ASSERT_EQ(choices.asked.size(), 1);
        EXPECT_TRUE(choices.asked[0].startsWith(QString::fromUtf8(c.start)))
            << choices.asked[0].toStdString();
    }
}

// The options of the command line reach the plan; a refusal of re-encoding names the track and
// comes before the save dialog.
TEST_F(JoinerViewModelMergeTest, KeptHeadersAndARefusalOfReencodingReachThePlan) {
    Add({Track("a.mp3", 10), Track("b.mp3", 10, {}, {.bitRate = 64000, .sampleRate = 32000}),
         Track("c.mp3", 10)});
    Settings::Default().SetKeepHeaders(true);
    Settings::Default().SetRefuseConversion(true);
    const auto reset = qScopeGuard([] {
        Settings::Default().SetKeepHeaders(false);
        Settings::Default().SetRefuseConversion(false);
    });
    const JoinPlan plan = model.PlanMerge(model.Items().Items(), QString(), false);
    EXPECT_TRUE(plan.Request().KeepHeaders);
    EXPECT_TRUE(plan.Request().Conversion.Refuse);
    ScriptedChoices choices;
    model.CommandMerge()->Execute();
    EXPECT_TRUE(choices.asked.isEmpty()) << "no offer to re-encode";
    ASSERT_EQ(services.Messages().size(), 1);
    EXPECT_TRUE(services.Messages()[0].contains("b.mp3: sample rate 32 kHz, not 44.1 kHz"))
        << services.Messages()[0].toStdString();
    EXPECT_TRUE(services.dialogs->saveRequests.isEmpty());
}

TEST_F(JoinerViewModelMergeTest, TracksToReencodeAreToldBeforeTheMergeWhichACancelEnds) {
    Add({Track("a.mp3", 10), Track("b.mp3", 10, {}, {.bitRate = 64000, .sampleRate = 32000}),
         Track("c.mp3", 10)});
    ASSERT_TRUE(WaitUntil([&] { return !model.ConversionTarget().isEmpty(); }));
    EXPECT_EQ(model.ConversionTarget(), "128 kbit/s, 44.1 kHz");
    EXPECT_EQ(model.ConvertedTracks(), QList<TrackItem*>{At(1)});
    EXPECT_EQ(model.ConversionReasons(At(1)), QStringList{"sample rate 32 kHz, not 44.1 kHz"});

    ScriptedChoices choices;
    choices.answers = {1};
    model.CommandMerge()->Execute();
    ASSERT_EQ(choices.asked.size(), 1);
    EXPECT_TRUE(choices.asked[0].contains("re-encoded to 128 kbit/s, 44.1 kHz"));
    EXPECT_TRUE(choices.asked[0].contains("b.mp3: sample rate 32 kHz, not 44.1 kHz"));
    EXPECT_FALSE(choices.asked[0].contains("a.mp3"));
    EXPECT_EQ(choices.offered, QStringList({"Merge", "Cancel"}));
    EXPECT_TRUE(services.dialogs->saveRequests.isEmpty()) << "cancelled before the save dialog";

    At(1)->SetChecked(false); // the rest share one format: no question, no mark
    ASSERT_TRUE(WaitUntil([&] { return model.ConversionTarget().isEmpty(); }));
    EXPECT_TRUE(model.ConvertedTracks().isEmpty());
    services.dialogs->saveAnswers = {std::nullopt};
    model.CommandMerge()->Execute();
    EXPECT_EQ(choices.asked.size(), 1);
    EXPECT_EQ(services.dialogs->saveRequests.size(), 1);
}

TEST_F(JoinerViewModelMergeTest, TheSaveDialogSuggestsANameAndANameGetsItsExtension) {
    struct Case {
        const char* name;
        bool autoTag;
        OutputTag fields;
        QString suggested;
    };
    const OutputTag tag{.Title = "Song", .Album = "Live/Tour"};
    Add({Track("a.mp3", 10, tag)});
    const QString folder = QFileInfo(dir.path()).fileName();
    const Case cases[] = {
        {"the first track's album", true, {}, "Live-Tour.mp3"},
        {"the fields' title", false, {.Title = "Mine"}, "Mine.mp3"},
        {"the folder's name", false, {}, folder + ".mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServices recorded;
        ScriptedChoices choices;
        model.SetAutoTag(c.autoTag);
        if (!c.autoTag) {
            model.SetTitle(c.fields.Title);
            model.SetAlbum(c.fields.Album);
        }
        recorded.dialogs->saveAnswers = {Path("merged")};
        model.CommandMerge()->Execute();
        ASSERT_EQ(recorded.dialogs->saveRequests.size(), 1);
        EXPECT_EQ(QFileInfo(recorded.dialogs->saveRequests[0].SuggestedName).fileName(),
                  c.suggested);
        EXPECT_EQ(recorded.dialogs->saveRequests[0].DefaultSuffix, "mp3");
        EXPECT_TRUE(QFile::exists(Path("merged.mp3")));
        EXPECT_FALSE(QFile::exists(Path("merged")));
        QFile::remove(Path("merged.mp3"));
    }
}

// The steps the settings ask for come before the message, so that answering it starts only what
// the user picks; Close is the default.
TEST_F(JoinerViewModelMergeTest, TheCompletionMessageOffersTheNewFileAndClosesByDefault) {
    Add({Track("a.mp3", 10)});
    const QString out = Path("out.mp3");
    struct Case {
        int answer;
        bool shown, opened;
    };
    for (const Case& c : {Case{2, false, false}, Case{0, true, false}, Case{1, false, true}}) {
        SCOPED_TRACE(c.answer);
        ScriptedServices recorded;
        ScriptedChoices choices;
        choices.answers = {c.answer};
        recorded.dialogs->saveAnswers = {out};
        model.CommandMerge()->Execute();
        ASSERT_EQ(choices.asked.size(), 1);
        EXPECT_TRUE(choices.asked[0].startsWith("The tracks were merged into "));
        EXPECT_EQ(choices.offered, QStringList({"Open folder", "Play", "Close"}));
        EXPECT_EQ(choices.defaults, QList<int>{2});
        EXPECT_EQ(recorded.shown.contains(out), c.shown);
        EXPECT_EQ(recorded.opened.contains(out), c.opened);
    }
}

// With matching on, the completion message tells each track's change, a few lines and then
// how many more.
TEST_F(JoinerViewModelMergeTest, TheCompletionMessageTellsWhatMatchingTheLoudnessDid) {
    QStringList tracks;
    for (int i = 1; i <= 7; ++i)
        tracks << Track(QString("t%1.mp3").arg(i), 10);
    const auto silent = [](int first, int last) {
        QString lines;
        for (int i = first; i <= last; ++i)
            lines += QString("\nt%1.mp3: silent, left as it is").arg(i);
        return lines;
    };
    const struct {
        bool match;
        int tracks;
        QString told;
    } cases[] = {
        {false, 7, ""},
        {true, 1, "\n\nThe tracks' loudness was matched:" + silent(1, 1)},
        {true, 6, "\n\nThe tracks' loudness was matched:" + silent(1, 6)},
        {true, 7, "\n\nThe tracks' loudness was matched:" + silent(1, 5) + "\nand 2 more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tracks);
        Settings::Default().SetMatchLoudness(c.match);
        model.Items().Clear();
        Add(tracks.mid(0, c.tracks));
        ScriptedChoices choices;
        choices.answers = {2};
        MergeInto(Path("out.mp3"));
        ASSERT_EQ(choices.asked.size(), 1);
        EXPECT_EQ(choices.asked[0],
                  "The tracks were merged into " + Path("out.mp3") + "." + c.told);
        QFile::remove(Path("out.mp3"));
    }
    Settings::Default().SetMatchLoudness(false);
    EXPECT_TRUE(services.Errors().isEmpty()) << services.Errors().join('\n').toStdString();
}

// What of the first track's tag cannot be read is named in the message after the merge.
TEST_F(JoinerViewModelMergeTest, TheCompletionMessageNamesWhatADamagedTagLeftOut) {
    const QString a = Path("a.mp3");
    {
        QFile file(a);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A title, then a frame that claims more bytes than the tag holds.
        file.write(QByteArray("ID3\3\0\0\0\0\0\x1C"
                              "TIT2\0\0\0\5\0\0\0KeptTXXX\0\0\x10\0\0\0\0x",
                              38));
        const auto audio = Mp3Builder().Frames(10).Build();
        file.write(reinterpret_cast<const char*>(audio.data()), qint64(audio.size()));
    }
    Add({a, Track("b.mp3", 10)});
    ScriptedChoices choices;
    choices.answers = {2};
    MergeInto(Path("out.mp3"));
    ASSERT_EQ(choices.asked.size(), 1);
    EXPECT_TRUE(choices.asked[0].contains(
        "The first track's tag could not be copied whole; the merged file's tag leaves out what "
        "follows byte 15 of its frames, where a frame claims more bytes than the tag holds."))
        << choices.asked[0].toStdString();
}

// The window's merge fails by name, and keeps every file as it was, when a track changed since
// it was added, or when a file appeared under a new output name that no replace was confirmed
// for.
TEST_F(JoinerViewModelMergeTest, AChangedTrackOrAFileThatAppearedFailsTheMerge) {
    const QString a = Track("a.mp3", 10), b = Track("b.mp3", 10);
    Add({a, b});
    Track("b.mp3", 12); // rewritten since it was added
    const QString out = Path("out.mp3");
    MergeInto(out);
    EXPECT_EQ(services.Errors(), QStringList{b + " changed since it was added; add it again"});
    EXPECT_FALSE(QFile::exists(out));
    ExpectNothingAfterTheJoin();

    model.Items().Clear();
    Add({a});
    // Appears once the dialog has answered, before the join begins.
    oldProgress_ = ProgressRunner::SetBackend(
        [out](const ProgressRequest&, std::function<void()>) -> std::unique_ptr<IProgressDisplay> {
            Mp3Builder().Frames(3).WriteTo(out);
            return nullptr;
        });
    MergeInto(out);
    ASSERT_EQ(services.Errors().size(), 2);
    EXPECT_TRUE(services.Errors()[1].startsWith(out + ": already exists"))
        << services.Errors()[1].toStdString();
    EXPECT_EQ(Serials(out).size(), 3u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"a.mp3", "b.mp3", "out.mp3"}));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
