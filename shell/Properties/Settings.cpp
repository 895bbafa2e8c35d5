// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Properties/Settings.h"

#include "platform/mp3/Mp3FrameHeader.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation::Properties {

namespace {

// Keeps each user setting as a named value in the store of the base class. The constructor
// declares every name with its type and default; after that a getter reads by name and converts,
// and a setter writes by the same name. These constants are shared by all three, so that a setting
// cannot be declared under one key and read under another. The setters for the conversion bitrate,
// the same-bitrate choice and the closing of gaps also compare the old value with the new one and
// emit a signal when it changed.
const QString ShowAfterMergeName = QStringLiteral("ShowAfterMerge");
const QString PlayAfterMergeName = QStringLiteral("PlayAfterMerge");
const QString ConversionBitRateName = QStringLiteral("ConversionBitRate");
const QString SameBitRateName = QStringLiteral("SameBitRate");
const QString WriteChaptersName = QStringLiteral("WriteChapters");
const QString WriteCueSheetName = QStringLiteral("WriteCueSheet");
const QString WriteReplayGainName = QStringLiteral("WriteReplayGain");
const QString MatchLoudnessName = QStringLiteral("MatchLoudness");
const QString KeepHeadersName = QStringLiteral("KeepHeaders");
const QString CloseGapsName = QStringLiteral("CloseGaps");
const QString RefuseConversionName = QStringLiteral("RefuseConversion");
const QString RestoreListName = QStringLiteral("RestoreList");

} // namespace

// Each name has to be declared here with the type its getter converts to. Defaults are passed as
// text, whatever the type: only ShowAfterMerge and RestoreList start as true.
Settings::Settings() {
    Declare(ShowAfterMergeName, QMetaType::fromType<bool>(), QStringLiteral("True"));
    Declare(PlayAfterMergeName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(ConversionBitRateName, QMetaType::fromType<quint32>(), QStringLiteral("0"));
    Declare(SameBitRateName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(WriteChaptersName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(WriteCueSheetName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(WriteReplayGainName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(MatchLoudnessName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(KeepHeadersName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(CloseGapsName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(RefuseConversionName, QMetaType::fromType<bool>(), QStringLiteral("False"));
    Declare(RestoreListName, QMetaType::fromType<bool>(), QStringLiteral("True"));
}

// The constructor is private, so code outside the class reaches the settings only through this
// local static.
Settings& Settings::Default() {
    static Settings settings;
    return settings;
}

bool Settings::ShowAfterMerge() const {
    return GetValue(ShowAfterMergeName).toBool();
}

// A plain setter only stores: no signal tells others of the change, so code that shows this
// setting elsewhere has to read it again.
void Settings::SetShowAfterMerge(bool value) {
    SetValue(ShowAfterMergeName, value);
}

bool Settings::PlayAfterMerge() const {
    return GetValue(PlayAfterMergeName).toBool();
}

void Settings::SetPlayAfterMerge(bool value) {
    SetValue(PlayAfterMergeName, value);
}

// A stored value that no MP3 frame has (an old setting, a hand edit) means automatic.
quint32 Settings::ConversionBitRate() const {
    // A value that does not convert to a number becomes 0 here, which the check below returns as 0
    // too, whether or not the list holds it.
    const quint32 value = GetValue(ConversionBitRateName).toUInt();
    // The list holds int, hence the cast in the search. A stored 128 is found and returned; a
    // stored 150 is no Layer III rate and reads as 0.
    const std::vector<int> rates = Mp3FrameHeader::LayerThreeBitRates();
    return std::find(rates.begin(), rates.end(), static_cast<int>(value)) != rates.end() ? value
                                                                                         : 0;
}

void Settings::SetConversionBitRate(quint32 value) {
    // The old value is taken before the write, and as the getter reports it: over a stored 150,
    // which reads as 0, writing 0 emits nothing.
    const bool changed = value != ConversionBitRate();
    SetValue(ConversionBitRateName, value);
    // Emitted after the write, so that a slot which reads the setting back gets what was just
    // stored.
    if (changed)
        emit ConversionChanged();
}

bool Settings::SameBitRate() const {
    return GetValue(SameBitRateName).toBool();
}

void Settings::SetSameBitRate(bool value) {
    // Must come before SetValue: afterwards the getter would return the new value and no change
    // would ever be seen.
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

bool Settings::MatchLoudness() const {
    return GetValue(MatchLoudnessName).toBool();
}

void Settings::SetMatchLoudness(bool value) {
    SetValue(MatchLoudnessName, value);
}

bool Settings::KeepHeaders() const {
    return GetValue(KeepHeadersName).toBool();
}

void Settings::SetKeepHeaders(bool value) {
    SetValue(KeepHeadersName, value);
}

bool Settings::CloseGaps() const {
    return GetValue(CloseGapsName).toBool();
}

void Settings::SetCloseGaps(bool value) {
    // Same order as in the conversion setters, but the signal is the one for length: closing gaps
    // alters how long the merged file is.
    const bool changed = value != CloseGaps();
    SetValue(CloseGapsName, value);
    if (changed)
        emit LengthChanged();
}

bool Settings::RefuseConversion() const {
    return GetValue(RefuseConversionName).toBool();
}

// Emits nothing: refusing a merge does not alter which tracks would need re-encoding.
void Settings::SetRefuseConversion(bool value) {
    SetValue(RefuseConversionName, value);
}

bool Settings::RestoreList() const {
    return GetValue(RestoreListName).toBool();
}

void Settings::SetRestoreList(bool value) {
    SetValue(RestoreListName, value);
}

} // namespace Corvane::Tessellon::Presentation::Properties
