/*
 * A single mutex, FLock, guards three stages: FWaiting (submitted entries), FRunning (raw pointers
 * to entries owned by the worker running them) and FResults (finished entries). Submit queues an
 * entry and makes threads lazily. WorkerLoop moves each entry from waiting to running to results
 * and calls the wake only when no wake is pending. DeliverResults, on the user-interface thread,
 * clears that flag and hands results over one at a time. Cancel and Shutdown move entries into
 * local deques, so jobs are freed after FLock is released. A separate FWakeLock serialises calls
 * to the wake and is never taken under FLock.
 */
#include "platform/rtl/worker_pool.h"

#include <algorithm>
#include <utility>

// A MaxThreads of 0 or less still allows one thread.
TWorkerPool::TWorkerPool(int MaxThreads, std::size_t StackSize, TThreadPriority Priority)
    : FMaxThreads(std::max(1, MaxThreads)), FStackSize(StackSize), FPriority(Priority) {
    // Never grown while a new thread waits for the lock the grower holds.
    FThreads.reserve(static_cast<std::size_t>(FMaxThreads));
}

TWorkerPool::~TWorkerPool() { Shutdown(); }

void TWorkerPool::Submit(TWorkerGroup Group, std::unique_ptr<TWorkerJob> Job) {
    if (!Job) return;
    // The entry is allocated before the lock is taken.
    auto entry = std::make_unique<TEntry>(TEntry{Group, std::move(Job)});
    std::unique_lock<std::mutex> hold(FLock);
    FWaiting.push_back(std::move(entry));
    // Idle threads not yet woken count as taken by the jobs before this one.
    if (static_cast<int>(FWaiting.size()) > FIdleThreads && static_cast<int>(FThreads.size()) < FMaxThreads) {
        try {
            FThreads.push_back(std::make_unique<TNativeThread>([this] { WorkerLoop(); }, FStackSize, FPriority));
        } catch (...) {
            // The threads there are take the job in their turn.
            if (FThreads.empty()) {
                entry = std::move(FWaiting.back());
                FWaiting.pop_back();
                hold.unlock();
                throw;
            }
        }
    }
    // Wakes one idle thread; a thread just made checks the queue before it waits.
    FWorkToDo.notify_one();
}

void TWorkerPool::TakeGroup(TEntries& Entries, TWorkerGroup Group, TEntries& Dropped) {
    for (auto it = Entries.begin(); it != Entries.end();) {
        if ((*it)->Group == Group) {
            Dropped.push_back(std::move(*it));
            it = Entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TWorkerPool::Cancel(TWorkerGroup Group) {
    // Group 0 is never cancelled here.
    if (Group == 0) return;
    TEntries dropped;
    {
        std::lock_guard<std::mutex> hold(FLock);
        TakeGroup(FWaiting, Group, dropped);
        TakeGroup(FResults, Group, dropped);
        // A running entry is owned by its worker's stack, so it can only be flagged. It still
        // reaches FResults, and DeliverResults frees it without handing it over.
        for (TEntry* running : FRunning)
            if (running->Group == Group) running->Cancelled = true;
        // Removing waiting jobs may leave the pool idle, so threads blocked in WaitForIdle are
        // released.
        if (IsIdle()) FIdle.notify_all();
    }
    // Freed outside the lock: a job's destructor may call back into the pool.
}

int TWorkerPool::DeliverResults() {
    {
        std::lock_guard<std::mutex> hold(FLock);
        // The flag is cleared first, so a job that finishes during this delivery calls the wake
        // again instead of waiting unseen.
        FWakePending = false;
    }
    int delivered = 0;
    for (;;) {
        std::unique_ptr<TEntry> entry;
        {
            // The lock is taken once per entry, so HandOver runs without FLock and may submit,
            // cancel or deliver again.
            std::lock_guard<std::mutex> hold(FLock);
            if (FResults.empty()) break;
            entry = std::move(FResults.front());
            FResults.pop_front();
        }
        if (entry->Cancelled) continue;
        try {
            entry->Job->HandOver();
        } catch (...) {
            // The failing entry is freed as the exception unwinds. The remaining results get a new
            // wake unless one is already pending.
            bool more;
            {
                std::lock_guard<std::mutex> hold(FLock);
                more = !FResults.empty() && !FWakePending;
                if (more) FWakePending = true;
            }
            if (more) CallWake();
            throw;
        }
        ++delivered;
    }
    return delivered;
}

void TWorkerPool::SetWake(std::function<void()> Wake) {
    // FWakeLock is held while the wake is replaced, so a CallWake in progress on a worker finishes
    // first and the old wake is never called after this.
    std::lock_guard<std::mutex> wakeHold(FWakeLock);
    FWake = std::move(Wake);
    if (!FWake) return;
    bool waiting;
    {
        std::lock_guard<std::mutex> hold(FLock);
        waiting = !FResults.empty();
        if (waiting) FWakePending = true;
    }
    if (waiting) FWake();
}

void TWorkerPool::CallWake() {
    std::lock_guard<std::mutex> wakeHold(FWakeLock);
    if (FWake) FWake();
}

void TWorkerPool::WorkerLoop() {
    std::unique_lock<std::mutex> hold(FLock);
    for (;;) {
        // Submit reads this count to decide whether a new thread is needed.
        ++FIdleThreads;
        FWorkToDo.wait(hold, [this] { return FStopping || !FWaiting.empty(); });
        --FIdleThreads;
        // The stop flag is checked before the queue, so Shutdown ends every thread even if entries
        // remain.
        if (FStopping) return;
        std::unique_ptr<TEntry> entry = std::move(FWaiting.front());
        FWaiting.pop_front();
        // Keeping a raw pointer in FRunning lets Cancel flag the entry while this frame still owns
        // it.
        FRunning.push_back(entry.get());
        hold.unlock();
        try {
            entry->Job->Execute();
        } catch (...) {
            // Handed over as it stands: the job decides what a failure shows.
        }
        hold.lock();
        FRunning.erase(std::find(FRunning.begin(), FRunning.end(), entry.get()));
        // Also a cancelled job waits here: only the user-interface thread frees jobs.
        FResults.push_back(std::move(entry));
        // Only the first job to finish since the last delivery started calls the wake. FWaking
        // keeps IsIdle false while the wake runs without the lock, so WaitForIdle returns only
        // once every result has been announced.
        if (!FStopping && !FWakePending) {
            FWakePending = true;
            ++FWaking;
            hold.unlock();
            CallWake();
            hold.lock();
            --FWaking;
        }
        if (IsIdle()) FIdle.notify_all();
    }
}

void TWorkerPool::Shutdown() {
    TEntries dropped;
    std::vector<std::unique_ptr<TNativeThread>> threads;
    {
        std::lock_guard<std::mutex> hold(FLock);
        FStopping = true;
        // Moving out and then clearing leaves FWaiting in a known empty state.
        dropped = std::move(FWaiting);
        FWaiting.clear();
        threads.swap(FThreads);
        // Reserving again keeps the guarantee the constructor sets, that a later Submit grows
        // FThreads without reallocating.
        FThreads.reserve(static_cast<std::size_t>(FMaxThreads));
        FWorkToDo.notify_all();
    }
    // Waiting jobs are freed outside the lock and before the join, since none of them will run.
    dropped.clear();
    // Each finishes the job it runs, then sees FStopping.
    for (auto& thread : threads) thread->Join();
    threads.clear();
    {
        std::lock_guard<std::mutex> hold(FLock);
        // Results are collected only after every thread has joined, so none can arrive afterwards.
        // They are freed when dropped goes out of scope, outside the lock. Resetting the flags
        // leaves the pool usable again.
        dropped = std::move(FResults);
        FResults.clear();
        FStopping = false;
        FWakePending = false;
        FIdle.notify_all();
    }
}

bool TWorkerPool::WaitForIdle(std::chrono::milliseconds Limit) {
    std::unique_lock<std::mutex> hold(FLock);
    // Answers the predicate's value, so it is false when Limit passes first.
    return FIdle.wait_for(hold, Limit, [this] { return IsIdle(); });
}

int TWorkerPool::WaitingCount() const {
    std::lock_guard<std::mutex> hold(FLock);
    return static_cast<int>(FWaiting.size());
}

int TWorkerPool::RunningCount() const {
    std::lock_guard<std::mutex> hold(FLock);
    return static_cast<int>(FRunning.size());
}

int TWorkerPool::ResultCount() const {
    std::lock_guard<std::mutex> hold(FLock);
    return static_cast<int>(FResults.size());
}

int TWorkerPool::ThreadCount() const {
    std::lock_guard<std::mutex> hold(FLock);
    return static_cast<int>(FThreads.size());
}

TWorkerPool& WorkerPool() {
    // Made on the first call. It is destroyed at exit, and its destructor calls Shutdown.
    static TWorkerPool pool(ProcessorCount(), WorkerStackSize, tpIdle);
    return pool;
}
