// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/TimeSpinBox.h"

#include "platform/framework/TimeFormat.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolTip>
#include <array>

namespace Corvane::Tessellon::Presentation {

// Edits a time as text and keeps the last accepted value in value_. Typing only marks a problem;
// the value changes when editing finishes, by a step or through SetValue, which rounds, limits,
// shows and reports it. Problem is the one test that the marking, Accept and Commit share. The
// signals are connected before the first ShowValue, so the initial text is checked as well.
TimeSpinBox::TimeSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccelerated(true);
    connect(this, &QAbstractSpinBox::editingFinished, this, &TimeSpinBox::Commit);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TimeSpinBox::MarkProblem);
    ShowValue();
}

void TimeSpinBox::SetValue(TimeSpan value) {
    // Rounding comes first, as it could carry a value past the maximum. The text is rewritten even
    // for an equal value, which brings a typed short form into the standard one.
    value = std::clamp(TimeFormat::RoundTime(value), TimeSpan::Zero(), maximum_);
    const bool changed = value != value_;
    value_ = value;
    ShowValue();
    if (changed)
        emit ValueChanged(value_);
}

void TimeSpinBox::SetMaximumTime(TimeSpan maximum) {
    // Stored before SetValue, which limits the value by it; a negative maximum counts as zero.
    maximum_ = std::max(maximum, TimeSpan::Zero());
    if (value_ > maximum_)
        SetValue(maximum_);
}

void TimeSpinBox::ShowValue() {
    const int cursor = lineEdit()->cursorPosition();
    lineEdit()->setText(TimeFormat::FormatTime(value_));
    // setText leaves the cursor at the end; it goes back to its place, or to the end of a shorter
    // text.
    lineEdit()->setCursorPosition(std::min(cursor, int(lineEdit()->text().size())));
}

// The unit of the field that holds the cursor, counted from the right: milliseconds, seconds,
// minutes, hours.
std::int64_t TimeSpinBox::FieldTicksAt(int position) const {
    static constexpr std::array units{TimeSpan::TicksPerMillisecond, TimeSpan::TicksPerSecond,
                                      TimeSpan::TicksPerMinute, TimeSpan::TicksPerHour};
    static const QRegularExpression separator(QStringLiteral("[.:]"));
    // The number of separators after the cursor is the index into units. In 01:02:03.456 with the
    // cursor at 4, the rest 2:03.456 has two, so the unit is minutes; at 0 there are three, so
    // hours. More than three still mean hours.
    const QString rest = lineEdit()->text().mid(position);
    const auto fromRight = std::min<qsizetype>(rest.count(separator), units.size() - 1);
    return units.at(fromRight);
}

void TimeSpinBox::stepBy(int steps) {
    const int cursor = lineEdit()->cursorPosition();
    // Steps carry over: one second up from 00:00:59.000 gives 00:01:00.000. SetValue stops them at
    // zero and the maximum.
    const TimeSpan step(FieldTicksAt(cursor) * steps);
    SetValue(value_ + step);
    lineEdit()->setCursorPosition(cursor);
}

QAbstractSpinBox::StepEnabled TimeSpinBox::stepEnabled() const {
    StepEnabled result = StepNone;
    if (value_ < maximum_)
        result |= StepUpEnabled;
    if (value_ > TimeSpan::Zero())
        result |= StepDownEnabled;
    return result;
}

// Whatever is typed stays in view, so that the user sees what was refused and why.
QValidator::State TimeSpinBox::validate(QString& input, int&) const {
    // Invalid would make the line edit refuse the key. Intermediate lets the text stand, and fixup
    // replaces it when editing ends.
    return TimeFormat::TrimProblem(input, maximum_).isEmpty() ? QValidator::Acceptable
                                                              : QValidator::Intermediate;
}

QString TimeSpinBox::Problem() const {
    return TimeFormat::TrimProblem(lineEdit()->text(), maximum_);
}

void TimeSpinBox::MarkProblem() {
    const QString problem = Problem();
    // Starting from the application's palette, not the box's own, drops the red of an earlier
    // problem.
    QPalette look = QApplication::palette(this);
    if (!problem.isEmpty()) {
        look.setColor(QPalette::Text, QColor(0xc0, 0x10, 0x10));
        look.setColor(QPalette::Base, QColor(0xff, 0xe8, 0xe8));
    }
    setPalette(look);
    setToolTip(problem);
    if (problem.isEmpty())
        QToolTip::hideText();
}

// Unlike Commit, leaves a refused text in place and shows the reason, so that the caller can stop
// and the user correct it.
bool TimeSpinBox::Accept() {
    const QString problem = Problem();
    if (problem.isEmpty()) {
        Commit();
        return true;
    }
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), problem, this);
    return false;
}

void TimeSpinBox::fixup(QString& input) const {
    input = TimeFormat::FormatTime(value_);
}

void TimeSpinBox::Commit() {
    // The result of ParseTime is used unchecked, which relies on an empty Problem meaning that the
    // text can be parsed. A second run on the same text finds no change and emits nothing.
    if (Problem().isEmpty())
        SetValue(*TimeFormat::ParseTime(lineEdit()->text()));
    else
        ShowValue();
}

QSize TimeSpinBox::sizeHint() const {
    const QSize base = QAbstractSpinBox::sizeHint();
    // Leaves room for a full time of two-digit hours, however short the present text is.
    const int text = fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.000  "));
    return {std::max(base.width(), text + 24), base.height()};
}

} // namespace Corvane::Tessellon::Presentation
