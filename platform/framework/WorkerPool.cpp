// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/WorkerPool.h"

#include <algorithm>
#include <exception>
#include <mutex>

namespace Corvane::Tessellon::Presentation {

// Starts threads that draw indexes from one atomic counter until it reaches the count or Stop is
// called. The destructor stops first and then joins, while Run joins first so that no piece is
// skipped.
WorkerPool::WorkerPool(std::size_t count, Work work) : count_(count), work_(std::move(work)) {
    // hardware_concurrency may be 0, hence the floor of 1; a count of 0 starts no thread.
    const std::size_t threads =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    threads_.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        threads_.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
    Stop();
    Wait();
}

void WorkerPool::Wait() {
    for (std::thread& thread : threads_)
        if (thread.joinable())
            thread.join();
}

void WorkerPool::Serve() {
    // stopped_ is tested before an index is drawn, so a drawn index below count_ is run.
    for (std::size_t i; !stopped_ && (i = next_++) < count_;)
        work_(i);
}

void WorkerPool::Run(std::size_t count, const Work& work) {
    WorkerPool(count, work).Wait();
}

// One failure is kept, not one per piece: a pool may run over tens of thousands of pieces.
void WorkerPool::RunEach(std::size_t count, const Work& work) {
    std::mutex mutex;
    // Starts above every index, so the first failure is kept: if 7 fails and then 3, 3 replaces
    // it.
    std::size_t failed = count;
    std::exception_ptr failure;
    Run(count, [&](std::size_t i) {
        try {
            work(i);
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (i < failed) {
                failed = i;
                failure = std::current_exception();
            }
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Corvane::Tessellon::Presentation
