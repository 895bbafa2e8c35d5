// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// How a WaveOut delivers its notifications. Function calls on the output's own callback thread
// are the one way here: Qt has no window message queue to carry them.
class WaveCallbackInfo {
public:
    static WaveCallbackInfo FunctionCallback() { return {}; }

private:
    WaveCallbackInfo() = default;
};

} // namespace Corvane::Tessellon::Presentation
