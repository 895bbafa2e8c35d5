// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Runs work(i) for every i below count on a bounded pool of threads (one per core, never more
// than count), which take the indexes in order. The pool runs beside its owner from the start;
// its end waits for the pieces running, and Stop keeps it from starting more. work must not
// throw: each piece keeps its own failure, as RunInOrder does.
class WorkerPool {
public:
    using Work = std::function<void(std::size_t index)>;

    WorkerPool(std::size_t count, Work work);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // No piece starts after this; those running go on to their end.
    void Stop() { stopped_ = true; }
    // Until every piece started has ended.
    void Wait();

    // Runs every piece and returns when all have ended.
    static void Run(std::size_t count, const Work& work);
    // As Run, for pieces that may throw: once every piece has ended, the failure of the lowest
    // i is passed on, as a loop one after another would have met it first.
    static void RunEach(std::size_t count, const Work& work);
    // Gives the results in the order of i. A failure is passed on once every piece has ended:
    // the failure of the lowest i, as a loop one after another would have met it first.
    template <class Result>
    static std::vector<Result> RunInOrder(std::size_t count,
                                          const std::function<Result(std::size_t)>& work);

private:
    void Serve();

    const std::size_t count_;
    const Work work_;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<bool> stopped_ = false;
    std::vector<std::thread> threads_;
};

template <class Result>
std::vector<Result> WorkerPool::RunInOrder(std::size_t count,
                                           const std::function<Result(std::size_t)>& work) {
    std::vector<std::optional<Result>> results(count);
    RunEach(count, [&](std::size_t i) { results[i].emplace(work(i)); });
    std::vector<Result> ordered;
    ordered.reserve(count);
    for (auto& result : results)
        ordered.push_back(std::move(*result));
    return ordered;
}

} // namespace Corvane::Tessellon::Presentation
