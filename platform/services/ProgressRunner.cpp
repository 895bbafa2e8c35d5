#include "platform/services/ProgressRunner.h"

#include "platform/services/ServiceBackend.h"

#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <exception>

namespace Corvane::Tessellon::Presentation {

namespace {

ServiceBackend<ProgressDisplayFactory>& Current() {
    static ServiceBackend<ProgressDisplayFactory> backend(nullptr);
    return backend;
}

// The state one run shares between its worker and the window's thread.
struct RunState {
    std::atomic<bool> cancelled = false;
    std::exception_ptr failure;
};

void RunOnWorker(const std::function<void(const ProgressCallback&)>& work,
                 const ProgressRequest& request) {
    RunState state;
    const ProgressDisplayFactory factory = Current().Get();
    std::unique_ptr<IProgressDisplay> display =
        factory ? factory(request, [&state] { state.cancelled = true; }) : nullptr;
    // Reports reach the display through this object's thread; destroying it before the display
    // drops the reports still on their way.
    auto relay = std::make_unique<QObject>();
    const ProgressCallback callback = [&state, relayObject = relay.get(),
                                       target = display.get()](int percent) {
        if (target) {
            QMetaObject::invokeMethod(
                relayObject, [target, percent] { target->SetValue(percent); },
                Qt::QueuedConnection);
        }
        return state.cancelled.load();
    };
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work(callback);
        } catch (...) {
            state.failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
    relay.reset();
    display.reset();
    if (state.failure)
        std::rethrow_exception(state.failure);
}

} // namespace

void ProgressRunner::Run(const std::function<void()>& work, const QString& caption,
                         bool cancellable, int delayMs) {
    RunOnWorker(
        [&work](const ProgressCallback&) { work(); },
        {.Caption = caption, .Cancellable = cancellable, .DelayMs = delayMs, .Determinate = false});
}

void ProgressRunner::RunWithProgress(const std::function<void(const ProgressCallback&)>& work,
                                     const QString& caption, int delayMs, bool cancellable) {
    RunOnWorker(work, {.Caption = caption, .Cancellable = cancellable, .DelayMs = delayMs});
}

ProgressDisplayFactory ProgressRunner::SetBackend(ProgressDisplayFactory factory) {
    return Current().Install(std::move(factory));
}

} // namespace Corvane::Tessellon::Presentation
