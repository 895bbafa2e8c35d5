// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

namespace Corvane::Tessellon::Presentation {

// The application context: what the program as a whole does, for the process's lifetime.
class AppContextCommon {
public:
    virtual ~AppContextCommon() = default;

    // Shows the program's name and version, and where its help lives.
    void Help();
    // Reports a failure that escaped every handler; ends the program (exit code 1) only while
    // EndOnUnhandledFailure is set.
    void HandleUnhandledFailure(std::exception_ptr failure);

    bool EndOnUnhandledFailure = true;

protected:
    AppContextCommon() = default;
};

// An application context whose Default is the one context of the process, of type T.
template <class T> class AppContextCommonGeneric : public AppContextCommon {
public:
    static T& Default() {
        static T context;
        return context;
    }
};

} // namespace Corvane::Tessellon::Presentation
