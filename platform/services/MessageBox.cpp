#include "platform/services/MessageBox.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Corvane::Tessellon::Presentation {

namespace {

void WriteToStandardError(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

std::mutex& BackendMutex() {
    static std::mutex mutex;
    return mutex;
}

MessageBox::Backend& CurrentBackend() {
    static MessageBox::Backend backend = WriteToStandardError;
    return backend;
}

} // namespace

void MessageBox::Show(const QString& text) {
    Backend backend;
    {
        const std::lock_guard lock(BackendMutex());
        backend = CurrentBackend();
    }
    // Called unlocked: a backend may block on a dialog or show a message of its own.
    backend(text);
}

MessageBox::Backend MessageBox::SetBackend(Backend backend) {
    const std::lock_guard lock(BackendMutex());
    return std::exchange(CurrentBackend(),
                         backend ? std::move(backend) : Backend(WriteToStandardError));
}

} // namespace Corvane::Tessellon::Presentation
