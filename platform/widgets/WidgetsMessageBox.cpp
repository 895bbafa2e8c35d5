// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WidgetsMessageBox.h"

#include "platform/services/ErrorReporter.h"
#include "platform/services/MessageBox.h"
#include "platform/services/MessageService.h"
#include "platform/services/ThreadRelay.h"
#include "platform/widgets/DialogOwner.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QShortcut>

namespace Corvane::Tessellon::Presentation {

namespace {

// Ctrl+C copies the box (its title, text and buttons), so that a message can be passed on as
// it stands; Qt does that on Windows only.
void AllowCopy(QMessageBox& box) {
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] {
        const QString rule = QStringLiteral("---------------------------\n");
        QStringList buttons;
        for (const QAbstractButton* button : box.buttons())
            buttons << button->text();
        QGuiApplication::clipboard()->setText(
            rule + box.windowTitle() + QLatin1Char('\n') + rule + box.text() + QLatin1Char('\n') +
            rule + buttons.join(QStringLiteral("   ")) + QLatin1Char('\n') + rule);
    });
}

void ShowHere(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    DialogOwner());
    box.setTextFormat(Qt::PlainText);
    AllowCopy(box);
    box.exec();
}

int ChooseHere(const QString& text, const QStringList& choices, int defaultChoice,
               int cancelChoice) {
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, DialogOwner());
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton*> buttons;
    for (int i = 0; i < choices.size(); ++i) {
        const auto role = i == cancelChoice ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        buttons << box.addButton(choices[i], role);
    }
    if (defaultChoice >= 0 && defaultChoice < buttons.size())
        box.setDefaultButton(buttons[defaultChoice]);
    if (cancelChoice >= 0 && cancelChoice < buttons.size())
        box.setEscapeButton(buttons[cancelChoice]);
    AllowCopy(box);
    box.exec();
    const int chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen < 0 ? cancelChoice : chosen;
}

} // namespace

void WidgetsMessageBox::Show(QMessageBox::Icon icon, const QString& text) {
    ThreadRelay::Application().Invoke([icon, &text] { ShowHere(icon, text); });
}

int WidgetsMessageBox::Choose(const QString& text, const QStringList& choices, int defaultChoice,
                              int cancelChoice) {
    int chosen = cancelChoice;
    ThreadRelay::Application().Invoke(
        [&] { chosen = ChooseHere(text, choices, defaultChoice, cancelChoice); });
    return chosen;
}

void WidgetsMessageBox::Install() {
    MessageBox::SetBackend([](const QString& text) { Show(QMessageBox::Warning, text); });
    MessageService::SetBackend([](const QString& text) { Show(QMessageBox::Information, text); });
    MessageService::SetChoiceBackend(&Choose);
    ErrorReporter::SetBackend([](const QString& text) { Show(QMessageBox::Critical, text); });
}

} // namespace Corvane::Tessellon::Presentation
