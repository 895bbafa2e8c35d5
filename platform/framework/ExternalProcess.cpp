#include "platform/framework/ExternalProcess.h"

#include <QProcess>

namespace Corvane::Tessellon::Presentation {

namespace {

void Prepare(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

} // namespace

ProcessRun RunProcess(const QString& program, const QStringList& arguments,
                      const std::function<bool()>& stopRequested) {
    QProcess process;
    Prepare(process, program, arguments);
    process.start();
    if (!process.waitForStarted(-1))
        return {};
    constexpr int PollMs = 50;
    while (!process.waitForFinished(PollMs)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (stopRequested && stopRequested()) {
            process.kill();
            process.waitForFinished(-1);
            return {true, std::nullopt, true};
        }
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {true, std::nullopt};
    return {true, process.exitCode()};
}

} // namespace Corvane::Tessellon::Presentation
