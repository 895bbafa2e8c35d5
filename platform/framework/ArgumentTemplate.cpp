// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ArgumentTemplate.h"

#include <QRegularExpression>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// The value index of a placeholder word, or -1 for a literal word.
int PlaceholderIndex(const QString& word) {
    // The pattern must match the whole word: "{0}" gives 0, while "--out={0}" stays literal.
    static const QRegularExpression placeholder(QStringLiteral("^\\{(\\d+)\\}$"));
    const QRegularExpressionMatch match = placeholder.match(word);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// Quotes have no meaning here, so a literal word cannot hold a blank; only a value can.
ArgumentTemplate::ArgumentTemplate(const QString& line)
    : words_(line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {}

QStringList ArgumentTemplate::Expand(const QStringList& values) const {
    QStringList arguments;
    for (const QString& word : words_) {
        // The line "-i {0}" with the value "a b.mp3" gives two arguments, "-i" and "a b.mp3".
        // Values that no placeholder names are ignored, and a value may be used more than once.
        const int index = PlaceholderIndex(word);
        if (index < 0) {
            arguments.append(word);
        } else if (index < values.size()) {
            arguments.append(values[index]);
        } else {
            throw std::out_of_range("argument template: no value for " + word.toStdString());
        }
    }
    return arguments;
}

} // namespace Corvane::Tessellon::Presentation
