#include "tests/support/TestApplication.h"

#include <QElapsedTimer>
#include <QThread>
#include <sys/wait.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation::Testing {

QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "tessellon_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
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
    const pid_t child = fork();
    if (child == 0) {
        const bool dropped = geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
        _exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Corvane::Tessellon::Presentation::Testing
