// Threads of the platform: a joinable thread made with a stack size and a
// priority of its own, and the number of cores the process may use.
#pragma once

#include <cstddef>
#include <functional>

// tpIdle is the lowest priority of ordinary scheduling: the thread runs
// after everything else that wants the core, yet still gets its turn on a
// busy machine. tpNormal is the priority of the thread that starts it.
enum TThreadPriority { tpIdle, tpNormal };

class TNativeThread {
public:
    // Runs Body at once on a new thread whose stack holds StackSize bytes
    // (0: the system's default; a size below the system's minimum is raised
    // to it). EOutOfResources when the system makes no thread. An exception
    // that Body lets escape ends the program, as on any thread.
    TNativeThread(std::function<void()> Body, std::size_t StackSize, TThreadPriority Priority);
    // Joins a thread not yet joined.
    ~TNativeThread();
    TNativeThread(const TNativeThread&) = delete;
    TNativeThread& operator=(const TNativeThread&) = delete;

    // Waits until Body has returned; once only, later calls return at once.
    // Never call it from the thread itself.
    void Join();
    bool Joined() const { return FJoined; }

private:
    unsigned long FHandle = 0;
    bool FJoined = false;
};

// The cores this process may run on (a CPU set or an affinity mask can make
// them fewer than the machine has); at least 1.
int ProcessorCount();
