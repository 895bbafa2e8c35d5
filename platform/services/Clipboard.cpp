#include "platform/services/Clipboard.h"

#include "platform/services/ServiceBackend.h"

#include <QClipboard>
#include <QGuiApplication>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

void SetSystemClipboard(const QString& text) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("There is no clipboard without a window system.");
    QGuiApplication::clipboard()->setText(text);
}

ServiceBackend<Clipboard::Backend>& Current() {
    static ServiceBackend<Clipboard::Backend> backend(SetSystemClipboard);
    return backend;
}

} // namespace

void Clipboard::SetText(const QString& text) {
    Current().Get()(text);
}

Clipboard::Backend Clipboard::SetBackend(Backend backend) {
    return Current().Install(std::move(backend));
}

} // namespace Corvane::Tessellon::Presentation
