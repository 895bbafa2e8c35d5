// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/DurationPicker.h"

#include "platform/widgets/TimeSpinBox.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace Corvane::Tessellon::Presentation {

// Joins a check box and a time spin box into one editor whose value is the spin box's time while
// ticked and zero otherwise. Changes of either inner control are passed on as ValueChanged with
// that combined value. Until SetShowCheckBox shows it, the check box is hidden and counts as
// ticked.
DurationPicker::DurationPicker(QWidget* parent)
    : QWidget(parent), checkBox_(new QCheckBox(this)), spinBox_(new TimeSpinBox(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(checkBox_);
    layout->addWidget(spinBox_, 1);
    checkBox_->setVisible(false);
    checkBox_->setChecked(true);
    checkBox_->setAccessibleName(tr("Use this time"));
    setFocusProxy(spinBox_);
    setAutoFillBackground(true);
    connect(checkBox_, &QCheckBox::toggled, this, &DurationPicker::OnCheckToggled);
    connect(spinBox_, &TimeSpinBox::ValueChanged, this, [this] { emit ValueChanged(Value()); });
}

TimeSpan DurationPicker::Value() const {
    return Checked() ? spinBox_->Value() : TimeSpan::Zero();
}

void DurationPicker::SetValue(TimeSpan value) {
    // Zero stands for no time here: with a default of 3:00 the spin box shows 3:00, greyed, while
    // Value returns zero.
    if (showCheckBox_ && value.IsZero()) {
        spinBox_->SetValue(defaultTime_);
        SetChecked(false);
        return;
    }
    SetChecked(true);
    spinBox_->SetValue(value);
}

TimeSpan DurationPicker::MaximumTime() const {
    return spinBox_->MaximumTime();
}

void DurationPicker::SetMaximumTime(TimeSpan maximum) {
    spinBox_->SetMaximumTime(maximum);
}

void DurationPicker::SetShowCheckBox(bool show) {
    showCheckBox_ = show;
    checkBox_->setVisible(show);
    // A time of zero is passed through SetValue again, which now clears the box.
    if (show && spinBox_->Value().IsZero())
        SetValue(TimeSpan::Zero());
    else if (!show)
        SetChecked(true);
}

bool DurationPicker::Checked() const {
    return !showCheckBox_ || checkBox_->isChecked();
}

void DurationPicker::SetChecked(bool checked) {
    checkBox_->setChecked(checked);
    // Repeated here because toggled, which also sets this, is not emitted when the check state
    // stays the same.
    spinBox_->setEnabled(checked);
}

// A cleared box shows what no time means here: the default (the start, or the track's length).
void DurationPicker::OnCheckToggled(bool checked) {
    spinBox_->setEnabled(checked);
    if (!checked || spinBox_->Value().IsZero())
        spinBox_->SetValue(defaultTime_);
    emit ValueChanged(Value());
}

void DurationPicker::BeginEdit() {
    SetChecked(true);
    // Covers a box that was already ticked at zero, for which OnCheckToggled did not run.
    if (spinBox_->Value().IsZero())
        spinBox_->SetValue(defaultTime_);
    spinBox_->selectAll();
}

} // namespace Corvane::Tessellon::Presentation
