// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WidgetsMessageBox.h"

#include "platform/services/ErrorReporter.h"
#include "platform/services/MessageBox.h"
#include "platform/services/MessageService.h"
#include "platform/services/ThreadRelay.h"
#include "platform/widgets/DialogOwner.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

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

// Room the box takes besides its text: the title bar, margins and the row of buttons.
constexpr int FrameAllowance = 200;
constexpr int TextAllowance = 120;

// A long text (a line per refused file, say) scrolls inside the box, so that the box never
// grows past the screen's available area and its buttons stay in reach: Qt sizes a message
// box to its whole text.
void BoundToScreen(QMessageBox& box, const QString& name) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        return;
    const QScreen* screen = box.parentWidget() != nullptr ? box.parentWidget()->screen()
                                                          : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QFontMetrics metrics(label->font());
    // Qt's own cap of a message box's width, less the icon, the margins and the scroll bar.
    const int boxWidth = area.width() <= 1024 ? area.width() : std::min(area.width() - 480, 1000);
    const int maxWidth = boxWidth - TextAllowance;
    const QRect text = metrics.boundingRect(QRect(0, 0, maxWidth, 1 << 24),
                                            Qt::TextWordWrap | Qt::TextExpandTabs, box.text());
    const int maxHeight = std::max(area.height() - FrameAllowance, 4 * metrics.lineSpacing());
    if (text.height() <= maxHeight)
        return;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("messageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::StrongFocus); // the arrow keys and Page Down scroll the list
    scroll->setAccessibleName(name);
    delete box.layout()->replaceWidget(label, scroll);
    label->setWordWrap(true);
    scroll->setWidget(label);
    const int scrollBar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    scroll->setMinimumWidth(text.width() + scrollBar + 8);
    scroll->setFixedHeight(maxHeight);
}

} // namespace

void WidgetsMessageBox::ShowHere(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    DialogOwner());
    box.setTextFormat(Qt::PlainText);
    AllowCopy(box);
    BoundToScreen(box, tr("Message text"));
    box.exec();
}

int WidgetsMessageBox::ChooseHere(const QString& text, const QStringList& choices, int defaultChoice,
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
    BoundToScreen(box, tr("Message text"));
    box.exec();
    const int chosen = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return chosen < 0 ? cancelChoice : chosen;
}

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
