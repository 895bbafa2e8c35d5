// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/ProgressRunner.h"
#include "platform/widgets/StopSignals.h"
#include "tests/support/TestApplication.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::TestApplication;
using namespace std::chrono_literals;

class ClosingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        QWidget::closeEvent(event);
    }
};

// SIGTERM or SIGINT to the window program cancels the running work, as its Cancel button
// would, and closes the window once that work has ended; the program leaves with 128 and the
// signal's number.
TEST(StopSignals, ASignalCancelsTheWorkThenClosesTheWindow) {
    TestApplication();
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        ClosingWindow window;
        window.show();
        const StopSignals stopSignals(window);
        bool cancelSeen = false;
        int closesWhileWorking = -1;
        QElapsedTimer clock;
        clock.start();
        // The program's own loop: the exit leaves it with its code.
        QTimer::singleShot(0, [&] {
            ProgressRunner::RunWithProgress(
                [&](const ProgressCallback&, const CancelQuery& cancelled) {
                    // Raised here, where ThreadSanitizer sees the calls that let it deliver.
                    ::raise(signal);
                    while (!cancelled() && clock.elapsed() < 10'000)
                        std::this_thread::sleep_for(5ms);
                    cancelSeen = cancelled();
                    std::this_thread::sleep_for(100ms); // the work takes a while to end
                    closesWhileWorking = window.closes;
                },
                "work", 0, true);
        });
        QTimer::singleShot(10'000, &window, [] { QCoreApplication::exit(-2); });
        const int exitCode = TestApplication().exec();
        EXPECT_TRUE(cancelSeen);
        EXPECT_EQ(closesWhileWorking, 0) << "the window closed while its work ran";
        EXPECT_EQ(window.closes, 1);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(exitCode, 128 + signal);
        EXPECT_LT(clock.elapsed(), 5'000);
    }
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
