// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/StopSignals.h"

#include "platform/services/ProgressRunner.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

// The handler only writes the signal's number into a pipe; the window's thread reads it there.
int signalPipe[2] = {-1, -1};

void WriteSignal(int signal) {
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    if (::write(signalPipe[1], &number, 1) < 0) {
        // The pipe is full: a signal is on its way already.
    }
    errno = savedErrno;
}

} // namespace

StopSignals::StopSignals(QWidget& window) : window_(&window) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::Stop);
    idle_ = new QTimer(this);
    idle_->setInterval(20);
    connect(idle_, &QTimer::timeout, this, &StopSignals::CloseWhenIdle);
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &previousInt_);
    ::sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignals::~StopSignals() {
    if (notifier_ == nullptr)
        return;
    ::sigaction(SIGINT, &previousInt_, nullptr);
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    delete notifier_;
    for (int& end : signalPipe)
        ::close(std::exchange(end, -1));
}

void StopSignals::Stop() {
    unsigned char number = 0;
    while (::read(signalPipe[0], &number, 1) == 1)
        signal_ = number;
    ProgressRunner::CancelAll();
    idle_->start();
    CloseWhenIdle();
}

// The window closes only once the cancelled work has ended: until then its progress loop runs.
void StopSignals::CloseWhenIdle() {
    if (ProgressRunner::IsRunning())
        return;
    idle_->stop();
    if (window_)
        window_->close();
    // Dialogs the work left open (a message) would keep the program running.
    QCoreApplication::exit(128 + signal_);
}

} // namespace Corvane::Tessellon::Presentation
