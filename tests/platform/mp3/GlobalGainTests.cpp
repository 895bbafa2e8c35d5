// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ToolPath.h"
#include "platform/loudness/Mp3Decoder.h"
#include "platform/mp3/GlobalGain.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/mp3/Mp3FrameHeader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace Corvane::Tessellon::Presentation {
namespace {

using Frame = std::vector<std::uint8_t>;

// One encoder setting. The sample rate also decides the MPEG version, so 44100, 22050 and 8000
// lead to three different ones. The name becomes the test's suffix, which googletest wants unique
// and made of letters, digits and underscores.
struct Format {
    const char* name;
    int sampleRate;
    bool mono;
    bool crc;
};

// Real encoder frames of each side-information layout: MPEG-1 has two granules, MPEG-2 and 2.5
// one; mono and stereo differ in their private bits and scfsi; -p protects each with a CRC.
class GlobalGainTest : public testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        lame_ = ResolveToolPath(QStringLiteral("lame"));
        // A skip in SetUp also keeps the test body from running, so Encode can count on a tool
        // path.
        if (lame_.isEmpty())
            GTEST_SKIP() << "lame is not installed";
    }

    // Two seconds of a tone at a tenth of full scale, as lame encodes it; the frames as read.
    std::vector<Frame> Encode(const Format& format) {
        const int channels = format.mono ? 1 : 2;
        QByteArray pcm;
        for (int i = 0; i < 2 * format.sampleRate; ++i)
            for (int c = 0; c < channels; ++c) {
                // The second channel lies 110 Hz higher, so the two channels differ. The peak of
                // 3000 out of 32768 is about 0.09, which leaves room for doubling without
                // clipping.
                const double phase = 2 * std::numbers::pi * (440 + 110 * c) * i / format.sampleRate;
                const auto value = qToLittleEndian(static_cast<qint16>(3000 * std::sin(phase)));
                pcm.append(reinterpret_cast<const char*>(&value), sizeof value);
            }
        const QString raw = dir_.filePath("tone.raw"), mp3 = dir_.filePath("tone.mp3");
        QFile file(raw);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pcm);
        // Closing flushes the samples, which must be on disk before lame starts.
        file.close();
        QStringList arguments = {"--quiet",  "-r",
                                 "--signed", "--bitwidth",
                                 "16",       "--little-endian",
                                 "-s",       QString::number(format.sampleRate / 1000.0),
                                 "-m",       format.mono ? "m" : "j",
                                 raw,        mp3};
        if (format.crc)
            arguments.prepend("-p");
        // Blocks until lame has exited. This is EXPECT and not ASSERT because a fatal assertion
        // cannot be used in a function that returns a value.
        EXPECT_EQ(QProcess::execute(lame_, arguments), 0);
        std::vector<Frame> frames;
        Mp3FileReader reader(mp3);
        // The bytes are copied out because the reader is destroyed when this function returns.
        while (const auto frame = reader.ReadNextFrame())
            frames.emplace_back(frame->RawData().begin(), frame->RawData().end());
        return frames;
    }

    std::vector<float> Decode(const std::vector<Frame>& frames, int channels) {
        const QString path = dir_.filePath("decoded.mp3");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const Frame& frame : frames)
            file.write(reinterpret_cast<const char*>(frame.data()), std::ssize(frame));
        file.close();
        Mp3Decoder decoder(path, channels, 0, file.size());
        std::vector<float> samples;
        // An empty span marks the end. The samples are copied before the next call to Read assigns
        // a new span.
        for (std::span<const float> read; !(read = decoder.Read()).empty();)
            samples.insert(samples.end(), read.begin(), read.end());
        return samples;
    }

    QString lame_;
    QTemporaryDir dir_;
};

// Four steps double every sample; only the gains' bits and the CRC differ, and the CRC holds.
TEST_P(GlobalGainTest, FourStepsDoubleTheAudioAndTouchOnlyTheGainsAndTheCrc) {
    const Format format = GetParam();
    const std::vector<Frame> frames = Encode(format);
    // Keeps the loop below from passing on next to nothing. Even the shortest stream qualifies:
    // 16000 samples at 8 kHz fill about 27 frames of 576.
    ASSERT_GT(frames.size(), 20u);
    std::vector<Frame> louder = frames;
    int changed = 0, audioFrames = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const auto before = GlobalGain::Read(frames[i]);
        // Read checks a frame's CRC: computed as lame computed it.
        ASSERT_TRUE(before);
        ASSERT_EQ(GlobalGain::Add(louder[i], 4), GlobalGain::Shift::Done);
        const auto after = GlobalGain::Read(louder[i]);
        ASSERT_TRUE(after);
        // One gain per granule and channel: 2 * 2 = 4 at 44.1 kHz stereo, 1 * 1 = 1 at 8 kHz mono.
        const std::size_t granules = (format.sampleRate >= 32000 ? 2 : 1) * (format.mono ? 1 : 2);
        ASSERT_EQ(before->size(), granules);
        // XOR leaves a one for each bit that changed. For MPEG-1 stereo with a CRC the limit below
        // comes to 6 * 4 + 16 = 40 bits in the whole frame.
        int differingBits = 0;
        for (std::size_t k = 0; k < frames[i].size(); ++k)
            differingBits += std::popcount(static_cast<unsigned>(frames[i][k] ^ louder[i][k]));
        for (std::size_t g = 0; g < granules; ++g) {
            // A gain moves by all four steps or stays; how many moved is judged after the loop.
            const int step = (*after)[g] - (*before)[g];
            EXPECT_TRUE(step == 0 || step == 4) << step;
            changed += step == 4;
        }
        // Adding 4 flips at most the gain's bits from the third one up.
        EXPECT_LE(differingBits, static_cast<int>(6 * granules + (format.crc ? 16 : 0)));
        // The Info frame carries no audio.
        const auto header = Mp3FrameHeader::Parse(frames[i].data());
        // The Info tag of these frames stands where main data would begin, right behind the side
        // information.
        const auto tag = frames[i].begin() + header->SideInfoEnd();
        if (std::string(tag, tag + 4) == "Info") {
            EXPECT_EQ(louder[i], frames[i]);
        } else {
            // The Info frame is left out here so that its unmoved gains do not weigh on the share
            // demanded below.
            ++audioFrames;
        }
    }
    // All but the granules of silence at the encoder's delay and padding.
    const int granules = (format.sampleRate >= 32000 ? 2 : 1) * (format.mono ? 1 : 2);
    // With 70 audio frames of four gains, 280 * 9 / 10 = 252 must have moved. Multiplying first
    // keeps the integer division from losing more than a fraction.
    EXPECT_GE(changed, audioFrames * granules * 9 / 10);
    const int channels = format.mono ? 1 : 2;
    const std::vector<float> quiet = Decode(frames, channels), loud = Decode(louder, channels);
    // Fatal, since the loop below indexes both vectors by the size of quiet.
    ASSERT_EQ(quiet.size(), loud.size());
    float peak = 0, apart = 0;
    for (std::size_t i = 0; i < quiet.size(); ++i) {
        peak = std::max(peak, std::fabs(quiet[i]));
        // Layer III scales by 2^(global_gain / 4), so four steps are a factor of two. The worst
        // sample counts, not an average.
        apart = std::max(apart, std::fabs(loud[i] - 2 * quiet[i]));
    }
    // Silence would pass the doubling check, as twice zero is zero, so a good part of the tone's
    // 0.09 must be there.
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(apart, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GlobalGainTest,
                         testing::Values(Format{"mpeg1_stereo", 44100, false, false},
                                         Format{"mpeg1_stereo_crc", 48000, false, true},
                                         Format{"mpeg1_mono_crc", 32000, true, true},
                                         Format{"mpeg2_stereo", 22050, false, false},
                                         Format{"mpeg2_mono_crc", 24000, true, true},
                                         Format{"mpeg25_stereo_crc", 11025, false, true},
                                         Format{"mpeg25_mono", 8000, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An MPEG-1 stereo frame with a CRC, 128 kbit/s at 44.1 kHz, whose four granules carry audio and
// have the gains given.
Frame ProtectedFrame(const std::array<int, 4>& gains) {
    // 144 * 128000 / 44100 is 417.96, cut to 417 without padding. The frame starts as zeros
    // because put can set bits but not clear them.
    Frame frame(417, 0);
    // The lowest bit of 0xfa is clear, which announces the CRC held in bytes 4 and 5.
    frame[0] = 0xff, frame[1] = 0xfa, frame[2] = 0x90, frame[3] = 0x00;
    // After main_data_begin, private bits and scfsi (20 bits), 59 bits a granule: part2_3_length
    // of 1 at its 12th bit, global_gain from its 22nd.
    const auto put = [&](int bit, int count, int value) {
        // Writes the highest bit first, counting from byte 6, behind header and CRC. put(20, 12,
        // 1) thus sets only bit 31, the lowest bit of frame[9].
        for (int i = 0; i < count; ++i, ++bit)
            if (value >> (count - 1 - i) & 1)
                frame[static_cast<std::size_t>(6 + bit / 8)] |=
                    static_cast<std::uint8_t>(0x80 >> bit % 8);
    };
    for (int g = 0; g < 4; ++g) {
        put(20 + 59 * g, 12, 1);
        // For g = 1 the length starts at bit 79 and the gain at bit 100.
        put(20 + 59 * g + 21, 8, gains[static_cast<std::size_t>(g)]);
    }
    // Must follow the gains, which the CRC covers. The side information is 20 + 4 * 59 = 256 bits,
    // so it ends at byte 4 + 2 + 32 = 38.
    const std::uint16_t crc = GlobalGain::Crc(frame, 38);
    frame[4] = static_cast<std::uint8_t>(crc >> 8), frame[5] = static_cast<std::uint8_t>(crc);
    return frame;
}

TEST(GlobalGainEdgeTest, GainsStopAtTheirLimitsAndUnreadableFramesStayAsTheyAre) {
    Frame frame = ProtectedFrame({10, 250, 0, 128});
    // Only 250 + 8 passes the limit and stops at 255, yet one such gain is enough for Clamped; the
    // others move in full.
    EXPECT_EQ(GlobalGain::Add(frame, 8), GlobalGain::Shift::Clamped);
    EXPECT_EQ(GlobalGain::Read(frame), (std::vector<int>{18, 255, 8, 136}));
    // Starts from the clamped values, so clamping is not undone: the second gain goes from 255 to
    // 235, where 250 + 8 - 20 would be 238.
    EXPECT_EQ(GlobalGain::Add(frame, -20), GlobalGain::Shift::Clamped);
    EXPECT_EQ(GlobalGain::Read(frame), (std::vector<int>{0, 235, 0, 116}));

    struct Case {
        const char* name;
        std::function<void(Frame&)> spoil;
    };
    const Case cases[] = {
        {"a wrong CRC", [](Frame& f) { f[10] ^= 0x01; }},
        {"cut inside its side information", [](Frame& f) { f.resize(20); }},
        {"Layer II", [](Frame& f) { f[1] = 0xfc; }},
        {"no header", [](Frame& f) { f[0] = 0; }},
        {"shorter than a header", [](Frame& f) { f.resize(3); }},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        Frame spoilt = ProtectedFrame({100, 100, 100, 100});
        bad.spoil(spoilt);
        // Taken after the spoiling, so the comparison shows only what Add did.
        const Frame before = spoilt;
        EXPECT_EQ(GlobalGain::Add(spoilt, 3), GlobalGain::Shift::Unreadable);
        EXPECT_EQ(spoilt, before);
        EXPECT_FALSE(GlobalGain::Read(spoilt));
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
