// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/join/JoinArguments.h"
#include "app/join/JoinModule.h"
#include "app/join/JoinRunner.h"
#include "platform/framework/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace Corvane::Tessellon::Presentation;

namespace {

std::atomic<bool> stopRequested{false};
std::atomic<bool> stopEndsAtOnce{false};
std::atomic<int> stopSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
// Written by the signal handler, which may not format text.
QByteArray stoppedMessage;

// The join sees the request within a few megabytes, or while lame runs, and leaves no output.
// While the inputs load nothing is written yet, so the process ends at once, however long the
// walk over a huge input would take.
void RequestStop(int signal) {
    stopSignal = signal;
    if (stopEndsAtOnce) {
        if (::write(STDERR_FILENO, stoppedMessage.constData(),
                    static_cast<std::size_t>(stoppedMessage.size())) < 0) {
        }
        ::_exit(128 + signal);
    }
    stopRequested = true;
}

// A name whose bytes the system's character set cannot read would come back as another name:
// an input would seem missing, and an output would be written under a name not given.
const char* UnreadableArgument(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        if (QString::fromLocal8Bit(raw).toLocal8Bit() != raw)
            return argv[i];
    }
    return nullptr;
}

// A closed standard output would be the next file opened: what is meant for it would go there.
// Held by /dev/null, read-only, its writes fail as writes to a closed one do.
void HoldClosedStandardOutput() {
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1)
        return;
    const int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0 && null != STDOUT_FILENO)
        ::dup2(null, STDOUT_FILENO);
    if (null > STDOUT_FILENO)
        ::close(null);
}

// After the join has ended its encoders: as SIGPIPE would have ended the process.
int EndAsClosedPipe() {
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
    std::raise(SIGPIPE);
    return ExitPipeClosed;
}

} // namespace

int main(int argc, char* argv[]) {
    HoldClosedStandardOutput();
    QCoreApplication application(argc, argv);
    Translations::Install({QStringLiteral("tessellon-core")});
    QFile err;
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (const char* unreadable = UnreadableArgument(argc, argv)) {
        const QString message = JoinArguments::tr("%1: the name cannot be read in the system's "
                                                  "character set, UTF-8; rename the file");
        err.write(QStringLiteral("tessellon-join: %1\n")
                      .arg(message.arg(QString::fromLocal8Bit(unreadable)))
                      .toUtf8());
        return ExitFailure;
    }
    try {
        const JoinArguments arguments = JoinArguments::Parse(application.arguments().mid(1));
        if (arguments.Help() || arguments.Version()) {
            QFile out;
            out.open(stdout, QIODevice::WriteOnly);
            out.write((arguments.Help() ? JoinArguments::HelpText() : JoinArguments::VersionText())
                          .toUtf8());
            return ExitSuccess;
        }
        QString moduleError;
        const JoinModule::Entry join = JoinModule::Load(moduleError);
        if (!join) {
            err.write(QStringLiteral("tessellon-join: %1\n").arg(moduleError).toUtf8());
            return ExitFailure;
        }
        stoppedMessage =
            QStringLiteral("tessellon-join: %1\n")
                .arg(arguments.ToStandardOutput()
                         ? JoinRunner::tr("stopped; nothing was written to standard output")
                         : JoinRunner::tr("stopped; %1 was not written").arg(arguments.Output()))
                .toUtf8();
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);
        std::signal(SIGHUP, RequestStop);
        // A closed pipe or a file-size limit then fails a write with a message, instead of
        // ending the process with a half-written file.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
        const ExitStatus status =
            join(arguments, stopRequested, err, isatty(STDERR_FILENO), &stopEndsAtOnce);
        if (status == ExitPipeClosed)
            return EndAsClosedPipe();
        // The shell's convention: 128 and the signal's number, 130 for Ctrl-C, 143 for SIGTERM.
        return status == ExitStopped && stopSignal != 0 ? 128 + stopSignal : status;
    } catch (const JoinArguments::UsageError& error) {
        err.write(QStringLiteral("tessellon-join: %1\n%2\n")
                      .arg(QString::fromUtf8(error.what()),
                           JoinArguments::tr("Try 'tessellon-join --help' for more information."))
                      .toUtf8());
        return ExitUsage;
    }
}
