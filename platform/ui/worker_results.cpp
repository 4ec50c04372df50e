#include "platform/ui/worker_results.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/rtl/worker_pool.h"
#include "platform/ui/application.h"

namespace {
// On a worker thread: posting is all it does, and the pool holds its wake
// lock meanwhile, so the application cannot go under it.
void PostDelivery() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app, [] { GuardedCall(Application(), [] { WorkerPool().DeliverResults(); }); }, Qt::QueuedConnection);
}
}  // namespace

void InstallWorkerResultsDelivery() { WorkerPool().SetWake(&PostDelivery); }

void RemoveWorkerResultsDelivery() { WorkerPool().SetWake(nullptr); }
