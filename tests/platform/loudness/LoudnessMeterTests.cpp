// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loudness/LoudnessMeter.h"

#include <cmath>
#include <ebur128.h>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace Corvane::Tessellon::Presentation {
namespace {

struct Signal {
    const char* name;
    int channels;
    int rate;
    double seconds;
    double amplitude; // of a sine per channel at 997 Hz and 60 Hz beside it, or of noise
    bool noise;
};

std::vector<float> Samples(const Signal& input) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uniform(-1, 1);
    const auto frames = static_cast<std::size_t>(input.seconds * input.rate);
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / input.rate;
        // Loud and quiet stretches, so that the relative gate leaves some blocks out.
        const double envelope = std::fmod(t, 3.0) < 2 ? 1 : 0.05;
        for (int c = 0; c < input.channels; ++c) {
            const double tone = 0.8 * std::sin(2 * std::numbers::pi * (997 + 3 * c) * t) +
                                0.2 * std::sin(2 * std::numbers::pi * 60 * t);
            const double value = input.noise ? uniform(random) : tone;
            samples.push_back(static_cast<float>(input.amplitude * envelope * value));
        }
    }
    return samples;
}

// libebur128 in its exact mode, which keeps every block: the reference.
double Reference(const Signal& input, const std::vector<float>& samples) {
    ebur128_state* state = ebur128_init(static_cast<unsigned>(input.channels),
                                        static_cast<unsigned long>(input.rate), EBUR128_MODE_I);
    ebur128_add_frames_float(state, samples.data(), samples.size() / input.channels);
    double loudness = 0;
    ebur128_loudness_global(state, &loudness);
    ebur128_destroy(&state);
    return loudness;
}

TEST(LoudnessMeterTest, AgreesWithLibebur128WithinAFiftiethOfADecibel) {
    const Signal table[] = {
        {"silence", 2, 44100, 5, 0, false},
        {"sine stereo 44.1 kHz", 2, 44100, 7, 0.5, false},
        {"sine mono 48 kHz", 1, 48000, 7, 0.3, false},
        {"sine stereo 22.05 kHz", 2, 22050, 7, 0.1, false},
        {"noise stereo 48 kHz", 2, 48000, 7, 0.7, true},
        {"noise mono 22.05 kHz", 1, 22050, 7, 0.01, true},
        {"quieter than the gate", 2, 44100, 3, 0.0001, false},
        {"shorter than a block", 2, 44100, 0.3, 0.5, false},
    };
    for (const Signal& input : table) {
        SCOPED_TRACE(input.name);
        const std::vector<float> samples = Samples(input);
        LoudnessMeter meter(input.channels, input.rate);
        // In uneven pieces, as the decoder hands them over.
        for (std::size_t at = 0; at < samples.size();) {
            const std::size_t length =
                std::min<std::size_t>(samples.size() - at, input.channels * (777 + at % 2000));
            meter.Add(std::span(samples).subspan(at, length));
            at += length;
        }
        const double reference = Reference(input, samples);
        const double loudness = LoudnessMeter::IntegratedLoudness({&meter});
        if (std::isinf(reference))
            EXPECT_TRUE(std::isinf(loudness) && loudness < 0) << loudness;
        else
            EXPECT_NEAR(loudness, reference, 0.02);
        float peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, std::fabs(sample));
        EXPECT_EQ(meter.Peak(), peak);
    }
}

// The pieces of one recording gate as one programme: a quiet piece's blocks fall below the
// relative gate of the whole, not of its own.
TEST(LoudnessMeterTest, PiecesGateAsOneProgramme) {
    const Signal loud{"loud", 2, 44100, 4, 0.5, false}, quiet{"quiet", 2, 44100, 4, 0.005, false};
    const auto loudSamples = Samples(loud), quietSamples = Samples(quiet);
    LoudnessMeter a(2, 44100), b(2, 44100);
    a.Add(loudSamples);
    b.Add(quietSamples);
    EXPECT_NEAR(LoudnessMeter::IntegratedLoudness({&b}), Reference(quiet, quietSamples), 0.02);
    EXPECT_NEAR(LoudnessMeter::IntegratedLoudness({&a, &b}),
                LoudnessMeter::IntegratedLoudness({&a}), 0.05);
    EXPECT_THROW(LoudnessMeter(3, 44100), std::runtime_error);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
