// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the join's module (see JoinModule), which the program finds by its name.
#include "app/join/JoinModule.h"
#include "app/join/JoinRunner.h"

#include <malloc.h>
#include <type_traits>

using namespace Corvane::Tessellon::Presentation;

extern "C" Q_DECL_EXPORT ExitStatus TessellonRunJoin(const JoinArguments& arguments,
                                                     const std::atomic<bool>& stopRequested,
                                                     QIODevice& err, bool errIsTerminal,
                                                     std::atomic<bool>* stopEndsAtOnce) {
    // A few heaps shared by all threads rather than one for each of the loaders and walkers,
    // which each keep freed pages resident: over a megabyte of the peak on one large input. One
    // heap alone would save a little more, but its lock slows a join of many small files.
    mallopt(M_ARENA_MAX, 4);
    return JoinRunner(arguments, stopRequested, err, errIsTerminal, stopEndsAtOnce).Run();
}

static_assert(std::is_same_v<decltype(&TessellonRunJoin), JoinModule::Entry>,
              "the program calls the entry by JoinModule::Entry");
