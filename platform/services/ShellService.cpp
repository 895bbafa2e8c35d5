// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/ShellService.h"

#include "platform/services/ErrorReporter.h"
#include "platform/services/ServiceBackend.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// Without a desktop nothing can be shown or opened; the desktop library installs its own steps.
ShellBackend DefaultBackend() {
    // The generic parameter lets one lambda serve the steps that take a path and the one that
    // takes a URL.
    const auto refuse = [](const auto&) { return false; };
    return {.ShowItems = refuse, .ShowItemProperties = refuse, .OpenUrl = refuse};
}

ServiceBackend<ShellBackend>& Current() {
    static ServiceBackend<ShellBackend> backend(DefaultBackend());
    return backend;
}

// ServiceBackend sees no conversion to bool in this struct and so takes every one as set, even
// with empty members. Filling the gaps here keeps callers from calling an empty std::function,
// which would throw.
ShellBackend Completed(ShellBackend backend) {
    const ShellBackend fallback = DefaultBackend();
    if (!backend.ShowItems)
        backend.ShowItems = fallback.ShowItems;
    if (!backend.ShowItemProperties)
        backend.ShowItemProperties = fallback.ShowItemProperties;
    if (!backend.OpenUrl)
        backend.OpenUrl = fallback.OpenUrl;
    return backend;
}

} // namespace

bool ShellService::OpenDocument(const QString& path) {
    return Backend().OpenUrl(QUrl::fromLocalFile(path));
}

void ShellService::ShowFileProperties(const QString& path) {
    // One copy serves both steps, so a backend installed in between cannot mix with the old one.
    // The folder is tried only when the property sheet was refused.
    const ShellBackend backend = Backend();
    if (backend.ShowItemProperties(path) || OpenContainingFolder(backend, path))
        return;
    ErrorReporter::Report(std::make_exception_ptr(
        std::runtime_error(tr("%1: the desktop could not show the properties of this file")
                               .arg(QDir::toNativeSeparators(path))
                               .toStdString())));
}

bool ShellService::OpenContainingFolder(const ShellBackend& backend, const QString& path) {
    // The folder comes from the path's text, a relative one taken from the current directory:
    // "/music/a.mp3" opens "/music".
    return backend.OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

ShellBackend ShellService::SetBackend(ShellBackend backend) {
    return Current().Install(Completed(std::move(backend)));
}

ShellBackend ShellService::Backend() {
    return Current().Get();
}

} // namespace Corvane::Tessellon::Presentation
