// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <memory>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Measures EBU R128 loudness with libebur128, and the sample peak. Meters of pieces of one
// recording combine into the whole's integrated loudness.
class LoudnessMeter {
    Q_DECLARE_TR_FUNCTIONS(LoudnessMeter)

public:
    LoudnessMeter(int channels, int sampleRate);
    ~LoudnessMeter();
    LoudnessMeter(LoudnessMeter&&) noexcept;
    LoudnessMeter& operator=(LoudnessMeter&&) noexcept;

    // Interleaved samples, whole frames of every channel.
    void Add(std::span<const float> samples);
    // The largest magnitude of a sample so far, 1 at full scale.
    double Peak() const;

    // LUFS of everything the meters heard, gated as one programme; minus infinity for silence.
    static double IntegratedLoudness(const std::vector<const LoudnessMeter*>& meters);

private:
    struct State; // libebur128's, which has no name to declare
    std::unique_ptr<State> state_;
    int channels_;
    float peak_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
