// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// How a run of RunProcess went.
struct ProcessRun {
    bool Started = false;
    // Set when the run was waited for and the program exited by itself (it did not crash).
    std::optional<int> ExitCode;
    // Set when the program was killed because a stop was asked for.
    bool Stopped = false;
    // The end of what the program wrote to its error output (RunProcess with stopRequested).
    QString ErrorOutput;
};

// Runs program with arguments, each passed to it as given: no shell, no splitting, in a process
// group of its own. Its input is empty and its output is discarded, so it can never block on a
// full pipe; the end of its error output is kept. Returns once the program has exited, however
// long that takes, or once the whole group, children of the program included, has been killed
// because stopRequested (asked a few times a second; may be empty) returned true. The program is
// killed as well when the thread that started it ends. inheritedHandles stay open in the program
// under their numbers.
ProcessRun RunProcess(const QString& program, const QStringList& arguments,
                      const std::function<bool()>& stopRequested,
                      const std::vector<int>& inheritedHandles = {});

} // namespace Corvane::Tessellon::Presentation
