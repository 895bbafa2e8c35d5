#include "platform/widgets/TimeSpinBox.h"

#include "platform/framework/TimeFormat.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <array>

namespace Corvane::Tessellon::Presentation {

TimeSpinBox::TimeSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccelerated(true);
    connect(this, &QAbstractSpinBox::editingFinished, this, &TimeSpinBox::Commit);
    ShowValue();
}

void TimeSpinBox::SetValue(TimeSpan value) {
    value = std::clamp(TimeFormat::RoundTime(value), TimeSpan::Zero(), maximum_);
    const bool changed = value != value_;
    value_ = value;
    ShowValue();
    if (changed)
        emit ValueChanged(value_);
}

void TimeSpinBox::SetMaximumTime(TimeSpan maximum) {
    maximum_ = std::max(maximum, TimeSpan::Zero());
    if (value_ > maximum_)
        SetValue(maximum_);
}

void TimeSpinBox::ShowValue() {
    const int cursor = lineEdit()->cursorPosition();
    lineEdit()->setText(TimeFormat::FormatTime(value_));
    lineEdit()->setCursorPosition(std::min(cursor, int(lineEdit()->text().size())));
}

// The unit of the field that holds the cursor, counted from the right: milliseconds, seconds,
// minutes, hours, days.
std::int64_t TimeSpinBox::FieldTicksAt(int position) const {
    static constexpr std::array units{TimeSpan::TicksPerMillisecond, TimeSpan::TicksPerSecond,
                                      TimeSpan::TicksPerMinute, TimeSpan::TicksPerHour,
                                      TimeSpan::TicksPerDay};
    static const QRegularExpression separator(QStringLiteral("[.:]"));
    const QString rest = lineEdit()->text().mid(position);
    const auto fromRight = std::min<qsizetype>(rest.count(separator), units.size() - 1);
    return units.at(fromRight);
}

void TimeSpinBox::stepBy(int steps) {
    const int cursor = lineEdit()->cursorPosition();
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

QValidator::State TimeSpinBox::validate(QString& input, int&) const {
    static const QRegularExpression timeCharacters(QStringLiteral("^[0-9:. ]*$"));
    if (!timeCharacters.match(input).hasMatch())
        return QValidator::Invalid;
    const auto time = TimeFormat::ParseTime(input);
    return time && *time <= maximum_ ? QValidator::Acceptable : QValidator::Intermediate;
}

void TimeSpinBox::fixup(QString& input) const {
    input = TimeFormat::FormatTime(value_);
}

void TimeSpinBox::Commit() {
    const auto time = TimeFormat::ParseTime(lineEdit()->text());
    if (time && *time >= TimeSpan::Zero() && *time <= maximum_)
        SetValue(*time);
    else
        ShowValue();
}

QSize TimeSpinBox::sizeHint() const {
    const QSize base = QAbstractSpinBox::sizeHint();
    const int text = fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.000  "));
    return {std::max(base.width(), text + 24), base.height()};
}

} // namespace Corvane::Tessellon::Presentation
