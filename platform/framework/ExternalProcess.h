#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Corvane::Tessellon::Presentation {

// How a run of RunProcess went.
struct ProcessRun {
    bool Started = false;
    // Set when the run was waited for and the program exited by itself (it did not crash).
    std::optional<int> ExitCode;
    // Set when the program was killed because a stop was asked for.
    bool Stopped = false;
};

// Runs program with arguments, each passed to it as given: no shell, no splitting. Its input is
// empty and its output and error output are discarded, so it can never block on a full pipe.
// Returns once the program has exited, however long that takes, or once it has been killed
// because stopRequested (asked a few times a second; may be empty) returned true.
ProcessRun RunProcess(const QString& program, const QStringList& arguments,
                      const std::function<bool()>& stopRequested);

} // namespace Corvane::Tessellon::Presentation
