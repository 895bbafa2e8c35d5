// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Properties/Settings.h"

namespace Corvane::Tessellon::Presentation::Properties {

namespace {

const QString ShowAfterMergeName = QStringLiteral("ShowAfterMerge");
const QString PlayAfterMergeName = QStringLiteral("PlayAfterMerge");
const QString ConversionBitRateName = QStringLiteral("ConversionBitRate");
const QString SameBitRateName = QStringLiteral("SameBitRate");
const QString WriteChaptersName = QStringLiteral("WriteChapters");
const QString WriteCueSheetName = QStringLiteral("WriteCueSheet");
const QString WriteReplayGainName = QStringLiteral("WriteReplayGain");

} // namespace

Settings::Settings() {
    Declare(ShowAfterMergeName, QMetaType::fromType<bool>(), QStringLiteral("True"));
    Declare(PlayAfterMergeName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(ConversionBitRateName, QMetaType::fromType<quint32>(), QStringLiteral("0"));
    Declare(SameBitRateName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(WriteChaptersName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(WriteCueSheetName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(WriteReplayGainName, QMetaType::fromType<bool>(), QStringLiteral("False"));
}

Settings& Settings::Default() {
    static Settings settings;
    return settings;
}

bool Settings::ShowAfterMerge() const {
    return GetValue(ShowAfterMergeName).toBool();
}

void Settings::SetShowAfterMerge(bool value) {
    SetValue(ShowAfterMergeName, value);
}

bool Settings::PlayAfterMerge() const {
    return GetValue(PlayAfterMergeName).toBool();
}

void Settings::SetPlayAfterMerge(bool value) {
    SetValue(PlayAfterMergeName, value);
}

quint32 Settings::ConversionBitRate() const {
    return GetValue(ConversionBitRateName).toUInt();
}

void Settings::SetConversionBitRate(quint32 value) {
    const bool changed = value != ConversionBitRate();
    SetValue(ConversionBitRateName, value);
    if (changed)
        emit ConversionChanged();
}

bool Settings::SameBitRate() const {
    return GetValue(SameBitRateName).toBool();
}

void Settings::SetSameBitRate(bool value) {
    const bool changed = value != SameBitRate();
    SetValue(SameBitRateName, value);
    if (changed)
        emit ConversionChanged();
}

bool Settings::WriteChapters() const {
    return GetValue(WriteChaptersName).toBool();
}

void Settings::SetWriteChapters(bool value) {
    SetValue(WriteChaptersName, value);
}

bool Settings::WriteCueSheet() const {
    return GetValue(WriteCueSheetName).toBool();
}

void Settings::SetWriteCueSheet(bool value) {
    SetValue(WriteCueSheetName, value);
}

bool Settings::WriteReplayGain() const {
    return GetValue(WriteReplayGainName).toBool();
}

void Settings::SetWriteReplayGain(bool value) {
    SetValue(WriteReplayGainName, value);
}

} // namespace Corvane::Tessellon::Presentation::Properties
