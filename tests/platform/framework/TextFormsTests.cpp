// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/FileSizeConverter.h"
#include "platform/framework/TextJoin.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks two small text helpers against fixed strings: joining a list with the shared separator,
// and writing a byte count in binary units. The size text depends on Qt's default locale, so that
// test changes it and puts it back.
TEST(TextJoin, JoinsWithTheListSeparatorAndNoBlank) {
    EXPECT_EQ(Join(ListSeparator, {}), QString());
    EXPECT_EQ(Join(ListSeparator, {QStringLiteral("Solo")}), QStringLiteral("Solo"));
    EXPECT_EQ(Join(ListSeparator, {QStringLiteral("Ann Lee"), QStringLiteral("Bo")}),
              QStringLiteral("Ann Lee,Bo"));
}

TEST(FileSizeConverter, FormatsInTheLocalesUnits) {
    // A default-constructed QLocale copies the current default, so it must be made before
    // setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FileSizeConverter::FormatSize(0), QStringLiteral("0 bytes"));
    // Units step by 1024: 1536 / 1024 = 1.5, shown with two decimals, while plain bytes have none.
    EXPECT_EQ(FileSizeConverter::FormatSize(1536), QStringLiteral("1.50 KiB"));
    EXPECT_EQ(FileSizeConverter::FormatSize(5 * 1024 * 1024), QStringLiteral("5.00 MiB"));
    QLocale::setDefault(saved);
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
