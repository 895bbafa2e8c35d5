// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/NaturalOrder.h"

#include <QFileInfo>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

// The C locale's collator compares code points and ignores the numeric mode.
QLocale CollationLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : system;
}

} // namespace

NaturalOrder::NaturalOrder() : collator_(CollationLocale()) {
    // Runs of digits compare by value, which puts "track2" before "track10".
    collator_.setNumericMode(true);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int NaturalOrder::Compare(const QString& a, const QString& b) const {
    const int order = collator_.compare(a, b);
    // Names the collator holds equal fall back to code unit order, so "Track" comes before "track"
    // and the result is 0 only for identical strings.
    return order != 0 ? order : a.compare(b);
}

void NaturalOrder::SortByName(QStringList& paths) const {
    std::sort(paths.begin(), paths.end(), [this](const QString& a, const QString& b) {
        // Folders take no part: "/b/track2.mp3" sorts before "/a/track10.mp3".
        return Compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
}

void NaturalOrder::SortByName(QFileInfoList& entries) const {
    std::sort(entries.begin(), entries.end(), [this](const QFileInfo& a, const QFileInfo& b) {
        return Compare(a.fileName(), b.fileName()) < 0;
    });
}

} // namespace Corvane::Tessellon::Presentation
