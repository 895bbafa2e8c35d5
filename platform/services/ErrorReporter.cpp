// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/ErrorReporter.h"

#include "platform/services/ServiceBackend.h"

#include <cstdio>

namespace Corvane::Tessellon::Presentation {

namespace {

// Turns a caught exception into text and hands it to the installed backend, which is standard
// error until another is set. Report and SetBackend share one holder, made on first use.
void WriteToStandardError(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

ServiceBackend<ErrorReporter::Backend>& Current() {
    static ServiceBackend<ErrorReporter::Backend> backend(WriteToStandardError);
    return backend;
}

} // namespace

void ErrorReporter::Report(std::exception_ptr failure) {
    Current().Get()(TextOf(failure));
}

QString ErrorReporter::TextOf(std::exception_ptr failure) {
    try {
        // Rethrowing gives access to the held exception, and the handlers sort it by type. The
        // pointer must not be null, as rethrow_exception requires.
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        return QString::fromLocal8Bit(known.what());
    } catch (...) {
        return tr("An unknown failure occurred.");
    }
}

ErrorReporter::Backend ErrorReporter::SetBackend(Backend backend) {
    return Current().Install(std::move(backend));
}

} // namespace Corvane::Tessellon::Presentation
