// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/ObservableObject.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

// Exercises the change check in SetProperty through a small subclass whose setters pass it a
// property name, a field and the new value. Each setter hands back the bool it gets, so the test
// can hold the return values against the names that the PropertyChanged signal delivers in the
// same run.
class Observed : public ObservableObject {
public:
    bool SetTitle(const QString& value) {
        return SetProperty(QStringLiteral("Title"), title_, value);
    }
    bool SetCount(int value) { return SetProperty(QStringLiteral("Count"), count_, value); }
    QString Title() const { return title_; }

private:
    QString title_;
    int count_ = 0;
};

TEST(ObservableObject, SetPropertyStoresAndNotifiesOnlyOnChange) {
    Observed observed;
    QStringList names;
    QObject::connect(&observed, &ObservableObject::PropertyChanged,
                     [&](const QString& name) { names << name; });

    // count_ starts at 0, so setting 0 is already no change: no name is recorded for it.
    EXPECT_FALSE(observed.SetCount(0));
    EXPECT_TRUE(observed.SetCount(3));
    EXPECT_FALSE(observed.SetCount(3));
    EXPECT_TRUE(observed.SetTitle(QStringLiteral("a")));
    EXPECT_FALSE(observed.SetTitle(QStringLiteral("a")));
    EXPECT_TRUE(observed.SetCount(0));

    EXPECT_EQ(observed.Title(), QStringLiteral("a"));
    // Six calls, three of them changes: Count to 3, Title to "a", Count back to 0. A property that
    // changes twice is listed twice.
    EXPECT_EQ(names, QStringList({"Count", "Title", "Count"}));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
