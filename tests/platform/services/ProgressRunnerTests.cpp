// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/ProgressRunner.h"
#include "tests/support/TestApplication.h"

#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::TestApplication;

// A display that records what it is shown and presses Cancel when it is shown cancelAt.
struct ScriptedDisplay final : IProgressDisplay {
    // Belongs to the fixture and not to the display, so a test can still read it once the runner
    // has destroyed the display. alive is then 0 if no display was left behind.
    struct Log {
        QList<ProgressRequest> requests;
        QList<int> values;
        QStringList steps; // percentages and texts, as shown
        int alive = 0;
        bool onWindowThread = true;
        std::atomic<int> lastShown = -1; // read by the work's thread
    };
    ScriptedDisplay(Log& log, std::function<void()> cancel, int cancelAt)
        : log(log), cancel(std::move(cancel)), cancelAt(cancelAt) {
        ++log.alive;
    }
    ~ScriptedDisplay() override { --log.alive; }
    void SetValue(int percent) override {
        log.values << percent;
        log.steps << QString::number(percent);
        // Accumulates with &=, so a single call on another thread leaves it false for the rest of
        // the test.
        log.onWindowThread &= QThread::currentThread() == TestApplication().thread();
        if (percent == cancelAt)
            cancel();
        // Set after cancel has run: work that waits for this value can rely on the cancel having
        // been made by then.
        log.lastShown = percent;
    }
    void SetText(const QString& text) override {
        log.steps << text;
        log.onWindowThread &= QThread::currentThread() == TestApplication().thread();
    }
    Log& log;
    std::function<void()> cancel;
    int cancelAt;
};

// Installs a backend that logs each request and hands out a ScriptedDisplay. The factory reads
// cancelAt_ when a display is made, so a test sets it before it starts the runner; -1 matches no
// percentage and never cancels.
class ProgressRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        old_ = ProgressRunner::SetBackend(
            [this](const ProgressRequest& request, std::function<void()> cancel) {
                log_.requests << request;
                return std::make_unique<ScriptedDisplay>(log_, std::move(cancel), cancelAt_);
            });
    }
    // The installed factory captures this, so it must not outlive the fixture.
    void TearDown() override { ProgressRunner::SetBackend(old_); }

    ScriptedDisplay::Log log_;
    int cancelAt_ = -1;
    ProgressDisplayFactory old_;
};

// The work sleeps 150 ms on its own thread while a 5 ms timer runs on the caller's. About 30 ticks
// are possible; asking for more than 5 leaves room for a slow machine and still fails if Run
// blocks the event loop.
TEST_F(ProgressRunnerTest, RunReturnsAfterTheWorkWhileTheWindowThreadKeepsHandlingEvents) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    QThread* workThread = nullptr;
    bool done = false;
    ProgressRunner::Run(
        [&] {
            workThread = QThread::currentThread();
            QThread::msleep(150);
            done = true;
        },
        QStringLiteral("Adding"), true, 200);
    EXPECT_TRUE(done);
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_GT(ticks, 5);
    // The display is requested although the work ends before the 200 ms delay; the delay is passed
    // on in the request.
    ASSERT_EQ(log_.requests.size(), 1);
    EXPECT_EQ(log_.requests[0].Caption, "Adding");
    EXPECT_EQ(log_.requests[0].DelayMs, 200);
    EXPECT_FALSE(log_.requests[0].Determinate);
    EXPECT_EQ(log_.alive, 0);
}

TEST_F(ProgressRunnerTest, TheWorksFailurePassesToTheCaller) {
    EXPECT_THROW(
        ProgressRunner::Run([] { throw std::runtime_error("a.mp3: broken"); }, "x", true, 200),
        std::runtime_error);
    EXPECT_THROW(ProgressRunner::RunWithProgress(
                     [](const ProgressCallback&) { throw std::logic_error("no"); }, "x", 200, true),
                 std::logic_error);
    // The displays must be gone on the failure path as well.
    EXPECT_EQ(log_.alive, 0);
}

TEST_F(ProgressRunnerTest, PercentagesReachTheDisplayInOrderOnTheWindowThread) {
    bool stopAsked = false;
    ProgressRunner::RunWithProgress(
        [&](const ProgressCallback& report) {
            for (int percent = 0; percent <= 100; percent += 10) {
                // The report stands on the right of |=, which does not short-circuit, so it is
                // made on each round.
                stopAsked |= report(percent);
                QThread::msleep(2);
            }
        },
        QStringLiteral("Merging"), 200, true);
    EXPECT_FALSE(stopAsked);
    EXPECT_EQ(log_.values, QList<int>({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_TRUE(log_.onWindowThread);
    EXPECT_TRUE(log_.requests[0].Determinate);
}

// Uses the form of the work that also takes a cancel query and a text callback. Both kinds of
// report land in steps, so their order relative to each other is checked.
TEST_F(ProgressRunnerTest, TextsReachTheDisplayInOrderWithThePercentages) {
    ProgressRunner::RunWithProgress(
        [](const ProgressCallback& report, const CancelQuery&, const ProgressText& show) {
            report(0);
            show(QStringLiteral("converting b.mp3 (1 of 1)"));
            report(50);
            show(QStringLiteral("Merging"));
            report(100);
        },
        QStringLiteral("Merging"), 200, true);
    EXPECT_EQ(log_.steps, QStringList({"0", "converting b.mp3 (1 of 1)", "50", "Merging", "100"}));
    EXPECT_TRUE(log_.onWindowThread);
}

TEST_F(ProgressRunnerTest, ACancelIsSeenAtTheReportAfterIt) {
    cancelAt_ = 30;
    // Stays -1 if no report ever asks to stop, which fails the lower bound below.
    int stoppedAt = -1;
    ProgressRunner::RunWithProgress(
        [&](const ProgressCallback& report) {
            for (int percent = 0; percent <= 100; percent += 10) {
                if (report(percent)) {
                    stoppedAt = percent;
                    return;
                }
                // The next report comes once the window's thread has shown this one.
                for (int wait = 0; wait < 5000 && log_.lastShown < percent; ++wait)
                    QThread::msleep(1);
            }
        },
        QStringLiteral("Merging"), 200, true);
    // Cancel is pressed as 30 shows: the report of 30 may already see it, the next one must.
    EXPECT_GE(stoppedAt, 30);
    // If the report of 30 returns before the display has cancelled, the work waits until lastShown
    // is 30, and the report of 40 then returns true.
    EXPECT_LE(stoppedAt, 40);
}

// The display cancels as it shows 0. The work then makes no further report and polls the query
// instead, for at most 2000 * 5 ms, so a lost cancel fails the test and does not hang it.
TEST_F(ProgressRunnerTest, TheWorkCanAskForACancelBetweenReports) {
    cancelAt_ = 0;
    bool before = true;
    bool seen = false;
    ProgressRunner::RunWithProgress(
        [&](const ProgressCallback& report, const CancelQuery& cancelled) {
            before = cancelled();
            report(0);
            for (int i = 0; i < 2000 && !seen; ++i) {
                seen = cancelled();
                QThread::msleep(5);
            }
        },
        QStringLiteral("Merging"), 200, true);
    EXPECT_FALSE(before);
    EXPECT_TRUE(seen);
    EXPECT_EQ(log_.values, QList<int>({0}));
}

TEST_F(ProgressRunnerTest, WithoutABackendTheWorkStillRuns) {
    ProgressRunner::SetBackend(nullptr);
    int reports = 0;
    // Adds 1 if the report returns false, so the count of 1 shows both that the work ran and that
    // it was not asked to stop.
    ProgressRunner::RunWithProgress([&](const ProgressCallback& report) { reports += !report(50); },
                                    "x", 200, true);
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
