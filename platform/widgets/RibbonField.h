// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/RibbonColorScheme.h"
#include "platform/widgets/RibbonElement.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Corvane::Tessellon::Presentation {

// A captioned text or (editable) combo box of a ribbon group, one row high.
class RibbonField final : public QWidget {
    Q_OBJECT

public:
    explicit RibbonField(const RibbonElement& element, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return edit_; }
    QComboBox* Combo() const { return combo_; }
    QSize sizeHint() const override;
    void ApplyScheme(const RibbonColorScheme& scheme);

private:
    QLabel* caption_;
    QLineEdit* edit_ = nullptr;
    QComboBox* combo_ = nullptr;
};

} // namespace Corvane::Tessellon::Presentation
