// Spreading a loop over threads: every index once, and failures come back.
#include "scene/sx_utils_parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The grid includes zero indices and far more threads than indices, such as 64 threads for one
// index. Atomic counters keep a duplicate run on another thread visible as a 2.
TEST(ParallelForTest, EveryIndexRunsExactlyOnce) {
    for (int threads : {1, 2, 8, 64})
        for (int count : {0, 1, 7, 1000}) {
            SCOPED_TRACE(testing::Message() << count << " indices on " << threads << " threads");
            std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
            sxParallelFor(count, threads, [&](int Index) { ++runs[static_cast<size_t>(Index)]; });
            for (const std::atomic<int>& r : runs) EXPECT_EQ(r.load(), 1);
        }
}

// With one thread the body must run on the caller in index order. That is also why the
// unsynchronised order vector is sound here.
TEST(ParallelForTest, OneThreadRunsInOrderOnTheCaller) {
    std::vector<int> order;
    const std::thread::id caller = std::this_thread::get_id();
    sxParallelFor(5, 1, [&](int Index) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        order.push_back(Index);
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Index 3 throws, and the call must rethrow runtime_error. A running count back at 0 shows every
// body that had started returned before sxParallelFor did.
TEST(ParallelForTest, TheFirstFailureComesBackAfterTheRunningIndicesEnd) {
    std::atomic<int> running{0};
    EXPECT_THROW(sxParallelFor(200, 4,
                               [&](int Index) {
                                   ++running;
                                   if (Index == 3) {
                                       --running;
                                       throw std::runtime_error("bad");
                                   }
                                   --running;
                               }),
                 std::runtime_error);
    EXPECT_EQ(running.load(), 0);
}

// A first argument below the second gives one thread, 200 against 100 allows at most two, and a
// huge first argument is capped by hardware_concurrency. That value is taken as at least 1, since
// it may report 0.
TEST(ParallelForTest, ThreadsFollowTheWorkAndTheCores) {
    EXPECT_EQ(sxParallelThreads(0, 100), 1);
    EXPECT_EQ(sxParallelThreads(99, 100), 1);
    const int two = sxParallelThreads(200, 100);
    EXPECT_GE(two, 1);
    EXPECT_LE(two, 2);
    const int all = sxParallelThreads(1LL << 40, 1);
    EXPECT_GE(all, 1);
    EXPECT_LE(all, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

}  // namespace
