// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3/Mp3FileReader.h"
#include "tests/support/Mp3Builder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameBytes;
using Testing::FrameFormat;
using Testing::FrameLength;
using Testing::FrameSerial;
using Testing::Mp3Builder;
using Testing::SamplesPerFrame;
using Bytes = std::vector<std::uint8_t>;

// A copy of what the tests compare, which stays usable after the reader has moved on or is gone.
struct ReadFrame {
    std::int64_t offset;
    int samples;
    int sampleRate;
    Bytes bytes;
};

// Reads from the reader's present position, so a test that has already taken two frames gets only
// those from the third on.
std::vector<ReadFrame> ReadAll(Mp3FileReader& reader) {
    std::vector<ReadFrame> frames;
    while (const auto frame = reader.ReadNextFrame())
        frames.push_back({frame->FileOffset(), frame->SampleCount(), frame->SampleRate(),
                          Bytes(frame->RawData().begin(), frame->RawData().end())});
    return frames;
}

// The serial each frame carries, -1 for a frame the builder did not number.
std::vector<std::int64_t> Serials(const std::vector<ReadFrame>& frames) {
    // Keeps the order of reading, so a frame lost, doubled or out of place shows when the list is
    // compared with a Range.
    std::vector<std::int64_t> serials;
    for (const auto& frame : frames)
        serials.push_back(FrameSerial(frame.bytes).value_or(-1));
    return serials;
}

// Half open: Range(0, 3) is 0, 1, 2, and equal bounds give an empty list.
std::vector<std::int64_t> Range(std::int64_t from, std::int64_t to) {
    std::vector<std::int64_t> values;
    for (auto i = from; i < to; ++i)
        values.push_back(i);
    return values;
}

// In ticks, which read better than TimeSpan objects in failure messages.
std::int64_t Duration(std::int64_t samples, int sampleRate) {
    // Multiplies before dividing, so at most a fraction of one tick is cut off. A stream with two
    // sample rates needs one call for each rate.
    return samples * TimeSpan::TicksPerSecond / sampleRate;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The start of a frame header whose next header never follows, in junk.
Bytes FalseSync(const FrameFormat& format = {}) {
    // The four bytes are taken from a real frame, so they pass as a header by themselves; only
    // what lies at the end of the announced frame can give them away.
    const Bytes frame = FrameBytes(format, 0);
    return Bytes(frame.begin(), frame.begin() + 4);
}

// The high-water mark of the whole process, which Linux gives in KiB. It does not fall when memory
// is freed, so only the difference between two calls says something about the work between them.
long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class Mp3FileReaderTest : public ::testing::Test {
protected:
    // Cases in a loop share the default name. Tests that look for the file's name in an error pass
    // one of their own.
    QString Write(const Bytes& bytes, const QString& name = "track.mp3") {
        const QString path = dir_.filePath(name);
        Mp3Builder().Bytes(bytes).WriteTo(path);
        return path;
    }
    QString Write(const Mp3Builder& builder) { return Write(builder.Build()); }

    QTemporaryDir dir_;
};

// Every version and layer, the smallest and largest frames, mono and stereo, with and without CRC
// and padding.
const struct FrameCase {
    // Spells out version, layer, bit rate, sample rate and channel mode, then crc and pad where
    // they are set, so a failure trace shows the whole format.
    const char* name;
    FrameFormat format;
} FrameCases[] = {
    {"1-I-32k-44k-mono", {MpegVersion::Mpeg1, 1, 32000, 44100, ChannelMode::Mono, false, false}},
    {"1-I-448k-48k-joint-pad",
     {MpegVersion::Mpeg1, 1, 448000, 48000, ChannelMode::JointStereo, false, true}},
    {"1-I-192k-32k-mono-crc",
     {MpegVersion::Mpeg1, 1, 192000, 32000, ChannelMode::Mono, true, false}},
    {"1-II-384k-32k-dual-pad",
     {MpegVersion::Mpeg1, 2, 384000, 32000, ChannelMode::DualChannel, false, true}},
    {"1-II-32k-48k-mono-crc",
     {MpegVersion::Mpeg1, 2, 32000, 48000, ChannelMode::Mono, true, false}},
    {"1-III-32k-32k-mono", {MpegVersion::Mpeg1, 3, 32000, 32000, ChannelMode::Mono, false, false}},
    {"1-III-320k-48k-joint-crc-pad",
     {MpegVersion::Mpeg1, 3, 320000, 48000, ChannelMode::JointStereo, true, true}},
    {"1-III-128k-44k-stereo-crc",
     {MpegVersion::Mpeg1, 3, 128000, 44100, ChannelMode::Stereo, true, false}},
    {"2-I-256k-16k-stereo-crc",
     {MpegVersion::Mpeg2, 1, 256000, 16000, ChannelMode::Stereo, true, false}},
    {"2-II-8k-24k-mono", {MpegVersion::Mpeg2, 2, 8000, 24000, ChannelMode::Mono, false, false}},
    {"2-III-8k-16k-mono-pad", {MpegVersion::Mpeg2, 3, 8000, 16000, ChannelMode::Mono, false, true}},
    {"2-III-160k-22k-joint-crc",
     {MpegVersion::Mpeg2, 3, 160000, 22050, ChannelMode::JointStereo, true, false}},
    {"2.5-I-32k-12k-mono-crc",
     {MpegVersion::Mpeg25, 1, 32000, 12000, ChannelMode::Mono, true, false}},
    {"2.5-II-160k-8k-stereo-pad",
     {MpegVersion::Mpeg25, 2, 160000, 8000, ChannelMode::Stereo, false, true}},
    {"2.5-III-8k-8k-mono-crc",
     {MpegVersion::Mpeg25, 3, 8000, 8000, ChannelMode::Mono, true, false}},
    {"2.5-III-64k-11k-stereo",
     {MpegVersion::Mpeg25, 3, 64000, 11025, ChannelMode::Stereo, false, false}},
};

TEST_F(Mp3FileReaderTest, ReadsEveryVersionAndLayerFrameForFrame) {
    constexpr int Count = 7;
    for (const auto& c : FrameCases) {
        SCOPED_TRACE(c.name);
        Mp3FileReader reader(Write(Mp3Builder().Frames(Count, c.format)));
        // Nothing stands before the first frame here, so the stream begins at byte 0.
        EXPECT_EQ(reader.HeaderDataLength(), 0);
        EXPECT_FALSE(reader.XingHeader());
        const int length = FrameLength(c.format);
        for (int i = 0; i < Count; ++i) {
            const auto frame = reader.ReadNextFrame();
            ASSERT_TRUE(frame) << "frame " << i;
            // The frames of a case share one format and so one length, which puts frame i at
            // exactly i lengths.
            EXPECT_EQ(frame->FileOffset(), std::int64_t{i} * length);
            EXPECT_EQ(frame->SampleCount(), SamplesPerFrame(c.format));
            EXPECT_EQ(frame->SampleRate(), c.format.sampleRate);
            EXPECT_EQ(frame->BitRate(), c.format.bitRate);
            EXPECT_EQ(frame->Header().Version(), c.format.version);
            EXPECT_EQ(frame->Header().Layer(), c.format.layer);
            EXPECT_EQ(frame->Header().HasCrc(), c.format.crc);
            EXPECT_EQ(frame->Header().Channels(), c.format.channels);
            // The builder numbers its frames, so comparing with frame i catches a wrong order as
            // well as wrong bytes.
            EXPECT_EQ(Bytes(frame->RawData().begin(), frame->RawData().end()),
                      FrameBytes(c.format, i));
        }
        EXPECT_FALSE(reader.ReadNextFrame());
        EXPECT_FALSE(reader.ReadNextFrame()) << "the end stays the end";
        // Asked only after the end was reached, the time must still cover the whole file and not
        // just what is left to read.
        EXPECT_EQ(reader.TotalTime().Ticks(),
                  Duration(std::int64_t{Count} * SamplesPerFrame(c.format), c.format.sampleRate));
    }
}

TEST_F(Mp3FileReaderTest, FollowsBitrateAndPaddingFromFrameToFrame) {
    Mp3Builder builder;
    // Each rate comes once without and once with padding, so a length carried over from the frame
    // before would miss the next header. At 32 kbit/s the two are 104 and 105 bytes, at 320 kbit/s
    // 1044 and 1045.
    const int rates[] = {32000, 320000, 128000, 40000, 256000};
    for (const int rate : rates) {
        builder.Frames(1, {.bitRate = rate, .padding = false});
        builder.Frames(1, {.bitRate = rate, .padding = true});
    }
    Mp3FileReader reader(Write(builder));
    const auto frames = ReadAll(reader);
    EXPECT_EQ(Serials(frames), Range(0, 10));
    // Bit rate has no part in the time: a frame lasts 1152 samples at any of these rates.
    EXPECT_EQ(reader.TotalTime().Ticks(), Duration(10 * 1152, 44100));
}

TEST_F(Mp3FileReaderTest, SumsDurationsAcrossASampleRateChange) {
    const FrameFormat at48k = {.sampleRate = 48000};
    Mp3FileReader reader(Write(Mp3Builder().Frames(5).Frames(5, at48k)));
    const auto frames = ReadAll(reader);
    EXPECT_EQ(Serials(frames), Range(0, 10));
    // 5760 samples last about 0.131 s at 44.1 kHz and 0.120 s at 48 kHz. Taking one rate for all
    // ten frames would give a wrong sum.
    EXPECT_EQ(reader.TotalTime().Ticks(), Duration(5 * 1152, 44100) + Duration(5 * 1152, 48000));
}

// Padded the way encoders keep a constant bitrate at 44.1 kHz: a slot whenever the remainder of
// 144 * bitrate / sample rate has added up to one.
Mp3Builder PaddedConstantBitRate(int frames, int bitRate, std::int64_t& audioBytes) {
    Mp3Builder builder;
    std::int64_t remainder = 0;
    audioBytes = 0;
    for (int i = 0; i < frames; ++i) {
        // At 128 kbit/s the remainder is 42300 a frame. The first frame gets no padding, the
        // second reaches 84600, is padded and leaves 40500, and the third reaches 82800 and is
        // padded too.
        remainder += std::int64_t{144} * bitRate % 44100;
        const bool padding = remainder >= 44100;
        if (padding)
            remainder -= 44100;
        const FrameFormat format = {.bitRate = bitRate, .padding = padding};
        builder.Frames(1, format);
        // Handed back through the reference, which was reset above, so the caller gets this run's
        // bytes alone.
        audioBytes += FrameLength(format);
    }
    return builder;
}

// Whatever shortcut a constant-bitrate stream allows, the time is the sum of the frames read.
TEST_F(Mp3FileReaderTest, TotalTimeOfAConstantBitRateStreamIsItsFramesSum) {
    const struct {
        const char* name;
        int frames;
        int bitRate;
        int countedFrames; // what the Info header claims, beside the true count
        // Zero bytes put between the two halves of the audio. 2 * 418 is the length of two padded
        // frames at 128 kbit/s.
        std::int64_t junk;
    } cases[] = {
        {"honest", 1000, 128000, 1001, 0},
        {"Info frame not counted", 1000, 128000, 1000, 0},
        {"claims one frame more", 1000, 128000, 1002, 0},
        {"64k", 500, 64000, 501, 0},
        {"junk between frames", 1000, 128000, 1001, 2 * 418},
        // Written whole (1002 audio frames after the Info frame), then two frames zeroed.
        {"two frames zeroed", 1000, 128000, 1002, 2 * 418},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t audioBytes = 0;
        // The audio is built in two halves so that junk can go between them. The second half
        // starts its padding count afresh.
        const Bytes first = PaddedConstantBitRate(c.frames / 2, c.bitRate, audioBytes).Build();
        std::int64_t moreBytes = 0;
        const Bytes second =
            PaddedConstantBitRate(c.frames - c.frames / 2, c.bitRate, moreBytes).Build();
        const FrameFormat infoFormat = {.bitRate = c.bitRate};
        // Counts the Info frame and the junk too, so the byte count in the header agrees with the
        // stream and the frame count is the claim that varies between cases.
        const std::int64_t streamBytes = FrameLength(infoFormat) + audioBytes + moreBytes + c.junk;
        const Bytes info = Mp3Builder()
                               .XingFrame({.info = true,
                                           .frames = static_cast<std::uint32_t>(c.countedFrames),
                                           .bytes = static_cast<std::uint32_t>(streamBytes),
                                           .toc = true,
                                           .lameTag = true},
                                          infoFormat)
                               .Build();
        // The tags lie outside the bytes the Info header counts, in front of its frame and behind
        // the audio.
        Mp3FileReader reader(Write(
            Mp3Builder().Id3v2(3).Bytes(Concat({info, first, Bytes(c.junk, 0), second})).Id3v1()));
        const auto frames = ReadAll(reader);
        // The Info frame is handed out like any other, hence one more than the audio frames.
        EXPECT_EQ(static_cast<int>(frames.size()), c.frames + 1);
        // The Info frame carries no audio, whatever it claims.
        EXPECT_EQ(reader.TotalTime().Ticks(), Duration(std::int64_t{c.frames} * 1152, 44100));
    }
}

TEST_F(Mp3FileReaderTest, TotalTimeDoesNotDisturbReading) {
    Mp3FileReader reader(Write(Mp3Builder().Frames(10)));
    ASSERT_TRUE(reader.ReadNextFrame());
    const auto second = reader.ReadNextFrame();
    // Asked with two frames taken, so any scan for the total runs while the reader stands
    // mid-stream and a frame is held.
    const std::int64_t total = reader.TotalTime().Ticks();
    EXPECT_EQ(total, Duration(10 * 1152, 44100));
    EXPECT_EQ(FrameSerial(second->RawData()), 1u) << "the frame in hand stays valid";
    // Reading goes on with the third frame: the total neither rewound the reader nor moved it
    // ahead.
    EXPECT_EQ(Serials(ReadAll(reader)), Range(2, 10));
    EXPECT_EQ(reader.TotalTime().Ticks(), total);
}

// A file larger than any read-ahead, so that a later read lands far from the frame in hand.
TEST_F(Mp3FileReaderTest, TheFrameInHandOutlivesTotalTimeAndHeaderData) {
    constexpr int Count = 16000; // 6.7 MB
    Mp3FileReader reader(Write(Mp3Builder().Id3v2(3).Frames(Count)));
    const auto first = reader.ReadNextFrame();
    ASSERT_TRUE(first);
    EXPECT_EQ(reader.TotalTime().Ticks(), Duration(Count * 1152, 44100));
    EXPECT_EQ(FrameSerial(first->RawData()), 0u);
    // Stops one short, so the next call returns the last frame, as far from the header data as the
    // file allows.
    for (int i = 1; i < Count - 1; ++i)
        reader.ReadNextFrame();
    const auto last = reader.ReadNextFrame();
    ASSERT_TRUE(last);
    // Fetches the start of the file while a frame from its end is held; the check below shows that
    // the held bytes survived.
    EXPECT_EQ(reader.GetHeaderData(), Mp3Builder().Id3v2(3).Build());
    EXPECT_EQ(FrameSerial(last->RawData()), std::uint32_t{Count - 1});
}

// Everything before the first frame is header data, whatever it is.
TEST_F(Mp3FileReaderTest, HeaderDataIsEveryByteBeforeTheFirstFrame) {
    const FrameFormat at48k = {.sampleRate = 48000};
    // At 128 kbit/s without padding a 48 kHz frame has 384 bytes. Placed at byte 9, this header
    // points to 9 + 384 = 393, just where the first real frame starts with its 44.1 kHz header. A
    // reader that asked only for some header there would begin too early.
    const Bytes falseSyncTo48k = FalseSync(at48k);
    const struct {
        const char* name;
        Bytes prefix;
    } cases[] = {
        {"nothing", {}},
        {"ID3v2.2", Mp3Builder().Id3v2(2).Build()},
        {"ID3v2.3", Mp3Builder().Id3v2(3, 1000).Build()},
        {"ID3v2.4", Mp3Builder().Id3v2(4).Build()},
        {"ID3v2.4 with footer", Mp3Builder().Id3v2(4, 300, true).Build()},
        {"two tags", Mp3Builder().Id3v2(3).Id3v2(4, 100, true).Build()},
        {"ID3v2.3 then junk", Mp3Builder().Id3v2(3).Bytes(Text("not audio")).Build()},
        {"text", Text("Leading text that is no MPEG audio at all.")},
        {"zeros", Bytes(3000, 0)},
        {"0xFF run", Bytes(64, 0xFF)},
        {"lone false sync", Concat({Bytes(20, 0), FalseSync(), Bytes(80, 0)})},
        {"false sync over a tag",
         Concat({FalseSync(), Bytes(6, 0), Mp3Builder().Id3v2(3).Build()})},
        // Its length reaches exactly the first frame, whose header disagrees with it.
        {"false sync onto the first frame",
         Concat({Bytes(9, 0), falseSyncTo48k, Bytes(FrameLength(at48k) - 4, 0)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mp3FileReader reader(Write(Mp3Builder().Bytes(c.prefix).Frames(6).Id3v1()));
        // Length and bytes are checked separately, as the reader offers them through two calls.
        EXPECT_EQ(reader.HeaderDataLength(), static_cast<std::int64_t>(c.prefix.size()));
        EXPECT_EQ(reader.GetHeaderData(), c.prefix);
        const auto frames = ReadAll(reader);
        EXPECT_EQ(Serials(frames), Range(0, 6));
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.front().offset, static_cast<std::int64_t>(c.prefix.size()));
        EXPECT_EQ(reader.TotalTime().Ticks(), Duration(6 * 1152, 44100));
    }
}

TEST_F(Mp3FileReaderTest, TrailingTagsAreNeverFrames) {
    const struct {
        const char* name;
        // Bytes put straight after the eighth frame, so that frame has no following header to
        // confirm it and must still be counted.
        Bytes suffix;
    } cases[] = {
        {"ID3v1", Mp3Builder().Id3v1().Build()},
        {"APEv2", Mp3Builder().Apev2().Build()},
        {"APEv2 without header", Mp3Builder().Apev2(false).Build()},
        {"APEv2, ID3v1", Mp3Builder().Apev2().Id3v1().Build()},
        {"APEv2 without header, ID3v1", Mp3Builder().Apev2(false).Id3v1().Build()},
        {"Lyrics3v2, ID3v1", Mp3Builder().Lyrics3v2().Id3v1().Build()},
        {"Lyrics3v2, APEv2, ID3v1", Mp3Builder().Lyrics3v2().Apev2().Id3v1().Build()},
        {"appended ID3v2.4", Mp3Builder().Id3v2(4, 200, true).Build()},
        {"appended ID3v2.4, ID3v1", Mp3Builder().Id3v2(4, 200, true).Id3v1().Build()},
        {"zeros", Bytes(500, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mp3FileReader reader(Write(Mp3Builder().Id3v2(3).Frames(8).Bytes(c.suffix)));
        EXPECT_EQ(Serials(ReadAll(reader)), Range(0, 8));
        EXPECT_EQ(reader.TotalTime().Ticks(), Duration(8 * 1152, 44100));
    }
}

TEST_F(Mp3FileReaderTest, FindsTheStreamAgainAfterLostSync) {
    const Bytes frame = FrameBytes({}, 99);
    const struct {
        const char* name;
        Bytes junk;
    } cases[] = {
        {"one zero byte", Bytes(1, 0)},
        {"text", Text("a stretch of junk in the middle of the stream")},
        {"zeros", Bytes(5000, 0)},
        {"a lone false sync", Concat({Bytes(3, 0), FalseSync(), Bytes(50, 0)})},
        {"a false sync of another rate", Concat({Bytes(3, 0), FalseSync({.sampleRate = 48000})})},
        {"an ID3v2 tag", Mp3Builder().Id3v2(3).Build()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The builder goes on numbering after the junk, so serials 0 to 9 without a gap show that
        // no frame next to the junk was lost and nothing inside it was taken for one.
        Mp3FileReader reader(Write(Mp3Builder().Frames(5).Bytes(c.junk).Frames(5).Id3v1()));
        EXPECT_EQ(Serials(ReadAll(reader)), Range(0, 10));
        EXPECT_EQ(reader.TotalTime().Ticks(), Duration(10 * 1152, 44100));
    }
}

// A cut frame inside the stream must not swallow the whole frame that follows it.
TEST_F(Mp3FileReaderTest, KeepsTheFrameAfterACutFrame) {
    const Bytes frame = FrameBytes({}, 99);
    // 200 bytes are less than the length the header announces, so the announced end falls inside
    // the next whole frame.
    const Bytes cut(frame.begin(), frame.begin() + 200);
    Mp3FileReader reader(Write(Mp3Builder().Frames(5).Bytes(cut).Frames(5)));
    const auto serials = Serials(ReadAll(reader));
    // Whether the cut frame is handed out, and in what shape, is left open: it may show up as 99
    // or as -1, and both are dropped. Only the ten whole frames are required.
    std::vector<std::int64_t> intact;
    std::copy_if(serials.begin(), serials.end(), std::back_inserter(intact),
                 [](std::int64_t serial) { return serial != 99 && serial != -1; });
    EXPECT_EQ(intact, Range(0, 10)) << "frame 5 was taken into the cut frame";
}

TEST_F(Mp3FileReaderTest, LeavesOutATruncatedLastFrame) {
    const Bytes frame = FrameBytes({}, 99);
    const struct {
        const char* name;
        // Bytes kept from the start of frame 99. Even one byte too few must keep it out of both
        // the list and the total.
        std::size_t kept;
        bool id3v1;
    } cases[] = {
        {"header only", 4, false},
        {"three bytes", 3, false},
        {"all but one byte", frame.size() - 1, false},
        {"half, then ID3v1", frame.size() / 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mp3Builder builder;
        builder.Frames(6).Bytes(Bytes(frame.begin(), frame.begin() + c.kept));
        // The tag's bytes must not pass for the missing half of the frame.
        if (c.id3v1)
            builder.Id3v1();
        Mp3FileReader reader(Write(builder));
        EXPECT_EQ(Serials(ReadAll(reader)), Range(0, 6));
        EXPECT_EQ(reader.TotalTime().Ticks(), Duration(6 * 1152, 44100));
    }
}

TEST_F(Mp3FileReaderTest, GivesTheXingFrameFirst) {
    const auto prefix = Mp3Builder().Id3v2(3).Build();
    Mp3FileReader reader(Write(Mp3Builder().Bytes(prefix).XingFrame({.frames = 5}).Frames(4)));
    // Fatal, since the lines below look into the header.
    ASSERT_TRUE(reader.XingHeader());
    // This is the count written into the header, which takes in the Xing frame itself: one plus
    // four.
    EXPECT_EQ(reader.XingHeader()->Frames(), 5u);
    const auto frames = ReadAll(reader);
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0].offset, static_cast<std::int64_t>(prefix.size()));
    const auto xingFrame = reader.XingHeader()->Mp3Frame().RawData();
    // The frame held by the header and the one that was read must be the same bytes at the same
    // offset, so a caller can match the two.
    EXPECT_EQ(frames[0].bytes, Bytes(xingFrame.begin(), xingFrame.end()));
    EXPECT_EQ(reader.XingHeader()->Mp3Frame().FileOffset(), frames[0].offset);
    EXPECT_EQ(reader.TotalTime().Ticks(), Duration(4 * 1152, 44100))
        << "the Xing frame carries no audio";
}

// Opening alone must fail, before any frame is asked for, and with a std::runtime_error: another
// type would pass the handler by and fail the test.
void ExpectRefused(const QString& path, const char* what) {
    SCOPED_TRACE(what);
    try {
        Mp3FileReader reader(path);
        // Reached only when the constructor returned.
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& error) {
        // Asks for the file's name alone, without tying the test to the wording or to the
        // temporary folder.
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(QFileInfo(path).fileName()))
            << error.what();
    }
}

TEST_F(Mp3FileReaderTest, RefusesFilesWithoutAudioNamingThem) {
    // Nothing was written under this name, so here the file itself is lacking.
    ExpectRefused(dir_.filePath("missing.mp3"), "missing");
    ExpectRefused(dir_.path(), "a folder");
    ExpectRefused(Write({}, "empty.mp3"), "empty");
    ExpectRefused(Write(Text("Just some text, no audio.\n"), "text.mp3"), "text");
    ExpectRefused(Write(Bytes(100000, 0), "zeros.mp3"), "zeros");
    ExpectRefused(Write(Mp3Builder().Id3v2(4, 500).Apev2().Id3v1().Build(), "tags.mp3"),
                  "tags only");
    // One plausible header is no proof of audio, since its frame ends among zeros.
    ExpectRefused(Write(Concat({FalseSync(), Bytes(2000, 0)}), "sync.mp3"), "a lone header");
    // Ten headers with bit rate index 0, which stands for free format, spaced evenly at 4 + 413 =
    // 417 bytes. The spacing is regular, so a refusal cannot be put down to broken sync.
    Bytes freeFormat;
    for (int i = 0; i < 10; ++i)
        freeFormat = Concat({freeFormat, Bytes{0xFF, 0xFB, 0x00, 0x00}, Bytes(413, 0)});
    ExpectRefused(Write(freeFormat, "free.mp3"), "free format");
}

class HostileInputTest : public Mp3FileReaderTest {
protected:
    // Opens path and reads it to the end; the number of frames, or -1 when it was refused.
    static int OpenAndRead(const QString& path) {
        try {
            Mp3FileReader reader(path);
            // Called for its work and not its value: both ways through the file, the total and the
            // frame by frame reading, must come to an end on bad input.
            reader.TotalTime();
            return static_cast<int>(ReadAll(reader).size());
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(QString::fromStdString(error.what()).contains(QFileInfo(path).fileName()));
            // Distinct from 0, which would mean that the file opened but held no frames.
            return -1;
        }
    }

    // A wide limit for slow machines, yet one that a search starting over at each false header
    // should overrun.
    static constexpr qint64 TimeLimitMs = 5000;
};

// An ID3v2 size has seven bits to a byte, so four times 0x7F is 2^28 - 1 = 268435455 bytes, far
// past the end of both files written here.
TEST_F(HostileInputTest, Id3v2SizePastTheEndOfTheFile) {
    // "ID3", version 2.3, a size of 256 MB in a file of a few KB.
    const Bytes header = {'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F};
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(OpenAndRead(Write(Concat({header, Bytes(3000, 0)}), "tag.mp3")), -1);
    Mp3FileReader reader(Write(Concat({header, Mp3Builder().Frames(5).Build()}), "audio.mp3"));
    // Only the ten bytes of the tag's own header come before the audio. Had the size been
    // followed, all five frames would have been skipped.
    EXPECT_EQ(reader.HeaderDataLength(), 10) << "the tag is not believed";
    EXPECT_EQ(Serials(ReadAll(reader)), Range(0, 5));
    EXPECT_LT(timer.elapsed(), TimeLimitMs);
}

TEST_F(HostileInputTest, LargeSparseFileOfZeros) {
    const QString path = dir_.filePath("sparse.mp3");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Extends the file to 1 GiB without writing data; the gap reads as zeros and, on file
        // systems with sparse files, takes hardly any disk space.
        ASSERT_EQ(ftruncate(file.handle(), qint64{1} << 30), 0);
    }
    // Taken just before the read, as the peak belongs to the whole process and includes what
    // earlier tests used.
    const long before = PeakResidentKiB();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(OpenAndRead(path), -1);
    EXPECT_LT(timer.elapsed(), TimeLimitMs);
    // 64 MiB against a file of 1 GiB, so the search has to go through the file piece by piece and
    // not hold it whole.
    EXPECT_LT(PeakResidentKiB() - before, 64 * 1024) << "KiB of peak memory grown";
}

TEST_F(HostileInputTest, EndlessFalseSyncs) {
    // Headers every four bytes, whose frames never end on another header; and frames that each
    // end on a header of the other sample rate, so no two agree.
    Bytes everyFourBytes;
    // 8 MiB at four bytes each are 2097152 headers. Each announces 417 bytes, one more than a
    // multiple of four, so its end falls one byte past the start of a later header.
    while (everyFourBytes.size() < (8u << 20))
        everyFourBytes.insert(everyFourBytes.end(), {0xFF, 0xFB, 0x90, 0x00});
    const FrameFormat at48k = {.sampleRate = 48000};
    Bytes alternating;
    while (alternating.size() < (8u << 20)) {
        // Filled up to the full announced length, so the header of b lies exactly where the frame
        // of a ends, and the other way round.
        const Bytes a = Concat({FalseSync(), Bytes(FrameLength({}) - 4, 0)});
        const Bytes b = Concat({FalseSync(at48k), Bytes(FrameLength(at48k) - 4, 0)});
        alternating.insert(alternating.end(), a.begin(), a.end());
        alternating.insert(alternating.end(), b.begin(), b.end());
    }
    const auto frames = Mp3Builder().Frames(10).Build();
    const struct {
        const char* name;
        Bytes bytes;
        // The result expected from OpenAndRead: -1 for a refusal, otherwise the number of real
        // frames.
        int frames;
    } cases[] = {
        {"every four bytes", everyFourBytes, -1},
        {"alternating rates", alternating, -1},
        {"after the audio", Concat({frames, Bytes(1, 0), everyFourBytes}), 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Started anew for each case, so the limit holds for one file and not for the three
        // together.
        QElapsedTimer timer;
        timer.start();
        // In the last case the reader must give up on the 8 MiB behind the audio within the limit
        // and still keep the ten frames before it.
        EXPECT_EQ(OpenAndRead(Write(c.bytes)), c.frames);
        EXPECT_LT(timer.elapsed(), TimeLimitMs);
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
