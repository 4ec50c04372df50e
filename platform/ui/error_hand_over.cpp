#include "platform/ui/error_hand_over.h"

#include <mutex>
#include <utility>

#include "platform/rtl/exception_report.h"
#include "platform/rtl/object.h"
#include "platform/ui/deferred.h"

namespace {
// Taken by whoever hands over, by the main thread as it takes what waits, and
// by the end of the program: calls are queued under it, so none is once the
// application may be going.
std::mutex gLock;
std::vector<std::exception_ptr> gWaiting;
TErrorsHandler gHandle = nullptr;
// The hand-over ran inside a destruction and left what waits. Set only on
// the main thread, the one that hands over: a destruction ending on another
// thread finds it clear.
thread_local bool tPutOffByADestruction = false;

// Once the outermost destruction ends: the hand-over again, queued rather
// than run here, where the code that freed goes on and a box's modal loop
// would run events under it.
void HandOverWhatADestructionPutOff() noexcept {
    if (!tPutOffByADestruction) return;
    tPutOffByADestruction = false;
    std::lock_guard<std::mutex> guard(gLock);
    if (!gHandle) return;
    try {
        QueueCall(&HandleErrorsHandedOver);
    } catch (...) {
        // Out of memory: what waits goes with a later call, or at the end.
    }
}
}  // namespace

void HandleErrorsHandedOver() {
    // No box inside a destruction: its modal loop runs events that could
    // free again what is half freed. Asking again from each event would keep
    // that loop from ever idling; the end of the destruction asks instead.
    if (FreeInProgress()) {
        tPutOffByADestruction = true;
        return;
    }
    std::vector<std::exception_ptr> errors;
    TErrorsHandler handle;
    {
        std::lock_guard<std::mutex> guard(gLock);
        errors.swap(gWaiting);
        handle = gHandle;
    }
    if (!errors.empty() && handle) handle(errors);
}

void HandOverError(std::exception_ptr Error) noexcept {
    if (!Error) return;
    bool waits = false;
    {
        std::lock_guard<std::mutex> guard(gLock);
        if (gHandle) {
            try {
                gWaiting.push_back(Error);
                waits = true;
                QueueCall(&HandleErrorsHandedOver);
            } catch (...) {
                // Out of memory: one that waits goes with a later call, or
                // to stderr as the program ends.
            }
        }
    }
    if (!waits) WriteErrorToStderr(Error);
}

void OpenErrorHandOver(TErrorsHandler Handle) {
    std::lock_guard<std::mutex> guard(gLock);
    gHandle = Handle;
    SetDestructionsOverHook(&HandOverWhatADestructionPutOff);
}

void CloseErrorHandOver() {
    std::vector<std::exception_ptr> left;
    {
        std::lock_guard<std::mutex> guard(gLock);
        SetDestructionsOverHook(nullptr);
        gHandle = nullptr;
        left.swap(gWaiting);
    }
    for (const std::exception_ptr& error : left) WriteErrorToStderr(error);
}
