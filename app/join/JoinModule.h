// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/join/JoinArguments.h"
#include "app/join/JoinRunner.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <atomic>

namespace Corvane::Tessellon::Presentation {

// The join itself, with the engine, TagLib and libmpg123, is a module beside the program that is
// loaded only when a join runs: --help, --version and a mistyped command line start without
// loading and binding those libraries, which is a fifth of the program's start-up.
class JoinModule {
    Q_DECLARE_TR_FUNCTIONS(JoinModule)

public:
    JoinModule() = delete;

    // The module's entry: runs the join as JoinRunner does, with its arguments.
    using Entry = ExitStatus (*)(const JoinArguments& arguments,
                                 const std::atomic<bool>& stopRequested, QIODevice& err,
                                 bool errIsTerminal, std::atomic<bool>* stopEndsAtOnce);
    static constexpr const char* EntryName = "TessellonRunJoin";

    // The entry of the module that was built or installed with the program, or none with the
    // reason, naming the module's file, in error.
    static Entry Load(QString& error);
};

} // namespace Corvane::Tessellon::Presentation
