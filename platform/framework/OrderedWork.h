#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace Corvane::Tessellon::Presentation {

// Runs work(i) for every i below count on as many threads as there are cores, and gives the
// results in the order of i. A failure is passed on once every piece has ended: the failure of
// the lowest i, as a loop one after another would have met it first.
template <class Result>
std::vector<Result> RunInOrder(std::size_t count, const std::function<Result(std::size_t)>& work) {
    std::vector<std::optional<Result>> results(count);
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto run = [&] {
        for (std::size_t i; (i = next++) < count;) {
            try {
                results[i].emplace(work(i));
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    const std::size_t threads =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(run);
    run();
    for (std::thread& worker : workers)
        worker.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
    std::vector<Result> ordered;
    ordered.reserve(count);
    for (auto& result : results)
        ordered.push_back(std::move(*result));
    return ordered;
}

} // namespace Corvane::Tessellon::Presentation
