// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonField.h"

#include "platform/widgets/RibbonMetrics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace Corvane::Tessellon::Presentation {

namespace {

constexpr int DefaultBoxWidth = 120;

} // namespace

RibbonField::RibbonField(const RibbonElement& element, QWidget* parent)
    : QWidget(parent), caption_(new QLabel(element.caption, this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(RibbonMetrics::Padding);
    QWidget* box = nullptr;
    if (element.kind == RibbonElementKind::ComboBox) {
        combo_ = new QComboBox(this);
        // A read-only combo box takes one of its entries only: each shows its caption and
        // stands for its name.
        combo_->setEditable(!element.readOnly);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        for (const RibbonElement& entry : element.entries)
            combo_->addItem(entry.caption, entry.name);
        combo_->setMaxVisibleItems(20);
        box = combo_;
    } else {
        edit_ = new QLineEdit(this);
        edit_->setReadOnly(element.readOnly);
        box = edit_;
    }
    box->setAccessibleName(element.caption);
    // An editable box's text field is what takes the focus: named by the caption, not its text.
    if (combo_ && combo_->lineEdit())
        combo_->lineEdit()->setAccessibleName(element.caption);
    box->setFixedWidth(element.boxWidth > 0 ? element.boxWidth : DefaultBoxWidth);
    box->setFixedHeight(RibbonMetrics::RowHeight);
    caption_->setBuddy(box);
    captionWidth_ = element.captionWidth;
    if (captionWidth_ > 0)
        SetCaptionWidth(NeededCaptionWidth());
    layout->addWidget(caption_);
    layout->addWidget(box);
    setFocusProxy(box);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RibbonField::ApplyScheme(const RibbonColorScheme& scheme) {
    QWidget* box = edit_ != nullptr ? static_cast<QWidget*>(edit_) : combo_;
    // The desktop style draws a box's frame a shade darker than the window colour, which
    // vanishes on pure black; in high contrast the frame takes the text colour instead.
    QPalette palette;
    if (scheme.highContrast)
        palette.setColor(QPalette::Window, scheme.fieldText);
    box->setPalette(palette); // with no colour set, the box follows its ribbon
}

int RibbonField::NeededCaptionWidth() const {
    return captionWidth_ > 0 ? std::max(captionWidth_, caption_->sizeHint().width()) : 0;
}

void RibbonField::SetCaptionWidth(int width) {
    if (width <= 0)
        return;
    caption_->setFixedWidth(width);
    layout()->invalidate(); // also before the field is first shown
}

QSize RibbonField::sizeHint() const {
    return {QWidget::sizeHint().width(), RibbonMetrics::RowHeight};
}

} // namespace Corvane::Tessellon::Presentation
