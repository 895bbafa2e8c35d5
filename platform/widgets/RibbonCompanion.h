// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

namespace Corvane::Tessellon::Presentation {

class Ribbon;

// Keeps what surrounds a ribbon in its style: with matchWindow, the ribbon's window takes the
// palette of the ribbon's colour style (its status strip, menus and frames then match), anew on
// every change of the style or of the desktop palette.
class RibbonCompanion final : public QObject {
    Q_OBJECT

public:
    RibbonCompanion(Ribbon* ribbon, bool matchWindow, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QPointer<Ribbon> ribbon_;
    bool matchWindow_;
};

} // namespace Corvane::Tessellon::Presentation
