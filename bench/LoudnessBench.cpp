// SPDX-License-Identifier: GPL-3.0-or-later
// The loudness pass of a join against its reference, side by side in one run: decoding every
// input on every core (libmpg123, the pass's own decoder, whole files, one per core at a time)
// and the pass itself (JoinLoudness on the joined file, as the join runs it: decoded on every
// core and measured with libebur128). The inputs are joined once, untimed, to learn where each
// track went. Each round times both, each after a sync, in turn; round 0 is the warm-up. Prints
// the medians and their ratio with its target, and the pass's loudness of the joined file beside
// libebur128's on the same samples, decoded once more.
// usage: tessellon-loudness-bench ROUNDS FILE.mp3...

#include "bench/Timing.h"
#include "engine/FrameJoiner.h"
#include "engine/JoinLoudness.h"
#include "model/TrackItem.h"
#include "platform/framework/WorkerPool.h"
#include "platform/loudness/Mp3Decoder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <ebur128.h>
#include <memory>
#include <unistd.h>

using namespace Corvane::Tessellon::Presentation;

namespace {

// Every input decoded whole, as many at once as there are cores.
void DecodeEveryInput(const QStringList& paths, int channels) {
    WorkerPool::RunInOrder<int>(static_cast<std::size_t>(paths.size()), [&](std::size_t i) {
        const QString& path = paths[static_cast<qsizetype>(i)];
        Mp3Decoder decoder(path, channels, 0, QFileInfo(path).size());
        while (!decoder.Read().empty()) {
        }
        return 0;
    });
}

// libebur128's integrated loudness of the whole file as the pass decodes it: the reference.
double ReferenceLoudness(const QString& path, int channels) {
    Mp3Decoder decoder(path, channels, 0, QFileInfo(path).size());
    ebur128_state* state = nullptr;
    for (std::span<const float> samples; !(samples = decoder.Read()).empty();) {
        if (!state)
            state = ebur128_init(static_cast<unsigned>(channels),
                                 static_cast<unsigned long>(decoder.SampleRate()), EBUR128_MODE_I);
        ebur128_add_frames_float(state, samples.data(), samples.size() / channels);
    }
    double loudness = 0;
    ebur128_loudness_global(state, &loudness);
    ebur128_destroy(&state);
    return loudness;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tessellon-loudness-bench ROUNDS FILE.mp3...\n");
        return 2;
    }
    const int rounds = arguments[0].toInt();
    const QStringList paths = arguments.mid(1);
    std::vector<std::unique_ptr<TrackItem>> tracks;
    QList<TrackItem*> list;
    for (const QString& path : paths) {
        tracks.push_back(std::make_unique<TrackItem>(path));
        list.append(tracks.back().get());
    }
    const int channels =
        tracks.front()->Frames()->FirstAudioHeader().Channels() == ChannelMode::Mono ? 1 : 2;
    QTemporaryDir dir;
    const QString joined = dir.filePath("joined.mp3");
    const std::optional<JoinLayout> layout = FrameJoiner::Join(JoinTrack::Of(list), joined, {});
    if (!layout)
        return 1;

    std::vector<double> decode, measure;
    double gain = 0;
    for (int round = 0; round <= rounds; ++round) {
        sync();
        const double d = Bench::Seconds([&] { DecodeEveryInput(paths, channels); });
        sync();
        const double m = Bench::Seconds(
            [&] { gain = JoinLoudness::Measure(joined, *layout, channels, paths)->GainDb; });
        if (round > 0) {
            decode.push_back(d);
            measure.push_back(m);
        }
    }
    const double d = Bench::Median(decode), m = Bench::Median(measure);
    const double ratio = m / d;
    std::printf("Loudness of a join of %lld files (%.0f MB), medians of %d rounds, %u cores\n",
                static_cast<long long>(paths.size()),
                static_cast<double>(QFileInfo(joined).size()) / 1e6, rounds,
                std::max(1u, std::thread::hardware_concurrency()));
    std::printf("decoding every input on every core  %.3f s\n", d);
    std::printf(
        "the loudness pass (gain %+.2f dB)    %.3f s   pass / decode %.2f   target <= 1.2: %s\n",
        gain, m, ratio, ratio <= 1.2 ? "met" : "MISSED");
    // The pass cuts the file into pieces, each losing less than a block at its end.
    const double ours = JoinLoudness::ReferenceLoudness - gain;
    const double reference = ReferenceLoudness(joined, channels);
    const double apart = std::fabs(ours - reference);
    std::printf("loudness %.3f LUFS, libebur128 %.3f LUFS   apart %.3f dB   target <= 0.05: %s\n",
                ours, reference, apart, apart <= 0.05 ? "met" : "MISSED");
    return 0;
}
