// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinPlan.h"
#include "engine/LoudnessMatch.h"
#include "model/TrackItem.h"
#include "platform/framework/ToolPath.h"
#include "platform/mp3/GlobalGain.h"
#include "platform/mp3/Mp3FileReader.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// A whisper of speech-like bursts, loud music-like chords with noise, and a mono track at
// 22.05 kHz that the join converts: 10 dB and more apart.
class LoudnessMatchTest : public testing::Test {
protected:
    // The order of the Track calls fixes the indices used later: in the layout's track starts and
    // in the matches, 0 is quiet, 1 is loud and 2 is mono.
    void SetUp() override {
        lame_ = ResolveToolPath(QStringLiteral("lame"));
        if (lame_.isEmpty())
            GTEST_SKIP() << "lame is not installed";
        Track("quiet", 44100, 2, [](double t, int) {
            // The gate opens four times a second and is open for a little over half of each
            // period.
            const double syllable = std::sin(2 * std::numbers::pi * 4 * t) > -0.2 ? 1 : 0;
            return 0.02 * syllable * std::sin(2 * std::numbers::pi * (180 + 40 * std::sin(t)) * t);
        });
        std::mt19937 random(3);
        Track("loud", 44100, 2, [&](double t, int c) {
            // The amplitudes add up to at most 0.65, so the samples never clip. Only the first
            // tone depends on the channel: 220 Hz in channel 0, 330 Hz in channel 1.
            return 0.35 * std::sin(2 * std::numbers::pi * (220 + 110 * c) * t) +
                   0.2 * std::sin(2 * std::numbers::pi * 330 * t) +
                   0.1 * std::uniform_real_distribution<double>(-1, 1)(random);
        });
        Track("mono", 22050, 1, [](double t, int) {
            return 0.08 * std::sin(2 * std::numbers::pi * 500 * t) * (0.6 + 0.4 * std::sin(t * 9));
        });
    }

    // Writes six seconds of interleaved 16-bit samples, encodes them with lame and adds the result
    // to items_. The function passed in gets the time in seconds and the channel, and must return
    // a value within -1 to 1, since a larger one would not fit the cast to qint16. The return type
    // is void because the ASSERT macros need it.
    void Track(const QString& name, int rate, int channels,
               const std::function<double(double, int)>& sample) {
        QByteArray pcm;
        for (int i = 0; i < 6 * rate; ++i)
            for (int c = 0; c < channels; ++c) {
                const auto value =
                    qToLittleEndian(static_cast<qint16>(32767 * sample(double(i) / rate, c)));
                pcm.append(reinterpret_cast<const char*>(&value), sizeof value);
            }
        const QString raw = dir_.filePath(name + ".raw"), mp3 = dir_.filePath(name + ".mp3");
        QFile file(raw);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pcm);
        file.close();
        // A program that cannot be started gives a negative code, so comparing with 0 catches that
        // as well as a failed encoding.
        ASSERT_EQ(QProcess::execute(lame_, {"--quiet", "-r", "--signed", "--bitwidth", "16",
                                            "--little-endian", "-s", QString::number(rate / 1000.0),
                                            "-m", channels == 1 ? "m" : "j", raw, mp3}),
                  0);
        items_.push_back(std::make_unique<TrackItem>(mp3));
    }

    // Joins the same items each time with only the matching switched on or off, so that two
    // outputs can be compared byte by byte. The steps chosen per track arrive through the Matched
    // event while Run is working and are copied out if the caller wants them.
    std::optional<JoinLayout> Join(const QString& output, bool match,
                                   std::vector<TrackMatch>* matches = nullptr) {
        JoinRequest request;
        for (const auto& item : items_)
            request.Tracks.push_back(JoinTrack::Of(*item));
        request.Output = output;
        request.ReplaceExisting = true;
        request.Tag.ReplayGain = true;
        request.Loudness.Match = match;
        JoinPlan plan(std::move(request));
        // Only the 22.05 kHz mono track differs from the common format; a second conversion would
        // mean that the sources are not what the test expects.
        EXPECT_EQ(plan.Conversions().size(), 1u);
        JoinPlan::Events events;
        events.Matched = [&](const std::vector<TrackMatch>& told) {
            if (matches)
                *matches = told;
        };
        return plan.Run({}, events);
    }

    // Each track's integrated loudness by ffmpeg's meter on the decoded output.
    std::vector<double> Loudness(const QString& path, const JoinLayout& layout) const {
        std::vector<double> loudness;
        for (std::size_t i = 0; i < layout.TrackStarts.size(); ++i) {
            const double start = layout.TrackStarts[i].Time.TotalSeconds();
            // A track ends where the next one starts, and the last one at the layout's end.
            const double end =
                (i + 1 < layout.TrackStarts.size() ? layout.TrackStarts[i + 1] : layout.End)
                    .Time.TotalSeconds();
            QProcess ffmpeg;
            ffmpeg.start(ffmpeg_,
                         {"-nostats", "-i", path, "-af",
                          QString("atrim=%1:%2,ebur128").arg(start).arg(end), "-f", "null", "-"});
            ffmpeg.waitForFinished(-1);
            const QString log = ffmpeg.readAllStandardError();
            // The filter logs running values and then a summary, so the last "I:" is the final
            // one. From "I: -23.0 LUFS" the next line takes -23.0.
            const qsizetype at = log.lastIndexOf("I:");
            loudness.push_back(log.mid(at + 2).trimmed().section(' ', 0, 0).toDouble());
        }
        return loudness;
    }

    // The list must not be empty, since both iterators are dereferenced.
    static double Spread(const std::vector<double>& values) {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        return *high - *low;
    }

    QString lame_;
    QString ffmpeg_ = QStandardPaths::findExecutable("ffmpeg");
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<TrackItem>> items_;
};

TEST_F(LoudnessMatchTest, TracksLieWithinAStepAndOnlyTheGainsAndCrcsChange) {
    const QString plain = dir_.filePath("plain.mp3"), matched = dir_.filePath("matched.mp3");
    const auto layout = Join(plain, false);
    std::vector<TrackMatch> matches;
    const auto matchedLayout = Join(matched, true, &matches);
    ASSERT_TRUE(layout && matchedLayout);
    ASSERT_EQ(matches.size(), 3u);
    // Matching moves no byte: the layouts agree.
    EXPECT_EQ(layout->End, matchedLayout->End);

    // Frame by frame: the matched frame is the plain one with its track's steps added.
    Mp3FileReader a(plain), b(matched);
    int frames = 0;
    while (const auto frame = a.ReadNextFrame()) {
        // Both files are read in lockstep. This one may neither end early nor, as checked after
        // the loop, hold further frames.
        const auto other = b.ReadNextFrame();
        ASSERT_TRUE(other);
        std::vector<std::uint8_t> expected(frame->RawData().begin(), frame->RawData().end());
        // The header frame before the first track is no track's.
        for (std::size_t track = layout->TrackStarts.size(); track-- > 0;)
            if (frame->FileOffset() >= layout->TrackStarts[track].Offset) {
                // The search runs from the last track down, so the first start at or before the
                // frame's offset belongs to the frame's own track; the break keeps earlier tracks'
                // steps from being added too.
                GlobalGain::Add(expected, matches[track].Steps);
                break;
            }
        // Comparing whole frames proves that nothing changed beyond what GlobalGain::Add does to
        // the plain frame.
        ASSERT_TRUE(std::ranges::equal(expected, other->RawData())) << "frame " << frames;
        ++frames;
    }
    EXPECT_FALSE(b.ReadNextFrame());
    // Six seconds at 44.1 kHz are about 230 frames of 1152 samples, so three tracks give well over
    // 600. This keeps the loop from passing on a nearly empty file.
    EXPECT_GT(frames, 3 * 200);
    for (const TrackMatch& match : matches) {
        EXPECT_FALSE(match.Clamped);
        EXPECT_TRUE(match.Unreadable.empty());
    }
    // If no step were applied to the quiet track, the comparison above would prove little.
    EXPECT_NE(matches[0].Steps, 0);

    if (ffmpeg_.isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // The plain layout serves both files because matching leaves the track boundaries in place.
    const std::vector<double> before = Loudness(plain, *layout), after = Loudness(matched, *layout);
    EXPECT_GE(Spread(before), 10) << before[0] << " " << before[1] << " " << before[2];
    // One step is a factor of 2^(1/4), about 1.5 dB. Rounding to the nearest step leaves a track
    // up to half a step off target, so two tracks may lie a whole step apart.
    EXPECT_LE(Spread(after), 1.5) << after[0] << " " << after[1] << " " << after[2];

    // The ReplayGain is of the matched file.
    QProcess ffmpeg;
    ffmpeg.start(ffmpeg_, {"-nostats", "-i", matched, "-af", "ebur128", "-f", "null", "-"});
    ffmpeg.waitForFinished(-1);
    const QString log = ffmpeg.readAllStandardError();
    const double whole = log.mid(log.lastIndexOf("I:") + 2).trimmed().section(' ', 0, 0).toDouble();
    TagLib::MPEG::File file(QFile::encodeName(matched).constData());
    const QString gain =
        QString::fromStdString(file.properties()["REPLAYGAIN_TRACK_GAIN"].toString().to8Bit(true));
    // The tag's gain is what brings the file to -18: one measured at -23 gets about 5 dB. Had the
    // gain been taken before matching, it would miss this value.
    EXPECT_NEAR(gain.section(' ', 0, 0).toDouble(), -18 - whole, 0.15) << gain.toStdString();
}

// A raise stops where the peak would pass full scale; a cut is never limited; silence stays.
TEST(LoudnessMatchPlanTest, RaisesStopBelowFullScale) {
    // The inputs are a track's loudness in dB, its peak as a fraction of full scale and the target
    // loudness; the rest is the expected plan.
    struct Case {
        double loudness, peak, target;
        int steps;
        bool limited;
    };
    const Case cases[] = {
        {-30, 0.1, -20, 7, false},    // 10 dB up: 6.6 steps, rounded
        {-30, 0.5, -20, 4, true},     // 2^(4/4) = 2: four steps to 1.0
        {-30, 0.99, -20, 0, true},    // at full scale already
        {-30, 1.2, -20, 0, true},     // past it: not raised, not lowered
        {-10, 1.2, -20, -7, false},   // lowered whatever the peak
        {-INFINITY, 0, -20, 0, false} // silence
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peak);
        const TrackMatch match = LoudnessMatch::Plan(c.loudness, c.peak, c.target);
        EXPECT_EQ(match.Steps, c.steps);
        EXPECT_EQ(match.PeakLimited, c.limited);
        // A raised peak may reach 1.0, and one already above it may stay but not grow. For a peak
        // of 0.5, four steps give exactly 1.0 while five would give about 1.19. The small margin
        // absorbs floating-point rounding.
        EXPECT_LE(c.peak * std::pow(2.0, match.Steps / 4.0), std::max(1.0, c.peak) + 1e-9);
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
