/*
 * Checks the event loop timer calls: InstallEventLoopTimer answers a positive reference or 0 for
 * arguments it rejects, each callback receives that reference and the data pointer it was
 * installed with, and RemoveEventLoopTimer answers whether the reference was still installed.
 * Callbacks write into FireLog-based records through that pointer, and each test drives the event
 * loop with PumpUntil or PumpFor before reading the record. The fixture remembers every reference
 * its Install hands out and removes them in TearDown, so each record must outlive its timer. Cases
 * cover schedules, removal from inside callbacks, nested loops, reference reuse, rejected
 * arguments, other threads, removing everything and exceptions.
 */
#include "platform/ui/event_loop_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/ui/application.h"
#include "tests/ui/pump.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {
// Holds one entry per callback in both vectors, pushed together, so index i of Refs and of Times
// describe the same call.
struct FireLog {
    std::vector<TEventLoopTimerRef> Refs;  // the reference each call received
    std::vector<Clock::time_point> Times;
    int Count() const { return static_cast<int>(Refs.size()); }
    void Fire(TEventLoopTimerRef t) {
        Refs.push_back(t);
        Times.push_back(Clock::now());
    }
};

// Adapts FireLog to the timer's callback signature; data must point to a FireLog that lives until
// the timer is removed.
void Record(TEventLoopTimerRef t, void* data) { static_cast<FireLog*>(data)->Fire(t); }

// RemoveResults keeps what RemoveEventLoopTimer answered from inside the callback, so the test can
// see that the removal succeeded.
struct SelfRemover {
    FireLog Log;
    std::vector<bool> RemoveResults;
};
// Logs the call before removing itself, so the call is counted even though the timer no longer
// exists afterwards.
void RemoveSelf(TEventLoopTimerRef t, void* data) {
    auto* s = static_cast<SelfRemover*>(data);
    s->Log.Fire(t);
    s->RemoveResults.push_back(RemoveEventLoopTimer(t));
}

// Victim stays 0 until the test installs the second timer, which happens before the loop is
// pumped, so the callback always sees the real reference.
struct Killer {
    FireLog Log;
    TEventLoopTimerRef Victim = 0;
};
void RemoveVictim(TEventLoopTimerRef t, void* data) {
    auto* k = static_cast<Killer*>(data);
    k->Log.Fire(t);
    RemoveEventLoopTimer(k->Victim);
}

// Installs a second timer, waits for it in a nested message loop, then removes both.
struct Nester {
    FireLog Outer;
    FireLog Inner;
    bool InnerFiredWhileNested = false;
    std::vector<bool> RemoveResults;
};
// Runs as the outer timer's callback and pumps a nested loop until the inner zero-delay one-shot
// fires, so other timers must be dispatched while this callback is still running. It then removes
// the inner timer and itself, leaving RemoveResults in that order.
void InstallAndWaitNested(TEventLoopTimerRef t, void* data) {
    auto* n = static_cast<Nester*>(data);
    n->Outer.Fire(t);
    const TEventLoopTimerRef inner = InstallEventLoopTimer(0, 0, &Record, &n->Inner);
    n->InnerFiredWhileNested = PumpUntil([&] { return n->Inner.Count() > 0; });
    n->RemoveResults.push_back(RemoveEventLoopTimer(inner));
    n->RemoveResults.push_back(RemoveEventLoopTimer(t));
}

// The message "timer failed" is what the exception test expects to reach the application's
// OnException handler.
void Throw(TEventLoopTimerRef t, void* data) {
    static_cast<FireLog*>(data)->Fire(t);
    throw EInvalidOperation("timer failed");
}

// Every timer a test installs is removed at its end, so that no callback can
// reach the test's data after it is gone.
class EventLoopTimerTest : public ::testing::Test {
protected:
    // Only nonzero references are tracked, since 0 means the call was rejected and nothing needs
    // removing.
    TEventLoopTimerRef Install(double delay, double interval, TEventLoopTimerProc proc, void* data) {
        const TEventLoopTimerRef ref = InstallEventLoopTimer(delay, interval, proc, data);
        if (ref != 0) FInstalled.push_back(ref);
        return ref;
    }
    // References a test already removed make RemoveEventLoopTimer answer false here, which is
    // ignored.
    void TearDown() override {
        for (TEventLoopTimerRef ref : FInstalled) RemoveEventLoopTimer(ref);
    }

private:
    std::vector<TEventLoopTimerRef> FInstalled;
};

// Delay and Interval are in seconds, as the 0.005 delay paired with a 5ms EarliestFirstFire shows;
// an interval of 0 makes a one-shot. KeepsFiring decides whether two more calls must follow the
// awaited ones or none at all.
struct FiringCase {
    const char* Name;
    double Delay;
    double Interval;
    int FiresToWaitFor;
    bool KeepsFiring;
    std::chrono::milliseconds EarliestFirstFire;
};

class EventLoopTimerFiringTest : public EventLoopTimerTest, public ::testing::WithParamInterface<FiringCase> {};

TEST_P(EventLoopTimerFiringTest, FiresAsScheduled) {
    const FiringCase& c = GetParam();
    FireLog log;
    const auto installedAt = Clock::now();
    const TEventLoopTimerRef ref = Install(c.Delay, c.Interval, &Record, &log);
    ASSERT_GT(ref, 0);

    ASSERT_TRUE(PumpUntil([&] { return log.Count() >= c.FiresToWaitFor; }));
    // Qt counts whole milliseconds, so allow one of rounding.
    EXPECT_GE(log.Times.front() - installedAt, c.EarliestFirstFire - 1ms);
    // Repeating timers must reach two calls beyond the awaited count; one-shots get 60ms more and
    // must not fire again. For "UsesTheIntervalNotTheDelayAfterTheFirstFire" the 5ms delay brings
    // the first call, and the 30s interval keeps the next one far beyond those 60ms.
    if (c.KeepsFiring) {
        EXPECT_TRUE(PumpUntil([&] { return log.Count() >= c.FiresToWaitFor + 2; }));
    } else {
        PumpFor(60ms);
        EXPECT_EQ(log.Count(), c.FiresToWaitFor);
    }
    // Every call must have received the reference Install returned.
    for (TEventLoopTimerRef got : log.Refs) EXPECT_EQ(got, ref);
}

// The last argument names each instance after its case's Name field.
INSTANTIATE_TEST_SUITE_P(
    Schedules, EventLoopTimerFiringTest,
    ::testing::Values(FiringCase{"RepeatsAtItsInterval", 0.005, 0.005, 3, true, 5ms},
                      FiringCase{"RepeatsAfterAZeroDelay", 0.0, 0.010, 3, true, 0ms},
                      FiringCase{"WaitsForALongDelayThenRepeatsQuickly", 0.040, 0.005, 3, true, 40ms},
                      FiringCase{"OneShotFiresOnce", 0.005, 0.0, 1, false, 5ms},
                      FiringCase{"UsesTheIntervalNotTheDelayAfterTheFirstFire", 0.005, 30.0, 1, false, 5ms}),
    [](const auto& info) { return std::string(info.param.Name); });

// The 10ms delay has not passed when the timer is removed, and 50ms of pumping then shows no call
// slipped through.
TEST_F(EventLoopTimerTest, RemovedBeforeItFiresNeverCalls) {
    FireLog log;
    const TEventLoopTimerRef ref = Install(0.010, 0.010, &Record, &log);
    ASSERT_GT(ref, 0);
    EXPECT_TRUE(RemoveEventLoopTimer(ref));
    PumpFor(50ms);
    EXPECT_EQ(log.Count(), 0);
}

TEST_F(EventLoopTimerTest, RemovedInsideItsOwnCallbackStops) {
    SelfRemover s;
    const TEventLoopTimerRef ref = Install(0.005, 0.005, &RemoveSelf, &s);
    ASSERT_GT(ref, 0);
    ASSERT_TRUE(PumpUntil([&] { return s.Log.Count() > 0; }));
    PumpFor(50ms);
    EXPECT_EQ(s.Log.Count(), 1);
    EXPECT_EQ(s.RemoveResults, std::vector<bool>{true});
    // The self-removal took effect, so a second removal finds nothing.
    EXPECT_FALSE(RemoveEventLoopTimer(ref));
}

// Both fall due in the same pass of the loop; the one installed first removes the other.
TEST_F(EventLoopTimerTest, RemovedByAnotherTimerDueAtTheSameTimeNeverCalls) {
    Killer killer;
    FireLog victim;
    // The killer is a one-shot installed first; both are due after 5ms. The victim repeats every
    // 5ms, so had the removal not stopped it, it would have been called within the 50ms that
    // follow.
    ASSERT_GT(Install(0.005, 0, &RemoveVictim, &killer), 0);
    killer.Victim = Install(0.005, 0.005, &Record, &victim);
    ASSERT_GT(killer.Victim, 0);
    ASSERT_TRUE(PumpUntil([&] { return killer.Log.Count() > 0; }));
    PumpFor(50ms);
    EXPECT_EQ(victim.Count(), 0);
    EXPECT_FALSE(RemoveEventLoopTimer(killer.Victim));
}

TEST_F(EventLoopTimerTest, CallbackMayInstallTimersAndProcessMessages) {
    Nester n;
    // The outer timer repeats every 5ms, yet it must be called only once, since it removes itself
    // before its callback returns.
    ASSERT_GT(Install(0, 0.005, &InstallAndWaitNested, &n), 0);
    ASSERT_TRUE(PumpUntil([&] { return n.Outer.Count() > 0; }));
    PumpFor(50ms);
    EXPECT_EQ(n.Outer.Count(), 1);
    EXPECT_TRUE(n.InnerFiredWhileNested);
    EXPECT_EQ(n.Inner.Count(), 1);
    EXPECT_EQ(n.RemoveResults, (std::vector<bool>{true, true}));
}

// A one-shot that has fired keeps its reference valid until removed: the first removal answers
// true, the second false.
TEST_F(EventLoopTimerTest, OneShotStaysInstalledUntilRemoved) {
    FireLog log;
    const TEventLoopTimerRef ref = Install(0, 0, &Record, &log);
    ASSERT_TRUE(PumpUntil([&] { return log.Count() > 0; }));
    EXPECT_TRUE(RemoveEventLoopTimer(ref));
    EXPECT_FALSE(RemoveEventLoopTimer(ref));
}

// The 10s delay keeps all of them from firing. Nine references over three rounds must all differ,
// even though each batch is removed before the next is installed.
TEST_F(EventLoopTimerTest, ReferencesArePositiveAndNeverReused) {
    FireLog log;
    std::set<TEventLoopTimerRef> seen;
    for (int round = 0; round < 3; ++round) {
        std::vector<TEventLoopTimerRef> batch;
        for (int i = 0; i < 3; ++i) batch.push_back(Install(10.0, 0, &Record, &log));
        for (TEventLoopTimerRef ref : batch) {
            EXPECT_GT(ref, 0);
            EXPECT_TRUE(seen.insert(ref).second) << "reused " << ref;
            EXPECT_TRUE(RemoveEventLoopTimer(ref));
        }
    }
}

// Neither 0 nor -1 is positive, and removed has just been taken out, so each removal must fail.
TEST_F(EventLoopTimerTest, RemovingAReferenceNotInstalledFails) {
    FireLog log;
    const TEventLoopTimerRef removed = Install(10.0, 0, &Record, &log);
    ASSERT_TRUE(RemoveEventLoopTimer(removed));
    for (TEventLoopTimerRef ref : {TEventLoopTimerRef{0}, TEventLoopTimerRef{-1}, TEventLoopTimerRef{INT32_MAX}, removed})
        EXPECT_FALSE(RemoveEventLoopTimer(ref)) << ref;
}

struct RejectedCase {
    const char* Name;
    double Delay;
    double Interval;
    TEventLoopTimerProc Proc;
};

class EventLoopTimerRejectTest : public EventLoopTimerTest, public ::testing::WithParamInterface<RejectedCase> {};

// Besides the 0 reference, 20ms of pumping checks that no callback was scheduled anyway.
TEST_P(EventLoopTimerRejectTest, GivesNoReference) {
    const RejectedCase& c = GetParam();
    FireLog log;
    EXPECT_EQ(Install(c.Delay, c.Interval, c.Proc, &log), 0);
    PumpFor(20ms);
    EXPECT_EQ(log.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BadArguments, EventLoopTimerRejectTest,
    ::testing::Values(RejectedCase{"NaNDelay", std::nan(""), 0, &Record},
                      RejectedCase{"NegativeDelay", -0.001, 0, &Record},
                      RejectedCase{"NaNInterval", 0, std::nan(""), &Record},
                      RejectedCase{"NegativeInterval", 0, -1.0, &Record},
                      RejectedCase{"NoProc", 0, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

// installed starts at -1 and removed at true, so neither expectation can pass unless the other
// thread really wrote them. The final removal shows the other thread's attempt left the timer
// installed.
TEST_F(EventLoopTimerTest, OtherThreadsCanNeitherInstallNorRemove) {
    FireLog log;
    const TEventLoopTimerRef mine = Install(10.0, 0, &Record, &log);
    ASSERT_GT(mine, 0);
    TEventLoopTimerRef installed = -1;
    bool removed = true;
    // The join happens before the checks, so the thread's writes are visible to them.
    std::thread([&] {
        installed = InstallEventLoopTimer(0, 0, &Record, &log);
        removed = RemoveEventLoopTimer(mine);
    }).join();
    EXPECT_EQ(installed, 0);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(RemoveEventLoopTimer(mine));
}

// One repeating and one one-shot timer are both cancelled; the later removals fail because their
// references are gone.
TEST_F(EventLoopTimerTest, RemoveAllStopsEveryTimer) {
    FireLog a, b;
    const TEventLoopTimerRef refA = Install(0.005, 0.005, &Record, &a);
    const TEventLoopTimerRef refB = Install(0.010, 0, &Record, &b);
    RemoveAllEventLoopTimers();
    PumpFor(50ms);
    EXPECT_EQ(a.Count() + b.Count(), 0);
    EXPECT_FALSE(RemoveEventLoopTimer(refA));
    EXPECT_FALSE(RemoveEventLoopTimer(refB));
}

// Keeps the what() text of each exception handed to the application's OnException.
class Recorder : public TObject {
public:
    void Handle(TObject* Sender, const std::exception& E) { Messages.emplace_back(E.what()); }
    std::vector<std::string> Messages;
};

TEST_F(EventLoopTimerTest, ExceptionFromACallbackGoesToTheApplicationAndTheTimerGoesOn) {
    Recorder recorder;
    // The previous handler is restored before any ASSERT can return early, so the application
    // never keeps pointing at the local recorder.
    const TExceptionEvent saved = Application()->OnException;
    Application()->OnException = Method<&Recorder::Handle>(&recorder);
    FireLog log;
    ASSERT_GT(Install(0.005, 0.005, &Throw, &log), 0);
    const bool firedTwice = PumpUntil([&] { return log.Count() >= 2; });
    Application()->OnException = saved;
    EXPECT_TRUE(firedTwice);
    // Each call throws, so two calls must bring at least two messages, which shows the timer keeps
    // going after an exception.
    ASSERT_GE(recorder.Messages.size(), 2u);
    EXPECT_EQ(recorder.Messages[0], "timer failed");
}
}  // namespace
