// SPDX-License-Identifier: GPL-3.0-or-later
// Times the workspace's ways of taking in many tracks against building the same track items
// alone, side by side in one run: a folder search (the longest stretch for which the window's
// thread handled no event), adding paths one after the other, and a drop loaded on all cores:
// until its rows show, and until every row has its walk's exact figures, against whole items
// built on all cores as the drop once built them. Prints one line of medians in seconds (and the
// gap in ms).

#include "bench/Timing.h"
#include "model/TrackItem.h"
#include "platform/framework/WorkerPool.h"
#include "workspace/JoinerViewModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace Corvane::Tessellon::Presentation;

namespace {

using Bench::Median;

// Every measurement starts from the disk in the same state.
double Seconds(const std::function<void()>& work) {
    sync();
    return Bench::Seconds(work);
}

void BuildAlone(const QStringList& paths) {
    std::vector<std::unique_ptr<TrackItem>> items;
    items.reserve(paths.size());
    for (const QString& path : paths)
        items.push_back(std::make_unique<TrackItem>(path));
}

void AddToWorkspace(const QStringList& paths) {
    JoinerViewModel model;
    model.AddPaths(paths);
    if (model.Items().Count() != paths.size())
        throw std::runtime_error("not every path became a track");
}

void BuildWholeOnAllCores(const QStringList& paths) {
    WorkerPool::RunInOrder<std::unique_ptr<TrackItem>>(
        static_cast<std::size_t>(paths.size()), [&](std::size_t i) {
            return std::make_unique<TrackItem>(paths[static_cast<qsizetype>(i)]);
        });
}

struct DropTimes {
    double shown;
    double exact;
};

// Until the rows show, and until the last walk has reported to its row.
DropTimes DropOnWorkspace(const QStringList& paths) {
    sync();
    JoinerViewModel model;
    QElapsedTimer timer;
    timer.start();
    model.InsertDropped(paths, nullptr);
    const double shown = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const double exact = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (model.Items().Count() != paths.size())
        throw std::runtime_error("not every dropped path became a track");
    for (const TrackItem* track : model.Items().Items())
        if (track->IsTimeEstimated())
            throw std::runtime_error("a dropped track was not walked");
    return {shown, exact};
}

// The longest time in seconds between two turns of the window's event loop while a folder
// search of folder loads its tracks.
double LongestHold(const QString& folder, int expected) {
    sync();
    JoinerViewModel model;
    QElapsedTimer sinceLastTurn;
    qint64 longest = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceLastTurn.nsecsElapsed());
        sinceLastTurn.restart();
    });
    QEventLoop loop;
    QObject::connect(&model, &ObservableObject::PropertyChanged, [&](const QString& name) {
        if (name == "IsSearching" && !model.IsSearching())
            loop.quit();
    });
    sinceLastTurn.start();
    turn.start();
    model.StartFolderSearch(folder, true);
    loop.exec();
    if (model.Items().Count() != expected)
        throw std::runtime_error("the search did not find every track");
    return static_cast<double>(longest) / 1e9;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    bool roundsValid = false;
    const int rounds = arguments.size() == 2 ? arguments[0].toInt(&roundsValid) : 0;
    if (!roundsValid || rounds < 1) {
        std::fprintf(stderr, "usage: tessellon-workspace-bench ROUNDS FOLDER\n");
        return 2;
    }
    const QString folder = arguments[1];
    QStringList paths;
    for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.mp3"}, QDir::Files, QDir::Name))
        paths << entry.filePath();
    try {
        // One untimed round, so that every measure finds the files in the page cache.
        BuildAlone(paths);
        std::vector<double> alone, added, dropped, exact, whole, holds;
        for (int round = 0; round < rounds; ++round) {
            alone.push_back(Seconds([&] { BuildAlone(paths); }));
            added.push_back(Seconds([&] { AddToWorkspace(paths); }));
            const DropTimes drop = DropOnWorkspace(paths);
            dropped.push_back(drop.shown);
            exact.push_back(drop.exact);
            whole.push_back(Seconds([&] { BuildWholeOnAllCores(paths); }));
            holds.push_back(LongestHold(folder, static_cast<int>(paths.size())));
        }
        std::printf("%lld %.6f %.6f %.6f %.6f %d %.6f %.6f\n", static_cast<long long>(paths.size()),
                    Median(alone), Median(added), Median(dropped),
                    *std::max_element(holds.begin(), holds.end()), QThread::idealThreadCount(),
                    Median(exact), Median(whole));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
