// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loudness/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <ebur128.h>
#include <limits>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

struct LoudnessMeter::State {
    explicit State(ebur128_state* made) : state(made) {}
    ~State() {
        if (state)
            ebur128_destroy(&state);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ebur128_state* state;
};

// The histogram keeps memory fixed however long the audio. The peak is taken here: the
// library's costs a tenth of its time.
LoudnessMeter::LoudnessMeter(int channels, int sampleRate)
    : state_(std::make_unique<State>(ebur128_init(static_cast<unsigned>(channels),
                                                  static_cast<unsigned long>(sampleRate),
                                                  EBUR128_MODE_I | EBUR128_MODE_HISTOGRAM))),
      channels_(channels) {
    if (!state_->state)
        throw std::runtime_error(
            tr("the loudness meter cannot be made for this format").toStdString());
}

LoudnessMeter::~LoudnessMeter() = default;
LoudnessMeter::LoudnessMeter(LoudnessMeter&&) noexcept = default;
LoudnessMeter& LoudnessMeter::operator=(LoudnessMeter&&) noexcept = default;

void LoudnessMeter::Add(std::span<const float> samples) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels_);
    float peak = peak_;
    for (const float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    peak_ = peak;
    if (frames > 0 &&
        ebur128_add_frames_float(state_->state, samples.data(), frames) != EBUR128_SUCCESS)
        throw std::runtime_error(tr("the loudness meter is out of memory").toStdString());
}

double LoudnessMeter::Peak() const {
    return peak_;
}

double LoudnessMeter::IntegratedLoudness(const std::vector<const LoudnessMeter*>& meters) {
    std::vector<ebur128_state*> states;
    for (const LoudnessMeter* meter : meters)
        states.push_back(meter->state_->state);
    double loudness = -std::numeric_limits<double>::infinity();
    if (!states.empty())
        ebur128_loudness_global_multiple(states.data(), states.size(), &loudness);
    return loudness;
}

} // namespace Corvane::Tessellon::Presentation
