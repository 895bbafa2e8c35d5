// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/ProgressRunner.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QTimer>

namespace Corvane::Tessellon::Presentation {

// The Qt Widgets display of ProgressRunner: an application-modal QProgressDialog that shows
// once the work has run for the request's delay and no other modal window is up, with a Cancel
// button when it may be cancelled, and a busy bar when no percentages come. From the start, before
// it shows, no window but a dialog takes the user's input: the work may be using what a click or a
// key would change.
class InputGuard final : public QObject {
public:
    explicit InputGuard(const QWidget& allowed);
    ~InputGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget& allowed_;
};

class WidgetsProgressDialog final : public IProgressDisplay {
    Q_DECLARE_TR_FUNCTIONS(WidgetsProgressDialog)

public:
    WidgetsProgressDialog(const ProgressRequest& request, std::function<void()> cancel);

    void SetValue(int percent) override;
    void SetText(const QString& text) override;
    QProgressDialog& Dialog() { return dialog_; }

    static void Install();

private:
    void ShowWhenFree();

    QProgressDialog dialog_;
    QTimer showTimer_;
    InputGuard guard_{dialog_};
};

} // namespace Corvane::Tessellon::Presentation
