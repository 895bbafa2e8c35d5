// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/RibbonField.h"

#include "platform/widgets/RibbonMetrics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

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
        combo_->setEditable(true);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setMaxVisibleItems(20);
        box = combo_;
    } else {
        edit_ = new QLineEdit(this);
        edit_->setReadOnly(element.readOnly);
        box = edit_;
    }
    box->setAccessibleName(element.caption);
    box->setFixedWidth(element.boxWidth > 0 ? element.boxWidth : DefaultBoxWidth);
    box->setFixedHeight(RibbonMetrics::RowHeight);
    caption_->setBuddy(box);
    if (element.captionWidth > 0)
        caption_->setFixedWidth(element.captionWidth);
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

QSize RibbonField::sizeHint() const {
    return {QWidget::sizeHint().width(), RibbonMetrics::RowHeight};
}

} // namespace Corvane::Tessellon::Presentation
