// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/AppContextCommon.h"

#include "platform/services/ErrorReporter.h"
#include "platform/services/MessageService.h"

#include <QCoreApplication>

namespace Corvane::Tessellon::Presentation {

// Builds the About message from the application's Qt metadata, leaving out an empty version or
// domain, and passes escaped failures to the error reporter before it may end the program.
void AppContextCommon::Help() {
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    const QString domain = QCoreApplication::organizationDomain();
    QString text = version.isEmpty() ? name : QStringLiteral("%1 %2").arg(name, version);
    if (!domain.isEmpty())
        //: In the window's About message: %1 is the web site's domain.
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("AppContextCommon", "Help: https://%1/").arg(domain);
    MessageService::Info(text);
}

void AppContextCommon::HandleUnhandledFailure(std::exception_ptr failure) {
    ErrorReporter::Report(failure);
    // exit only tells the event loop to return, so code after this call still runs; without an
    // application there is no loop to end.
    if (EndOnUnhandledFailure && QCoreApplication::instance())
        QCoreApplication::exit(1);
}

} // namespace Corvane::Tessellon::Presentation
