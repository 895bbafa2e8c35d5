// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loudness/Mp3Decoder.h"
#include "support/Mp3Builder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace Corvane::Tessellon::Presentation {
namespace {

using Samples = Mp3Decoder::Samples;
using Testing::FrameFormat;

// Feeds built MP3 streams to Mp3Decoder and counts what comes out, either through a callback that
// hands over pieces of bytes or through a range of a file on disk. With the callback, FindFormat
// comes first, then Decode is called until it returns zero; with a file, Read is called until it
// gives nothing. Failures are compared by their message.
constexpr int Frames = 40;

const FrameFormat Stereo44k = {};
const FrameFormat Mono22k = {.version = MpegVersion::Mpeg2,
                             .bitRate = 64000,
                             .sampleRate = 22050,
                             .channels = ChannelMode::Mono};

// The frames and the output describe the input and the request; the last three fields are what the
// decoder must then deliver.
struct OutputCase {
    const char* name;
    FrameFormat frames;
    Mp3Decoder::Output output;
    int sampleRate;
    int channels;
    int bytesPerSample;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const OutputCase& c, std::ostream* out) {
    *out << c.name;
}

class Mp3DecoderOutput : public testing::TestWithParam<OutputCase> {};

// Every frame decoded, none trimmed, in the format asked, whatever the input's pieces.
TEST_P(Mp3DecoderOutput, DecodesEveryFrameInTheFormatAsked) {
    const OutputCase& c = GetParam();
    const std::vector<std::uint8_t> bytes = Testing::Mp3Builder().Frames(Frames, c.frames).Build();
    // Odd pieces, so that frames and headers are cut anywhere.
    std::size_t fed = 0;
    Mp3Decoder decoder(
        "a.mp3",
        [&]() -> std::span<const std::uint8_t> {
            // Once all bytes are fed the minimum is 0, and the empty span tells the decoder that
            // the input has ended.
            const std::size_t piece = std::min<std::size_t>(97, bytes.size() - fed);
            fed += piece;
            return {bytes.data() + fed - piece, piece};
        },
        c.output);
    decoder.FindFormat();
    EXPECT_EQ(decoder.SampleRate(), c.sampleRate);
    EXPECT_EQ(decoder.Channels(), c.channels);
    std::size_t decoded = 0;
    char buffer[3000];
    while (const std::size_t got = decoder.Decode(buffer, sizeof buffer))
        decoded += got;
    // A lower output rate shortens each frame in proportion: 1152 * 11025 / 44100 = 288 samples.
    // Multiplying first keeps the integer division exact.
    const int perFrame = Testing::SamplesPerFrame(c.frames) * c.sampleRate / c.frames.sampleRate;
    EXPECT_EQ(decoded, std::size_t(Frames) * perFrame * c.channels * c.bytesPerSample);
}

// In each Output the second number is the channel count, 0 taking the file's own, and the third is
// how often the rate is halved: 44100 with 2 gives 11025.
INSTANTIATE_TEST_SUITE_P(
    Outputs, Mp3DecoderOutput,
    testing::Values(
        OutputCase{"FloatStereo", Stereo44k, {Samples::Float32, 2, 0}, 44100, 2, 4},
        OutputCase{"FloatMixedDown", Stereo44k, {Samples::Float32, 1, 0}, 44100, 1, 4},
        OutputCase{"FloatMonoSpread", Mono22k, {Samples::Float32, 2, 0}, 22050, 2, 4},
        OutputCase{"Signed16AsTheStereoFileHas", Stereo44k, {Samples::Signed16, 0, 0}, 44100, 2, 2},
        OutputCase{"Signed16AsTheMonoFileHas", Mono22k, {Samples::Signed16, 0, 0}, 22050, 1, 2},
        OutputCase{
            "OverviewAtAQuarterOfTheRate", Stereo44k, {Samples::Signed16, 1, 2}, 11025, 1, 2},
        OutputCase{"OverviewAtHalfTheRate", Mono22k, {Samples::Signed16, 1, 1}, 11025, 1, 2}),
    [](const testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

// A range of a file's bytes: one that starts inside a frame begins at the next; one past the
// file's end, or input without frames, fails naming the file.
TEST(Mp3DecoderTest, AFileRangeDecodesItsFramesAndFailsNamingTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.mp3");
    Testing::Mp3Builder().Frames(Frames).WriteTo(path);
    const std::int64_t size = QFileInfo(path).size();
    const auto samplesOf = [&](std::int64_t offset, std::int64_t length) {
        Mp3Decoder decoder(path, 2, offset, length);
        std::size_t samples = 0;
        while (const std::size_t got = decoder.Read().size())
            samples += got;
        return samples;
    };
    // Samples are counted over both channels: 40 * 1152 * 2 = 92160.
    EXPECT_EQ(samplesOf(0, size), std::size_t(Frames) * 1152 * 2);
    // Starting at byte 10 loses the first frame's header, so 39 frames remain; the length shrinks
    // by 10 too, so that the range still ends with the file.
    EXPECT_EQ(samplesOf(10, size - 10), std::size_t(Frames - 1) * 1152 * 2);

    // An empty string means that nothing was thrown, which no expectation below accepts.
    const auto failureOf = [](const std::function<void()>& decode) {
        try {
            decode();
        } catch (const std::runtime_error& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    EXPECT_EQ(failureOf([&] { samplesOf(0, size + 100); }),
              path + ": cannot be decoded (the file ends early)");
    // Construction alone must fail here, as nothing is read from the decoder.
    EXPECT_TRUE(failureOf([&] {
                    Mp3Decoder(dir.filePath("none.mp3"), 2, 0, 10);
                }).startsWith(dir.filePath("none.mp3") + ": cannot be decoded ("));
    const std::vector<std::uint8_t> junk(5000, 0x20);
    bool given = false;
    EXPECT_EQ(failureOf([&] {
                  Mp3Decoder decoder("junk.mp3",
                                     [&]() -> std::span<const std::uint8_t> {
                                         // The exchange returns the old value, so the first call
                                         // hands over the junk and later ones an empty span. Bytes
                                         // of 0x20 can't form a frame's sync word, which begins
                                         // with 0xFF.
                                         return std::exchange(given, true)
                                                    ? std::span<const std::uint8_t>()
                                                    : junk;
                                     },
                                     {});
                  decoder.FindFormat();
              }),
              "junk.mp3: cannot be decoded (no frame that the decoder accepts)");
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
