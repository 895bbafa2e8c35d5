// SPDX-License-Identifier: GPL-3.0-or-later
// The loudness pass of a join against its reference, side by side in one run: decoding every
// input on every core (libmpg123, the pass's own decoder, whole files, one per core at a time)
// and the pass itself (JoinLoudness on the joined file, as the join runs it: decoded on every
// core and measured with libebur128). The inputs are joined once, untimed, to learn where each
// track went. Each round times both, each after a sync, in turn; round 0 is the warm-up. Prints
// the medians and their ratio with its target.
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
#include <cstdio>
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
        "the loudness pass (gain %+.2f dB)    %.3f s   pass / decode %.2f   target <= 1.3: %s\n",
        gain, m, ratio, ratio <= 1.3 ? "met" : "MISSED");
    return 0;
}
