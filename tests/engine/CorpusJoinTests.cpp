// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameJoiner.h"
#include "engine/JoinPlan.h"
#include "model/TrackItem.h"
#include "platform/mp3/FrameEstimate.h"
#include "platform/mp3/Id3v2Header.h"
#include "platform/mp3/Mp3FileReader.h"
#include "tests/support/Corpus.h"
#include "tests/support/SeekTableCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

QStringList CorpusAudioFiles() {
    const QString root = Testing::CorpusDir();
    QStringList files;
    QDirIterator it(root, {"*.mp3", "*.bit", "*.mp1", "*.mp2"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

QList<QByteArray> FrameBytes(const QString& path) {
    QList<QByteArray> frames;
    Mp3FileReader reader(path);
    while (const auto frame = reader.ReadNextFrame())
        frames << QByteArray(reinterpret_cast<const char*>(frame->RawData().data()),
                             static_cast<qsizetype>(frame->RawData().size()));
    return frames;
}

// What a join keeps of a first track's header data: its leading ID3v2 tag alone, or nothing;
// none when the tag claims more than the header data, whose size the join then rewrites.
std::optional<std::vector<std::uint8_t>> KeptTag(std::vector<std::uint8_t> headerData) {
    const auto tag = Id3v2Header::Parse(headerData);
    if (!tag)
        return std::vector<std::uint8_t>();
    if (tag->TagSize() > std::int64_t(headerData.size()))
        return std::nullopt;
    headerData.resize(std::size_t(tag->TagSize()));
    return headerData;
}

// Every real-world file that loads as a track joins with itself into a file that holds the
// first copy's header data, a header frame, every audio frame of both copies byte for byte and a
// Xing header that describes the result.
TEST(CorpusJoinTest, EveryLoadableFileJoinsWithItself) {
    const QStringList files = CorpusAudioFiles();
    if (files.isEmpty())
        GTEST_SKIP() << Testing::MissingCorpus();
    QTemporaryDir dir;
    const QString out = dir.filePath("joined.mp3");
    int joined = 0;
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        std::unique_ptr<TrackItem> first, second;
        try {
            first = std::make_unique<TrackItem>(path);
            second = std::make_unique<TrackItem>(path);
        } catch (const std::runtime_error&) {
            continue;
        }
        ++joined;
        if (first->Frames()->ChangesFormat()) {
            JoinRequest request;
            request.Tracks = JoinTrack::Of({first.get(), second.get()});
            request.Output = out;
            request.ReplaceExisting = true;
            request.Tag.Write = false;
            JoinPlan(std::move(request)).Run({}, {});
            // Converted: one format throughout, which the header describes.
            const Mp3FileReader output(out);
            EXPECT_FALSE(output.Index().ChangesFormat());
            ASSERT_TRUE(output.XingHeader());
            EXPECT_EQ(output.XingHeader()->Frames(), output.Index().AudioFrames());
            continue;
        }
        FrameJoiner::Join(JoinTrack::Of({first.get(), second.get()}), out, {});

        auto source = FrameBytes(path);
        auto result = FrameBytes(out);
        const Mp3FileReader input(path);
        const Mp3FileReader output(out);
        // The output's header frame is the first copy's own or a new one; the second copy's is
        // left out.
        if (input.HasInfoFrame())
            source.removeFirst();
        ASSERT_EQ(output.HasInfoFrame(), first->Layer() == 3);
        if (output.HasInfoFrame())
            result.removeFirst();
        // A first copy without an encoder delay in a LAME tag follows a silent frame, which the
        // delay written skips, so that players skip none of its samples.
        const bool silentFrame =
            output.HasInfoFrame() && !(input.XingHeader() && input.XingHeader()->EncoderDelay());
        if (silentFrame && !result.isEmpty()) {
            EXPECT_EQ(result.front().mid(Mp3FrameHeader::Size).count('\0'),
                      result.front().size() - Mp3FrameHeader::Size);
            result.removeFirst();
        }
        ASSERT_EQ(result.size(), 2 * source.size());
        if (const auto kept = KeptTag(input.GetHeaderData())) {
            EXPECT_EQ(output.GetHeaderData(), *kept);
        }
        for (qsizetype i = 0; i < result.size(); ++i) {
            const QByteArray& frame = source[i % source.size()];
            // After the silent frame, the first copy's frames whose main data begin before it
            // are silenced: their side information is zero, their bytes after it as they were.
            if (silentFrame && i < source.size() && result[i] != frame) {
                const auto header =
                    Mp3FrameHeader::Parse(reinterpret_cast<const std::uint8_t*>(frame.constData()));
                ASSERT_TRUE(header && header->Layer() == 3) << "frame " << i;
                const qsizetype sideInfo = Mp3FrameHeader::Size + (header->HasCrc() ? 2 : 0);
                const qsizetype end = header->SideInfoEnd();
                ASSERT_EQ(result[i].size(), frame.size()) << "frame " << i;
                EXPECT_EQ(result[i].left(Mp3FrameHeader::Size), frame.left(Mp3FrameHeader::Size));
                EXPECT_EQ(result[i].mid(sideInfo, end - sideInfo).count('\0'), end - sideInfo);
                EXPECT_EQ(result[i].mid(end), frame.mid(end)) << "frame " << i;
                continue;
            }
            ASSERT_EQ(result[i], frame) << "frame " << i;
        }
        if (const auto& xing = output.XingHeader()) {
            if (xing->Frames()) {
                // The frames after the header frame.
                EXPECT_EQ(*xing->Frames(), static_cast<std::uint32_t>(result.size() + silentFrame));
            }
            if (xing->Bytes()) {
                EXPECT_EQ(*xing->Bytes(), QFileInfo(out).size() - output.GetHeaderData().size());
            }
            EXPECT_EQ(xing->LameTagCrc(), xing->ComputeLameTagCrc());
        }
    }
    EXPECT_GT(joined, 40);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tracks read only in their first frames, walked by the join as it copies them (or, the first,
// just before), join into the same bytes as tracks walked when they were loaded; a file whose later frames upset a
// choice made on its first ones fails by name.
TEST(CorpusJoinTest, TracksReadInPartJoinAsTracksWalkedWhole) {
    const QStringList files = CorpusAudioFiles();
    if (files.isEmpty())
        GTEST_SKIP() << "no corpus at " TESSELLON_CORPUS_DIR;
    QTemporaryDir dir;
    const QString walked = dir.filePath("walked.mp3");
    const QString estimated = dir.filePath("estimated.mp3");
    int same = 0;
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        std::unique_ptr<TrackItem> item;
        try {
            item = std::make_unique<TrackItem>(path);
        } catch (const std::runtime_error&) {
            // A file the tag library does not take (by its name) still joins by its frames.
            bool readable = true;
            try {
                Mp3FileReader(path).RequireAudio();
            } catch (const std::runtime_error&) {
                readable = false;
            }
            if (readable)
                EXPECT_NO_THROW(JoinTrack::Estimated(path));
            else
                EXPECT_ANY_THROW(JoinTrack::Estimated(path));
            continue;
        }
        FrameJoiner::Join(JoinTrack::Of({item.get(), item.get()}), walked, {});
        std::vector<JoinTrack> tracks;
        tracks.push_back(JoinTrack::Estimated(item->FullName()));
        tracks.push_back(JoinTrack::Estimated(item->FullName()));
        try {
            FrameJoiner::Join(std::move(tracks), estimated, {});
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(QString(error.what()).startsWith(item->FullName() + ": its frames are "));
            continue;
        }
        ASSERT_EQ(ReadAll(estimated), ReadAll(walked));
        ++same;
    }
    EXPECT_GT(same, 40);
}

// A pipe that takes the bytes in order and cannot seek.
class Pipe final : public QIODevice {
public:
    Pipe() { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    QByteArray bytes;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        bytes.append(data, length);
        return length;
    }
};

// Every real-world file, cut in its middle (where the frames after the cut get their reservoir
// re-laid) and joined with itself, converted where its frames change format, streams the bytes
// that the join writes into a file.
// Short joins of real files, each with the next file of its sample rate, whole where both are
// short and cut to a few seconds otherwise: every seek entry lies in the frame that holds its
// time, whatever the frames' sizes and the first track's header.
TEST(CorpusJoinTest, EverySeekEntryOfAShortJoinLiesInItsFrame) {
    const QStringList files = CorpusAudioFiles();
    if (files.isEmpty())
        GTEST_SKIP() << Testing::MissingCorpus();
    std::vector<std::unique_ptr<TrackItem>> items;
    for (const QString& path : files) {
        try {
            items.push_back(std::make_unique<TrackItem>(path));
        } catch (const std::runtime_error&) {
        }
    }
    QTemporaryDir dir;
    const QString out = dir.filePath("joined.mp3");
    int checked = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        TrackItem& first = *items[i];
        const auto next = std::find_if(items.begin() + i + 1, items.end(), [&](const auto& item) {
            return item->SampleRate() == first.SampleRate();
        });
        if (next == items.end())
            continue;
        TrackItem& second = **next;
        SCOPED_TRACE((first.FullName() + " + " + second.FullName()).toStdString());
        for (TrackItem* item : {&first, &second}) {
            item->SetStartTime(TimeSpan::Zero());
            item->SetEndTime(TimeSpan::Zero());
        }
        if (first.Time() + second.Time() > TimeSpan::FromSeconds(20)) {
            first.SetEndTime(TimeSpan::FromSeconds(2));
            second.SetStartTime(TimeSpan::FromSeconds(1));
            second.SetEndTime(TimeSpan::FromSeconds(3));
        }
        try {
            FrameJoiner::Join(JoinTrack::Of({&first, &second}), out, {});
        } catch (const std::runtime_error&) {
            continue;
        }
        // Layers I and II have no seek table.
        const Mp3FileReader reader(out);
        if (!reader.XingHeader() || !reader.XingHeader()->Toc())
            continue;
        for (const auto& entry : Testing::MisplacedSeekEntries(out))
            ADD_FAILURE() << entry;
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

TEST(CorpusJoinTest, EveryTrimmedJoinStreamsTheBytesOfItsFile) {
    const QStringList files = CorpusAudioFiles();
    if (files.isEmpty())
        GTEST_SKIP() << Testing::MissingCorpus();
    QTemporaryDir dir;
    const QString out = dir.filePath("joined.mp3");
    int streamed = 0;
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        std::unique_ptr<TrackItem> first, second;
        try {
            first = std::make_unique<TrackItem>(path);
            second = std::make_unique<TrackItem>(path);
        } catch (const std::runtime_error&) {
            continue;
        }
        const TimeSpan third = TimeSpan::FromTicks(first->Time().Ticks() / 3);
        first->SetStartTime(third);
        second->SetEndTime(third + third);
        const auto tracks = [&] { return JoinTrack::Of({first.get(), second.get()}); };
        try {
            FrameJoiner::Join(tracks(), out, {});
        } catch (const std::runtime_error&) {
            EXPECT_ANY_THROW(Pipe pipe; FrameJoiner::Join(tracks(), pipe, {}));
            continue;
        }
        Pipe pipe;
        ASSERT_TRUE(FrameJoiner::Join(tracks(), pipe, {}));
        ASSERT_EQ(pipe.bytes, ReadAll(out));
        ++streamed;
    }
    EXPECT_GT(streamed, 40);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
