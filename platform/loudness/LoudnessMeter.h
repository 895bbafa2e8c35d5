// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <array>
#include <span>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Measures EBU R128 integrated loudness and the sample peak of 1 or 2 channels. K-weighted on
// floats, two biquads a channel, so that measuring costs a fraction of decoding; the gating
// blocks are kept (a few hundred kilobytes an hour), so that meters of pieces of one recording
// combine into the whole's loudness.
class LoudnessMeter {
    Q_DECLARE_TR_FUNCTIONS(LoudnessMeter)

public:
    LoudnessMeter(int channels, int sampleRate);

    // Interleaved samples, whole frames of every channel.
    void Add(std::span<const float> samples);
    // The largest magnitude of a sample so far, 1 at full scale.
    double Peak() const;

    // LUFS of everything the meters heard, gated as one programme; minus infinity for silence
    // and for less than one gating block.
    static double IntegratedLoudness(const std::vector<const LoudnessMeter*>& meters);

private:
    struct Biquad {
        float b0, b1, b2, a1, a2;
    };
    static constexpr int MaxChannels = 2;
    static constexpr int StepsPerBlock = 4; // 400 ms blocks that start every 100 ms

    template <int Channels> void Filter(const float* samples, std::size_t frames);
    void EndStep();

    int channels_;
    std::size_t stepFrames_; // frames in 100 ms
    std::array<Biquad, 2> stages_;
    // Transposed direct form II state of each stage and channel.
    std::array<std::array<float, MaxChannels>, 2> z1_{}, z2_{};
    std::size_t stepFilled_ = 0;
    double stepEnergy_ = 0;
    // Mean square of the last steps, summed over channels; and of every whole block.
    std::array<double, StepsPerBlock> steps_{};
    std::size_t stepCount_ = 0;
    std::vector<double> blocks_;
    float peak_ = 0;
};

} // namespace Corvane::Tessellon::Presentation
