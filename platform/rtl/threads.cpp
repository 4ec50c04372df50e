/*
 * Starts and joins POSIX threads for TNativeThread and counts the cores the process may use. The
 * constructor packs the body and priority into a heap TThreadStart. Ownership of that record
 * passes to RunThread only once pthread_create succeeds. RunThread lowers its own nice value for
 * tpIdle and then runs the body. The destructor waits through Join, which calls pthread_join at
 * most once.
 */
#include "platform/rtl/threads.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "platform/rtl/sysutils.h"

// FHandle keeps the pthread_t as an unsigned long, so the header needs no pthread types.
static_assert(sizeof(pthread_t) <= sizeof(unsigned long), "a thread handle fits the field");

namespace {
// The nice value of tpIdle: the weakest claim on a core that ordinary
// scheduling knows.
constexpr int IdleNiceValue = 19;

struct TThreadStart {
    std::function<void()> Body;
    TThreadPriority Priority;
};

void* RunThread(void* Argument) {
    // Takes ownership of the record, so it is freed when the body returns.
    std::unique_ptr<TThreadStart> start(static_cast<TThreadStart*>(Argument));
    // Linux keeps a nice value per thread; lowering one's own needs no right.
    if (start->Priority == tpIdle) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), IdleNiceValue);
    start->Body();
    return nullptr;
}
}  // namespace

TNativeThread::TNativeThread(std::function<void()> Body, std::size_t StackSize, TThreadPriority Priority) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) throw EOutOfResources("Thread creation error");
    if (StackSize > 0)
        pthread_attr_setstacksize(&attributes,
                                  std::max<std::size_t>(StackSize, static_cast<std::size_t>(PTHREAD_STACK_MIN)));
    auto start = std::make_unique<TThreadStart>(TThreadStart{std::move(Body), Priority});
    pthread_t handle;
    const int error = pthread_create(&handle, &attributes, &RunThread, start.get());
    pthread_attr_destroy(&attributes);
    if (error != 0) throw EOutOfResources("Thread creation error");
    // Released only after success; if pthread_create fails, the unique_ptr still owns the record
    // and frees it.
    start.release();
    FHandle = static_cast<unsigned long>(handle);
}

TNativeThread::~TNativeThread() { Join(); }

void TNativeThread::Join() {
    if (FJoined) return;
    FJoined = true;
    pthread_join(static_cast<pthread_t>(FHandle), nullptr);
}

int ProcessorCount() {
    cpu_set_t set;
    // Counts the cores in the calling thread's affinity set. The fallback uses
    // hardware_concurrency, which may return 0, hence the floor of 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}
