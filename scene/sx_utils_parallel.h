// Spreading a loop over the machine's cores.
#pragma once

#include <functional>

// How many threads a job of Items units is worth: one per ItemsPerThread
// units, at least one, and no more than the cores this process may use that
// the rest of the machine leaves idle (by the load average of the last minute).
int sxParallelThreads(long long Items, long long ItemsPerThread);

// Runs Work(I) once for every I in 0 .. Count - 1 on up to Threads threads,
// the calling thread among them; each takes the next index as soon as it is
// free, so a thread held up by other work on the machine delays only the
// index it holds. Returns when every index is done, without waiting for
// helper threads that never got one (they end by themselves). A thread that
// cannot be started is done without. The first exception Work raises stops
// the handing out and is raised again here.
void sxParallelFor(int Count, int Threads, const std::function<void(int Index)>& Work);
