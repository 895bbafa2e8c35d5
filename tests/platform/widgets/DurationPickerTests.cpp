// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/TimeFormat.h"
#include "platform/widgets/DurationPicker.h"
#include "platform/widgets/TimeSpinBox.h"
#include "platform/widgets/WidgetTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Corvane::Tessellon::Presentation;

namespace {

constexpr TimeSpan Seconds(std::int64_t s) {
    return TimeSpan::FromSeconds(s);
}

class DurationPickerTest : public WidgetTest {
protected:
    void SetUp() override {
        picker.SetMaximumTime(Seconds(600));
        picker.SetValue(Seconds(75));
    }

    TimeSpinBox& Spin() { return *picker.SpinBox(); }
    QLineEdit& Edit() { return *Spin().findChild<QLineEdit*>(); }

    void Key(QWidget& target, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &press);
    }

    // Types text over the box's text and presses Enter.
    void Type(const QString& text) {
        Edit().setText(text);
        Key(Spin(), Qt::Key_Return);
    }

    DurationPicker picker;
};

TEST_F(DurationPickerTest, TypedTimesAreTakenOnlyWhenTheyAreTimesInRange) {
    struct Case {
        const char* text;
        TimeSpan expected;
    };
    const Case cases[] = {
        {"0:02:30.5", TimeSpan::FromMilliseconds(150'500)},
        {"10:00", Seconds(600)}, // m:ss, the maximum itself
        {"15", Seconds(15)},     // seconds alone
        {"1:30", Seconds(90)},
        {"12.5s", TimeSpan::FromMilliseconds(12'500)},
        {"0:10:00.001", Seconds(75)}, // above the maximum
        {"abc", Seconds(75)},         // no time
        {"0:61:00", Seconds(75)},     // minutes out of range
        {"", Seconds(75)},
        {"  0:00:05  ", Seconds(5)},
    };
    for (const Case& c : cases) {
        picker.SetValue(Seconds(75));
        Type(c.text);
        EXPECT_EQ(picker.Value(), c.expected) << c.text;
        // The box shows the value it holds, in the one time format.
        EXPECT_EQ(Edit().text(), TimeFormat::FormatTime(picker.Value())) << c.text;
    }
}

// What is typed stays in view, marked with the reason, until Enter would take it: then the old
// time stays, and the box shows it again once editing ends.
TEST_F(DurationPickerTest, TextThatIsNoTimeInRangeShowsWhyAndIsNotTaken) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {{"0:01:1x", "is not a time"},
                          {"0:20:00", "reads as 20 minutes; the track lasts 0:10:00.000"}};
    for (const Case& c : cases) {
        Edit().setText(c.text);
        EXPECT_EQ(Edit().text(), c.text);
        EXPECT_TRUE(Spin().Problem().contains(c.reason)) << Spin().Problem().toStdString();
        EXPECT_EQ(Spin().toolTip(), Spin().Problem());
        EXPECT_NE(Spin().palette().color(QPalette::Text),
                  QApplication::palette().color(QPalette::Text));
        EXPECT_FALSE(Spin().Accept()) << c.text;
        EXPECT_EQ(Edit().text(), c.text) << "kept for the user to mend";
        EXPECT_EQ(picker.Value(), Seconds(75));
        emit Spin().editingFinished();
        EXPECT_EQ(Edit().text(), "0:01:15.000");
        EXPECT_TRUE(Spin().toolTip().isEmpty());
    }
}

// Opened to type, the box is ticked and the time selected; cleared, it shows what no time means
// (an end's default, the track's length) and gives zero.
TEST_F(DurationPickerTest, BeginEditTicksAndSelectsAndAClearedBoxShowsTheDefault) {
    picker.SetShowCheckBox(true);
    picker.SetDefaultTime(Seconds(600));
    picker.SetValue(TimeSpan::Zero());
    EXPECT_FALSE(picker.Checked());
    picker.BeginEdit();
    EXPECT_TRUE(picker.Checked());
    EXPECT_TRUE(Spin().isEnabled());
    EXPECT_EQ(Edit().selectedText(), "0:10:00.000");
    picker.SetValue(Seconds(75));
    picker.SetChecked(false);
    EXPECT_EQ(picker.Value(), TimeSpan::Zero());
    EXPECT_EQ(Edit().text(), "0:10:00.000");
}

TEST_F(DurationPickerTest, ValuesAreKeptBetweenZeroAndTheMaximum) {
    picker.SetValue(Seconds(900));
    EXPECT_EQ(picker.Value(), Seconds(600));
    picker.SetValue(-Seconds(1));
    EXPECT_EQ(picker.Value(), TimeSpan::Zero());
    picker.SetValue(Seconds(500));
    picker.SetMaximumTime(Seconds(200));
    EXPECT_EQ(picker.Value(), Seconds(200));
}

TEST_F(DurationPickerTest, ArrowsStepTheFieldUnderTheCursor) {
    struct Case {
        int cursor; // in "0:01:15.000"
        int steps;
        TimeSpan expected;
    };
    const Case cases[] = {
        {3, 1, Seconds(135)},                        // minutes
        {6, -2, Seconds(73)},                        // seconds
        {10, 1, TimeSpan::FromMilliseconds(75'001)}, // milliseconds
        {0, 1, Seconds(600)},                        // an hour, held at the maximum
        {3, -5, TimeSpan::Zero()},                   // held at zero
    };
    for (const Case& c : cases) {
        picker.SetValue(Seconds(75));
        Edit().setCursorPosition(c.cursor);
        Spin().stepBy(c.steps);
        EXPECT_EQ(picker.Value(), c.expected) << c.cursor << " " << c.steps;
    }
}

TEST_F(DurationPickerTest, ClearedCheckBoxMeansNoTimeAndTickingStartsFromTheDefault) {
    auto* box = picker.findChild<QCheckBox*>();
    picker.SetDefaultTime(Seconds(300));
    picker.SetValue(TimeSpan::Zero());
    picker.SetShowCheckBox(true);
    EXPECT_FALSE(picker.Checked());
    EXPECT_EQ(picker.Value(), TimeSpan::Zero());
    EXPECT_FALSE(Spin().isEnabled());

    box->click();
    EXPECT_TRUE(picker.Checked());
    EXPECT_EQ(picker.Value(), Seconds(300));
    box->click();
    EXPECT_EQ(picker.Value(), TimeSpan::Zero());

    picker.SetValue(Seconds(42));
    EXPECT_TRUE(picker.Checked());
    EXPECT_EQ(picker.Value(), Seconds(42));
}

} // namespace
