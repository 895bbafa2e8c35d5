#include "platform/widgets/WidgetsProgressDialog.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace Corvane::Tessellon::Presentation {

InputGuard::InputGuard(const QWidget& allowed) : allowed_(allowed) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputGuard::~InputGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::Close: {
        // Dialogs that the work itself brings up (a message) answer as usual.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget == nullptr)
            return false;
        const QWidget* window = widget->window();
        return window != &allowed_ && !window->isModal() && !qobject_cast<const QDialog*>(window);
    }
    default:
        return false;
    }
}

WidgetsProgressDialog::WidgetsProgressDialog(const ProgressRequest& request,
                                             std::function<void()> cancel)
    : dialog_(request.Caption, request.Cancellable ? QObject::tr("Cancel") : QString(), 0,
              request.Determinate ? 100 : 0, QApplication::activeWindow()) {
    dialog_.setWindowTitle(QApplication::applicationDisplayName());
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setMinimumDuration(request.DelayMs);
    QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_, std::move(cancel));
    // The value at the minimum starts the clock after which the dialog shows itself.
    dialog_.setValue(0);
}

void WidgetsProgressDialog::SetValue(int percent) {
    dialog_.setValue(percent);
}

void WidgetsProgressDialog::Install() {
    ProgressRunner::SetBackend([](const ProgressRequest& request, std::function<void()> cancel) {
        return std::make_unique<WidgetsProgressDialog>(request, std::move(cancel));
    });
}

} // namespace Corvane::Tessellon::Presentation
