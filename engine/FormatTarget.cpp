// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FormatTarget.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace Corvane::Tessellon::Presentation {

namespace {

std::span<const int> BitRates(int sampleRate) {
    static constexpr std::array Mpeg1 = {32,  40,  48,  56,  64,  80,  96,
                                         112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array Mpeg2 = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    // MPEG 2.5 has MPEG 2's table, but lame encodes no more than 64 kbit/s at its rates and
    // would give a copy at another bitrate than the one asked.
    static constexpr std::span<const int> Mpeg25(Mpeg2.data(), 8);
    if (sampleRate >= 32000)
        return Mpeg1;
    return sampleRate >= 16000 ? std::span<const int>(Mpeg2) : Mpeg25;
}

} // namespace

bool FormatTarget::IsBitRate(int bitRate, int sampleRate) {
    const std::span<const int> rates = BitRates(sampleRate);
    return std::find(rates.begin(), rates.end(), bitRate) != rates.end();
}

// An average of a varying bitrate is none, and lame would encode at another than the one asked.
int FormatTarget::NearestBitRate(int kbps, int sampleRate) {
    const std::span<const int> rates = BitRates(sampleRate);
    int best = rates.front();
    for (const int rate : rates)
        if (std::abs(rate - kbps) <= std::abs(best - kbps))
            best = rate;
    return best;
}

QString FormatTarget::RateText(int sampleRate) {
    //: A sample rate: %1 is in kHz, as "44.1".
    return tr("%1 kHz").arg(QLocale::c().toString(sampleRate / 1000.0));
}

QString FormatTarget::Text(int bitRate, int sampleRate) {
    //: A format: %1 is the bitrate, %2 the sample rate, as "44.1 kHz".
    return tr("%1 kbit/s, %2").arg(bitRate).arg(RateText(sampleRate));
}

QString FormatTarget::Text() const {
    const QString text = Text(BitRate, SampleRate);
    //: %1 is a format, as "128 kbit/s, 44.1 kHz", whose bitrate varies.
    return VariableBitRate ? tr("%1, variable").arg(text) : text;
}

} // namespace Corvane::Tessellon::Presentation
