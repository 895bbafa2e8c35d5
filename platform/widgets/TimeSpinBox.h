// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/TimeSpan.h"

#include <QAbstractSpinBox>

namespace Corvane::Tessellon::Presentation {

// A spin box of a time span between zero and a maximum, shown as TimeFormat writes it and typed
// as it reads.
// The arrows and the mouse wheel step the field under the cursor (hours, minutes, seconds or
// milliseconds). Typed text that is no time within the range shows as refused, with the reason
// in a tool tip, and is not taken: the old value stays.
class TimeSpinBox final : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit TimeSpinBox(QWidget* parent = nullptr);

    TimeSpan Value() const { return value_; }
    // Clamps to zero..MaximumTime.
    void SetValue(TimeSpan value);
    TimeSpan MaximumTime() const { return maximum_; }
    void SetMaximumTime(TimeSpan maximum);
    // Why the text typed is not taken; empty when it is a time within the range.
    QString Problem() const;
    // Takes the typed text when it is a time within the range; else shows why not and keeps it
    // for the user to mend. True when taken.
    bool Accept();

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QSize sizeHint() const override;

signals:
    void ValueChanged(TimeSpan value);

protected:
    StepEnabled stepEnabled() const override;

private:
    void Commit();
    std::int64_t FieldTicksAt(int position) const;
    void ShowValue();
    void MarkProblem();

    TimeSpan value_;
    TimeSpan maximum_ = TimeSpan(TimeSpan::TicksPerDay - TimeSpan::TicksPerMillisecond);
};

} // namespace Corvane::Tessellon::Presentation
