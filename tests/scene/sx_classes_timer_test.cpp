/*
 * Tests TsxTimer on top of the event-loop timer functions. They check when it holds a running
 * platform timer, shown by Handle not being -1, and which property changes restart or stop it.
 * They also check that freeing the timer, even from its own handler, leaves no pending call. The
 * tests pump the event loop until a condition holds or for a fixed time.
 */
#include "scene/sx_classes_timer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/scene/event_counter.h"
#include "tests/ui/pump.h"

using namespace std::chrono_literals;

namespace {
// Frees the timer that calls it.
class TTimerKiller : public TObject {
    SX_CLASS(TTimerKiller, TObject)
public:
    // Counts the call and frees the timer that raised it, which also sets Timer to null.
    void Tick(TObject* Sender) {
        ++Ticks;
        FreeAndNil(Timer);
    }
    TsxTimer* Timer = nullptr;
    int Ticks = 0;
};

TOwned<TsxTimer> NewTimer(std::uint32_t interval) {
    TOwned<TsxTimer> timer(new TsxTimer(nullptr));
    timer->SetInterval(interval);
    return timer;
}

// A new timer defaults to interval 1000 and enabled, yet gets no handle until an OnTimer handler
// exists.
TEST(Timer, StartsOnlyOnceAHandlerIsAssigned) {
    TOwned<TsxTimer> timer(new TsxTimer(nullptr));
    EXPECT_EQ(timer->Interval(), 1000u);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Handle(), -1);
    TEventCounter ticker;
    timer->SetOnTimer(Method<&TEventCounter::Notify>(&ticker));
    EXPECT_NE(timer->Handle(), -1);
}

TEST(Timer, FiresWithItselfAsSender) {
    TEventCounter ticker;
    TOwned<TsxTimer> timer = NewTimer(5);
    timer->SetOnTimer(Method<&TEventCounter::Notify>(&ticker));
    ASSERT_TRUE(PumpUntil([&] { return ticker.Count >= 2; }));
    EXPECT_EQ(ticker.LastSender, timer.get());
}

TEST(Timer, ZeroIntervalOrDisabledStopsAndEqualValuesChangeNothing) {
    TEventCounter ticker;
    TOwned<TsxTimer> timer = NewTimer(1000);
    timer->SetOnTimer(Method<&TEventCounter::Notify>(&ticker));
    // Setting the interval, the enabled flag and the handler to the values already held keeps the
    // same handle, so nothing restarted.
    const std::int32_t running = timer->Handle();
    timer->SetInterval(1000);
    timer->SetEnabled(true);
    timer->SetOnTimer(Method<&TEventCounter::Notify>(&ticker));
    EXPECT_EQ(timer->Handle(), running);

    // Interval 0, Enabled false or a null handler each stop the timer; a nonzero interval starts
    // it again.
    timer->SetInterval(0);
    EXPECT_EQ(timer->Handle(), -1);
    timer->SetInterval(500);
    EXPECT_NE(timer->Handle(), -1);
    timer->SetEnabled(false);
    EXPECT_EQ(timer->Handle(), -1);
    timer->SetEnabled(true);
    timer->SetOnTimer(nullptr);
    EXPECT_EQ(timer->Handle(), -1);
}

// The same method bound to another object counts as a new handler. The timer restarts with a new
// handle and calls the second counter, even after the first is freed.
TEST(Timer, SameHandlerCodeForAnotherObjectCallsTheNewObject) {
    auto* first = new TEventCounter;
    TEventCounter second;
    TOwned<TsxTimer> timer = NewTimer(5);
    timer->SetOnTimer(Method<&TEventCounter::Notify>(first));
    const std::int32_t before = timer->Handle();
    timer->SetOnTimer(Method<&TEventCounter::Notify>(&second));
    EXPECT_EQ(timer->OnTimer().Data(), &second);
    EXPECT_NE(timer->Handle(), before);
    first->Free();
    EXPECT_TRUE(PumpUntil([&] { return second.Count >= 1; }));
}

// While csLoading is set, the start waits until Loaded; a designing timer never starts.
TEST(Timer, WaitsForLoadedAndNeverRunsAtDesignTime) {
    TEventCounter ticker;
    TOwned<TsxTimer> loading = NewTimer(1000);
    loading->SetComponentStateFlag(csLoading, true);
    loading->SetOnTimer(Method<&TEventCounter::Notify>(&ticker));
    EXPECT_EQ(loading->Handle(), -1);
    loading->Loaded();
    EXPECT_NE(loading->Handle(), -1);

    TOwned<TsxTimer> designed = NewTimer(1000);
    designed->SetDesigning(true);
    designed->SetOnTimer(Method<&TEventCounter::Notify>(&ticker));
    EXPECT_EQ(designed->Handle(), -1);
}

TEST(Timer, HandlerMayFreeItsOwnTimer) {
    TTimerKiller killer;
    killer.Timer = new TsxTimer(nullptr);
    killer.Timer->SetInterval(5);
    killer.Timer->SetOnTimer(Method<&TTimerKiller::Tick>(&killer));
    const std::int32_t handle = killer.Timer->Handle();
    // After the handler frees the timer, further pumping brings no second tick, and the platform
    // handle is already gone.
    ASSERT_TRUE(PumpUntil([&] { return killer.Timer == nullptr; }));
    PumpFor(40ms);
    EXPECT_EQ(killer.Ticks, 1);
    EXPECT_FALSE(StopEventLoopTimer(handle));
}

TEST(Timer, FreedBeforeItsPlatformEventNeverCalls) {
    TEventCounter ticker;
    auto* timer = new TsxTimer(nullptr);
    timer->SetInterval(10);
    timer->SetOnTimer(Method<&TEventCounter::Notify>(&ticker));
    const std::int32_t handle = timer->Handle();
    // Freeing before the first tick stops the platform timer, so the counter stays at 0.
    timer->Free();
    PumpFor(50ms);
    EXPECT_EQ(ticker.Count, 0);
    EXPECT_FALSE(StopEventLoopTimer(handle));
}

// Start refuses a zero or negative interval and a null handler by returning 0. Stop and the timer
// procedure ignore an unknown handle.
TEST(EventLoopTimerMap, RefusesWhatItCannotRunAndIgnoresUnknownTimers) {
    TEventCounter ticker;
    EXPECT_EQ(StartEventLoopTimer(0, Method<&TEventCounter::Call>(&ticker)), 0);
    EXPECT_EQ(StartEventLoopTimer(-5, Method<&TEventCounter::Call>(&ticker)), 0);
    EXPECT_EQ(StartEventLoopTimer(10, nullptr), 0);
    EXPECT_FALSE(StopEventLoopTimer(123456));
    EventLoopTimerProc(123456, nullptr);
    EXPECT_EQ(ticker.Count, 0);
}
}  // namespace
