// Drives the main event loop from a test, for a bounded time.
#pragma once

#include <chrono>
#include <thread>

#include "platform/ui/application.h"

inline constexpr std::chrono::milliseconds PumpLimit{2000};

// Processes messages until done() holds; false when the limit passed first.
template <class Done>
bool PumpUntil(Done done, std::chrono::milliseconds limit = PumpLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Application()->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline void PumpFor(std::chrono::milliseconds span) {
    PumpUntil([] { return false; }, span);
}
