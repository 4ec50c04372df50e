// A task begun on the pool: its work runs once, on a worker or, when none has
// started it, on the thread that takes the result; errors reach the taker.
#include "platform/rtl/worker_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Bounds every wait at a gate, so a task that never runs fails the test instead of hanging it.
constexpr auto TaskPatience = 10s;

// A gate the work waits at, and what the work saw.
struct TTaskGate {
    std::mutex Lock;
    std::condition_variable Changed;
    bool Open = false;
    bool Entered = false;
    void Enter() {
        std::unique_lock<std::mutex> hold(Lock);
        Entered = true;
        Changed.notify_all();
        // Entered is set and announced before waiting, so WaitEntered sees the work arrive even
        // though the work then blocks.
        Changed.wait_for(hold, TaskPatience, [&] { return Open; });
    }
    bool WaitEntered() {
        std::unique_lock<std::mutex> hold(Lock);
        return Changed.wait_for(hold, TaskPatience, [&] { return Entered; });
    }
    void OpenIt() {
        std::lock_guard<std::mutex> hold(Lock);
        Open = true;
        Changed.notify_all();
    }
};

// Blocks the pool's only thread until opened.
class TTaskBlockingJob : public TWorkerJob {
public:
    explicit TTaskBlockingJob(TTaskGate& Gate) : FGate(Gate) {}
    void Execute() override { FGate.Enter(); }
    void HandOver() override {}

private:
    TTaskGate& FGate;
};

// psBusy leaves the single worker blocked, and psCancelled also cancels the task's group before
// any worker can take it.
enum TTaskPoolState { psFree, psBusy, psCancelled };

struct TTaskCase {
    const char* Name;
    TTaskPoolState Pool;
    bool Raises;
    bool RunsOnTaker;
};

const TTaskCase TaskCases[] = {
    {"free pool: a worker runs it", psFree, false, false},
    {"busy pool: the taker runs it", psBusy, false, true},
    {"cancelled before a worker took it: the taker runs it", psCancelled, false, true},
    {"worker's error reaches the taker", psFree, true, false},
    {"taker's own run raises too", psBusy, true, true},
};

TEST(WorkerTask, RunsOnceWhereverItRunsAndHandsOverItsResult) {
    for (const TTaskCase& c : TaskCases) {
        SCOPED_TRACE(c.Name);
        // A fresh one-thread pool for each case, so a blocking job leaves no worker free for the
        // task.
        TWorkerPool pool(1, 0, tpNormal);
        TTaskGate blocker;
        if (c.Pool != psFree) {
            pool.Submit(0, std::make_unique<TTaskBlockingJob>(blocker));
            ASSERT_TRUE(blocker.WaitEntered());
        }
        TTaskGate gate;
        std::atomic<int> runs{0};
        std::atomic<bool> ranOnTaker{false};
        const std::thread::id taker = std::this_thread::get_id();
        const TWorkerGroup group = pool.NewGroup();
        // Only a run on a worker waits at the gate, so a run by the taker never waits for an
        // opener that does not exist.
        TWorkerTask<std::string> task(pool, group, [&, raises = c.Raises]() -> std::string {
            ++runs;
            ranOnTaker = std::this_thread::get_id() == taker;
            if (!ranOnTaker) gate.Enter();
            if (raises) throw std::runtime_error("unreadable");
            return "decoded";
        });
        // The only worker is blocked, so the cancel reaches the task while it is still unstarted,
        // and the taker has to run it.
        if (c.Pool == psCancelled) pool.Cancel(group);
        std::thread opener;
        if (c.Pool == psFree) {
            // Taken while the worker is inside the work: the taker waits.
            ASSERT_TRUE(gate.WaitEntered());
            // Opened from another thread because Take blocks this one while the worker is still
            // inside the work.
            opener = std::thread([&] { gate.OpenIt(); });
        }
        if (c.Raises)
            EXPECT_THROW(task.Take(), std::runtime_error);
        else
            EXPECT_EQ(task.Take(), "decoded");
        if (opener.joinable()) opener.join();
        // Lets the blocking job, when there is one, finish, so Shutdown can join the thread.
        blocker.OpenIt();
        pool.Shutdown();
        // In every case the work ran exactly once, whichever thread ran it.
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(ranOnTaker, c.RunsOnTaker);
    }
}

}  // namespace
