// Spreading a loop over the machine's cores.
#pragma once

#include <functional>

// How many threads a job of Items units is worth: one per ItemsPerThread
// units, at most one per core, at least one.
int sxParallelThreads(long long Items, long long ItemsPerThread);

// Runs Work(I) once for every I in 0 .. Count - 1 on up to Threads threads,
// the calling thread among them; each takes the next index as soon as it is
// free, so a thread slowed by other work on the machine holds no one up. A
// thread that cannot be started is done without. Returns when every index is
// done; the first exception Work raises stops the handing out and is raised
// again here once all threads have ended.
void sxParallelFor(int Count, int Threads, const std::function<void(int Index)>& Work);
