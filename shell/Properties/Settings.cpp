#include "shell/Properties/Settings.h"

namespace Corvane::Tessellon::Presentation::Properties {

namespace {

const QString ShowAfterMergeName = QStringLiteral("ShowAfterMerge");
const QString PlayAfterMergeName = QStringLiteral("PlayAfterMerge");

} // namespace

Settings::Settings() {
    Declare(ShowAfterMergeName, QMetaType::fromType<bool>(), QStringLiteral("True"));
    Declare(PlayAfterMergeName, QMetaType::fromType<bool>(), QStringLiteral("False"));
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

} // namespace Corvane::Tessellon::Presentation::Properties
