// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TrackItem.h"
#include "platform/framework/TimeFormat.h"
#include "platform/services/MessageBox.h"
#include "platform/tags/OutputTagReader.h"
#include "platform/tags/OutputTagWriter.h"
#include "platform/tags/TagText.h"
#include "tests/support/Mp3Builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;

// 6891 frames of 1152 samples at 44.1 kHz: 180.0097959 s, just over three minutes and off the
// millisecond, so that RoundedTime differs from Time.
constexpr int ThreeMinuteFrames = 6891;

// Gives each test a temporary folder for its generated mp3 files and two records of what the item
// does: messages_ takes the texts that would go to a message box, notified_ the names of changed
// properties. Both lists grow through the whole test, so a test clears notified_ before the step
// whose notifications it wants to see.
class TrackItemTest : public testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this fixture, so TearDown must put the previous backend back: a message
        // shown after the fixture is gone would otherwise write to a dead object.
        previousBackend_ =
            MessageBox::SetBackend([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override { MessageBox::SetBackend(previousBackend_); }

    QString WriteMp3(const QString& name, int frames = ThreeMinuteFrames) {
        const QString path = folder_.filePath(name);
        Mp3Builder().Frames(frames).WriteTo(path);
        return path;
    }

    // The item, with every property change recorded in notified_.
    std::unique_ptr<TrackItem> Load(const QString& path) {
        // The connection is made after the constructor has run, so notified_ holds only changes
        // made to a finished item.
        auto item = std::make_unique<TrackItem>(path);
        QObject::connect(item.get(), &ObservableObject::PropertyChanged,
                         [this](const QString& name) { notified_ << name; });
        return item;
    }

    QTemporaryDir folder_;
    QStringList messages_;
    QStringList notified_;
    MessageBox::Backend previousBackend_;
};

TEST_F(TrackItemTest, NewItemHoldsTheFileFactsAndDefaultChoices) {
    const QString path = WriteMp3(QStringLiteral("plain.mp3"));
    const auto item = Load(path);

    EXPECT_EQ(item->Name(), QStringLiteral("plain.mp3"));
    EXPECT_EQ(item->FullName(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(item->Length(), QFileInfo(path).size());
    EXPECT_EQ(item->FileEntry.size(), item->Length());
    EXPECT_EQ(item->BitRate(), 128);
    EXPECT_EQ(item->SampleRate(), 44100);
    // The product is about 7.9e13 and needs 64 bits, hence the cast on the first factor. The
    // division drops the rest: 6891 * 1152 = 7938432 samples give 1800097959 ticks of a
    // ten-millionth of a second. The text and RoundedTime below round this up to 180.010 s.
    EXPECT_EQ(item->Time().Ticks(),
              std::int64_t(ThreeMinuteFrames) * 1152 * TimeSpan::TicksPerSecond / 44100);
    EXPECT_EQ(item->TimeText(), QStringLiteral("0:03:00.010"));
    EXPECT_EQ(item->RoundedTime(), TimeSpan::FromMilliseconds(180010));
    EXPECT_TRUE(item->Checked());
    EXPECT_EQ(item->StartTime(), TimeSpan::Zero());
    EXPECT_EQ(item->EndTime(), item->RoundedTime());
    // The end time is already the rounded length here, yet its text is empty: the texts show only
    // a trim that was entered.
    EXPECT_TRUE(item->StartTimeText().isEmpty());
    EXPECT_TRUE(item->EndTimeText().isEmpty());
    EXPECT_TRUE(item->Title().isEmpty());
    EXPECT_TRUE(item->Artist().isEmpty());
    EXPECT_EQ(item->Year(), 0u);
    EXPECT_EQ(item->Track(), 0u);
    EXPECT_EQ(item->AspectsToSearch(), QStringList{QStringLiteral("plain.mp3")});
}

// The first performer's name has a comma of its own, so the joined Artist text cannot be split
// back into names; only Performers keeps them apart. "Lee" stands before "Abe" to show that the
// names are not sorted. The one genre with a comma must likewise stay one entry.
TEST_F(TrackItemTest, ReadsTheTagWithPerformersAndGenresInTagOrder) {
    const QString path = WriteMp3(QStringLiteral("tagged.mp3"), 20);
    {
        // The inner block destroys this object, and so closes the file, before the item is loaded
        // from it.
        TagLib::MPEG::File file(QFile::encodeName(path).constData());
        TagLib::PropertyMap properties;
        properties["TITLE"] = ToTagString(QStringLiteral("Títle <b>"));
        properties["ARTIST"] = TagLib::StringList(ToTagString(QStringLiteral("Lee, Zoë")));
        properties["ARTIST"].append(ToTagString(QStringLiteral("Abe")));
        properties["GENRE"] = TagLib::StringList("Funk, Soul");
        properties["ALBUM"] = TagLib::String("Album");
        properties["DATE"] = TagLib::String("1999");
        properties["TRACKNUMBER"] = TagLib::String("7");
        properties["COMMENT"] = TagLib::String("Note");
        file.setProperties(properties);
        ASSERT_TRUE(file.save(TagLib::MPEG::File::ID3v2));
    }
    const auto item = Load(path);

    EXPECT_EQ(item->Title(), QStringLiteral("Títle <b>"));
    EXPECT_EQ(item->Artist(), QStringLiteral("Lee, Zoë,Abe"));
    EXPECT_EQ(item->Performers(), QStringList({QStringLiteral("Lee, Zoë"), "Abe"}));
    EXPECT_EQ(item->Genre(), QStringLiteral("Funk, Soul"));
    EXPECT_EQ(item->Genres(), QStringList("Funk, Soul"));
    EXPECT_EQ(item->Album(), QStringLiteral("Album"));
    EXPECT_EQ(item->Year(), 1999u);
    EXPECT_EQ(item->Track(), 7u);
    EXPECT_EQ(item->Comment(), QStringLiteral("Note"));
    // The length is the size of the whole file, so the bytes of the tag count too.
    EXPECT_EQ(item->Length(), QFileInfo(path).size());
}

TEST_F(TrackItemTest, EffectiveEndTrimmedTimeAndTrimProblem) {
    const auto item = Load(WriteMp3(QStringLiteral("track.mp3")));
    const TimeSpan time = item->Time();
    const TimeSpan rounded = item->RoundedTime();
    const TimeSpan s60 = TimeSpan::FromSeconds(60);
    const TimeSpan s100 = TimeSpan::FromSeconds(100);
    const TimeSpan beyond = time + TimeSpan::FromSeconds(1);
    // An end of zero stands for the end of the track. An end equal to the rounded length has the
    // exact length, 180.0097959 s, as its effective end, while TrimmedTime still counts to 180.010
    // s. SetStartTime and SetEndTime take values outside the track as they are, unlike the text
    // setters, which throw. In the row "start at the length shown" the start lies 2041 ticks after
    // the exact end, but both show as 0:03:00.010, so the message says that the track starts where
    // it ends.
    const struct {
        const char* what;
        TimeSpan start, end, effective, trimmed;
        const char* problem = "";
    } cases[] = {
        {"new item", {}, rounded, time, rounded},
        {"end zero", {}, {}, time, time},
        {"end zero, start set", s60, {}, time, time - s60},
        {"end inside", {}, s60, s60, s60},
        {"start after end", s100, s60, s60, s60 - s100,
         "The track starts at 0:01:40.000, after its end at 0:01:00.000"},
        {"start at end",
         s60,
         s60,
         s60,
         {},
         "The track starts where it ends, at 0:01:00.000: nothing of it is kept"},
        {"start at the length shown, end zero",
         rounded,
         {},
         time,
         time - rounded,
         "The track starts where it ends, at 0:03:00.010: nothing of it is kept"},
        {"end beyond time", {}, beyond, beyond, beyond},
    };
    for (const auto& c : cases) {
        notified_.clear();
        // One item serves all rows, so each row sets both times; otherwise the trim of the row
        // before would remain.
        item->SetStartTime(c.start);
        item->SetEndTime(c.end);
        EXPECT_EQ(item->EffectiveEndTime(), c.effective) << c.what;
        EXPECT_EQ(item->TrimmedTime(), c.trimmed) << c.what;
        EXPECT_EQ(item->TrimProblem(), QString::fromLatin1(c.problem)) << c.what;
    }
    // The grid hears of the problem, and of its going.
    item->SetStartTime(s100);
    item->SetEndTime(s60);
    notified_.clear();
    // An empty text sets the end back to zero, the end of the track. The start at 100 s then lies
    // before it, and the problem goes although only the end was changed.
    item->SetEndTimeText(QString());
    EXPECT_TRUE(notified_.contains(QStringLiteral("TrimProblem")));
    EXPECT_TRUE(item->TrimProblem().isEmpty());
}

// Checked is true and the start zero in a new item, so the first and third calls change nothing.
// The end is not zero but the rounded length, about 0.26 s for 10 frames, so setting it to zero is
// a change. Comparing the whole list also rules out repeated or additional names.
TEST_F(TrackItemTest, SettersNotifyTheirOwnNameOnlyOnChange) {
    const auto item = Load(WriteMp3(QStringLiteral("track.mp3"), 10));
    item->SetChecked(true);
    item->SetChecked(false);
    item->SetStartTime(TimeSpan::FromSeconds(0));
    item->SetEndTime(TimeSpan::Zero());
    item->SetTitle(QStringLiteral("New"));
    EXPECT_EQ(notified_, QStringList({"Checked", "EndTime", "Title"}));
}

// The two text forms of the trim times, which work alike.
struct TrimForm {
    // Names the form in failure messages and is also the property name expected among the
    // notifications.
    const char* name;
    // Called as ((*item).*form.setText)(text): the outer parentheses are needed because a call
    // binds tighter than the member pointer operator.
    void (TrackItem::*setText)(const QString&);
    QString (TrackItem::*text)() const;
    TimeSpan (TrackItem::*time)() const;
};
const TrimForm TrimForms[] = {
    {"StartTime", &TrackItem::SetStartTimeText, &TrackItem::StartTimeText, &TrackItem::StartTime},
    {"EndTime", &TrackItem::SetEndTimeText, &TrackItem::EndTimeText, &TrackItem::EndTime},
};

// A refused text makes the setter throw, and the item must then be as before: same time, empty
// text, no notification. A text that can be read but lies outside the track is explained by how it
// was read, so that 15:00 is seen to mean minutes. A text that cannot be read gets the list of
// accepted forms instead. 181 is fine as plain seconds, but after a colon the seconds end at 59,
// so 0:60 is no time.
TEST_F(TrackItemTest, TrimTextOutsideTheTrackOrNoTimeFailsWithTheMessageAndChangesNothing) {
    const auto item = Load(WriteMp3(QStringLiteral("track.mp3")));
    const QString notATime = QStringLiteral(
        " is not a time: type seconds (90 or 12.5), m:ss (1:30) or h:mm:ss.fff (0:01:30.500)");
    const struct {
        const char* text;
        QString message;
    } cases[] = {
        {"15:00", QStringLiteral("15:00 reads as 15 minutes; the track lasts 0:03:00.010")},
        {"181", QStringLiteral("181 reads as 3 minutes 1 second; the track lasts 0:03:00.010")},
        {"-0:0:5", QStringLiteral("-0:0:5 reads as minus 5 seconds; a time in a track cannot "
                                  "lie before its start")},
        // Above the length as the texts show it, 3:00.010, which lies above the exact 3:00.0097.
        {"0:3:0.0101", QStringLiteral("0:3:0.0101 reads as 3 minutes 0.0101 seconds; the track "
                                      "lasts 0:03:00.010")},
        {"abc", "\"abc\"" + notATime},
        {"0:60", "\"0:60\"" + notATime},
    };
    for (const TrimForm& form : TrimForms) {
        // Taken before the bad texts, since the two forms start from different values: zero for
        // the start, the rounded length for the end.
        const TimeSpan time = ((*item).*form.time)();
        for (const auto& c : cases) {
            try {
                ((*item).*form.setText)(QString::fromLatin1(c.text));
                // Unlike FAIL, this does not leave the test, so the remaining texts are still
                // tried.
                ADD_FAILURE() << form.name << " accepted " << c.text;
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(QString::fromUtf8(error.what()), c.message) << form.name << " " << c.text;
            }
            EXPECT_EQ(((*item).*form.time)(), time) << form.name << " " << c.text;
            EXPECT_TRUE(((*item).*form.text)().isEmpty()) << form.name << " " << c.text;
        }
    }
    EXPECT_TRUE(notified_.isEmpty()) << notified_.join(u' ').toStdString();
    EXPECT_TRUE(messages_.isEmpty()) << "the caller shows the message";
}

TEST_F(TrackItemTest, TrimTextInsideTheTrackIsStoredInCanonicalForm) {
    const auto item = Load(WriteMp3(QStringLiteral("track.mp3")));
    // The exact duration, to the tick.
    const std::int64_t ticks = item->Time().Ticks();
    // The fraction is padded to seven digits, one for each decimal of a tick: 97959 ticks become
    // .0097959. Without the zeros the text would read as .97959.
    const QString exact =
        QStringLiteral("0:03:00.%1").arg(ticks % TimeSpan::TicksPerSecond, 7, 10, QLatin1Char('0'));
    // The end of the loop below relies on this text giving the exact length, so the test stops
    // here if it does not.
    ASSERT_EQ(TimeFormat::ParseTime(exact), item->Time());
    // A number alone means seconds, one colon m:ss and two h:mm:ss; the unit ms and outer spaces
    // are accepted too. No two neighbouring rows have the same time, so each text is a real change
    // and must notify.
    const struct {
        const char* text;
        TimeSpan time;
        const char* stored;
    } cases[] = {
        {"0:1:30", TimeSpan::FromSeconds(90), "0:01:30.000"},
        {"15", TimeSpan::FromSeconds(15), "0:00:15.000"},
        {"1:30", TimeSpan::FromSeconds(90), "0:01:30.000"},
        {"12.5", TimeSpan::FromMilliseconds(12500), "0:00:12.500"},
        {"1500ms", TimeSpan::FromMilliseconds(1500), "0:00:01.500"},
        {" 0:0:0.5 ", TimeSpan::FromMilliseconds(500), "0:00:00.500"},
        {"0:0", TimeSpan::Zero(), "0:00:00.000"},
        // The length as the texts show it, rounded up from the exact 3:00.0097.
        {"0:3:0.010", TimeSpan::FromMilliseconds(180010), "0:03:00.010"},
    };
    for (const TrimForm& form : TrimForms) {
        for (const auto& c : cases) {
            // Cleared for each text, so that a name left by the row before cannot satisfy the
            // check.
            notified_.clear();
            ((*item).*form.setText)(QString::fromLatin1(c.text));
            EXPECT_EQ(((*item).*form.time)(), c.time) << form.name << " " << c.text;
            EXPECT_EQ(((*item).*form.text)(), QString::fromLatin1(c.stored)) << form.name;
            EXPECT_TRUE(notified_.contains(QString::fromLatin1(form.name))) << c.text;
        }
        ((*item).*form.setText)(exact);
        // The time keeps every tick of the entered text; only the text shown is rounded to
        // milliseconds.
        EXPECT_EQ(((*item).*form.time)(), item->Time()) << form.name;
        EXPECT_EQ(((*item).*form.text)(), QStringLiteral("0:03:00.010")) << form.name;

        ((*item).*form.setText)(QString());
        // An empty text and "0:0" both give a time of zero, but they stay distinct: the first
        // leaves the text empty, the second shows 0:00:00.000.
        EXPECT_EQ(((*item).*form.time)(), TimeSpan::Zero()) << form.name;
        EXPECT_TRUE(((*item).*form.text)().isEmpty()) << form.name;
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
}

TEST_F(TrackItemTest, FilesThatAreNoMp3FailNamingThePath) {
    const QString text = folder_.filePath(QStringLiteral("notes.mp3"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const QString empty = folder_.filePath(QStringLiteral("empty.mp3"));
    // The temporary QFile is destroyed at the end of the statement, which leaves a closed file of
    // zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    // A Xing frame whose next frame is cut after its header: no frame carries audio.
    const QString headerOnly = folder_.filePath(QStringLiteral("header-only.mp3"));
    const auto cut = Testing::FrameBytes({}, 0);
    Testing::Mp3Builder()
        .XingFrame({.frames = 1})
        .Bytes({cut.begin(), cut.begin() + 8})
        .WriteTo(headerOnly);
    // A missing file, 4096 bytes of text, an empty file, a folder and a track without audio: the
    // constructor must throw a std::runtime_error for each.
    const QString paths[] = {folder_.filePath(QStringLiteral("missing.mp3")), text, empty,
                             folder_.path(), headerOnly};
    for (const QString& path : paths) {
        try {
            TrackItem item(path);
            ADD_FAILURE() << "no exception for " << path.toStdString();
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path.toStdString()), std::string::npos)
                << error.what();
        }
    }
    // The constructor only throws; showing the message is left to the caller.
    EXPECT_TRUE(messages_.isEmpty());
}

// Indexers and sync clients take a file closed after writing as changed: loading a track, or
// reading its tag for the output, never opens it for writing.
TEST_F(TrackItemTest, LoadingAndReadingTheTagNeverOpenTheFileForWriting) {
    const QString path = WriteMp3("tagged.mp3", 20);
    // The tag is written before the watch is set, so this write is not among the counted events.
    OutputTagWriter::Write(path, {.Title = "Title", .Performers = {"Artist"}});
    // Without IN_NONBLOCK the read loop below would wait forever once the queue is empty; with it,
    // read returns -1 and the loop ends.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Also catches a failed inotify_init1, as its -1 is no valid descriptor to add a watch to.
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(path).constData(),
                                IN_CLOSE_WRITE | IN_MODIFY | IN_CLOSE_NOWRITE),
              0);
    EXPECT_EQ(Load(path)->Title(), "Title");
    EXPECT_EQ(OutputTagReader::Read(path).Performers, QStringList{"Artist"});
    int closedAfterWriting = 0, closedAfterReading = 0;
    // The buffer is read as inotify_event objects, so it needs their alignment, which a plain char
    // array does not promise.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        // One read can return several events of different sizes.
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            closedAfterWriting += (event->mask & (IN_CLOSE_WRITE | IN_MODIFY)) != 0;
            closedAfterReading += (event->mask & IN_CLOSE_NOWRITE) != 0;
            // Each event is followed by len bytes of name, which must be skipped too to reach the
            // next header.
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    EXPECT_EQ(closedAfterWriting, 0);
    // Without this check the test would also pass if the watch reported no events, since the count
    // of writes would be zero then as well.
    EXPECT_GT(closedAfterReading, 0) << "the watch saw nothing at all";
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
