#include "engine/FormatTarget.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

QString RateText(int sampleRate) {
    return QStringLiteral("%1 kHz").arg(QLocale::c().toString(sampleRate / 1000.0));
}

} // namespace

bool FormatTarget::IsBitRate(int bitRate, int sampleRate) {
    static constexpr std::array Mpeg1 = {32,  40,  48,  56,  64,  80,  96,
                                         112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array Mpeg2 = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    const auto& rates =
        sampleRate >= 32000 ? std::span<const int>(Mpeg1) : std::span<const int>(Mpeg2);
    return std::find(rates.begin(), rates.end(), bitRate) != rates.end();
}

QStringList FormatTarget::Differences(const FormatTarget& format) const {
    QStringList differences;
    if (format.Layer != 3)
        differences << QStringLiteral("MPEG layer %1, not layer III").arg(format.Layer);
    if (format.SampleRate != SampleRate)
        differences << QStringLiteral("sample rate %1, not %2")
                           .arg(RateText(format.SampleRate), RateText(SampleRate));
    if (!format.VariableBitRate && format.BitRate != BitRate)
        differences
            << QStringLiteral("bitrate %1 kbps, not %2 kbps").arg(format.BitRate).arg(BitRate);
    return differences;
}

QString FormatTarget::Text() const {
    return QStringLiteral("%1 kbps, %2").arg(BitRate).arg(RateText(SampleRate));
}

std::optional<FormatTarget> FormatTarget::CommonFormat(std::span<const FormatTarget> formats,
                                                       int bitRate) {
    FormatTarget target;
    bool seeded = false;
    bool uniform = true;
    bool layerThree = false;
    bool otherLayer = false;
    std::optional<int> constantBitRate;
    for (const FormatTarget& format : formats) {
        if (!seeded && format.BitRate == 0)
            continue;
        (format.Layer == 3 ? layerThree : otherLayer) = true;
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
    if (uniform && !(layerThree && otherLayer))
        return std::nullopt;
    target.BitRate = bitRate != 0 ? bitRate : std::min(BitRateCap, target.BitRate);
    if (!IsBitRate(target.BitRate, target.SampleRate) && bitRate != 0)
        throw std::runtime_error(QStringLiteral("%1 kbps is no bitrate of MP3 audio at %2; the "
                                                "conversions cannot target it")
                                     .arg(bitRate)
                                     .arg(RateText(target.SampleRate))
                                     .toStdString());
    return target;
}

} // namespace Corvane::Tessellon::Presentation
