// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ExternalProcess.h"

#include <QProcess>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace Corvane::Tessellon::Presentation {

namespace {

// Enough for an encoder's message; a program that writes without end keeps only its last words.
constexpr qsizetype ErrorOutputKept = 16 << 10;

void Prepare(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

ProcessRun Finished(const QProcess& process) {
    ProcessRun run;
    run.Started = true;
    if (process.exitStatus() == QProcess::NormalExit)
        run.ExitCode = process.exitCode();
    return run;
}

} // namespace

ProcessRun RunProcess(const QString& program, const QStringList& arguments,
                      const std::function<bool()>& stopRequested,
                      const std::vector<int>& inheritedHandles) {
    QProcess process;
    Prepare(process, program, arguments);
    process.setStandardErrorFile(QString());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const pid_t parent = ::getpid();
    // Runs in the child between fork and exec: async-signal-safe calls only.
    process.setChildProcessModifier([parent, inheritedHandles] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        for (const int handle : inheritedHandles)
            ::fcntl(handle, F_SETFD, 0);
    });
    process.start();
    if (!process.waitForStarted(-1))
        return {};
    const auto group = static_cast<pid_t>(process.processId());
    QByteArray errorOutput;
    const auto keepErrorOutput = [&] {
        errorOutput += process.readAllStandardError();
        if (errorOutput.size() > ErrorOutputKept)
            errorOutput = errorOutput.right(ErrorOutputKept);
    };
    constexpr int PollMs = 50;
    while (!process.waitForFinished(PollMs)) {
        keepErrorOutput();
        if (process.state() == QProcess::NotRunning)
            break;
        if (stopRequested && stopRequested()) {
            // Its leader is not yet waited for, so the group's number cannot have been reused.
            ::kill(-group, SIGKILL);
            process.waitForFinished(-1);
            ProcessRun run;
            run.Started = run.Stopped = true;
            return run;
        }
    }
    keepErrorOutput();
    ProcessRun run = Finished(process);
    run.ErrorOutput = QString::fromLocal8Bit(errorOutput).trimmed();
    return run;
}

} // namespace Corvane::Tessellon::Presentation
