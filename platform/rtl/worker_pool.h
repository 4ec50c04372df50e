// The worker pool: a bounded number of threads that take jobs from a queue
// and hand each finished job back to the user-interface thread.
//
// A job is made on the user-interface thread with copies of what it needs.
// Its Execute runs on a worker thread and touches only what the job owns;
// its HandOver then runs on the user-interface thread, from DeliverResults.
// Finished jobs wait in the pool's own queue; a worker only calls the wake
// (SetWake), which asks the user-interface thread's event loop to call
// DeliverResults, and never waits for that thread. Jobs are made, handed
// over and freed on the user-interface thread alone: the thread that calls
// every member below but the counts.
//
// Jobs belong to a group, one per client: cancelling a group unqueues its
// waiting jobs and drops its results, also those of jobs still running.
//
//   TWorkerPool& pool = WorkerPool();
//   if (!FGroup) FGroup = pool.NewGroup();
//   pool.Submit(FGroup, std::make_unique<TMyJob>(copies...));
//   ...
//   pool.Cancel(FGroup);  // when the client goes
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/rtl/threads.h"

class TWorkerJob {
public:
    virtual ~TWorkerJob() = default;
    // On a worker thread. An exception it lets escape is swallowed and the
    // job is handed over as it stands.
    virtual void Execute() = 0;
    // On the user-interface thread, after Execute, unless the job's group
    // was cancelled meanwhile.
    virtual void HandOver() = 0;
};

// 0 stands for no group: such jobs are cancelled only by Shutdown.
using TWorkerGroup = std::uint64_t;

class TWorkerPool {
public:
    // At most MaxThreads (at least 1) threads, each made when a job finds no
    // idle one, with StackSize bytes of stack and the given priority.
    TWorkerPool(int MaxThreads, std::size_t StackSize, TThreadPriority Priority);
    // Shutdown.
    ~TWorkerPool();
    TWorkerPool(const TWorkerPool&) = delete;
    TWorkerPool& operator=(const TWorkerPool&) = delete;

    int MaxThreads() const { return FMaxThreads; }
    // A group no job has used yet.
    TWorkerGroup NewGroup() { return ++FLastGroup; }

    // Queues Job behind those already waiting; it runs as soon as a thread is
    // free. EOutOfResources (Job freed) when no thread exists and none can be
    // made.
    void Submit(TWorkerGroup Group, std::unique_ptr<TWorkerJob> Job);
    // Frees the group's waiting jobs and its finished ones not yet handed
    // over; its running jobs are freed unhanded once they finish.
    void Cancel(TWorkerGroup Group);
    // Hands over every finished job, in the order they finished, and frees
    // it; answers how many were handed over. A HandOver may submit, cancel
    // or deliver again. An exception from one reaches the caller, and the
    // jobs behind it wait for the next delivery (the wake is called again).
    int DeliverResults();
    // Called on a worker thread whenever results start to wait; it must only
    // wake the user-interface thread. Setting it waits for a call in
    // progress to return, so nothing calls the old one afterwards; with
    // results waiting, the new one is called at once.
    void SetWake(std::function<void()> Wake);
    // Frees the waiting jobs, waits for the running ones to finish, frees
    // every result unhanded and ends the threads. The pool stays usable:
    // a later Submit makes threads again.
    void Shutdown();
    // Waits until no job waits or runs and every result was announced
    // through the wake (results may wait for delivery); false when Limit
    // passed first.
    bool WaitForIdle(std::chrono::milliseconds Limit);

    // Counts of the moment, from any thread.
    int WaitingCount() const;
    int RunningCount() const;
    int ResultCount() const;
    int ThreadCount() const;

private:
    struct TEntry {
        TWorkerGroup Group;
        std::unique_ptr<TWorkerJob> Job;
        bool Cancelled = false;
    };
    using TEntries = std::deque<std::unique_ptr<TEntry>>;

    void WorkerLoop();
    bool IsIdle() const { return FWaiting.empty() && FRunning.empty() && FWaking == 0; }
    // Calls the wake; FLock must not be held.
    void CallWake();
    // Moves the entries of Group from Entries to Dropped.
    static void TakeGroup(TEntries& Entries, TWorkerGroup Group, TEntries& Dropped);

    const int FMaxThreads;
    const std::size_t FStackSize;
    const TThreadPriority FPriority;
    TWorkerGroup FLastGroup = 0;

    mutable std::mutex FLock;
    std::condition_variable FWorkToDo;
    std::condition_variable FIdle;
    TEntries FWaiting;
    std::vector<TEntry*> FRunning;
    TEntries FResults;
    std::vector<std::unique_ptr<TNativeThread>> FThreads;
    int FIdleThreads = 0;
    bool FStopping = false;
    // A wake was called and no delivery has started since.
    bool FWakePending = false;
    // Workers calling the wake at the moment.
    int FWaking = 0;

    // Held while the wake is called or replaced; never taken under FLock.
    std::mutex FWakeLock;
    std::function<void()> FWake;
};

// The bytes of stack each thread of the program's pool has.
inline constexpr std::size_t WorkerStackSize = 4 * 1024 * 1024;

// The program's pool: a thread per core the process may use (ProcessorCount),
// WorkerStackSize of stack, idle priority. FinalizeUnits shuts it down before
// any unit finalises; the platform application installs its wake.
TWorkerPool& WorkerPool();
