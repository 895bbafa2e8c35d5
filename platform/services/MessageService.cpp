#include "platform/services/MessageService.h"

#include "platform/services/ServiceBackend.h"

#include <cstdio>

namespace Corvane::Tessellon::Presentation {

namespace {

void WriteToStandardOutput(const QString& text) {
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

ServiceBackend<MessageService::Backend>& Current() {
    static ServiceBackend<MessageService::Backend> backend(WriteToStandardOutput);
    return backend;
}

} // namespace

void MessageService::Info(const QString& text) {
    Current().Get()(text);
}

MessageService::Backend MessageService::SetBackend(Backend backend) {
    return Current().Install(std::move(backend));
}

} // namespace Corvane::Tessellon::Presentation
