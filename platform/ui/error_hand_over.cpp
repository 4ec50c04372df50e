#include "platform/ui/error_hand_over.h"

#include <mutex>
#include <utility>

#include "platform/rtl/exception_report.h"
#include "platform/ui/deferred.h"

namespace {
// Taken by whoever hands over, by the main thread as it takes what waits, and
// by the end of the program: calls are queued under it, so none is once the
// application may be going.
std::mutex gLock;
std::vector<std::exception_ptr> gWaiting;
TErrorsHandler gHandle = nullptr;
}  // namespace

void HandleErrorsHandedOver() {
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
}

void CloseErrorHandOver() {
    std::vector<std::exception_ptr> left;
    {
        std::lock_guard<std::mutex> guard(gLock);
        gHandle = nullptr;
        left.swap(gWaiting);
    }
    for (const std::exception_ptr& error : left) WriteErrorToStderr(error);
}
