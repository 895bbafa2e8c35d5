// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WidgetsProgressDialog.h"

#include "platform/widgets/DialogOwner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <limits>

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
    : dialog_(request.Caption, request.Cancellable ? tr("Cancel") : QString(), 0,
              request.Determinate ? 100 : 0, DialogOwner()) {
    dialog_.setWindowTitle(QApplication::applicationDisplayName());
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    // The dialog shows through ShowWhenFree only: shown by itself it could come up over a message
    // that the work raised, which its modality would then block.
    dialog_.setMinimumDuration(std::numeric_limits<int>::max());
    QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_, std::move(cancel));
    dialog_.setValue(0);
    showTimer_.setSingleShot(true);
    QObject::connect(&showTimer_, &QTimer::timeout, &dialog_, [this] { ShowWhenFree(); });
    showTimer_.start(request.DelayMs);
}

// While another modal window is up, the dialog waits for it to go.
void WidgetsProgressDialog::ShowWhenFree() {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != &dialog_) {
        showTimer_.start(50);
        return;
    }
    dialog_.show();
}

void WidgetsProgressDialog::SetValue(int percent) {
    dialog_.setValue(percent);
}

void WidgetsProgressDialog::SetText(const QString& text) {
    dialog_.setLabelText(text);
}

void WidgetsProgressDialog::Install() {
    ProgressRunner::SetBackend([](const ProgressRequest& request, std::function<void()> cancel) {
        return std::make_unique<WidgetsProgressDialog>(request, std::move(cancel));
    });
}

} // namespace Corvane::Tessellon::Presentation
