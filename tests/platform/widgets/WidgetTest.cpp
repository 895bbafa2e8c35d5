// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WidgetTest.h"

#include <QApplication>

void WidgetTest::SetUpTestSuite() {
    if (QCoreApplication::instance() != nullptr) {
        ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr)
            << "another test made a QCoreApplication";
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tessellon_tests";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: Qt cannot make a second one.
    new QApplication(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
}
