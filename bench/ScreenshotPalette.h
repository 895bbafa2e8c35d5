// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPalette>
#include <QString>

namespace Corvane::Tessellon::Presentation::Bench {

// Sets the desktop palette a screenshot is taken in: "dark" or "contrast"; any other name keeps
// the light default.
inline void ApplyScreenshotPalette(const QString& name) {
    if (name == "dark") {
        QPalette dark(QColor(0x2b, 0x2b, 0x2e));
        dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
        dark.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x29));
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            dark.setColor(role, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(dark);
    } else if (name == "contrast") {
        QPalette contrast(Qt::white, Qt::black);
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            contrast.setColor(role, Qt::white);
        contrast.setColor(QPalette::Base, Qt::black);
        contrast.setColor(QPalette::Highlight, QColor(0x00, 0xff, 0xff));
        contrast.setColor(QPalette::HighlightedText, Qt::black);
        QApplication::setPalette(contrast);
    }
}

} // namespace Corvane::Tessellon::Presentation::Bench
