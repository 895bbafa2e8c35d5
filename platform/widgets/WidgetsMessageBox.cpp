#include "platform/widgets/WidgetsMessageBox.h"

#include "platform/services/ThreadRelay.h"
#include "platform/services/ErrorReporter.h"
#include "platform/services/MessageBox.h"
#include "platform/services/MessageService.h"

#include <QApplication>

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
    ThreadRelay::Application().Invoke([icon, &text] { ShowHere(icon, text); });
}

void WidgetsMessageBox::Install() {
    MessageBox::SetBackend([](const QString& text) { Show(QMessageBox::Warning, text); });
    MessageService::SetBackend([](const QString& text) { Show(QMessageBox::Information, text); });
    ErrorReporter::SetBackend([](const QString& text) { Show(QMessageBox::Critical, text); });
}

} // namespace Corvane::Tessellon::Presentation
