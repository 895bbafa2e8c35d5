// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framework/WorkerPool.h"

#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace Corvane::Tessellon::Presentation {
namespace {

// Checks WorkerPool through RunInOrder, Run and a pool object: results come back by index, a
// failure surfaces once the pieces have ended, threads stay within cores and piece count, and Stop
// keeps waiting pieces from starting. The callbacks run on other threads, so they report through
// atomics or under a mutex, and the totals are read after the call or Wait has returned.
TEST(WorkerPoolTest, RunInOrderGivesTheResultsInOrderOrTheFailureOfTheLowestIndex) {
    const auto squares =
        WorkerPool::RunInOrder<std::size_t>(200, [](std::size_t i) { return i * i; });
    ASSERT_EQ(squares.size(), 200u);
    for (std::size_t i = 0; i < squares.size(); ++i)
        EXPECT_EQ(squares[i], i * i);

    std::atomic<int> ran = 0;
    try {
        WorkerPool::RunInOrder<int>(100, [&](std::size_t i) {
            ++ran;
            // Piece 70 may throw before piece 30 does, yet 30 is expected: the index decides, not
            // the time.
            if (i == 70 || i == 30)
                throw std::runtime_error(std::to_string(i));
            return 0;
        });
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "30");
    }
    EXPECT_EQ(ran, 100) << "every piece ends before the failure is passed on";
    EXPECT_TRUE(WorkerPool::RunInOrder<int>(0, [](std::size_t) { return 1; }).empty());
}

TEST(WorkerPoolTest, RunsNoMorePiecesAtOnceThanCoresOrPieces) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    for (const std::size_t count : {std::size_t(2), cores * 4}) {
        std::mutex mutex;
        std::set<std::thread::id> threads;
        std::atomic<std::size_t> running = 0;
        std::atomic<std::size_t> most = 0;
        WorkerPool::Run(count, [&](std::size_t) {
            const std::size_t now = ++running;
            // Raises most to now unless another thread has stored more; a failed exchange reloads
            // seen, so the loop tries again with the newer value.
            for (std::size_t seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
            }
            {
                const std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            // Keeps pieces alive long enough to overlap, or the peak would say little.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --running;
        });
        EXPECT_LE(threads.size(), std::min(count, cores)) << count;
        EXPECT_LE(most, std::min(count, cores)) << count;
        EXPECT_FALSE(threads.contains(std::this_thread::get_id())) << "runs beside its owner";
    }
}

TEST(WorkerPoolTest, AfterStopNoPieceStartsAndThoseRunningEnd) {
    std::atomic<int> started = 0;
    std::atomic<int> ended = 0;
    {
        WorkerPool pool(10'000, [&](std::size_t) {
            ++started;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++ended;
        });
        // If Stop came before the first piece, the counts would agree as 0 and 0.
        while (started == 0)
            std::this_thread::yield();
        pool.Stop();
        pool.Wait();
        EXPECT_EQ(ended, started.load());
    }
    EXPECT_LT(started, 10'000);
    EXPECT_EQ(ended, started.load());
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
