// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the join's module (see JoinModule), which the program finds by its name.
#include "app/join/JoinModule.h"
#include "app/join/JoinRunner.h"

#include <type_traits>

using namespace Corvane::Tessellon::Presentation;

extern "C" Q_DECL_EXPORT ExitStatus TessellonRunJoin(const JoinArguments& arguments,
                                                     const std::atomic<bool>& stopRequested,
                                                     QIODevice& err, bool errIsTerminal,
                                                     std::atomic<bool>* stopEndsAtOnce) {
    return JoinRunner(arguments, stopRequested, err, errIsTerminal, stopEndsAtOnce).Run();
}

static_assert(std::is_same_v<decltype(&TessellonRunJoin), JoinModule::Entry>,
              "the program calls the entry by JoinModule::Entry");
