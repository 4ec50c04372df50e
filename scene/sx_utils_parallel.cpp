#include "scene/sx_utils_parallel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/rtl/threads.h"

namespace {
// Of the cores this process may run on, the ones the rest of the machine
// leaves idle, as the load average of the last minute says: threads beyond
// them would mostly wait for a turn, and the loop would wait for them.
long long IdleCores() {
    const long long cores = ProcessorCount();
    double load = 0;
    if (getloadavg(&load, 1) != 1) return cores;
    return std::clamp(static_cast<long long>(std::lround(static_cast<double>(cores) - load)), 1LL, cores);
}

// What the threads of one sxParallelFor share. Helper threads are not waited
// for, only the indices they hold: one that starts after the last index was
// handed out finds nothing to do and ends by itself, so it keeps this alive
// but never calls Work.
struct TSharedLoop {
    TSharedLoop(int ACount, const std::function<void(int Index)>& AWork) : Count(ACount), Work(&AWork) {}

    // Takes indices until none are left.
    void Run() {
        for (;;) {
            ++Busy;
            const int index = Next++;
            if (index < Count) Call(index);
            const bool last = --Busy == 0;
            if (last) {
                const std::lock_guard<std::mutex> hold(Lock);
                Idle.notify_all();
            }
            if (index >= Count) return;
        }
    }

    // Once Next has passed Count, no index is given out any more.
    void WaitForHelpers() {
        std::unique_lock<std::mutex> hold(Lock);
        Idle.wait(hold, [this] { return Busy == 0; });
    }

    void Call(int Index) {
        try {
            (*Work)(Index);
        } catch (...) {
            const std::lock_guard<std::mutex> hold(Lock);
            if (!Failure) Failure = std::current_exception();
            Next = Count;
        }
    }

    const int Count;
    // Gone once sxParallelFor returns; by then every index has been handed out.
    const std::function<void(int Index)>* Work;
    std::atomic<int> Next{0};
    // Threads between taking an index and being done with it.
    std::atomic<int> Busy{0};
    std::mutex Lock;
    std::condition_variable Idle;
    std::exception_ptr Failure;
};
}  // namespace

int sxParallelThreads(long long Items, long long ItemsPerThread) {
    const long long threads = ItemsPerThread > 0 ? Items / ItemsPerThread : 1;
    // Small jobs, the usual case, need not ask the system about its load.
    if (threads <= 1) return 1;
    return static_cast<int>(std::clamp(threads, 1LL, IdleCores()));
}

void sxParallelFor(int Count, int Threads, const std::function<void(int Index)>& Work) {
    const auto loop = std::make_shared<TSharedLoop>(Count, Work);
    const int helpers = std::clamp(Threads, 1, std::max(Count, 1)) - 1;
    for (int t = 0; t < helpers; ++t) {
        try {
            std::thread([loop] { loop->Run(); }).detach();
        } catch (const std::system_error&) {
            break;
        }
    }
    loop->Run();
    loop->WaitForHelpers();
    if (loop->Failure) std::rethrow_exception(loop->Failure);
}
