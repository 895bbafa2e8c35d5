// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/MessageService.h"

#include "platform/services/ServiceBackend.h"

#include <cstdio>

namespace Corvane::Tessellon::Presentation {

namespace {

// Keeps two separately replaceable backends, one for messages and one for questions; Info and
// Choose each fetch a copy of the current function and call it with no lock held, so a backend may
// block or call back in here.
void WriteToStandardOutput(const QString& text) {
    std::printf("%s\n", text.toLocal8Bit().constData());
    // Output to a pipe or file is usually buffered; the flush lets a reader see each message at
    // once.
    std::fflush(stdout);
}

ServiceBackend<MessageService::Backend>& Current() {
    static ServiceBackend<MessageService::Backend> backend(WriteToStandardOutput);
    return backend;
}

int TellAndTakeDefault(const QString& text, const QStringList&, int defaultChoice, int) {
    // Sent through Info, so a replaced message backend receives the text too; the choices are
    // dropped.
    MessageService::Info(text);
    return defaultChoice;
}

ServiceBackend<MessageService::ChoiceBackend>& CurrentChoice() {
    static ServiceBackend<MessageService::ChoiceBackend> backend(TellAndTakeDefault);
    return backend;
}

} // namespace

int MessageService::Choose(const QString& text, const QStringList& choices, int defaultChoice,
                           int cancelChoice) {
    return CurrentChoice().Get()(text, choices, defaultChoice, cancelChoice);
}

MessageService::ChoiceBackend MessageService::SetChoiceBackend(ChoiceBackend backend) {
    return CurrentChoice().Install(std::move(backend));
}

void MessageService::Info(const QString& text) {
    Current().Get()(text);
}

MessageService::Backend MessageService::SetBackend(Backend backend) {
    return Current().Install(std::move(backend));
}

} // namespace Corvane::Tessellon::Presentation
