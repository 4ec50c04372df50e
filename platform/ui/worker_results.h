// The hand-back of the program's worker pool (platform/rtl/worker_pool.h):
// a worker that finished a job posts one event to the main thread, whose
// event loop then hands the finished jobs over inside the exception
// boundary. CreatePlatformApplication installs it; DestroyPlatformApplication
// removes it before the Qt application goes.
#pragma once

void InstallWorkerResultsDelivery();
void RemoveWorkerResultsDelivery();
