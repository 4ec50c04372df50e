// The worker pool: a bounded number of threads, a queue, finished jobs handed
// over on the calling thread only when it delivers, groups that cancel, and
// a shutdown that joins the threads and leaves the pool usable.
#include "platform/rtl/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// How long any wait on the pool or a gate lasts before the test gives up, so a broken pool fails
// the test instead of hanging it.
constexpr auto Patience = 10s;

// What the jobs of one test share: a gate they wait at inside Execute, and
// what happened to them.
struct TJobLog {
    std::mutex Lock;
    std::condition_variable Changed;
    bool Open = false;
    int Running = 0;
    // The most jobs inside Execute at once, raised on each entry; with the gate closed it shows
    // whether the pool ever ran more than its bound.
    int Peak = 0;
    int Executed = 0;
    std::vector<std::string> HandedOver;
    std::vector<std::string> Freed;
    // Set when a job was handed over or freed on another thread than the test's.
    bool OffThread = false;
    // Taken when the log is built, which is on the test's thread because each fixture holds its
    // log as a member.
    const std::thread::id Main = std::this_thread::get_id();

    void OpenGate() {
        std::lock_guard<std::mutex> hold(Lock);
        Open = true;
        Changed.notify_all();
    }
    // False when fewer than Count jobs wait at the gate after a while.
    bool WaitRunning(int Count) {
        std::unique_lock<std::mutex> hold(Lock);
        // wait_for with a predicate returns the predicate's last value, so it is true as soon as
        // Count jobs have entered and false only after Patience runs out.
        return Changed.wait_for(hold, Patience, [&] { return Running >= Count; });
    }
    void NoteOnMain() {
        // Called only with Lock held, from the destructor and HandOver.
        if (std::this_thread::get_id() != Main) OffThread = true;
    }
};

class TGateJob : public TWorkerJob {
public:
    TGateJob(TJobLog& Log, std::string Name, bool Raises = false)
        : FLog(Log), FName(std::move(Name)), FRaises(Raises) {}
    // Runs wherever the pool frees the job, so noting the thread here lets the tests check that
    // freeing happens on the delivering thread.
    ~TGateJob() override {
        std::lock_guard<std::mutex> hold(FLog.Lock);
        FLog.NoteOnMain();
        FLog.Freed.push_back(FName);
    }
    void Execute() override {
        {
            std::unique_lock<std::mutex> hold(FLog.Lock);
            ++FLog.Running;
            FLog.Peak = std::max(FLog.Peak, FLog.Running);
            FLog.Changed.notify_all();
            // The job counts itself as running and wakes WaitRunning before it blocks; wait
            // releases Lock so further jobs can enter and count themselves too.
            FLog.Changed.wait(hold, [this] { return FLog.Open; });
            --FLog.Running;
            ++FLog.Executed;
        }
        // Thrown after Executed was counted, so a raising job still shows as executed.
        if (FRaises) throw std::runtime_error("decode failed");
    }
    void HandOver() override {
        std::lock_guard<std::mutex> hold(FLog.Lock);
        FLog.NoteOnMain();
        FLog.HandedOver.push_back(FName);
    }

private:
    TJobLog& FLog;
    std::string FName;
    bool FRaises;
};

// A job whose hand-over raises.
class TFailingHandOver : public TGateJob {
public:
    using TGateJob::TGateJob;
    void HandOver() override { throw std::runtime_error("hand-over failed"); }
};

class WorkerPoolTest : public ::testing::Test {
protected:
    void Submit(TWorkerPool& Pool, const std::string& Name, TWorkerGroup Group = 0) {
        // The job refers to the fixture's Log, which outlives the pool because each test declares
        // its pool as a local.
        Pool.Submit(Group, std::make_unique<TGateJob>(Log, Name));
    }
    std::vector<std::string> HandedOver() {
        std::lock_guard<std::mutex> hold(Log.Lock);
        return Log.HandedOver;
    }
    int FreedCount() {
        std::lock_guard<std::mutex> hold(Log.Lock);
        return static_cast<int>(Log.Freed.size());
    }

    TJobLog Log;
};

class WorkerPoolBoundTest : public WorkerPoolTest, public ::testing::WithParamInterface<int> {};

TEST_P(WorkerPoolBoundTest, AtMostMaxThreadsRunAtOnceAndTheRestWaitInTheQueue) {
    const int max = GetParam();
    // One more than twice the bound: with max 2 there are 5 jobs, 2 of which run while 3 wait.
    const int jobs = 2 * max + 1;
    TWorkerPool pool(max, 0, tpNormal);
    for (int i = 0; i < jobs; ++i) Submit(pool, "job" + std::to_string(i));
    // With the gate closed exactly max jobs stay blocked in Execute, so the counts below cannot
    // move.
    ASSERT_TRUE(Log.WaitRunning(max));
    EXPECT_EQ(pool.RunningCount(), max);
    EXPECT_EQ(pool.WaitingCount(), jobs - max);
    EXPECT_EQ(pool.ThreadCount(), max);
    Log.OpenGate();
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    EXPECT_EQ(Log.Peak, max);
    EXPECT_EQ(pool.ThreadCount(), max) << "threads are kept for the next jobs";
    // Each result is delivered on this thread and each job is then freed.
    EXPECT_EQ(pool.DeliverResults(), jobs);
    EXPECT_EQ(FreedCount(), jobs);
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkerPoolBoundTest, ::testing::Values(1, 2, 3));

TEST_F(WorkerPoolTest, FinishedJobsWaitForTheDeliveryAndOneWakeAsksForIt) {
    TWorkerPool pool(2, 0, tpNormal);
    std::atomic<int> wakes{0};
    pool.SetWake([&] { ++wakes; });
    // Opened first, so no job ever blocks.
    Log.OpenGate();
    for (const char* name : {"a", "b", "c"}) Submit(pool, name);
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    EXPECT_EQ(pool.ResultCount(), 3);
    EXPECT_TRUE(HandedOver().empty()) << "no worker hands a job over";
    // Three results came, but only one wake fired; further results before a delivery ask for
    // nothing more.
    EXPECT_EQ(wakes, 1) << "the results wait for one delivery";

    EXPECT_EQ(pool.DeliverResults(), 3);
    std::vector<std::string> handed = HandedOver();
    // Sorted because two threads can finish the jobs in either order.
    std::sort(handed.begin(), handed.end());
    EXPECT_EQ(handed, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(FreedCount(), 3);
    EXPECT_FALSE(Log.OffThread) << "handed over and freed on the delivering thread";

    Submit(pool, "d");
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    EXPECT_EQ(wakes, 2) << "a result after a delivery wakes again";
    // Cleared because wakes, declared after the pool, is destroyed before the pool while this
    // callback still refers to it.
    pool.SetWake(nullptr);
}

TEST_F(WorkerPoolTest, SettingAWakeWhileResultsWaitCallsItAtOnce) {
    TWorkerPool pool(1, 0, tpNormal);
    Log.OpenGate();
    Submit(pool, "a");
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    int wakes = 0;
    pool.SetWake([&] { ++wakes; });
    // A result was already waiting when the wake was set, so SetWake called it at once.
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(pool.DeliverResults(), 1);
    pool.SetWake(nullptr);
}

TEST_F(WorkerPoolTest, CancellingAGroupUnqueuesItsJobsAndDropsItsResultsAlsoOfRunningOnes) {
    TWorkerPool pool(1, 0, tpNormal);
    const TWorkerGroup list = pool.NewGroup();
    const TWorkerGroup other = pool.NewGroup();
    ASSERT_NE(list, other);
    Submit(pool, "running", list);
    // The pool has one thread, so once "running" blocks, the next two jobs stay queued.
    ASSERT_TRUE(Log.WaitRunning(1));
    Submit(pool, "waiting", list);
    Submit(pool, "other", other);

    pool.Cancel(list);
    EXPECT_EQ(FreedCount(), 1) << "the waiting job goes at once";
    EXPECT_EQ(pool.WaitingCount(), 1);
    Log.OpenGate();
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    // "running" finished after its group was cancelled and is dropped unhanded; only "other" is
    // delivered, and all three jobs end up freed.
    EXPECT_EQ(pool.DeliverResults(), 1);
    EXPECT_EQ(HandedOver(), std::vector<std::string>{"other"});
    EXPECT_EQ(FreedCount(), 3);

    Submit(pool, "finished", list);
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    pool.Cancel(list);
    EXPECT_EQ(pool.ResultCount(), 0) << "a finished job of the group is dropped unhanded";
    EXPECT_EQ(pool.DeliverResults(), 0);
    Submit(pool, "later", list);
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    EXPECT_EQ(pool.DeliverResults(), 1) << "a job queued after the cancel is the group's as before";
    EXPECT_FALSE(Log.OffThread);
}

TEST_F(WorkerPoolTest, ShutdownWaitsForRunningJobsDropsTheRestAndThePoolGoesOn) {
    TWorkerPool pool(2, 0, tpNormal);
    for (const char* name : {"a", "b", "c", "d", "e"}) Submit(pool, name);
    ASSERT_TRUE(Log.WaitRunning(2));
    // Opens the gate after a delay, so Shutdown starts while two jobs are blocked and has to wait
    // for them.
    std::thread opener([&] {
        std::this_thread::sleep_for(20ms);
        Log.OpenGate();
    });
    pool.Shutdown();
    opener.join();
    {
        std::lock_guard<std::mutex> hold(Log.Lock);
        EXPECT_EQ(Log.Running, 0) << "the running jobs were waited for";
        // At least the two that were running; whether queued jobs also ran before Shutdown took
        // them depends on timing.
        EXPECT_GE(Log.Executed, 2);
        EXPECT_EQ(Log.Freed.size(), 5u);
        EXPECT_TRUE(Log.HandedOver.empty());
    }
    EXPECT_EQ(pool.ThreadCount(), 0);
    EXPECT_EQ(pool.WaitingCount() + pool.ResultCount(), 0);

    // After Shutdown the pool still takes and runs jobs.
    Submit(pool, "after");
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    EXPECT_EQ(pool.DeliverResults(), 1);
    EXPECT_EQ(HandedOver(), std::vector<std::string>{"after"});
    EXPECT_FALSE(Log.OffThread);
}

TEST_F(WorkerPoolTest, AJobThatRaisesIsStillHandedOverAndThePoolGoesOn) {
    TWorkerPool pool(1, 0, tpNormal);
    Log.OpenGate();
    pool.Submit(0, std::make_unique<TGateJob>(Log, "raises", true));
    Submit(pool, "next");
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    EXPECT_EQ(pool.DeliverResults(), 2);
    // With one thread the jobs run and are delivered in the order they were submitted.
    EXPECT_EQ(HandedOver(), (std::vector<std::string>{"raises", "next"}));
}

TEST_F(WorkerPoolTest, AHandOverThatRaisesReachesTheCallerAndTheRestWaitForTheNextDelivery) {
    TWorkerPool pool(1, 0, tpNormal);
    pool.Submit(0, std::make_unique<TFailingHandOver>(Log, "fails"));
    Submit(pool, "next");
    Log.OpenGate();
    ASSERT_TRUE(pool.WaitForIdle(Patience));
    int wakes = 0;
    pool.SetWake([&] { ++wakes; });
    // SetWake already fired once because results were waiting, so the count is taken after it.
    const int wakesBefore = wakes;
    // The first HandOver raises out of DeliverResults, and the job is still freed, as the count of
    // two below shows.
    EXPECT_THROW(pool.DeliverResults(), std::runtime_error);
    EXPECT_EQ(wakes, wakesBefore + 1) << "the result left behind asks for a delivery";
    EXPECT_EQ(pool.ResultCount(), 1);
    EXPECT_EQ(pool.DeliverResults(), 1);
    EXPECT_EQ(HandedOver(), std::vector<std::string>{"next"});
    EXPECT_EQ(FreedCount(), 2);
    pool.SetWake(nullptr);
}

TEST(ProgramWorkerPool, HasAThreadPerCoreOfTheProcess) {
    // WorkerPool() is the program's shared pool, bounded by the processor count.
    EXPECT_EQ(WorkerPool().MaxThreads(), ProcessorCount());
    EXPECT_GE(ProcessorCount(), 1);
}

}  // namespace
