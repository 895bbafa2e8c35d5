#include "engine/FrameJoiner.h"
#include "model/TrackItem.h"
#include "support/Mp3Builder.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameSpec;
using Testing::Mp3Builder;
using Testing::XingSpec;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives every test its own tracks, a stand-in encoder named lame as the only program on PATH,
// and a temporary folder of its own, so that leftovers can be seen.
class FormatHarmonisationTest : public testing::Test {
protected:
    void SetUp() override {
        savedPath_ = qgetenv("PATH");
        savedTemp_ = qgetenv("TMPDIR");
        QDir(work_.path()).mkdir(QStringLiteral("tools"));
        QDir(work_.path()).mkdir(QStringLiteral("temp"));
        qputenv("PATH", QFile::encodeName(ToolsFolder()));
        qputenv("TMPDIR", QFile::encodeName(TempFolder()));
    }
    void TearDown() override {
        tracks_.clear();
        qputenv("PATH", savedPath_);
        qputenv("TMPDIR", savedTemp_);
    }

    QString ToolsFolder() const { return work_.filePath(QStringLiteral("tools")); }
    QString TempFolder() const { return work_.filePath(QStringLiteral("temp")); }

    // The encoder records its arguments, then runs body with $in and $out set to its last two.
    void InstallEncoder(const char* body) {
        QFile script(ToolsFolder() + QStringLiteral("/lame"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nPATH=/usr/bin:/bin\nfor a; do in=$out; out=$a; done\n"
                     "printf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/calls\"\n");
        script.write(body);
        script.write("\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }

    // Each call's arguments, split at blanks (the tests' paths have none).
    std::vector<QStringList> EncoderCalls() const {
        std::vector<QStringList> calls;
        const QString log = QString::fromUtf8(ReadAll(ToolsFolder() + QStringLiteral("/calls")));
        for (const QString& line : log.split('\n', Qt::SkipEmptyParts)) {
            calls.push_back(line.split(' '));
        }
        return calls;
    }

    QStringList Leftovers() const {
        return QDir(TempFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    TrackItem& Track(const Mp3Builder& builder) {
        const QString path = work_.filePath(QStringLiteral("track%1.mp3").arg(tracks_.size()));
        builder.WriteTo(path);
        tracks_.push_back(std::make_unique<TrackItem>(path));
        return *tracks_.back();
    }

    // A track whose audio properties say bitRate kbit/s at sampleRate Hz. For 0 the frames are
    // 128 kbit/s but a Xing header claims a million frames in one byte.
    TrackItem& Track(int bitRate, int sampleRate) {
        const FrameSpec spec{.bitRate = bitRate == 0 ? 128000 : bitRate * 1000,
                             .sampleRate = sampleRate};
        Mp3Builder builder;
        if (bitRate == 0) {
            builder.XingFrame(XingSpec{.frames = 1000000, .bytes = 1}, spec);
        }
        TrackItem& track = Track(builder.Frames(8, spec));
        EXPECT_EQ(track.BitRate(), bitRate);
        EXPECT_EQ(track.SampleRate(), sampleRate);
        return track;
    }

    QList<TrackItem*> Tracks() const {
        QList<TrackItem*> list;
        for (const auto& track : tracks_) {
            list.append(track.get());
        }
        return list;
    }

    // Every track is as before any join: no conversion hooks left.
    void ExpectTracksReleased() const {
        for (const auto& track : tracks_) {
            EXPECT_FALSE(track->PendingConversion) << track->Name().toStdString();
            EXPECT_EQ(track->TempFile(), nullptr) << track->Name().toStdString();
        }
    }

    QTemporaryDir work_;
    std::vector<std::unique_ptr<TrackItem>> tracks_;

private:
    QByteArray savedPath_;
    QByteArray savedTemp_;
};

TEST_F(FormatHarmonisationTest, ConvertsExactlyTheTracksThatDifferFromTheCommonFormat) {
    struct Format {
        int bitRate;
        int sampleRate;
    };
    struct Case {
        const char* name;
        std::vector<Format> tracks;
        std::vector<int> converted; // indices, in list order
        Format target;
    };
    const Case cases[] = {
        {"single track", {{128, 44100}}, {}, {}},
        {"one format", {{192, 48000}, {192, 48000}, {192, 48000}}, {}, {}},
        {"bitrates differ", {{128, 44100}, {192, 44100}}, {0, 1}, {160, 44100}},
        {"sample rates differ", {{128, 44100}, {128, 48000}}, {0}, {128, 48000}},
        {"both over the cap", {{192, 44100}, {192, 48000}}, {0, 1}, {160, 48000}},
        {"at and over the cap", {{160, 44100}, {320, 44100}}, {1}, {160, 44100}},
        {"unknown bitrate first", {{0, 44100}, {128, 44100}, {128, 44100}}, {}, {}},
        {"unknown bitrate last", {{128, 44100}, {128, 44100}, {0, 44100}}, {2}, {128, 44100}},
        {"all bitrates unknown", {{0, 44100}, {0, 48000}}, {}, {}},
        {"leading unknown rate ignored",
         {{0, 48000}, {128, 44100}, {192, 44100}},
         {0, 1, 2},
         {160, 44100}},
    };
    InstallEncoder("exit 1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracks_.clear();
        QFile::remove(ToolsFolder() + QStringLiteral("/calls"));
        for (const Format& format : c.tracks) {
            Track(format.bitRate, format.sampleRate);
        }
        FrameJoiner::HarmoniseFormats(Tracks());

        std::vector<int> pending;
        for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
            if (tracks_[i]->PendingConversion) {
                pending.push_back(i);
                tracks_[i]->PendingConversion();
            }
        }
        EXPECT_EQ(pending, c.converted);
        const std::vector<QStringList> calls = EncoderCalls();
        ASSERT_EQ(calls.size(), c.converted.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const QStringList expected = {QStringLiteral("--quiet"),
                                          QStringLiteral("-b"),
                                          QString::number(c.target.bitRate),
                                          QStringLiteral("--resample"),
                                          QString::number(c.target.sampleRate),
                                          tracks_[c.converted[i]]->FullName()};
            EXPECT_EQ(calls[i].mid(0, 6), expected);
        }
    }
}

TEST_F(FormatHarmonisationTest, KeepsTheEncodersCopyOnlyWhenItSucceeds) {
    struct Case {
        const char* name;
        const char* encoder; // none: no encoder at all
        bool converted;
    };
    const Case cases[] = {
        {"succeeds", "cp \"$in\" \"$out\"", true},
        {"fails", "cp \"$in\" \"$out\"; exit 2", false},
        {"crashes", "cp \"$in\" \"$out\"; kill -KILL $$", false},
        {"missing", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(ToolsFolder() + QStringLiteral("/lame"));
        QFile::remove(ToolsFolder() + QStringLiteral("/calls"));
        if (c.encoder != nullptr) {
            InstallEncoder(c.encoder);
        }
        TrackItem& track = Track(128, 44100);
        FrameJoiner::ConvertTrack(track, 160, 48000);

        EXPECT_EQ(EncoderCalls().size(), c.encoder != nullptr ? 1u : 0u);
        if (c.converted) {
            ASSERT_NE(track.TempFile(), nullptr);
            const QString copy = track.TempFile()->FileName();
            EXPECT_EQ(QFileInfo(copy).absolutePath(), TempFolder());
            EXPECT_EQ(QFileInfo(copy).suffix(), QStringLiteral("mp3"));
            EXPECT_EQ(track.SourcePath(), copy);
            EXPECT_EQ(ReadAll(copy), ReadAll(track.FullName()));
            track.ReleaseTempFile();
        } else {
            EXPECT_EQ(track.TempFile(), nullptr);
            EXPECT_EQ(track.SourcePath(), track.FullName());
        }
        EXPECT_EQ(Leftovers(), QStringList());
    }
}

TEST_F(FormatHarmonisationTest, AConvertedCopyThatIsNoMp3FailsNamingTheTrack) {
    InstallEncoder("printf 'no audio here' > \"$out\"");
    TrackItem& track = Track(128, 44100);
    try {
        FrameJoiner::ConvertTrack(track, 160, 48000);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(track.FullName() + ':'))
            << error.what();
    }
    EXPECT_EQ(track.TempFile(), nullptr);
    EXPECT_EQ(Leftovers(), QStringList());
}

TEST_F(FormatHarmonisationTest, ATrackTheEncoderCannotConvertIsJoinedFromItsOwnFile) {
    InstallEncoder("exit 1");
    Track(128, 44100);
    Track(192, 44100);
    const QString output = work_.filePath(QStringLiteral("joined.mp3"));
    FrameJoiner::Join(Tracks(), output, {});

    EXPECT_EQ(EncoderCalls().size(), 2u);
    EXPECT_EQ(ReadAll(output), ReadAll(tracks_[0]->FullName()) + ReadAll(tracks_[1]->FullName()));
    ExpectTracksReleased();
    EXPECT_EQ(Leftovers(), QStringList());
}

TEST_F(FormatHarmonisationTest, NoConvertedCopyOutlivesTheJoinHoweverItEnds) {
    struct Case {
        const char* name;
        const char* encoder;
        int stopAt;          // the percentage at which the callback asks to stop; -1: never
        bool removeLastFile; // the last track's file vanishes before the join
        bool fails;
        int conversions; // encoder runs expected
    };
    const Case cases[] = {
        {"succeeds", "cp \"$in\" \"$out\"", -1, false, false, 3},
        {"is stopped", "cp \"$in\" \"$out\"", 66, false, false, 2},
        {"fails on a later track", "cp \"$in\" \"$out\"", -1, true, true, 3},
        {"fails while converting", "printf garbage > \"$out\"", -1, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracks_.clear();
        QFile::remove(ToolsFolder() + QStringLiteral("/calls"));
        InstallEncoder(c.encoder);
        Track(128, 44100);
        Track(192, 48000);
        Track(128, 48000);
        if (c.removeLastFile) {
            QFile::remove(tracks_.back()->FullName());
        }
        const QString output = work_.filePath(QStringLiteral("joined.mp3"));
        const auto stop = [&](int percent) { return percent == c.stopAt; };
        if (c.fails) {
            EXPECT_THROW(FrameJoiner::Join(Tracks(), output, stop), std::runtime_error);
        } else {
            EXPECT_NO_THROW(FrameJoiner::Join(Tracks(), output, stop));
        }

        EXPECT_EQ(EncoderCalls().size(), static_cast<std::size_t>(c.conversions));
        ExpectTracksReleased();
        EXPECT_EQ(Leftovers(), QStringList());
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
