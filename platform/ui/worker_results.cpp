#include "platform/ui/worker_results.h"

#include <QCoreApplication>

#include "platform/rtl/worker_pool.h"
#include "platform/ui/deferred.h"

namespace {
// On a worker thread: posting is all it does, and the pool holds its wake
// lock meanwhile, so the application cannot go under it.
void PostDelivery() {
    if (!QCoreApplication::instance()) return;
    QueueCall([] { WorkerPool().DeliverResults(); });
}
}  // namespace

void InstallWorkerResultsDelivery() { WorkerPool().SetWake(&PostDelivery); }

void RemoveWorkerResultsDelivery() { WorkerPool().SetWake(nullptr); }
