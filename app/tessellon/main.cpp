// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: starts the framework, the application context and the main window, and
// adds the files and folders given on its command line, as a file manager's "Open with" does,
// after the list kept from the last run.
#include "app/tessellon/WindowCommandLine.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/framework/Translations.h"
#include "platform/widgets/FrameworkApplication.h"
#include "platform/widgets/StopSignals.h"
#include "platform/widgets/WidgetsFileDialogs.h"
#include "platform/widgets/WidgetsMessageBox.h"
#include "platform/widgets/WidgetsProgressDialog.h"
#include "shell/JoinerAppContext.h"
#include "ui/MainForm.h"

#include <QIcon>
#include <QTimer>

using namespace Corvane::Tessellon::Presentation;

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = WindowCommandLine::Handle(argc, argv))
        return *status;
    const QStringList paths = WindowCommandLine::Paths(argc, argv);
    WindowCommandLine::WatchDisplayOpening();
    FrameworkApplication application(argc, argv, [](std::exception_ptr failure) {
        JoinerAppContext::Default().HandleUnhandledFailure(failure);
    });
    WindowCommandLine::DisplayOpened();
    // Qt's own texts too: the buttons of standard dialogs, the file dialog.
    Translations::Install({QStringLiteral("qtbase"), QStringLiteral("tessellon-core"),
                           QStringLiteral("tessellon-desktop")});
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessellon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSELLON_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.corvane.tessellon"));
    WidgetsMessageBox::Install();
    WidgetsFileDialogs::Install();
    WidgetsProgressDialog::Install();
    DesktopServices::Install();
    JoinerAppContext::Default();

    MainForm window;
    window.setWindowIcon(QIcon::fromTheme(QStringLiteral("tessellon"), window.windowIcon()));
    window.show();
    const StopSignals stopSignals(window);
    // Once the window shows: the list kept from the last run, then the paths given, added as a
    // drop, one message naming every path that could not be added.
    QTimer::singleShot(0, &window, [&window, paths] {
        window.ViewModel()->RestoreKeptList();
        if (!paths.isEmpty())
            window.ViewModel()->InsertDropped(paths, nullptr);
    });
    const int status = application.exec();
    window.ViewModel()->KeepList();
    return status;
}
