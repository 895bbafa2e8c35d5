// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace Corvane::Tessellon::Presentation {

// Given a percentage from 0 to 100; answers true once a stop was asked.
using ProgressCallback = std::function<bool(int percent)>;
// Answers true once a stop was asked, without reporting; from any thread.
using CancelQuery = std::function<bool()>;
// Shows text in place of the caption, say to tell the step the work is in; from any thread.
using ProgressText = std::function<void(const QString& text)>;

struct ProgressRequest {
    QString Caption;
    bool Cancellable = true;
    int DelayMs = 200;       // before the display shows
    bool Determinate = true; // false: no percentages will come
};

// What the user sees of a running work; lives on the window's thread.
class IProgressDisplay {
public:
    virtual ~IProgressDisplay() = default;

    virtual void SetValue(int percent) = 0;
    // The text shown over the bar; the request's caption until then.
    virtual void SetText(const QString& text) = 0;
};

// Makes the display of one run; cancel asks the work to stop and may be called on the window's
// thread at any time while the display lives. Null: nothing is shown.
using ProgressDisplayFactory = std::function<std::unique_ptr<IProgressDisplay>(
    const ProgressRequest& request, std::function<void()> cancel)>;

// Runs work on a worker thread while the calling (window's) thread goes on handling its events
// behind a modal progress display, and returns when the work has ended, passing its failure on.
// Services that the work calls on the window's behalf are carried to that thread.
class ProgressRunner {
public:
    ProgressRunner() = delete;

    // Without a callback the work cannot be stopped: the display has no Cancel. While modal, the
    // window takes no input until the work has ended (it still paints).
    static void Run(const std::function<void()>& work, const QString& caption, bool modal,
                    int delayMs);
    // The work reports its percentage through the callback; a Cancel is seen at the report
    // after it.
    static void RunWithProgress(const std::function<void(const ProgressCallback&)>& work,
                                const QString& caption, int delayMs, bool cancellable);
    // As above; the work may also ask between its reports whether Cancel was pressed, so that a
    // long step can stop within itself.
    static void
    RunWithProgress(const std::function<void(const ProgressCallback&, const CancelQuery&)>& work,
                    const QString& caption, int delayMs, bool cancellable);
    // As above; the work may also change the display's text, in order with its reports.
    static void RunWithProgress(
        const std::function<void(const ProgressCallback&, const CancelQuery&, const ProgressText&)>&
            work,
        const QString& caption, int delayMs, bool cancellable);
    // Asks every work that runs now to stop, as its Cancel would; on the window's thread.
    static void CancelAll();
    // Whether a work runs now; on the window's thread.
    static bool IsRunning();
    // Installs factory (empty: no display) and gives back the one it replaces.
    static ProgressDisplayFactory SetBackend(ProgressDisplayFactory factory);
};

} // namespace Corvane::Tessellon::Presentation
