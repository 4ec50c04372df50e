// Timers on the main event loop: the first call after FireDelaySeconds, then one
// every IntervalSeconds (an interval of 0 fires once). Callbacks run on the main
// thread between events, so they may remove any timer (their own included),
// install new ones or process messages. A timer removed before its next fire
// never calls back. References are never reused during a run of the process.
#pragma once

#include <cstdint>

using TEventLoopTimerRef = std::int32_t;  // 0 = none
using TEventLoopTimerProc = void (*)(TEventLoopTimerRef Timer, void* UserData);

// A positive reference, or 0 when the timer cannot be made: no platform
// application, not on the main thread, no Proc, or a NaN or negative duration.
// A one-shot timer stays installed after it fired until it is removed.
TEventLoopTimerRef InstallEventLoopTimer(double FireDelaySeconds, double IntervalSeconds, TEventLoopTimerProc Proc,
                                         void* UserData);
// False for a reference that is not installed (unknown or already removed).
bool RemoveEventLoopTimer(TEventLoopTimerRef Timer);
// Removes every installed timer; used when the ui unit finishes and before the
// platform application goes.
void RemoveAllEventLoopTimers();
