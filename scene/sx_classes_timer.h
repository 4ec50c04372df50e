// A component timer on the platform's main event loop, and the process-wide
// map from platform timer references to the methods they call.
#pragma once

#include <cstdint>

#include "platform/rtl/component.h"
#include "platform/rtl/events.h"
#include "platform/ui/event_loop_timer.h"

using TsxTimerMethod = TEvent<void()>;

// Starts a repeating timer whose first delay and period are Interval
// milliseconds; each fire calls Method. 0 when Interval <= 0, Method is empty
// or the platform refuses the timer.
TEventLoopTimerRef StartEventLoopTimer(std::int32_t Interval, TsxTimerMethod Method);
// Stops a timer started by StartEventLoopTimer; false for any other reference.
bool StopEventLoopTimer(TEventLoopTimerRef Reference);
// The platform callback of every timer of StartEventLoopTimer: calls the
// method mapped to Timer, nothing when the map no longer holds it.
void EventLoopTimerProc(TEventLoopTimerRef Timer, void* UserData);
// Frees the timer map when the unit finalises; the platform timers are left
// to their owners.
void sxFreeTimerMap();

class TsxTimer : public TComponent {
    SX_CLASS(TsxTimer, TComponent)
public:
    explicit TsxTimer(TComponent* AOwner);
    ~TsxTimer() override;

    void Loaded() override;

    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    std::uint32_t Interval() const { return FInterval; }
    virtual void SetInterval(std::uint32_t Value);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    // Assigning the handler it already has (same code, same object) changes nothing.
    virtual void SetOnTimer(TNotifyEvent Value);
    // The platform timer reference, -1 while idle.
    std::int32_t Handle() const { return FHandle; }

protected:
    virtual void Timer();
    // Restarts the platform timer when the timer may run.
    virtual void UpdateTimer();
    virtual void KillTimer();

private:
    void DoTimer();

    std::uint32_t FInterval = 1000;
    std::int32_t FHandle = -1;
    TNotifyEvent FOnTimer;
    bool FEnabled = true;
};
