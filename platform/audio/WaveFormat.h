// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Corvane::Tessellon::Presentation {

// Interleaved signed 16-bit PCM: what the decoder gives and the sound output takes.
struct WaveFormat {
    int SampleRate = 0;
    int Channels = 0;
    static constexpr int BitsPerSample = 16;

    // Bytes of one sample of every channel.
    int BlockAlign() const { return Channels * BitsPerSample / 8; }
    int AverageBytesPerSecond() const { return SampleRate * BlockAlign(); }
};

} // namespace Corvane::Tessellon::Presentation
