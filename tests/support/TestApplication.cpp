// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestApplication.h"

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation::Testing {

QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "tessellon_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    // Never destroyed: Qt's own globals that first serve after it (the icon theme's loader, for
    // one) are gone before a static would be, and its destructor would reach them.
    static auto* application = new QApplication(argc, argv);
    return *application;
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    TestApplication();
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}

bool PassesAsNobody(const std::function<bool()>& check) {
    // The effective user alone changes, for every thread of the process, and comes back after.
    const bool root = geteuid() == 0;
    if (root && (setegid(65534) != 0 || seteuid(65534) != 0))
        return false;
    const bool passed = check();
    if (root && (seteuid(0) != 0 || setegid(0) != 0))
        std::abort();
    return passed;
}

} // namespace Corvane::Tessellon::Presentation::Testing
