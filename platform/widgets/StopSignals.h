// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <csignal>

class QSocketNotifier;
class QTimer;

namespace Corvane::Tessellon::Presentation {

// Ends a window program on SIGINT and SIGTERM as the user would: the running work is cancelled,
// and once it has ended the window is closed and the program leaves with 128 and the signal's
// number. While the object lives it owns the two signals; its end gives them back.
class StopSignals final : public QObject {
    Q_OBJECT

public:
    explicit StopSignals(QWidget& window);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void Stop();
    void CloseWhenIdle();

    QPointer<QWidget> window_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* idle_ = nullptr;
    int signal_ = 0;
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

} // namespace Corvane::Tessellon::Presentation
