#include "platform/widgets/WidgetsMessageBox.h"

#include "platform/services/ErrorReporter.h"
#include "platform/services/MessageBox.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QThread>

namespace Corvane::Tessellon::Presentation {

namespace {

void ShowHere(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void WidgetsMessageBox::Show(QMessageBox::Icon icon, const QString& text) {
    QCoreApplication* application = QCoreApplication::instance();
    if (QThread::currentThread() == application->thread()) {
        ShowHere(icon, text);
        return;
    }
    QMetaObject::invokeMethod(
        application, [icon, text] { ShowHere(icon, text); }, Qt::BlockingQueuedConnection);
}

void WidgetsMessageBox::Install() {
    MessageBox::SetBackend([](const QString& text) { Show(QMessageBox::Warning, text); });
    MessageService::SetBackend([](const QString& text) { Show(QMessageBox::Information, text); });
    ErrorReporter::SetBackend([](const QString& text) { Show(QMessageBox::Critical, text); });
}

} // namespace Corvane::Tessellon::Presentation
