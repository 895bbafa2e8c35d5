// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabBar>

namespace Corvane::Tessellon::Presentation {

// The ribbon's tab row: flat captions, the selected tab joined to the panel below it.
class RibbonTabBar final : public QTabBar {
    Q_OBJECT

public:
    explicit RibbonTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Corvane::Tessellon::Presentation
