// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

class ApplicationService {
public:
    ApplicationService() = delete;

    // Lets the window handle what is waiting (painting, input) before long work goes on.
    static void ProcessPendingMessages();
};

} // namespace Corvane::Tessellon::Presentation
