// SPDX-License-Identifier: GPL-3.0-or-later
// A continuous recording cut at points that are no frame boundaries, each piece encoded apart:
// joined with the gaps closed, it decodes as the recording does, and only the frames at the seams
// differ from the plain join.

#include "engine/Conversion.h"
#include "engine/FrameJoiner.h"
#include "engine/FrameLocator.h"
#include "engine/FrameSelection.h"
#include "model/TrackItem.h"
#include "platform/mp3/FileWindow.h"
#include "platform/mp3/Mp3FileReader.h"
#include "tests/support/ProgramRun.h"

#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::RunProgram;

// Mono, to keep the measures simple.
using Samples = std::vector<std::int16_t>;

// Music-like: partials that are no multiples of a frame's rate, under a slow swell, and a
// gliding tone, so that no stretch of it repeats another.
Samples Recording(int count, int rate) {
    Samples samples;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double swell = 0.6 + 0.4 * std::sin(2 * std::numbers::pi * 0.7 * t);
        const double glide = 2 * std::numbers::pi * (300 * t + 40 * t * t);
        const double value = swell * (0.3 * std::sin(2 * std::numbers::pi * 220 * t) +
                                      0.15 * std::sin(2 * std::numbers::pi * 331.7 * t + 1)) +
                             0.12 * std::sin(glide);
        samples.push_back(static_cast<std::int16_t>(value * 32767));
    }
    return samples;
}

// Where the recording is cut: no multiple of a frame, nor of a granule.
constexpr int Cuts[] = {0, 51234, 103001, 150000};

// How the three pieces are encoded: lame's options for each, at one sample rate.
struct Encoding {
    const char* what;
    int rate;
    QStringList pieces[3];
    int converted = -1; // the piece that the join re-encodes to 128 kbit/s
};
const QStringList Cbr{"-b", "128", "--cbr"};
const QStringList Vbr{"-V", "2"};
const Encoding Cbr128{"CBR 128 kbit/s", 44100, {Cbr, Cbr, Cbr}};
const Encoding Encodings[] = {
    Cbr128,
    {"VBR -V 2", 44100, {Vbr, Vbr, Vbr}},
    {"CBR between VBR", 44100, {Vbr, Cbr, Vbr}},
    // MPEG-2: frames of 576 samples, a reservoir of 255 bytes.
    {"22.05 kHz", 22050, {Cbr, Vbr, Cbr}},
};
const Encoding Converted{
    "a re-encoded piece between copied ones", 44100, {Cbr, {"-b", "192", "--cbr"}, Cbr}, 1};

class ClosedGapTest : public testing::Test {
protected:
    void SetUp() override {
        lame_ = QStandardPaths::findExecutable(QStringLiteral("lame"));
        mpg123_ = QStandardPaths::findExecutable(QStringLiteral("mpg123"));
        if (lame_.isEmpty() || mpg123_.isEmpty())
            GTEST_SKIP() << "lame and mpg123 are needed";
        EncodePieces(Cbr128);
    }

    void EncodePieces(const Encoding& encoding) {
        rate_ = encoding.rate;
        recording_ = Recording(Cuts[3], rate_);
        pieces_.clear();
        converted_ = encoding.converted;
        for (int piece = 0; piece < 3; ++piece)
            pieces_ << Encode(QStringLiteral("piece%1").arg(piece), Cuts[piece], Cuts[piece + 1],
                              encoding.pieces[piece]);
        convertedCopy_ = converted_ < 0 ? nullptr : Convert(pieces_[converted_]);
    }

    std::unique_ptr<TemporaryFile> Convert(const QString& path) const {
        return Conversion::ToTemporary(path, {.BitRate = 128, .SampleRate = rate_, .Mono = true},
                                       [] { return false; });
    }

    // The file a piece is joined from.
    QString Joined(int piece) const {
        return piece == converted_ ? convertedCopy_->FileName() : pieces_[piece];
    }

    int FrameSamples() const { return rate_ > 24000 ? 1152 : 576; }
    int Window() const { return rate_ / 200; } // 5 ms

    QString Path(const QString& name) const { return dir_.filePath(name); }

    QString Encode(const QString& name, int first, int end, const QStringList& options) {
        QFile raw(Path(name + QStringLiteral(".raw")));
        EXPECT_TRUE(raw.open(QIODevice::WriteOnly));
        for (int i = first; i < end; ++i) {
            const auto little = qToLittleEndian(recording_[std::size_t(i)]);
            raw.write(reinterpret_cast<const char*>(&little), sizeof little);
        }
        raw.close();
        const QString mp3 = Path(name + QStringLiteral(".mp3"));
        EXPECT_TRUE(RunProgram(lame_, QStringList{"--quiet", "-r", "--signed", "--bitwidth", "16",
                                                  "--little-endian", "-s",
                                                  QString::number(rate_ / 1000.0), "-m", "m"} +
                                          options + QStringList{raw.fileName(), mp3}));
        return mp3;
    }

    // Decoded by mpg123 as gapless players do.
    Samples Decode(const QString& mp3) {
        const QString wave = mp3 + QStringLiteral(".wav");
        EXPECT_TRUE(RunProgram(mpg123_, {"-q", "-m", "-w", wave, mp3}));
        QFile file(wave);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll().mid(44);
        Samples samples(static_cast<std::size_t>(bytes.size()) / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = qFromLittleEndian<std::int16_t>(bytes.constData() + 2 * i);
        return samples;
    }

    // A track's start and end cut, in samples as it plays; an end of 0 cuts nothing.
    struct Cut {
        int start = 0, end = 0;
    };

    QString Join(const QStringList& paths, bool closeGaps, QStringList* warnings = nullptr,
                 const std::vector<Cut>& cuts = {}) {
        std::vector<std::unique_ptr<TrackItem>> tracks;
        QList<TrackItem*> items;
        for (const QString& path : paths) {
            tracks.push_back(std::make_unique<TrackItem>(path));
            if (const std::size_t i = tracks.size() - 1; i < cuts.size()) {
                tracks.back()->SetStartTime(Ticks(cuts[i].start));
                if (cuts[i].end > 0)
                    tracks.back()->SetEndTime(Ticks(cuts[i].end));
            }
            items << tracks.back().get();
        }
        JoinOptions options;
        options.CloseGaps = closeGaps;
        if (converted_ >= 0)
            options.ConvertedCopy = [this](std::size_t track) {
                return int(track) == converted_ ? Convert(pieces_[converted_]) : nullptr;
            };
        options.Warning = [warnings](const QString& warning) {
            if (warnings)
                *warnings << warning;
        };
        const QString out =
            Path(closeGaps ? QStringLiteral("closed.mp3") : QStringLiteral("plain.mp3"));
        layout_ = *FrameJoiner::Join(JoinTrack::Of(items), out, {}, options);
        return out;
    }

    TimeSpan Ticks(std::int64_t samples) const {
        return TimeSpan::FromTicks(samples * TimeSpan::TicksPerSecond / rate_);
    }

    QString lame_, mpg123_;
    QTemporaryDir dir_;
    int rate_ = 44100;
    int converted_ = -1;
    std::unique_ptr<TemporaryFile> convertedCopy_; // as the join makes it
    Samples recording_;
    QStringList pieces_;
    JoinLayout layout_; // of the last join
};

double Decibels(double error, double power) {
    return 10 * std::log10(std::max(error, 1e-9) / power);
}

// The error, in dB below the recording, of count samples of output from at on against the
// recording from at + offset on.
double Error(const Samples& recording, const Samples& output, std::int64_t at, std::int64_t offset,
             std::int64_t count) {
    double error = 0, power = 0;
    for (std::int64_t i = at; i < at + count; ++i) {
        const double r = recording[std::size_t(i + offset)];
        error += (output[std::size_t(i)] - r) * (output[std::size_t(i)] - r);
        power += r * r;
    }
    return Decibels(error, power);
}

double Power(const Samples& samples, std::int64_t at, std::int64_t count) {
    double power = 0;
    for (std::int64_t i = at; i < at + count; ++i)
        power += double(samples[std::size_t(i)]) * samples[std::size_t(i)];
    return power;
}

// The samples a seam loses where the two tracks overlap: what the padding of the one and the
// delay of the next leave over whole frames.
int Overlap(const QString& before, const QString& after, int frameSamples) {
    const int silence = *Mp3FileReader(before).Index().Xing->Padding() +
                        *Mp3FileReader(after).Index().Xing->EncoderDelay();
    return (frameSamples - silence % frameSamples) % frameSamples;
}

TEST_F(ClosedGapTest, TheClosedJoinDecodesAsTheRecordingDoes) {
    for (const Encoding& encoding :
         {Encodings[0], Encodings[1], Encodings[2], Encodings[3], Converted}) {
        SCOPED_TRACE(encoding.what);
        EncodePieces(encoding);
        QStringList warnings;
        const Samples plain = Decode(Join(pieces_, false));
        const Samples closed = Decode(Join(pieces_, true, &warnings));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        const int frameSamples = FrameSamples();
        const int window = Window();
        const int overlaps[] = {Overlap(Joined(0), Joined(1), frameSamples),
                                Overlap(Joined(1), Joined(2), frameSamples)};
        // Chapters start where the next piece fades in.
        ASSERT_EQ(layout_.TrackStarts.size(), 3u);
        EXPECT_NEAR(layout_.TrackStarts[1].Time.TotalSeconds(),
                    double(Cuts[1] - overlaps[0]) / rate_, 1e-4);
        EXPECT_NEAR(layout_.TrackStarts[2].Time.TotalSeconds(),
                    double(Cuts[2] - overlaps[0] - overlaps[1]) / rate_, 1e-4);
        // The plain join is longer by each seam's padding and delay; the closed one only shorter
        // by what overlaps.
        EXPECT_GT(plain.size(), recording_.size() + 2 * 1000);
        EXPECT_NEAR(double(closed.size()), double(recording_.size() - overlaps[0] - overlaps[1]),
                    2);
        // The encoder's own error away from the seams: its worst window in each piece.
        double own[3] = {-100, -100, -100};
        std::int64_t offset = 0; // where the output is ahead of the recording
        for (int piece = 0; piece < 3; ++piece) {
            for (std::int64_t at = Cuts[piece] - offset + rate_ / 4;
                 at + window < Cuts[piece + 1] - offset - rate_ / 4; at += window)
                own[piece] = std::max(own[piece], Error(recording_, closed, at, offset, window));
            offset += piece < 2 ? overlaps[piece] : 0;
        }
        offset = 0;
        for (int seam = 0; seam < 2; ++seam) {
            SCOPED_TRACE(seam);
            const std::int64_t join = Cuts[seam + 1] - offset;
            const int overlap = overlaps[seam];
            // Windows of the track before, up to where the next one fades in.
            for (std::int64_t at = join - 3 * 1152; at + window <= join - overlap; at += window)
                EXPECT_LT(Error(recording_, closed, at, offset, window), own[seam] + 3) << at;
            // Where the two overlap, one fading into the other: as loud as the recording, no
            // gap.
            for (std::int64_t at = join - overlap; at + window <= join; at += window)
                EXPECT_GT(
                    Decibels(Power(closed, at, window), Power(recording_, at + offset, window)), -3)
                    << at;
            offset += overlap;
            // Windows of the track after, the overlap on.
            for (std::int64_t at = join; at + window <= join + 3 * 1152; at += window)
                EXPECT_LT(Error(recording_, closed, at, offset, window), own[seam + 1] + 3) << at;
        }
        // The plain join has its gap where the first piece ends: a window far below the
        // recording.
        double quietest = 0;
        for (std::int64_t at = Cuts[1] - window; at < Cuts[1] + 2 * 1152; at += window / 4)
            quietest = std::min(quietest,
                                Decibels(Power(plain, at, window), Power(recording_, at, window)));
        EXPECT_LT(quietest, -10);
    }
}

// The silence that a track's kept frames hold past an end cut, and before a start cut, as a
// gapless decoder plays them from its first frame kept.
int SilencePast(const QString& mp3, int end, int frameSamples) {
    const int at =
        *Mp3FileReader(mp3).Index().Xing->EncoderDelay() + FrameSelection::DecoderDelay + end;
    return (at / frameSamples + 1) * frameSamples - at + FrameSelection::DecoderDelay;
}

int SilenceBefore(const QString& mp3, int start, int frameSamples) {
    const int at =
        *Mp3FileReader(mp3).Index().Xing->EncoderDelay() + FrameSelection::DecoderDelay + start;
    return at - ((at + frameSamples - 1) / frameSamples - 1) * frameSamples -
           FrameSelection::DecoderDelay;
}

// A middle track cut at both ends: the seam before its start cut and the one after its end cut
// close on the samples asked, the rest of the track left out.
TEST_F(ClosedGapTest, SeamsAtCutsCloseOnTheSamplesAsked) {
    const int start = 8820, end = 39690; // 0.2 s and 0.9 s into the middle piece
    QStringList warnings;
    const Samples closed = Decode(Join(pieces_, true, &warnings, {{}, {start, end}, {}}));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    const int frameSamples = FrameSamples();
    const int window = Window();
    const auto overlap = [&](int silence) {
        return (frameSamples - silence % frameSamples) % frameSamples;
    };
    const int overlaps[] = {overlap(*Mp3FileReader(pieces_[0]).Index().Xing->Padding() +
                                    SilenceBefore(pieces_[1], start, frameSamples)),
                            overlap(SilencePast(pieces_[1], end, frameSamples) +
                                    *Mp3FileReader(pieces_[2]).Index().Xing->EncoderDelay())};
    // The stretches of the recording kept, and where each begins in the output.
    const std::int64_t from[] = {0, Cuts[1] + start, Cuts[2]};
    const std::int64_t to[] = {Cuts[1], Cuts[1] + end, Cuts[3]};
    const std::int64_t at[] = {0, to[0] - overlaps[0],
                               to[0] - overlaps[0] + end - start - overlaps[1]};
    EXPECT_NEAR(double(closed.size()), double(at[2] + to[2] - from[2]), 2);
    ASSERT_EQ(layout_.TrackStarts.size(), 3u);
    for (int track = 1; track < 3; ++track)
        EXPECT_NEAR(layout_.TrackStarts[std::size_t(track)].Time.TotalSeconds(),
                    double(at[track]) / rate_, 1e-4);
    // Where the output is ahead of the recording, in each track.
    const auto offset = [&](int track) { return from[track] - at[track]; };
    double own[3] = {-100, -100, -100};
    for (int track = 0; track < 3; ++track)
        for (std::int64_t i = at[track] + rate_ / 8;
             i + window < at[track] + (to[track] - from[track]) - rate_ / 8; i += window)
            own[track] = std::max(own[track], Error(recording_, closed, i, offset(track), window));
    for (int seam = 0; seam < 2; ++seam) {
        SCOPED_TRACE(seam);
        const std::int64_t join = at[seam + 1] + overlaps[seam];
        for (std::int64_t i = join - 3 * 1152; i + window <= join - overlaps[seam]; i += window)
            EXPECT_LT(Error(recording_, closed, i, offset(seam), window), own[seam] + 3) << i;
        // Two stretches apart in the recording fade into each other: no gap.
        for (std::int64_t i = join - overlaps[seam]; i + window <= join; i += window)
            EXPECT_GT(
                Decibels(Power(closed, i, window), Power(recording_, i + offset(seam), window)), -3)
                << i;
        for (std::int64_t i = join; i + window <= join + 3 * 1152; i += window)
            EXPECT_LT(Error(recording_, closed, i, offset(seam + 1), window), own[seam + 1] + 3)
                << i;
    }
}

// Every frame of the output, as bytes.
std::vector<QByteArray> Frames(const QString& path) {
    const Mp3FileReader reader(path);
    FileWindow file(path);
    std::vector<QByteArray> frames;
    FrameLocator locator(reader.Index(), file);
    for (std::int64_t frame = 0; frame < reader.Index().Frames(); ++frame)
        locator.ForEachRange(frame, frame + 1,
                             [&](const FrameRun&, std::int64_t, std::int64_t, std::int64_t offset,
                                 std::int64_t bytes) {
                                 const auto read = file.Read(offset, bytes);
                                 frames.emplace_back(reinterpret_cast<const char*>(read.data()),
                                                     qsizetype(read.size()));
                             });
    return frames;
}

TEST_F(ClosedGapTest, OnlyTheFramesAtTheSeamsAreNew) {
    for (const Encoding& encoding : {Cbr128, Converted}) {
        SCOPED_TRACE(encoding.what);
        EncodePieces(encoding);
        const auto plain = Frames(Join(pieces_, false));
        const auto closed = Frames(Join(pieces_, true));
        QSet<QByteArray> copied(plain.begin() + 1, plain.end());
        // Where the seams are in the closed join: after the first piece's frames, less the two
        // encoded anew, and so on.
        const std::int64_t first = Mp3FileReader(Joined(0)).Index().AudioFrames();
        const std::int64_t second = Mp3FileReader(Joined(1)).Index().AudioFrames();
        std::vector<std::int64_t> fresh;
        for (std::size_t i = 1; i < closed.size(); ++i)
            if (!copied.contains(closed[i]))
                fresh.push_back(std::int64_t(i));
        // At most four new frames and the re-laid one after them, at each seam.
        ASSERT_LE(fresh.size(), 10u);
        ASSERT_FALSE(fresh.empty());
        for (const std::int64_t frame : fresh) {
            const bool atFirst = frame >= first - 2 && frame <= first + 3;
            const std::int64_t later = first + second - 2 - 4;
            const bool atSecond = frame >= later && frame <= later + 8;
            EXPECT_TRUE(atFirst || atSecond) << "frame " << frame << " is new";
        }
        // The header counts the frames written.
        const Mp3FileReader reader(Path(QStringLiteral("closed.mp3")));
        EXPECT_EQ(*reader.Index().Xing->Frames(), reader.Index().AudioFrames());
    }
}

// A seam that cannot be closed is joined as without the option, byte for byte, and named.
TEST_F(ClosedGapTest, ASeamThatCannotBeClosedStaysAsItWas) {
    struct Case {
        const char* what;
        int first, end;
        QStringList extra;
        std::vector<Cut> cuts;
    };
    const Case cases[] = {
        {"a track shorter than the seam's frames", 60000, 62000, {}, {}},
        {"a track without a LAME tag", 60000, 90000, {"-t"}, {}},
        {"an end cut that leaves too few frames before", 60000, 90000, {}, {{0, 3000}}},
        {"a start cut that leaves too few frames after", 60000, 90000, {}, {{}, {27500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString odd = Encode(QStringLiteral("odd"), c.first, c.end, Cbr + c.extra);
        const QStringList paths{pieces_[0], odd};
        QStringList warnings;
        const QString closed = Join(paths, true, &warnings, c.cuts);
        QFile closedFile(closed);
        ASSERT_TRUE(closedFile.open(QIODevice::ReadOnly));
        const QByteArray closedBytes = closedFile.readAll();
        QFile plain(Join(paths, false, nullptr, c.cuts));
        ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
        EXPECT_EQ(closedBytes, plain.readAll());
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(pieces_[0]) && warnings[0].contains(odd))
            << warnings[0].toStdString();
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
