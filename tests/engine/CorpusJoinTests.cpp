#include "engine/FrameJoiner.h"
#include "model/TrackItem.h"
#include "platform/mp3/Mp3FileReader.h"
#include "tests/support/Corpus.h"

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
        FrameJoiner::Join(JoinTrack::Of({first.get(), second.get()}), out, {});
        ++joined;
        if (first->Frames()->ChangesFormat()) {
            // Converted: one format throughout, which the header describes.
            const Mp3FileReader output(out);
            EXPECT_FALSE(output.Index().ChangesFormat());
            ASSERT_TRUE(output.XingHeader());
            EXPECT_EQ(output.XingHeader()->Frames(), output.Index().AudioFrames());
            continue;
        }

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
        ASSERT_EQ(result.size(), 2 * source.size());
        EXPECT_EQ(output.GetHeaderData(), input.GetHeaderData());
        for (qsizetype i = 0; i < result.size(); ++i)
            ASSERT_EQ(result[i], source[i % source.size()]) << "frame " << i;
        if (const auto& xing = output.XingHeader()) {
            if (xing->Frames()) {
                // The frames after the header frame.
                EXPECT_EQ(*xing->Frames(), static_cast<std::uint32_t>(result.size()));
            }
            if (xing->Bytes()) {
                EXPECT_EQ(*xing->Bytes(), QFileInfo(out).size() - output.GetHeaderData().size());
            }
            EXPECT_EQ(xing->LameTagCrc(), xing->ComputeLameTagCrc());
        }
    }
    EXPECT_GT(joined, 40);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
