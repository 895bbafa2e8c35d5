// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ArgumentTemplate.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks that ArgumentTemplate splits its line at blanks and tabs before it fills in values, so
// "one two" stays one argument, and that a placeholder inside a longer word, as in x{0}, is left
// as written.
TEST(ArgumentTemplateTest, SplitsTheLineOnceAndRefusesAMissingValue) {
    const ArgumentTemplate line(QStringLiteral("  -a\t{1}  x{0} {0} "));
    EXPECT_EQ(line.Expand({QStringLiteral("zero"), QStringLiteral("one two")}),
              (QStringList{QStringLiteral("-a"), QStringLiteral("one two"), QStringLiteral("x{0}"),
                           QStringLiteral("zero")}));
    // The line also names {1}, which a single value cannot fill.
    EXPECT_THROW(line.Expand({QStringLiteral("zero")}), std::out_of_range);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
