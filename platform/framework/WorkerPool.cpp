// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/WorkerPool.h"

#include <algorithm>

namespace Corvane::Tessellon::Presentation {

WorkerPool::WorkerPool(std::size_t count, Work work) : count_(count), work_(std::move(work)) {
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
    for (std::size_t i; !stopped_ && (i = next_++) < count_;)
        work_(i);
}

void WorkerPool::Run(std::size_t count, const Work& work) {
    WorkerPool(count, work).Wait();
}

} // namespace Corvane::Tessellon::Presentation
