// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// The shared default instance of T, made on first use and kept for the process.
template <class T> class DefaultObject {
public:
    DefaultObject() = delete;

    static T& Default() {
        static T instance;
        return instance;
    }
};

} // namespace Corvane::Tessellon::Presentation
