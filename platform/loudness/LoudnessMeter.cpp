// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loudness/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// BS.1770's two stages, designed at the file's rate from their analogue prototypes: a high
// shelf of +4 dB for the head, then the RLB high-pass.
struct Design {
    // f0 is in Hz and q has no unit; the high-pass design does not read gainDb.
    double f0, gainDb, q;
};
constexpr Design Shelf{1681.974450955533, 3.999843853973347, 0.7071752369554196};
constexpr Design HighPass{38.13547087602444, 0, 0.5003270373238773};

constexpr double GateAbsolute = -70; // LUFS
constexpr double GateRelative = -10; // LU below the loudness of the blocks past the first gate
constexpr double LoudnessOffset = -0.691;

// The inverse of LoudnessOf, so that blocks are compared with a gate as energies, without a
// logarithm for each. -70 LUFS becomes about 1.17e-7.
double EnergyOf(double loudness) {
    return std::pow(10.0, (loudness - LoudnessOffset) / 10);
}

// An energy of 0 would give minus infinity, so IntegratedLoudness tests for it before calling.
double LoudnessOf(double energy) {
    return LoudnessOffset + 10 * std::log10(energy);
}

} // namespace

LoudnessMeter::LoudnessMeter(int channels, int sampleRate)
    : channels_(channels), stepFrames_(static_cast<std::size_t>((sampleRate + 5) / 10)) {
    // The state arrays hold MaxChannels, and Add treats whatever is not mono as stereo. The lowest
    // rate keeps the shelf's frequency well under half the rate, where the tangent below is still
    // finite and positive.
    if (channels < 1 || channels > MaxChannels || sampleRate < 8000)
        throw std::runtime_error(
            tr("the loudness meter cannot be made for this format").toStdString());
    const double rate = sampleRate;
    {
        // The tangent makes the digital filter match the analogue one at f0 itself. At 48000 Hz k
        // is about 0.1105 and b0 comes to about 1.535.
        const double k = std::tan(std::numbers::pi * Shelf.f0 / rate);
        const double vh = std::pow(10.0, Shelf.gainDb / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / Shelf.q + k * k;
        // In the order of Biquad's fields, each divided by a0, so that Filter needs no division.
        stages_[0] = {static_cast<float>((vh + vb * k / Shelf.q + k * k) / a0),
                      static_cast<float>(2 * (k * k - vh) / a0),
                      static_cast<float>((vh - vb * k / Shelf.q + k * k) / a0),
                      static_cast<float>(2 * (k * k - 1) / a0),
                      static_cast<float>((1 - k / Shelf.q + k * k) / a0)};
    }
    {
        const double k = std::tan(std::numbers::pi * HighPass.f0 / rate);
        const double a0 = 1 + k / HighPass.q + k * k;
        // Filter writes this numerator out as constants and does not read b0 to b2 of this stage,
        // so a change here needs the same change there.
        stages_[1] = {1, -2, 1, static_cast<float>(2 * (k * k - 1) / a0),
                      static_cast<float>((1 - k / HighPass.q + k * k) / a0)};
    }
}

// One pass over a run of frames inside a step: a plain loop the compiler unrolls over the
// channels, the peak and the energy sums vectorised beside the filters' recursions.
template <int Channels> void LoudnessMeter::Filter(const float* samples, std::size_t frames) {
    // Coefficients and state are worked on as local copies, since the compiler must otherwise
    // assume that writing a float member could change samples. The state is written back at the
    // end so that the next run continues the same filter.
    const Biquad s = stages_[0], h = stages_[1];
    float z1[2][Channels], z2[2][Channels], sum[Channels];
    for (int c = 0; c < Channels; ++c) {
        z1[0][c] = z1_[0][c], z2[0][c] = z2_[0][c];
        z1[1][c] = z1_[1][c], z2[1][c] = z2_[1][c];
        sum[c] = 0;
    }
    float peak = peak_;
    for (std::size_t i = 0; i < frames * Channels; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < Channels; ++c) {
            const float x = samples[i * Channels + c];
            const float y = s.b0 * x + z1[0][c];
            // z1 takes the old z2, so it has to be updated before z2 is.
            z1[0][c] = s.b1 * x - s.a1 * y + z2[0][c];
            z2[0][c] = s.b2 * x - s.a2 * y;
            // The high-pass's numerator is 1, -2, 1.
            const float w = y + z1[1][c];
            z1[1][c] = -2 * y - h.a1 * w + z2[1][c];
            z2[1][c] = y - h.a2 * w;
            sum[c] += w * w;
        }
    }
    peak_ = peak;
    for (int c = 0; c < Channels; ++c) {
        z1_[0][c] = z1[0][c], z2_[0][c] = z2[0][c];
        z1_[1][c] = z1[1][c], z2_[1][c] = z2[1][c];
        // Floats are summed over one run, at most a step long, and then added to a double. Both
        // channels count with equal weight.
        stepEnergy_ += sum[c];
    }
}

void LoudnessMeter::Add(std::span<const float> samples) {
    const auto channels = static_cast<std::size_t>(channels_);
    const float* at = samples.data();
    // Rounds down: 7 floats of stereo are 3 frames, and the last float is ignored.
    std::size_t frames = samples.size() / channels;
    while (frames > 0) {
        // A run never crosses the end of a step, so the blocks do not depend on how the caller
        // splits the samples. With 4410 frames a step and 4000 filled, 1000 new frames run as 410,
        // then EndStep, then 590.
        const std::size_t run = std::min(frames, stepFrames_ - stepFilled_);
        if (channels == 1)
            Filter<1>(at, run);
        else
            Filter<2>(at, run);
        at += run * channels;
        frames -= run;
        stepFilled_ += run;
        if (stepFilled_ == stepFrames_)
            EndStep();
    }
}

void LoudnessMeter::EndStep() {
    // A ring of the last four steps. The first block is complete at the fourth step and each later
    // step completes another, so 10 steps give 7 blocks. An unfinished step at the end enters no
    // block.
    steps_[stepCount_++ % StepsPerBlock] = stepEnergy_ / static_cast<double>(stepFrames_);
    if (stepCount_ >= StepsPerBlock)
        blocks_.push_back(std::accumulate(steps_.begin(), steps_.end(), 0.0) / StepsPerBlock);
    stepEnergy_ = 0;
    stepFilled_ = 0;
    // A filter ringing down in silence would reach subnormal floats, which cost a hundred
    // times as much; a state this small adds nothing to the loudness.
    for (auto* state : {&z1_, &z2_})
        for (auto& stage : *state)
            for (float& value : stage)
                if (std::fabs(value) < 1e-15f)
                    value = 0;
}

double LoudnessMeter::Peak() const {
    return peak_;
}

double LoudnessMeter::IntegratedLoudness(const std::vector<const LoudnessMeter*>& meters) {
    // The mean energy of the blocks above the threshold, pooled over the meters; 0 when no block
    // passes. No block spans the join between two meters.
    const auto gatedMean = [&](double threshold) {
        double sum = 0;
        std::size_t count = 0;
        for (const LoudnessMeter* meter : meters)
            for (const double block : meter->blocks_)
                if (block > threshold) {
                    sum += block;
                    ++count;
                }
        return count > 0 ? sum / static_cast<double>(count) : 0.0;
    };
    const double absolute = gatedMean(EnergyOf(GateAbsolute));
    if (absolute <= 0)
        return -std::numeric_limits<double>::infinity();
    const double relative = EnergyOf(LoudnessOf(absolute) + GateRelative);
    // The relative gate may only raise the threshold: a first mean of -20 LUFS gates at -30, but
    // one of -65 would give -75, so -70 stands.
    const double gated = gatedMean(std::max(relative, EnergyOf(GateAbsolute)));
    return gated > 0 ? LoudnessOf(gated) : -std::numeric_limits<double>::infinity();
}

} // namespace Corvane::Tessellon::Presentation
