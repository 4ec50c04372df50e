#include "scene/sx_utils_parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {
// The cores this process may run on, which a CPU set or an affinity mask can
// make fewer than the machine has.
long long UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}
}  // namespace

int sxParallelThreads(long long Items, long long ItemsPerThread) {
    const long long cores = UsableCores();
    const long long threads = ItemsPerThread > 0 ? Items / ItemsPerThread : 1;
    return static_cast<int>(std::clamp(threads, 1LL, cores));
}

void sxParallelFor(int Count, int Threads, const std::function<void(int Index)>& Work) {
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        for (int i = next++; i < Count; i = next++) {
            try {
                Work(i);
            } catch (...) {
                const std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) failure = std::current_exception();
                next = Count;
            }
        }
    };
    std::vector<std::thread> helpers;
    const int wanted = std::clamp(Threads, 1, std::max(Count, 1)) - 1;
    helpers.reserve(static_cast<std::size_t>(wanted));
    for (int t = 0; t < wanted; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& helper : helpers) helper.join();
    if (failure) std::rethrow_exception(failure);
}
