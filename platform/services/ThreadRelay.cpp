// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/ThreadRelay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <exception>

namespace Corvane::Tessellon::Presentation {

// Queues functions under a lock and posts one event for each; customEvent then takes one from the
// front per event, so they run in the order queued. Invoke builds on Post and blocks its caller
// until its function has run.
void ThreadRelay::Post(std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void ThreadRelay::Invoke(const std::function<void()>& work) {
    // Waiting here for an event of this same thread would never end.
    if (QThread::currentThread() == thread()) {
        work();
        return;
    }
    std::mutex mutex;
    std::condition_variable doneChanged;
    bool done = false;
    std::exception_ptr failure;
    Post([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Held through the notify, so the waiter cannot return and destroy doneChanged while it is
        // in use.
        const std::lock_guard lock(mutex);
        done = true;
        doneChanged.notify_one();
    });
    std::unique_lock lock(mutex);
    doneChanged.wait(lock, [&] { return done; });
    if (failure)
        std::rethrow_exception(failure);
}

ThreadRelay& ThreadRelay::Application() {
    static ThreadRelay* relay = [] {
        auto* made = new ThreadRelay;
        made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *relay;
}

void ThreadRelay::customEvent(QEvent*) {
    std::function<void()> work;
    {
        const std::lock_guard lock(mutex_);
        if (queue_.empty())
            return;
        work = std::move(queue_.front());
        queue_.pop_front();
    }
    // Called unlocked, so that work may itself Post.
    work();
}

} // namespace Corvane::Tessellon::Presentation
