// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameJoiner.h"
#include "model/TrackItem.h"
#include "support/Mp3Builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;
using Testing::XingFields;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that hold the sync byte but no frame header: a walk loses sync there and finds the
// frames again after them.
std::vector<std::uint8_t> Junk(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = i % 2 ? 0x00 : 0xFF;
    return bytes;
}

class SinglePassCopyTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The first track, walked when it was loaded, then the file at path twice.
    std::vector<JoinTrack> Tracks(const QString& path, bool readInPart) {
        first_ = std::make_unique<TrackItem>(Path("first.mp3"));
        std::vector<JoinTrack> tracks{JoinTrack::Of(*first_)};
        for (int i = 0; i < 2; ++i) {
            if (readInPart) {
                tracks.push_back(JoinTrack::Estimated(path));
            } else {
                items_.push_back(std::make_unique<TrackItem>(path));
                tracks.push_back(JoinTrack::Of(*items_.back()));
            }
        }
        return tracks;
    }

    void SetUp() override {
        Mp3Builder()
            .XingFrame(XingFields{.info = true, .frames = 20, .toc = true, .lameTag = true})
            .Frames(20)
            .WriteTo(Path("first.mp3"));
    }

    QTemporaryDir dir_;
    std::unique_ptr<TrackItem> first_;
    std::vector<std::unique_ptr<TrackItem>> items_;
};

// A track read only in part is copied in the pass that walks it; its output is the one of the
// track walked when it was loaded and copied after: the same frames, header, seek table and
// track starts, with its header frame kept or left out.
TEST_F(SinglePassCopyTest, ATrackCopiedAsItIsWalkedJoinsAsOneWalkedBefore) {
    const FrameFormat at320{.bitRate = 320000};
    const FrameFormat at48k{.sampleRate = 48000};
    Mp3Builder varying;
    varying.Id3v2(4, 70000);
    for (int i = 0; i < 700; ++i)
        varying.Frames(1, i % 3 ? FrameFormat{} : at320);
    struct Case {
        const char* name;
        Mp3Builder file;
    };
    const Case cases[] = {
        {"two frames", Mp3Builder().Frames(2)},
        {"behind an Info frame, longer than many windows",
         Mp3Builder().XingFrame(XingFields{.info = true, .lameTag = true}).Frames(30000)},
        {"varying in bitrate, behind a tag", varying},
        {"junk between frames", Mp3Builder().Frames(900).Bytes(Junk(5000)).Frames(900)},
        {"a tag between frames", Mp3Builder().Frames(300).Id3v2(3, 200000).Frames(300)},
        {"frames of another sample rate partway", Mp3Builder().Frames(130).Frames(70, at48k)},
        {"tags after the audio", Mp3Builder().Frames(2100).Id3v1().Apev2().Lyrics3v2()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path("track.mp3");
        c.file.WriteTo(path);
        for (const bool keepHeaders : {false, true}) {
            SCOPED_TRACE(keepHeaders ? "header frames kept" : "header frames left out");
            const JoinOptions options{.KeepHeaders = keepHeaders};
            const auto walked =
                FrameJoiner::Join(Tracks(path, false), Path("walked.mp3"), {}, options);
            const auto copied =
                FrameJoiner::Join(Tracks(path, true), Path("copied.mp3"), {}, options);
            ASSERT_TRUE(walked && copied);
            EXPECT_EQ(copied->TrackStarts, walked->TrackStarts);
            EXPECT_EQ(copied->End, walked->End);
            const QByteArray bytes = ReadAll(Path("copied.mp3"));
            ASSERT_EQ(bytes.size(), ReadAll(Path("walked.mp3")).size());
            EXPECT_TRUE(bytes == ReadAll(Path("walked.mp3")));
        }
    }
}

// A trim that lands only on the walk's exact length (a time counted from the track's end) cuts the
// track copied in one pass after all: the output is the one of the track trimmed from the start.
TEST_F(SinglePassCopyTest, ATrimSetOnceTheTrackIsWalkedCutsItAfterAll) {
    const QString path = Path("track.mp3");
    Mp3Builder().Frames(3000).WriteTo(path);
    const auto trimmed = [](JoinTrack& track) {
        track.StartTime = TimeSpan::FromSeconds(1);
        track.EffectiveEndTime = track.Time - TimeSpan::FromSeconds(2);
    };
    std::vector<JoinTrack> known = Tracks(path, false);
    for (std::size_t i = 1; i < known.size(); ++i)
        trimmed(known[i]);
    const auto walked = FrameJoiner::Join(std::move(known), Path("walked.mp3"), {});
    const auto copied =
        FrameJoiner::Join(Tracks(path, true), Path("copied.mp3"), {},
                          {.Walked = [&](std::size_t, JoinTrack& track) { trimmed(track); }});
    ASSERT_TRUE(walked && copied);
    EXPECT_EQ(copied->TrackStarts, walked->TrackStarts);
    EXPECT_EQ(copied->End, walked->End);
    EXPECT_TRUE(ReadAll(Path("copied.mp3")) == ReadAll(Path("walked.mp3")));
}

// A file cut short, rewritten or touched while the pass reads it fails the join by its name, and
// the old output stays as it was; a stop during the pass leaves it too. Alike for a file read on
// the join's thread and one read on a thread of its own.
TEST_F(SinglePassCopyTest, AFileThatChangesDuringThePassFailsNamingIt) {
    const QString path = Path("track.mp3");
    const auto truncate = [&] {
        ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 300000), 0);
    };
    const auto rewrite = [&] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(file.size() - 100000);
        file.write(QByteArray(4096, '\0'));
    };
    const auto touch = [&] {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        status.st_mtim.tv_nsec = (status.st_mtim.tv_nsec + 1) % 1000000000;
        const timespec times[2] = {status.st_atim, status.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };
    struct Case {
        const char* what;
        std::function<void()> change; // none: the join is stopped
    };
    const Case cases[] = {
        {"cut short", truncate},
        {"rewritten in place", rewrite},
        {"touched", touch},
        {"stopped", nullptr},
    };
    const QString out = Path("out.mp3");
    for (const int frames : {2300, 30000})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(frames);
            Mp3Builder().Frames(frames).WriteTo(path);
            Mp3Builder().Frames(4).WriteTo(out);
            const QByteArray old = ReadAll(out);
            int asked = 0;
            // Asked at every stretch of the pass: the change comes while it reads the file.
            const JoinOptions options{.StopRequested = [&] {
                if (++asked != 3)
                    return false;
                if (!c.change)
                    return true;
                c.change();
                return false;
            }};
            try {
                const auto layout = FrameJoiner::Join(Tracks(path, true), out, {}, options);
                EXPECT_FALSE(c.change) << "joined a file that changed";
                EXPECT_FALSE(layout.has_value());
            } catch (const std::runtime_error& e) {
                EXPECT_TRUE(c.change) << e.what();
                EXPECT_EQ(QString::fromUtf8(e.what()),
                          path + " changed since it was added; add it again");
            }
            EXPECT_GE(asked, 3);
            EXPECT_EQ(ReadAll(out), old);
            EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
                << QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
        }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
