// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace Corvane::Tessellon::Presentation {

// Runs functions on the thread this object lives on, handed over from any thread. The functions
// pass through a std::mutex and only an empty event goes through Qt's queue, so that the
// handoff is one that thread checkers see.
class ThreadRelay : public QObject {
    Q_OBJECT

public:
    explicit ThreadRelay(QObject* parent = nullptr) : QObject(parent) {}

    // Queues work to run when the relay's thread next handles its events. Work still queued
    // when the relay is destroyed does not run.
    void Post(std::function<void()> work);
    // Runs work on the relay's thread and waits for it, passing its failure on; at once when
    // called there. The relay's thread must be handling its events.
    void Invoke(const std::function<void()>& work);
    // The relay of the application's thread.
    static ThreadRelay& Application();

protected:
    void customEvent(QEvent* event) override;

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

} // namespace Corvane::Tessellon::Presentation
