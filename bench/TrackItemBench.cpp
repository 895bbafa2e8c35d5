// SPDX-License-Identifier: GPL-3.0-or-later
// Times building a TrackItem for each file (on every core) against TagLib alone opening each file
// with its audio properties, the least that any track item has to do. Prints both medians in
// seconds. With --listing, times once, with no untimed round before, building the items as the
// window lists them, from their first frames, and prints the seconds: run from a cold cache, the
// time a file takes to show its row.

#include "bench/Timing.h"
#include "model/TrackItem.h"
#include "platform/framework/WorkerPool.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <taglib/mpegfile.h>
#include <vector>

using namespace Corvane::Tessellon::Presentation;

namespace {

using Bench::Median;
using Bench::Seconds;

// On every core, as tessellon-join and the window's drop build them.
void BuildTrackItems(const QStringList& paths) {
    WorkerPool::RunInOrder<std::unique_ptr<TrackItem>>(
        static_cast<std::size_t>(paths.size()), [&](std::size_t i) {
            return std::make_unique<TrackItem>(paths[static_cast<qsizetype>(i)]);
        });
}

void OpenWithTagLib(const QStringList& paths) {
    for (const QString& path : paths)
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), true,
                                TagLib::AudioProperties::Average);
}

void MeasureListing(const QStringList& paths) {
    const double seconds = Seconds([&] {
        for (const QString& path : paths)
            TrackItem(path, TrackItem::Reading::FirstFrames);
    });
    std::printf("%.6f\n", seconds);
}

void Measure(const QStringList& paths, int rounds) {
    // One untimed round of each, so that both find the files in the page cache.
    BuildTrackItems(paths);
    OpenWithTagLib(paths);
    std::vector<double> items, taglib;
    for (int round = 0; round < rounds; ++round) {
        items.push_back(Seconds([&] { BuildTrackItems(paths); }));
        taglib.push_back(Seconds([&] { OpenWithTagLib(paths); }));
    }
    std::printf("%.6f %.6f\n", Median(items), Median(taglib));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.size() > 1 && arguments.front() == QStringLiteral("--listing")) {
        try {
            MeasureListing(arguments.mid(1));
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            return 1;
        }
        return 0;
    }
    bool roundsValid = false;
    const int rounds = arguments.isEmpty() ? 0 : arguments.takeFirst().toInt(&roundsValid);
    if (!roundsValid || rounds < 1 || arguments.isEmpty()) {
        std::fprintf(stderr, "usage: tessellon-trackitem-bench ROUNDS FILE.mp3...\n"
                             "       tessellon-trackitem-bench --listing FILE.mp3...\n");
        return 2;
    }
    try {
        Measure(arguments, rounds);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
