// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

namespace Corvane::Tessellon::Presentation {

// The Qt Widgets backends of MessageBox, MessageService and ErrorReporter: modal boxes of plain
// text (names with markup show as typed) with an OK button, or the choices' buttons, over the
// topmost modal window or else the active one. A call from another thread is carried to the
// window's thread and waits there for the box to close.
class WidgetsMessageBox {
    Q_DECLARE_TR_FUNCTIONS(WidgetsMessageBox)

public:
    WidgetsMessageBox() = delete;

    static void Show(QMessageBox::Icon icon, const QString& text);
    static int Choose(const QString& text, const QStringList& choices, int defaultChoice,
                      int cancelChoice);
    // Installs the three backends.
    static void Install();

private:
    static void ShowHere(QMessageBox::Icon icon, const QString& text);
    static int ChooseHere(const QString& text, const QStringList& choices, int defaultChoice,
                          int cancelChoice);
};

} // namespace Corvane::Tessellon::Presentation
