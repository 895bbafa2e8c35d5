// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/ProgressRunner.h"

#include "platform/services/ServiceBackend.h"
#include "platform/services/ThreadRelay.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace Corvane::Tessellon::Presentation {

namespace {

// Runs a work on its own thread while a local event loop keeps the calling thread handling events.
// Run and the RunWithProgress overloads all end in RunOnWorker, which registers a RunState, asks
// the installed factory for a display and starts the worker. Reports and the final quit travel
// back through one ThreadRelay, while a cancel goes the other way as an atomic flag that the work
// polls. An empty factory is a valid backend here.
ServiceBackend<ProgressDisplayFactory>& Current() {
    static ServiceBackend<ProgressDisplayFactory> backend(nullptr);
    return backend;
}

// The state one run shares between its worker and the window's thread.
struct RunState {
    std::atomic<bool> cancelled = false;
    // Written by the worker and read only after the join, so it needs no lock.
    std::exception_ptr failure;
};

// The runs in progress, nested ones included; touched on the window's thread only.
std::vector<RunState*>& Running() {
    static std::vector<RunState*> running;
    return running;
}

using ProgressWork =
    std::function<void(const ProgressCallback&, const CancelQuery&, const ProgressText&)>;

void RunOnWorker(const ProgressWork& work, const ProgressRequest& request,
                 QEventLoop::ProcessEventsFlags flags) {
    RunState state;
    Running().push_back(&state);
    // Declared after state, so it unregisters the pointer before state dies, also when the factory
    // throws.
    const auto ended = qScopeGuard([&state] { std::erase(Running(), &state); });
    const ProgressDisplayFactory factory = Current().Get();
    std::unique_ptr<IProgressDisplay> display =
        factory ? factory(request, [&state] { state.cancelled = true; }) : nullptr;
    // Reports and the end reach this thread through the relay; destroying it before the display
    // drops the reports still on their way.
    auto relay = std::make_unique<ThreadRelay>();
    // Runs on the worker: the display is only touched by the posted function, and the answer comes
    // straight from the flag without waiting for it.
    const ProgressCallback callback = [&state, &relay, target = display.get()](int percent) {
        if (target)
            relay->Post([target, percent] { target->SetValue(percent); });
        return state.cancelled.load();
    };
    const CancelQuery cancelled = [&state] { return state.cancelled.load(); };
    const ProgressText text = [&relay, target = display.get()](const QString& shown) {
        if (target)
            relay->Post([target, shown] { target->SetText(shown); });
    };
    QEventLoop loop;
    std::thread worker([&] {
        // An exception that left the thread's function would end the process.
        try {
            work(callback, cancelled, text);
        } catch (...) {
            state.failure = std::current_exception();
        }
        // Posted behind the reports, so those made before it are shown first. A work that ends
        // before exec starts is no problem either: the quit waits in the queue until the loop
        // handles events.
        relay->Post([&loop] { loop.quit(); });
    });
    loop.exec(flags);
    // The loop can quit while the worker is still inside Post, so the relay must outlive the join.
    worker.join();
    relay.reset();
    display.reset();
    if (state.failure)
        std::rethrow_exception(state.failure);
}

} // namespace

void ProgressRunner::Run(const std::function<void()>& work, const QString& caption, bool modal,
                         int delayMs) {
    RunOnWorker(
        [&work](const ProgressCallback&, const CancelQuery&, const ProgressText&) { work(); },
        {.Caption = caption, .Cancellable = false, .DelayMs = delayMs, .Determinate = false},
        modal ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

void ProgressRunner::RunWithProgress(const std::function<void(const ProgressCallback&)>& work,
                                     const QString& caption, int delayMs, bool cancellable) {
    RunWithProgress([&work](const ProgressCallback& report, const CancelQuery&) { work(report); },
                    caption, delayMs, cancellable);
}

void ProgressRunner::RunWithProgress(
    const std::function<void(const ProgressCallback&, const CancelQuery&)>& work,
    const QString& caption, int delayMs, bool cancellable) {
    RunWithProgress([&work](const ProgressCallback& report, const CancelQuery& cancelled,
                            const ProgressText&) { work(report, cancelled); },
                    caption, delayMs, cancellable);
}

void ProgressRunner::RunWithProgress(const ProgressWork& work, const QString& caption, int delayMs,
                                     bool cancellable) {
    RunOnWorker(work, {.Caption = caption, .Cancellable = cancellable, .DelayMs = delayMs},
                QEventLoop::AllEvents);
}

void ProgressRunner::CancelAll() {
    // Only sets flags and does not wait; a work started by Run gets no query and goes on to its
    // end.
    for (RunState* state : Running())
        state->cancelled = true;
}

bool ProgressRunner::IsRunning() {
    return !Running().empty();
}

ProgressDisplayFactory ProgressRunner::SetBackend(ProgressDisplayFactory factory) {
    return Current().Install(std::move(factory));
}

} // namespace Corvane::Tessellon::Presentation
