// SPDX-License-Identifier: GPL-3.0-or-later
// What lame's copy of a track will be, told before lame runs, against the copy lame makes.
#include "engine/Conversion.h"
#include "engine/ConversionForecast.h"
#include "platform/mp3/Mp3FileReader.h"
#include "tests/support/Mp3Builder.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::FrameFormat;
using Testing::Mp3Builder;

// The defaults describe a 40-frame track, and each case names only the fields it changes. A case
// whose track and target differ in sample rate must also clear exact.
struct CopyCase {
    const char* name;
    int frames = 40;
    std::optional<int> delay = 576; // the LAME tag's; none: no LAME tag
    int padding = 700;
    FrameFormat format = {};
    FormatTarget target = {.BitRate = 96, .SampleRate = 44100};
    bool exact = true; // else resampled: within a sample
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CopyCase.
void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

class ConversionForecastTest : public testing::TestWithParam<CopyCase> {};

TEST_P(ConversionForecastTest, IsTheCopyLameMakes) {
    if (QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty())
        GTEST_SKIP() << "lame is needed";
    const CopyCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("track.mp3"));
    Mp3Builder file;
    // The tag states as many frames as are written after it, so header and content agree. Without
    // a delay the file starts straight with its audio frames.
    if (c.delay)
        file.XingFrame({.info = true,
                        .frames = std::uint32_t(c.frames),
                        .lameTag = true,
                        .delay = *c.delay,
                        .padding = c.padding},
                       c.format);
    file.Frames(c.frames, c.format).WriteTo(path);
    const auto forecast = ConversionForecast::Of(Mp3FileReader(path).Index(), c.target);

    const auto copy = Conversion::ToTemporary(path, c.target, {});
    // The reader is gone at the end of this line; the shared pointer keeps alive the index that
    // made refers to.
    const auto copyIndex = Mp3FileReader(copy->FileName()).SharedIndex();
    const FrameIndex& made = *copyIndex;
    // An ASSERT, since the lines below dereference the tag, its delay and its padding.
    ASSERT_TRUE(made.Xing && made.Xing->EncoderDelay() && made.Xing->Padding());
    EXPECT_EQ(forecast.FrameSamples, made.FirstAudioHeader().SampleCount());
    EXPECT_EQ(forecast.Delay, *made.Xing->EncoderDelay());
    // Padding here is the header's flag for one extra byte, not the tag's count of samples. At 96
    // kbit/s and 44100 Hz a frame takes 313 or 314 bytes, and the forecast gives the shorter
    // length.
    EXPECT_EQ(forecast.FrameBytes,
              made.FirstAudioHeader().FrameLength() - int(made.FirstAudioHeader().Padding()));
    // The samples left to play once delay and padding are cut: 40 frames of 1152 with 576 and 700
    // leave 44804.
    const auto samples = [](std::int64_t frames, int frameSamples, int delay, int padding) {
        return frames * frameSamples - delay - padding;
    };
    const std::int64_t madeSamples = samples(made.AudioFrames(), forecast.FrameSamples,
                                             *made.Xing->EncoderDelay(), *made.Xing->Padding());
    const std::int64_t forecastSamples =
        samples(forecast.AudioFrames, forecast.FrameSamples, forecast.Delay, forecast.Padding);
    // With 44804 samples and a delay of 576, 40 frames leave a padding of 700.
    if (c.exact) {
        EXPECT_EQ(forecast.AudioFrames, made.AudioFrames());
        EXPECT_EQ(forecast.Padding, *made.Xing->Padding());
    } else {
        // 44804 samples at 48000 Hz come to 41163.675 at 44100 Hz, so rounding may differ by one.
        // Frames and padding are not compared singly, because one sample across a frame boundary
        // changes both, the padding by nearly a whole frame.
        EXPECT_LE(std::abs(forecastSamples - madeSamples), 1);
    }
    // lame pads to at least a granule past the samples it keeps.
    EXPECT_GE(*made.Xing->Padding(), 576);
}

constexpr FrameFormat Rate48{.sampleRate = 48000};
constexpr FrameFormat Mono{.channels = ChannelMode::Mono};
constexpr FrameFormat Mpeg2{.version = MpegVersion::Mpeg2, .bitRate = 64000, .sampleRate = 22050};

// A padding of 576 in the copy is the least lame leaves: 575 takes a frame more.
INSTANTIATE_TEST_SUITE_P(
    Copies, ConversionForecastTest,
    testing::Values(CopyCase{.name = "AtTheSameRate"},
                    CopyCase{.name = "WithoutALameTag", .delay = std::nullopt},
                    CopyCase{.name = "TheLeastPadding", .padding = 576},
                    CopyCase{.name = "OneSampleMore", .padding = 575},
                    CopyCase{.name = "OneSampleLess", .padding = 577},
                    CopyCase{.name = "MonoMadeStereo", .format = Mono},
                    CopyCase{.name = "Resampled", .format = Rate48, .exact = false},
                    CopyCase{.name = "ResampledToMpegTwo",
                             .target = {.BitRate = 64, .SampleRate = 24000},
                             .exact = false},
                    CopyCase{.name = "MpegTwoResampled",
                             .format = Mpeg2,
                             .target = {.BitRate = 64, .SampleRate = 24000},
                             .exact = false}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Corvane::Tessellon::Presentation
