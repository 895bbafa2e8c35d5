// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/MessageBox.h"
#include "platform/services/ProgressRunner.h"
#include "platform/widgets/WidgetsMessageBox.h"
#include "platform/widgets/WidgetsProgressDialog.h"
#include "tests/support/TestApplication.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::TestApplication;

// Tests run the message box and the progress dialog against real widgets. A shown box or a running
// job holds the test inside the call, so a QTimer set up beforehand does the user's part: it fires
// in the event loop of that call, finds the box with ModalOfType, records what it shows and clicks
// a button. The records are local variables, checked once the call has returned. The progress
// tests share a fixture that swaps the ProgressRunner backend in and out around each test.
template <class T> T* ModalOfType() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A dialog that exists but is still hidden counts as absent, which is what lets the tests
        // below tell a delayed dialog from a shown one.
        if (auto* typed = qobject_cast<T*>(widget); typed && typed->isVisible())
            return typed;
    }
    return nullptr;
}

TEST(WidgetsMessageBox, ShowsPlainTextAndIsCarriedToTheWindowThread) {
    TestApplication();
    QStringList texts;
    QList<Qt::TextFormat> formats;
    QList<bool> onWindowThread;
    // Closes each box once it is up, recording what it showed.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = ModalOfType<QMessageBox>()) {
            texts << box->text();
            formats << box->textFormat();
            onWindowThread << (box->thread() == TestApplication().thread());
            box->button(QMessageBox::Ok)->click();
        }
    });
    // Has to run before Show, which does not return until the box is closed.
    closer.start(10);
    // Qt would take this text for markup and drop the tags if the box guessed its format, so the
    // name tests the plain text setting as well.
    WidgetsMessageBox::Show(QMessageBox::Warning, QStringLiteral("<b>x</b>.mp3"));
    std::atomic<bool> returned = false;
    QThread* worker = QThread::create([&] {
        WidgetsMessageBox::Show(QMessageBox::Warning, QStringLiteral("from a worker"));
        returned = true;
    });
    worker->start();
    // The window thread has to keep serving events here, as the worker's box and the timer that
    // closes it both live on it. Calling worker->wait() first would leave each thread waiting for
    // the other.
    EXPECT_TRUE(Testing::WaitUntil([&] { return returned.load(); }));
    worker->wait();
    delete worker;
    EXPECT_EQ(texts, QStringList({"<b>x</b>.mp3", "from a worker"}));
    EXPECT_EQ(formats, QList<Qt::TextFormat>({Qt::PlainText, Qt::PlainText}));
    EXPECT_EQ(onWindowThread, QList<bool>({true, true}));
}

// A box of 500 lines fits the screen's available area, and its text stays whole for Ctrl+C.
TEST(WidgetsMessageBox, ALongTextScrollsInsideABoxThatFitsTheScreen) {
    TestApplication();
    QStringList lines;
    for (int i = 0; i < 500; ++i)
        lines << QStringLiteral("file%1.mp3: no MPEG audio frame found").arg(i);
    const QString text = lines.join(QLatin1Char('\n'));
    QRect shown;
    QString kept;
    QTimer::singleShot(50, [&] {
        auto* box = ModalOfType<QMessageBox>();
        ASSERT_NE(box, nullptr);
        // Read before the click, because the box does not outlast Show; the frame geometry counts
        // the title bar and borders too.
        shown = box->frameGeometry();
        kept = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    WidgetsMessageBox::Show(QMessageBox::Warning, text);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(shown.height(), area.height());
    EXPECT_LE(shown.width(), area.width());
    EXPECT_EQ(kept, text);
}

// Keeps the backend that was set before the test and puts it back afterwards, so that tests
// outside this fixture do not get the widgets dialog.
class WidgetsProgressDialogTest : public testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        old_ = ProgressRunner::SetBackend(nullptr);
        WidgetsProgressDialog::Install();
    }
    void TearDown() override { ProgressRunner::SetBackend(old_); }
    ProgressDisplayFactory old_;
};

TEST_F(WidgetsProgressDialogTest, TheDialogShowsOnlyAfterTheDelay) {
    // The work takes 600 ms and the delay is 200 ms. A sighting before 150 ms counts as early and
    // a later one as late, which leaves 50 ms of slack below the delay for a slow timer.
    bool shownEarly = false;
    bool shownLate = false;
    QElapsedTimer clock;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const bool visible = ModalOfType<QProgressDialog>() != nullptr;
        (clock.elapsed() < 150 ? shownEarly : shownLate) |= visible;
    });
    clock.start();
    watcher.start(10);
    // The watcher can fire during this sleep only because the work does not block the window
    // thread.
    ProgressRunner::Run([] { QThread::msleep(600); }, QStringLiteral("Adding"), true, 200);
    EXPECT_FALSE(shownEarly);
    EXPECT_TRUE(shownLate);
    // The dialog has to be gone by the time Run returns.
    EXPECT_EQ(ModalOfType<QProgressDialog>(), nullptr);
}

// Before the dialog shows, a key or a click must not reach the window: the work may be joining
// the very tracks a Delete would free. The dialog's own buttons still take them.
TEST_F(WidgetsProgressDialogTest, NoOtherWindowTakesInputWhileTheWorkRuns) {
    QLineEdit window;
    const auto type = [&window](QWidget& target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // sendEvent hands the key straight to the widget without focus or a visible window, yet
        // still passes the application's event filters, so the text of the line edit tells whether
        // the key was held back.
        QApplication::sendEvent(&target, &press);
        return window.text();
    };
    {
        // The block ends the display's life before the last check, which expects the same key to
        // get through again. No event loop runs for the 200 ms delay in here, so the dialog is
        // still hidden.
        WidgetsProgressDialog display(
            {.Caption = QStringLiteral("Merging"), .Cancellable = true, .DelayMs = 200}, [] {});
        EXPECT_EQ(type(window), QString()) << "the window took a key while the work ran";
        bool cancelled = false;
        QObject::connect(&display.Dialog(), &QProgressDialog::canceled, [&] { cancelled = true; });
        display.Dialog().findChild<QPushButton*>()->click();
        EXPECT_TRUE(cancelled);
    }
    EXPECT_EQ(type(window), QStringLiteral("a"));
}

TEST_F(WidgetsProgressDialogTest, TheLabelFollowsTheTextAndGoesBackToTheCaption) {
    WidgetsProgressDialog display({.Caption = QStringLiteral("Merging the tracks")}, [] {});
    EXPECT_EQ(display.Dialog().labelText(), "Merging the tracks");
    display.SetText(QStringLiteral("converting b.mp3 (1 of 2)"));
    display.SetValue(50);
    EXPECT_EQ(display.Dialog().labelText(), "converting b.mp3 (1 of 2)");
    EXPECT_EQ(display.Dialog().value(), 50);
    // The label does not go back by itself: the caller sets the caption again as an ordinary text.
    display.SetText(QStringLiteral("Merging the tracks"));
    EXPECT_EQ(display.Dialog().labelText(), "Merging the tracks");
}

TEST_F(WidgetsProgressDialogTest, CancelReachesTheWork) {
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (auto* dialog = ModalOfType<QProgressDialog>()) {
            EXPECT_EQ(dialog->labelText(), "Merging");
            EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
            dialog->findChild<QPushButton*>()->click();
        }
    });
    presser.start(20);
    // Left alone, the work would count to 100 in about two seconds. A true result from report asks
    // it to stop, so a last value below 100 shows that the click arrived.
    int lastReport = -1;
    ProgressRunner::RunWithProgress(
        [&](const ProgressCallback& report) {
            for (int percent = 0; percent <= 100; ++percent) {
                lastReport = percent;
                if (report(percent))
                    return;
                QThread::msleep(20);
            }
        },
        QStringLiteral("Merging"), 200, true);
    EXPECT_LT(lastReport, 100);
}

// A message the work raises is answerable: raised before the progress box would show, that box
// waits for it to go; raised while the box shows, it goes over it, as its child.
TEST_F(WidgetsProgressDialogTest, AMessageOfTheWorkIsNeverUnderTheProgressBox) {
    const auto old = MessageBox::SetBackend(
        [](const QString& text) { WidgetsMessageBox::Show(QMessageBox::Warning, text); });
    struct Seen {
        bool progressOverMessage = false;
        QList<bool> overProgress; // each box's owner is the progress box
    } seen;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = ModalOfType<QMessageBox>();
        if (box == nullptr)
            return;
        auto* progress = ModalOfType<QProgressDialog>();
        // A progress box may be visible together with a message only if it owns that message. One
        // bad sighting is enough, as the flag is never cleared.
        seen.progressOverMessage |= progress != nullptr && box->parentWidget() != progress;
        // Long enough for a progress box of a 50 ms delay to have come up under it.
        if (box->property("seenAt").isNull()) {
            // The first tick only marks the box and the next one answers it, so each message stays
            // up for about 120 ms, well past the 50 ms delay.
            box->setProperty("seenAt", true);
            return;
        }
        seen.overProgress << (qobject_cast<QProgressDialog*>(box->parentWidget()) != nullptr);
        box->button(QMessageBox::Ok)->click();
    });
    answerer.start(120);
    ProgressRunner::Run(
        [] {
            MessageBox::Show(QStringLiteral("before the box"));
            // Gives the progress box, held back by the first message, time to appear before the
            // second message is raised.
            QThread::msleep(300);
            MessageBox::Show(QStringLiteral("while it shows"));
        },
        QStringLiteral("Adding"), true, 50);
    MessageBox::SetBackend(old);
    EXPECT_FALSE(seen.progressOverMessage);
    // One entry per message in the order raised: the first has no progress box as its owner, the
    // second has.
    EXPECT_EQ(seen.overProgress, QList<bool>({false, true}));
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
