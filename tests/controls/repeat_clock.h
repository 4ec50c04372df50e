// Plays a control's repeat timer as the test's time passes: every tick that
// falls due runs the timer's handler at its time. Nothing waits.
#pragma once

#include <functional>

#include "platform/rtl/object.h"
#include "scene/sx_classes_timer.h"

class TRepeatClock {
public:
    // Any control with a RepeatTimer() that may be nullptr; the clock stops
    // once the control is freed.
    template <class TControl>
    explicit TRepeatClock(TControl& Control)
        : FTimer([ref = TWeakRef<TControl>(&Control)] { return ref ? ref->RepeatTimer() : nullptr; }) {}
    int Now = 0;
    // The press (or release) that just happened started or stopped the timer.
    void Restart() { FStarted = Now; }
    void Advance(int Ms) {
        const int end = Now + Ms;
        while (TsxTimer* timer = FTimer()) {
            if (!timer->Enabled() || FStarted + static_cast<int>(timer->Interval()) > end) break;
            Now = FStarted + static_cast<int>(timer->Interval());
            // The timer starts over, with its new interval if the handler set one.
            FStarted = Now;
            timer->OnTimer()(timer);
        }
        Now = end;
    }

private:
    std::function<TsxTimer*()> FTimer;
    int FStarted = 0;
};
