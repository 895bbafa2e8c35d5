// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FormatTarget.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

QString RateText(int sampleRate) {
    //: A sample rate: %1 is in kHz, as "44.1".
    return FormatTarget::tr("%1 kHz").arg(QLocale::c().toString(sampleRate / 1000.0));
}

std::span<const int> BitRates(int sampleRate) {
    static constexpr std::array Mpeg1 = {32,  40,  48,  56,  64,  80,  96,
                                         112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array Mpeg2 = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    return sampleRate >= 32000 ? std::span<const int>(Mpeg1) : std::span<const int>(Mpeg2);
}

// The Layer III bitrate nearest to kbps (the higher of two as near) at the sample rate: an
// average of a varying bitrate is none, and lame would encode at another than the one asked.
int NearestBitRate(int kbps, int sampleRate) {
    const std::span<const int> rates = BitRates(sampleRate);
    int best = rates.front();
    for (const int rate : rates)
        if (std::abs(rate - kbps) <= std::abs(best - kbps))
            best = rate;
    return best;
}

} // namespace

bool FormatTarget::IsBitRate(int bitRate, int sampleRate) {
    const std::span<const int> rates = BitRates(sampleRate);
    return std::find(rates.begin(), rates.end(), bitRate) != rates.end();
}

QStringList FormatTarget::Differences(const FormatTarget& format) const {
    QStringList differences;
    if (format.Layer != 3)
        differences << tr("MPEG layer %1, not layer III").arg(format.Layer);
    if (format.SampleRate != SampleRate)
        //: %1 and %2 are sample rates, as "44.1 kHz".
        differences
            << tr("sample rate %1, not %2").arg(RateText(format.SampleRate), RateText(SampleRate));
    if (!format.VariableBitRate && format.BitRate != BitRate)
        differences << tr("bitrate %1 kbps, not %2 kbps").arg(format.BitRate).arg(BitRate);
    if (format.Mono != Mono)
        differences << (format.Mono ? tr("mono, not stereo") : tr("stereo, not mono"));
    if (format.Changing)
        differences << tr("its frames change format partway");
    return differences;
}

QString FormatTarget::Text() const {
    //: A format: %1 is the bitrate, %2 the sample rate, as "44.1 kHz".
    return tr("%1 kbps, %2").arg(BitRate).arg(RateText(SampleRate));
}

std::optional<FormatTarget> FormatTarget::CommonFormat(std::span<const FormatTarget> formats,
                                                       int bitRate) {
    FormatTarget target;
    bool seeded = false;
    bool uniform = true;
    bool layerThree = false;
    bool otherLayer = false;
    std::optional<int> constantBitRate;
    bool mono = false;
    bool stereo = false;
    for (const FormatTarget& format : formats) {
        if (!seeded && format.BitRate == 0)
            continue;
        (format.Layer == 3 ? layerThree : otherLayer) = true;
        (format.Mono ? mono : stereo) = true;
        uniform = uniform && !format.Changing;
        if (!format.VariableBitRate) {
            if (constantBitRate && *constantBitRate != format.BitRate)
                uniform = false;
            constantBitRate = constantBitRate.value_or(format.BitRate);
        }
        if (!seeded) {
            seeded = true;
            target.BitRate = format.BitRate;
            target.SampleRate = format.SampleRate;
            continue;
        }
        target.BitRate = std::max(target.BitRate, format.BitRate);
        if (format.SampleRate != target.SampleRate) {
            target.SampleRate = std::max(target.SampleRate, format.SampleRate);
            uniform = false;
        }
    }
    if (uniform && !(layerThree && otherLayer) && !(mono && stereo))
        return std::nullopt;
    target.BitRate = bitRate != 0
                         ? bitRate
                         : NearestBitRate(std::min(BitRateCap, target.BitRate), target.SampleRate);
    if (!IsBitRate(target.BitRate, target.SampleRate) && bitRate != 0)
        //: %2 is a sample rate, as "44.1 kHz".
        throw std::runtime_error(tr("%1 kbps is no bitrate of MP3 audio at %2; the conversions "
                                    "cannot target it")
                                     .arg(bitRate)
                                     .arg(RateText(target.SampleRate))
                                     .toStdString());
    // Mono tracks among stereo ones become stereo.
    target.Mono = mono && !stereo;
    return target;
}

} // namespace Corvane::Tessellon::Presentation
