// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/DesktopServices.h"
#include "platform/services/ExplorerService.h"
#include "platform/services/ShellService.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <mutex>

namespace Corvane::Tessellon::Presentation {
namespace {

// A file manager on the test's own session bus, answering on a thread of its own.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Hands out a copy taken under the lock, because the slots append on the serving thread while
    // a test reads from its own thread.
    QStringList Calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId) {
        Record("ShowItems", uris, startupId);
    }
    void ShowItemProperties(const QStringList& uris, const QString& startupId) {
        Record("ShowItemProperties", uris, startupId);
    }

private:
    // Stores one line per call, the start-up id last in brackets, so an empty id shows as "[]".
    void Record(const QString& method, const QStringList& uris, const QString& startupId) {
        const std::lock_guard lock(mutex_);
        calls_ << method + " " + uris.join(' ') + " [" + startupId + "]";
    }
    std::mutex mutex_;
    QStringList calls_;
};

// Gives each test a private bus with a fake file manager on it, and a backend that notes opened
// URLs instead of opening them.
class ShellServiceTest : public testing::Test {
protected:
    void SetUp() override {
        Testing::TestApplication();
        // With --nofork the daemon stays this process's child, so TearDown can end it; it prints
        // its address on standard output, which is read as the first line below.
        bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(bus_.waitForStarted()) << "dbus-daemon is missing";
        ASSERT_TRUE(bus_.waitForReadyRead(5000));
        const QString address = QString::fromUtf8(bus_.readLine()).trimmed();
        // The front's default steps reach the session bus by this variable.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        serving_.start();
        // Slots run in the thread their object lives in. On the serving thread they can answer
        // while the test thread is still waiting for the reply to its own call.
        manager_.moveToThread(&serving_);
        // A named connection of its own keeps the fake apart from the default session connection
        // that the caller's side uses.
        connection_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, QStringLiteral("fake-file-manager")));
        ASSERT_TRUE(connection_->isConnected());
        ASSERT_TRUE(connection_->registerObject("/org/freedesktop/FileManager1", &manager_,
                                                QDBusConnection::ExportAllSlots));
        // The name is claimed after the object is exported, so whoever finds the service finds the
        // object as well.
        ASSERT_TRUE(connection_->registerService("org.freedesktop.FileManager1"));
        // Only the opening of URLs is scripted; the file manager steps are the real ones.
        ShellBackend backend = DesktopServices::Shell();
        backend.OpenUrl = [this](const QUrl& url) {
            opened_ << url.toString();
            return true;
        };
        old_ = ShellService::SetBackend(backend);
    }
    void TearDown() override {
        // The scripted OpenUrl holds this fixture's pointer, so the old backend must be back
        // before the fixture goes.
        ShellService::SetBackend(old_);
        connection_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-file-manager"));
        serving_.quit();
        serving_.wait();
        manager_.moveToThread(QThread::currentThread());
        bus_.kill();
        bus_.waitForFinished();
    }

    QProcess bus_;
    QThread serving_;
    FakeFileManager manager_;
    std::unique_ptr<QDBusConnection> connection_;
    QStringList opened_;
    ShellBackend old_;
};

TEST_F(ShellServiceTest, TheFileManagerIsAskedOverDBusWithFileUrls) {
    const QString path = QStringLiteral("/music/a b <c>.mp3");
    ExplorerService::SelectFile(path);
    ShellService::ShowFileProperties(path);
    EXPECT_EQ(manager_.Calls(),
              QStringList({"ShowItems file:///music/a%20b%20%3Cc%3E.mp3 []",
                           "ShowItemProperties file:///music/a%20b%20%3Cc%3E.mp3 []"}));
    // Nothing opened means that neither call fell back to showing the folder.
    EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(ShellServiceTest, WithoutAFileManagerTheFolderIsOpened) {
    // The object stays exported; losing the name alone must be enough to bring on the fallback.
    ASSERT_TRUE(connection_->unregisterService("org.freedesktop.FileManager1"));
    ExplorerService::SelectFile(QStringLiteral("/music/a.mp3"));
    ShellService::ShowFileProperties(QStringLiteral("/music/b.mp3"));
    // One entry for each call: both files lie in /music, and the folder is opened, not the file.
    EXPECT_EQ(opened_, QStringList({"file:///music", "file:///music"}));
    EXPECT_TRUE(manager_.Calls().isEmpty());
}

TEST_F(ShellServiceTest, OpenDocumentOpensTheFilesUrl) {
    EXPECT_TRUE(ShellService::OpenDocument(QStringLiteral("/music/a.mp3")));
    EXPECT_EQ(opened_, QStringList{"file:///music/a.mp3"});
}

} // namespace
} // namespace Corvane::Tessellon::Presentation

#include "ShellServiceTests.moc"
