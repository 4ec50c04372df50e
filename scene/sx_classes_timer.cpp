#include "scene/sx_classes_timer.h"

#include <map>

namespace {
using TTimerMap = std::map<TEventLoopTimerRef, TsxTimerMethod>;
TTimerMap* TimerMap = nullptr;
}  // namespace

TEventLoopTimerRef StartEventLoopTimer(std::int32_t Interval, TsxTimerMethod Method) {
    if (Interval <= 0 || !Method) return 0;
    const double seconds = Interval / 1000.0;
    const TEventLoopTimerRef timer = InstallEventLoopTimer(seconds, seconds, &EventLoopTimerProc, nullptr);
    if (timer == 0) return 0;
    if (!TimerMap) TimerMap = new TTimerMap;
    (*TimerMap)[timer] = Method;
    return timer;
}

bool StopEventLoopTimer(TEventLoopTimerRef Reference) {
    if (!TimerMap || TimerMap->erase(Reference) == 0) return false;
    RemoveEventLoopTimer(Reference);
    return true;
}

void EventLoopTimerProc(TEventLoopTimerRef Timer, void* UserData) {
    if (!TimerMap) return;
    const auto found = TimerMap->find(Timer);
    if (found == TimerMap->end()) return;
    // A copy: the method may stop this timer and so erase the entry.
    const TsxTimerMethod method = found->second;
    method();
}

void sxFreeTimerMap() {
    delete TimerMap;
    TimerMap = nullptr;
}

TsxTimer::TsxTimer(TComponent* AOwner) : TComponent(AOwner) {}

TsxTimer::~TsxTimer() {
    FOnTimer = nullptr;
    FEnabled = false;
    KillTimer();
}

void TsxTimer::Loaded() {
    TComponent::Loaded();
    UpdateTimer();
}

void TsxTimer::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    UpdateTimer();
}

void TsxTimer::SetInterval(std::uint32_t Value) {
    if (Value == FInterval) return;
    FInterval = Value;
    UpdateTimer();
}

void TsxTimer::SetOnTimer(TNotifyEvent Value) {
    // Code and object both count: the same handler code for another object
    // must not keep calling the first one.
    if (Value == FOnTimer) return;
    FOnTimer = Value;
    UpdateTimer();
}

void TsxTimer::Timer() {
    if (FOnTimer) FOnTimer(this);
}

void TsxTimer::UpdateTimer() {
    KillTimer();
    if (!FEnabled || FInterval == 0 || !FOnTimer) return;
    if (InState(csLoading) || InState(csDestroying) || InState(csDesigning)) return;
    const TEventLoopTimerRef timer = StartEventLoopTimer(static_cast<std::int32_t>(FInterval), Method<&TsxTimer::DoTimer>(this));
    FHandle = timer == 0 ? -1 : timer;
}

void TsxTimer::KillTimer() {
    if (FHandle == -1) return;
    StopEventLoopTimer(FHandle);
    FHandle = -1;
}

// Touches nothing of the timer after the handler: the handler may free it.
void TsxTimer::DoTimer() {
    if (FEnabled && FInterval != 0) Timer();
}
