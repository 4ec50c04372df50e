// Platform threads: made with the stack size and the priority asked for.
#include "platform/rtl/threads.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>

namespace {

// What the started thread reports about itself: its stack size from its own attributes, and its
// nice value.
struct TThreadSeen {
    std::size_t StackSize = 0;
    int Nice = 0;
};

// Joining before returning ensures the lambda has filled seen. If pthread_getattr_np fails,
// StackSize stays 0 and the stack check fails.
TThreadSeen Observe(std::size_t StackSize, TThreadPriority Priority) {
    TThreadSeen seen;
    TNativeThread thread(
        [&] {
            pthread_attr_t attributes;
            if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
                pthread_attr_getstacksize(&attributes, &seen.StackSize);
                pthread_attr_destroy(&attributes);
            }
            // On Linux, getpriority with a thread id reads that one thread's nice value.
            seen.Nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        },
        StackSize, Priority);
    thread.Join();
    EXPECT_TRUE(thread.Joined());
    return seen;
}

struct ThreadCase {
    const char* Name;
    std::size_t StackSize;
    TThreadPriority Priority;
    std::size_t AtLeastStack;
    int Nice;  // -1: the nice value of the starting thread
};

void PrintTo(const ThreadCase& Case, std::ostream* Out) { *Out << Case.Name; }

class NativeThreadTest : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(NativeThreadTest, RunsWithTheStackAndPriorityAskedFor) {
    const ThreadCase& c = GetParam();
    // The caller's nice value is read first, for the cases that expect the new thread to keep it.
    const int callerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    const TThreadSeen seen = Observe(c.StackSize, c.Priority);
    EXPECT_GE(seen.StackSize, c.AtLeastStack);
    EXPECT_EQ(seen.Nice, c.Nice < 0 ? callerNice : c.Nice);
}

// tpIdle is expected to give nice 19. A 1-byte stack must come out at least PTHREAD_STACK_MIN, and
// 0 asks for the system default.
INSTANTIATE_TEST_SUITE_P(
    Threads, NativeThreadTest,
    ::testing::Values(ThreadCase{"LoaderStack", 4 * 1024 * 1024, tpIdle, 4 * 1024 * 1024, 19},
                      ThreadCase{"TinyStackRaisedToTheMinimum", 1, tpNormal, PTHREAD_STACK_MIN, -1},
                      ThreadCase{"SystemDefaultStack", 0, tpNormal, PTHREAD_STACK_MIN, -1}),
    [](const auto& info) { return std::string(info.param.Name); });

// The second Join returns without running the body again, so runs stays 1.
TEST(NativeThread, JoiningTwiceReturnsAtOnce) {
    int runs = 0;
    TNativeThread thread([&] { ++runs; }, 0, tpNormal);
    thread.Join();
    thread.Join();
    EXPECT_EQ(runs, 1);
}

}  // namespace
