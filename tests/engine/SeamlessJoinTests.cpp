// SPDX-License-Identifier: GPL-3.0-or-later
// Joins real encoder output and listens to it in numbers: the decoded output is compared sample by
// sample with the decoded sources around cuts and joins.

#include "engine/FrameJoiner.h"
#include "model/TrackItem.h"
#include "platform/mp3/Mp3FileReader.h"
#include "platform/mp3/Mp3FrameHeader.h"
#include "tests/support/ProgramRun.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace Corvane::Tessellon::Presentation {
namespace {

constexpr int Rate = 44100;
constexpr int Granule = 576;

using Testing::RunProgram;

// Interleaved stereo samples.
using Samples = std::vector<std::int16_t>;

// A tone under noise, the kind of signal that keeps an encoder's bit reservoir in use.
Samples Signal(int first, int count, int rate = Rate) {
    Samples samples;
    std::uint32_t noise = 12345;
    for (int i = 0; i < first + count; ++i) {
        for (int channel = 0; channel < 2; ++channel) {
            noise = noise * 1664525u + 1013904223u;
            const double tone =
                6000 * std::sin(2 * std::numbers::pi * (440 + 110 * channel) * i / rate);
            const double hiss = static_cast<double>(static_cast<std::int32_t>(noise) >> 19);
            if (i >= first)
                samples.push_back(static_cast<std::int16_t>(tone + hiss));
        }
    }
    return samples;
}

class SeamlessJoinTest : public testing::Test {
protected:
    void SetUp() override {
        lame_ = QStandardPaths::findExecutable(QStringLiteral("lame"));
        mpg123_ = QStandardPaths::findExecutable(QStringLiteral("mpg123"));
        if (lame_.isEmpty() || mpg123_.isEmpty())
            GTEST_SKIP() << "lame and mpg123 are needed";
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Frames [first, first + count) of the signal, encoded with a LAME tag (or none) at the rate
    // and bitrate given.
    QString Encode(const QString& name, int first, int count, int rate = Rate, int bitRate = 128,
                   bool lameTag = true) {
        const Samples samples = Signal(first, count, rate);
        QFile raw(Path(name + QStringLiteral(".raw")));
        EXPECT_TRUE(raw.open(QIODevice::WriteOnly));
        for (const std::int16_t sample : samples) {
            const auto little = qToLittleEndian(sample);
            raw.write(reinterpret_cast<const char*>(&little), sizeof little);
        }
        raw.close();
        const QString mp3 = Path(name + QStringLiteral(".mp3"));
        const QString kHz = QString::number(rate / 1000.0);
        const QStringList tag = lameTag ? QStringList() : QStringList{"-t"};
        EXPECT_TRUE(RunProgram(
            lame_, tag + QStringList{"--quiet", "-r", "--signed", "--bitwidth", "16",
                                     "--little-endian", "-s", kHz, "--resample", kHz, "-b",
                                     QString::number(bitRate), raw.fileName(), mp3}));
        return mp3;
    }

    // The file decoded by mpg123, gapless (skipping what the LAME tag says) or every frame whole.
    Samples Decode(const QString& mp3, bool gapless) {
        const QString wave = mp3 + QStringLiteral(".wav");
        QStringList arguments = {"-q", "-w", wave, mp3};
        if (!gapless)
            arguments.prepend("--no-gapless");
        EXPECT_TRUE(RunProgram(mpg123_, arguments));
        QFile file(wave);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll().mid(44);
        Samples samples(static_cast<std::size_t>(bytes.size()) / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = qFromLittleEndian<std::int16_t>(bytes.constData() + 2 * i);
        return samples;
    }

    void Join(const QList<TrackItem*>& tracks, const QString& out) {
        FrameJoiner::Join(JoinTrack::Of(tracks), out, {});
    }

    TrackItem& Track(const QString& path) {
        tracks_.push_back(std::make_unique<TrackItem>(path));
        return *tracks_.back();
    }

    QString lame_, mpg123_;
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<TrackItem>> tracks_;
};

// How far behind (in sample frames, near guess) reference holds the output's samples from `at` on.
std::int64_t Offset(const Samples& reference, const Samples& output, std::int64_t at,
                    std::int64_t guess) {
    std::int64_t best = -1;
    double bestError = 0;
    for (std::int64_t offset = std::max<std::int64_t>(0, guess - 3000); offset < guess + 3000;
         ++offset) {
        double error = 0;
        for (std::int64_t i = at;
             i < at + 1000 && (offset + i) * 2 < std::int64_t(reference.size()); ++i) {
            const double d = output[2 * i] - reference[2 * (offset + i)];
            error += d * d;
        }
        if (best < 0 || error < bestError)
            best = offset, bestError = error;
    }
    return best;
}

struct Difference {
    std::vector<std::int64_t> loud;   // granules that differ by more than -30 dB
    std::vector<std::int64_t> silent; // granules of the output without sound
};

// Granule by granule over [from, to) of the output, against reference from offset on.
Difference Compare(const Samples& reference, const Samples& output, std::int64_t offset,
                   std::int64_t from, std::int64_t to) {
    Difference difference;
    for (std::int64_t g = from; g < to; ++g) {
        double error = 0, power = 0;
        int peak = 0;
        for (std::int64_t i = g * Granule * 2; i < (g + 1) * Granule * 2; ++i) {
            const double r = reference[static_cast<std::size_t>(offset * 2 + i)];
            const int o = output[static_cast<std::size_t>(i)];
            error += (o - r) * (o - r);
            power += r * r;
            peak = std::max(peak, std::abs(o));
        }
        if (10 * std::log10(error / power) > -30)
            difference.loud.push_back(g);
        if (peak < 30)
            difference.silent.push_back(g);
    }
    return difference;
}

// After a start cut the frames copied carry their reservoir: only the first frame, which lacks
// the overlap of the frame before it, differs; nothing is silent. Before the re-laying, the first
// two frames decoded silent.
TEST_F(SeamlessJoinTest, AfterAStartCutOnlyTheFirstFrameDiffers) {
    const QString a = Encode(QStringLiteral("a"), 0, 4 * Rate);
    const Samples reference = Decode(a, false);
    const QString head = Path(QStringLiteral("head.mp3"));
    Track(a).SetEndTime(TimeSpan::FromSeconds(1));
    Join({tracks_.back().get()}, head);
    // In the join of head and the cut track, the cut track's first frame.
    const std::int64_t headSamples = Mp3FileReader(head).Index().AudioFrames() * 1152;
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "a later track" : "the first track");
        TrackItem& cut = Track(a);
        cut.SetStartTime(TimeSpan::FromSeconds(2));
        const QString out = Path(QStringLiteral("out.mp3"));
        Join(later ? QList<TrackItem*>{tracks_.front().get(), &cut} : QList<TrackItem*>{&cut}, out);
        const Samples output = Decode(out, false);
        const std::int64_t first = later ? headSamples : 0;
        ASSERT_EQ(first % Granule, 0);
        // The frame holding 2 s begins at a multiple of 1152 near it in the reference.
        const std::int64_t offset = Offset(reference, output, first + 4000, 2 * Rate - first);
        const std::int64_t granules =
            (static_cast<std::int64_t>(output.size()) / 2 - first) / Granule;
        const Difference d = Compare(reference, output, offset, first / Granule,
                                     first / Granule + std::min<std::int64_t>(granules, 80));
        EXPECT_LE(d.loud.size(), 2u);
        for (const std::int64_t g : d.loud)
            EXPECT_LT(g, first / Granule + 2) << "a granule after the first frame differs";
        EXPECT_TRUE(d.silent.empty()) << d.silent.size() << " silent granules";
    }
}

// Cut at both ends, a track plays in gapless players from the sample asked to the sample asked,
// and sounds as the source does there: the delay covers the frame kept before the cut as
// pre-roll, the padding the rest of the last frame. Before, both cuts landed on frame boundaries
// 14 to 34 ms early.
TEST_F(SeamlessJoinTest, ATrimmedTrackPlaysFromTheSampleAskedToTheSampleAsked) {
    const QString a = Encode(QStringLiteral("a"), 0, 4 * Rate);
    const Samples reference = Decode(a, true);
    ASSERT_EQ(reference.size(), 2u * 4 * Rate) << "the source itself plays gapless";
    TrackItem& track = Track(a);
    track.SetStartTime(TimeSpan::FromMilliseconds(1500));
    track.SetEndTime(TimeSpan::FromMilliseconds(3250));
    const QString out = Path(QStringLiteral("out.mp3"));
    Join({&track}, out);
    const Samples output = Decode(out, true);
    EXPECT_EQ(output.size(), 2u * (3250 - 1500) * Rate / 1000);
    const std::int64_t start = 1500 * Rate / 1000;
    EXPECT_EQ(Offset(reference, output, 2000, start), start);
    const Difference d = Compare(reference, output, start, 0,
                                 static_cast<std::int64_t>(output.size()) / 2 / Granule);
    EXPECT_TRUE(d.loud.empty()) << d.loud.size() << " granules differ, the first "
                                << d.loud.front();
    EXPECT_TRUE(d.silent.empty());
}

// Two halves of one signal, encoded apart, join with nothing between them but the first one's
// padding and the second one's encoder delay: samples that do not fall on frame boundaries. A
// kept header frame of the second half adds a frame of silence.
TEST_F(SeamlessJoinTest, TwoHalvesOfOneSignalJoinWithAGapOfPaddingPlusDelay) {
    const QString first = Encode(QStringLiteral("h1"), 0, 3 * Rate);
    const QString second = Encode(QStringLiteral("h2"), 3 * Rate, 3 * Rate);
    const Samples source = Signal(0, 6 * Rate);
    const int padding = *Mp3FileReader(first).XingHeader()->Padding();
    const int delay = *Mp3FileReader(second).XingHeader()->EncoderDelay();
    ASSERT_GT(padding + delay, 0);
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "header frames kept" : "default");
        tracks_.clear();
        const QString out = Path(QStringLiteral("halves.mp3"));
        FrameJoiner::Join(JoinTrack::Of({&Track(first), &Track(second)}), out, {},
                          {.KeepHeaders = keep});
        const Samples output = Decode(out, true);
        EXPECT_EQ(Offset(source, output, 2000, 2000), 0) << "the first half starts on time";
        // How far the second half's samples lie behind where the source has them.
        EXPECT_EQ(Offset(output, source, 3 * Rate + 2000, padding + delay),
                  padding + delay + (keep ? 1152 : 0));
    }
}

// The file from its first frame on whose main data begin in the frames before it, as a file cut
// from a longer stream begins.
QString FromOrphanedFrame(const QString& mp3) {
    QFile file(mp3);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    for (qsizetype at = 0; at + 8 < bytes.size();) {
        const auto header = Mp3FrameHeader::Parse(data + at);
        if (!header)
            break;
        const std::uint8_t* side = data + at + Mp3FrameHeader::Size + (header->HasCrc() ? 2 : 0);
        const int begin =
            header->Version() == MpegVersion::Mpeg1 ? side[0] << 1 | side[1] >> 7 : side[0];
        if (begin > 0) {
            QFile cut(mp3 + QStringLiteral(".cut.mp3"));
            EXPECT_TRUE(cut.open(QIODevice::WriteOnly));
            cut.write(bytes.mid(at));
            return cut.fileName();
        }
        at += header->FrameLength();
    }
    ADD_FAILURE() << "no frame reaches back into the reservoir";
    return mp3;
}

// A first track without a LAME tag plays from its first decoded sample, and gapless players play
// its join as they play it alone, sample for sample (within a rounding step), at MPEG-1 and
// MPEG-2 alike; so does a track whose first frame's main data begin before it, which decodes as
// silence alone and, after the silent frame the join puts before it, would take that frame's
// zeros for its data. Before, the join lost the first 529 samples.
TEST_F(SeamlessJoinTest, AFirstTrackWithoutALameTagPlaysAsItDoesAlone) {
    struct Case {
        int rate, bitRate;
        bool orphaned;
    };
    for (const Case& c : {Case{44100, 128, false}, Case{22050, 64, false}, Case{44100, 128, true},
                          Case{22050, 64, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 Hz%2")
                         .arg(c.rate)
                         .arg(c.orphaned ? ", orphaned" : "")
                         .toStdString());
        tracks_.clear();
        QString bare =
            Encode(QStringLiteral("bare%1").arg(c.rate), 0, 2 * c.rate, c.rate, c.bitRate, false);
        if (c.orphaned)
            bare = FromOrphanedFrame(bare);
        const Samples alone = Decode(bare, true);
        const QString out = Path(QStringLiteral("joined.mp3"));
        Join({&Track(bare)}, out);
        const Samples joined = Decode(out, true);
        ASSERT_EQ(joined.size(), alone.size());
        // The float decoder rounds a sample here and there the other way behind the extra frame.
        const auto first =
            std::mismatch(joined.begin(), joined.end(), alone.begin(),
                          [](std::int16_t a, std::int16_t b) { return std::abs(a - b) <= 1; });
        EXPECT_EQ(first.first, joined.end())
            << "the first difference at sample " << (first.first - joined.begin()) / 2;
    }
}

// The worst 5 ms window, in dB of error against the reference's power, of output [from, to)
// against reference from offset on; stereo, at the rate given.
double WorstWindow(const Samples& reference, const Samples& output, std::int64_t offset,
                   std::int64_t from, std::int64_t to, int rate) {
    const std::int64_t window = rate / 200;
    to = std::min<std::int64_t>(
        to, std::min<std::int64_t>(output.size() / 2, reference.size() / 2 - offset));
    double worst = -200;
    for (std::int64_t at = from; at + window <= to; at += window / 2) {
        double error = 0, power = 0;
        for (std::int64_t i = 2 * at; i < 2 * (at + window); ++i) {
            const double r = reference[static_cast<std::size_t>(2 * offset + i)];
            const double d = output[static_cast<std::size_t>(i)] - r;
            error += d * d;
            power += r * r;
        }
        worst = std::max(worst, 10 * std::log10(std::max(error, 1e-3) / power));
    }
    return worst;
}

// A start cut sounds as the source does from the sample asked at every MPEG version: as the first
// track, where the delay hides the pre-roll (two frames of one granule below 32 kHz, which
// lost their first 5 to 10 ms to it before), and as a later track, where only the granule that
// lacks its overlap differs, and what the synthesis filter carries of it.
TEST_F(SeamlessJoinTest, StartCutsAreCleanAtEveryMpegVersion) {
    struct Case {
        int rate, bitRate;
    };
    for (const Case& c : {Case{44100, 128}, Case{32000, 96}, Case{22050, 64}, Case{24000, 64},
                          Case{16000, 48}, Case{11025, 32}, Case{12000, 32}, Case{8000, 24}}) {
        SCOPED_TRACE(c.rate);
        tracks_.clear();
        const QString a =
            Encode(QStringLiteral("a%1").arg(c.rate), 0, 3 * c.rate, c.rate, c.bitRate);
        const Samples reference = Decode(a, true);
        ASSERT_EQ(reference.size(), 2u * 3 * c.rate);
        TrackItem& head = Track(a);
        head.SetEndTime(TimeSpan::FromSeconds(1));
        for (const int ms : {500, 777, 1001, 1234, 1500, 1618, 2003, 2222}) {
            SCOPED_TRACE(ms);
            TrackItem& cut = Track(a);
            cut.SetStartTime(TimeSpan::FromMilliseconds(ms));
            const std::int64_t start = std::int64_t(ms) * c.rate / 1000;
            const QString out = Path(QStringLiteral("cut.mp3"));
            Join({&cut}, out);
            const Samples first = Decode(out, true);
            EXPECT_EQ(first.size(), reference.size() - 2 * start);
            EXPECT_LT(WorstWindow(reference, first, start, 0, c.rate / 5, c.rate), -89)
                << "the first track";
            Join({&head, &cut}, out);
            const Samples joined = Decode(out, true);
            // The later track, after the first one's second, starts on a frame boundary just
            // before the time asked; what its first granule lacks reaches into the next ones
            // through the synthesis filter, as at 44.1 kHz.
            const Samples later(joined.begin() + 2 * c.rate, joined.end());
            const std::int64_t offset = Offset(reference, later, c.rate / 10, start);
            EXPECT_LT(WorstWindow(reference, later, offset, 4 * Granule, c.rate / 5, c.rate), -89)
                << "a later track";
        }
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
