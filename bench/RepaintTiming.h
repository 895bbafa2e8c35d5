// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/Timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <functional>
#include <vector>

namespace Corvane::Tessellon::Presentation::Bench {

// Counts the paints of a widget whose events it filters.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Milliseconds from the start of change to the end of the paint that follows it.
inline double TimeToRepaint(const std::function<void()>& change, PaintCounter& counter) {
    const int before = counter.paints;
    QElapsedTimer timer;
    timer.start();
    change();
    while (counter.paints == before)
        QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// The median of runs measurements; measure gets the run's number.
inline double Median(int runs, const std::function<double(int)>& measure) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(measure(run));
    return Median(std::move(times));
}

} // namespace Corvane::Tessellon::Presentation::Bench
