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
    // The declared caption width; 0: none, the caption is as wide as its text and lines up
    // with nothing.
    int CaptionWidth() const { return captionWidth_; }
    // The declared width, or more where the text needs it: a language's words may be longer
    // than those it was declared for.
    int NeededCaptionWidth() const;
    // Fields stacked in a column line up their boxes by taking the widest caption of them.
    void SetCaptionWidth(int width);

private:
    QLabel* caption_;
    int captionWidth_ = 0;
    QLineEdit* edit_ = nullptr;
    QComboBox* combo_ = nullptr;
};

} // namespace Corvane::Tessellon::Presentation
