// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Corvane::Tessellon::Presentation {

// A program's argument list written as one line of words, some of them placeholders {0}, {1}, ...
// The line is split into words once, here; a placeholder word becomes its value as one whole
// argument, whatever the value holds (blanks, quotes, braces), and the value is never split or
// searched for placeholders again.
class ArgumentTemplate {
public:
    explicit ArgumentTemplate(const QString& line);

    // Throws std::out_of_range when a placeholder has no value.
    QStringList Expand(const QStringList& values) const;

private:
    QStringList words_;
};

} // namespace Corvane::Tessellon::Presentation
