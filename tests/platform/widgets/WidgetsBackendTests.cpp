#include "platform/services/MessageBox.h"
#include "platform/services/ProgressRunner.h"
#include "platform/widgets/WidgetsMessageBox.h"
#include "platform/widgets/WidgetsProgressDialog.h"
#include "tests/support/TestApplication.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::TestApplication;

template <class T> T* ModalOfType() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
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
    closer.start(10);
    WidgetsMessageBox::Show(QMessageBox::Warning, QStringLiteral("<b>x</b>.mp3"));
    std::atomic<bool> returned = false;
    QThread* worker = QThread::create([&] {
        WidgetsMessageBox::Show(QMessageBox::Warning, QStringLiteral("from a worker"));
        returned = true;
    });
    worker->start();
    EXPECT_TRUE(Testing::WaitUntil([&] { return returned.load(); }));
    worker->wait();
    delete worker;
    EXPECT_EQ(texts, QStringList({"<b>x</b>.mp3", "from a worker"}));
    EXPECT_EQ(formats, QList<Qt::TextFormat>({Qt::PlainText, Qt::PlainText}));
    EXPECT_EQ(onWindowThread, QList<bool>({true, true}));
}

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
    ProgressRunner::Run([] { QThread::msleep(600); }, QStringLiteral("Adding"), true, 200);
    EXPECT_FALSE(shownEarly);
    EXPECT_TRUE(shownLate);
    EXPECT_EQ(ModalOfType<QProgressDialog>(), nullptr);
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

} // namespace
} // namespace Corvane::Tessellon::Presentation

#include "platform/widgets/WidgetsFileDialogs.h"

#include <QFileDialog>
#include <QTemporaryDir>

namespace Corvane::Tessellon::Presentation {
namespace {

// Answers each file dialog that comes up with answer(dialog), once it is visible.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<void(QFileDialog&)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = ModalOfType<QFileDialog>()) {
                filters << dialog->nameFilters();
                titles << dialog->windowTitle();
                answer_(*dialog);
            }
        });
        timer_.start(20);
    }
    QStringList filters, titles;

private:
    std::function<void(QFileDialog&)> answer_;
    QTimer timer_;
};

TEST(WidgetsFileDialogs, AnswersComeBackFromTheQtDialogs) {
    TestApplication();
    QTemporaryDir dir;
    const QString song = dir.filePath("song.mp3");
    QFile(song).open(QIODevice::WriteOnly);
    const QString filter = BuildFileFilter({{"MP3 files", {"*.mp3"}}});
    const auto previous = SetDialogBackend(std::make_shared<WidgetsFileDialogs>());

    QStringList answers = {song, "", dir.filePath("list.m3u"), dir.path()};
    DialogAnswerer answerer([&](QFileDialog& dialog) {
        const QString answer = answers.takeFirst();
        if (answer.isEmpty()) {
            dialog.reject();
            return;
        }
        dialog.selectFile(answer);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    const QString opened = AskOpenFileName(nullptr, filter, "Copy the Tag of a File");
    OpenFileDialog cancelled;
    cancelled.Multiselect = true;
    const DialogResult cancelledResult = cancelled.ShowDialog(nullptr);
    const QString saved = AskSaveFileName(nullptr, filter, "Export");
    FolderDialog folder;
    const DialogResult folderResult = folder.ShowDialog(nullptr);
    SetDialogBackend(previous);

    EXPECT_EQ(opened, song);
    EXPECT_EQ(cancelledResult, DialogResult::No);
    EXPECT_TRUE(cancelled.FileNames().isEmpty());
    EXPECT_EQ(saved, dir.filePath("list.m3u"));
    EXPECT_EQ(folderResult, DialogResult::Yes);
    EXPECT_EQ(QDir(folder.SelectedPath()), QDir(dir.path()));
    EXPECT_EQ(answerer.filters.first(), "MP3 files (*.mp3)");
    EXPECT_EQ(answerer.titles.first(), "Copy the Tag of a File");
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
