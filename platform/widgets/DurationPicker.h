// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"

#include <QWidget>

class QCheckBox;

namespace Corvane::Tessellon::Presentation {

class TimeSpinBox;

// A time-span editor: a time typed as h:mm:ss.fff or stepped by field with the arrows or the
// mouse wheel, between zero and MaximumTime. With its check box shown, a cleared box means no
// time (Value() is zero) and ticking it starts from DefaultTime.
class DurationPicker final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TimeSpan Value READ Value WRITE SetValue NOTIFY ValueChanged USER true)

public:
    explicit DurationPicker(QWidget* parent = nullptr);

    // Zero while the shown check box is cleared.
    TimeSpan Value() const;
    void SetValue(TimeSpan value);
    TimeSpan MaximumTime() const;
    void SetMaximumTime(TimeSpan maximum);
    TimeSpan DefaultTime() const { return defaultTime_; }
    void SetDefaultTime(TimeSpan time) { defaultTime_ = time; }
    bool ShowCheckBox() const { return showCheckBox_; }
    void SetShowCheckBox(bool show);
    bool Checked() const;
    void SetChecked(bool checked);
    // Opened to type a time: the box ticked and the time shown selected, so that typing
    // replaces it.
    void BeginEdit();

    TimeSpinBox* SpinBox() const { return spinBox_; }

signals:
    void ValueChanged(TimeSpan value);

private:
    void OnCheckToggled(bool checked);

    QCheckBox* checkBox_;
    TimeSpinBox* spinBox_;
    TimeSpan defaultTime_;
    bool showCheckBox_ = false;
};

} // namespace Corvane::Tessellon::Presentation
