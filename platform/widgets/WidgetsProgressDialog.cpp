#include "platform/widgets/WidgetsProgressDialog.h"

#include <QApplication>

namespace Corvane::Tessellon::Presentation {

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
