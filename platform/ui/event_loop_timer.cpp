#include "platform/ui/event_loop_timer.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimerEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/ui/application.h"

namespace {
struct TimerEntry {
    TEventLoopTimerProc Proc = nullptr;
    void* UserData = nullptr;
    bool Repeating = false;
    int IntervalMs = 0;
    bool OnInterval = false;  // the fire delay has passed
    int QtTimerId = 0;        // 0 while not armed
};

// One object carries every timer as a Qt timer id; killTimer is safe inside
// timerEvent, so no timer object ever has to be deleted from its own callback.
// Parented to the Qt application, so it goes with it.
class TimerHost : public QObject {
public:
    explicit TimerHost(QObject* parent) : QObject(parent) {}
    ~TimerHost() override;

    bool Arm(TEventLoopTimerRef ref, TimerEntry& entry, int delayMs) {
        entry.QtTimerId = startTimer(delayMs, Qt::PreciseTimer);
        if (entry.QtTimerId == 0) return false;
        ByQtId[entry.QtTimerId] = ref;
        return true;
    }

    void Disarm(TimerEntry& entry) {
        if (entry.QtTimerId == 0) return;
        killTimer(entry.QtTimerId);
        ByQtId.erase(entry.QtTimerId);
        entry.QtTimerId = 0;
    }

    std::map<TEventLoopTimerRef, TimerEntry> Entries;
    std::unordered_map<int, TEventLoopTimerRef> ByQtId;

protected:
    void timerEvent(QTimerEvent* event) override {
        const auto found = ByQtId.find(event->timerId());
        if (found == ByQtId.end()) return;
        const TEventLoopTimerRef ref = found->second;
        TimerEntry& entry = Entries.at(ref);
        // Settle the next fire before calling: the callback may remove this
        // entry or change the tables, so nothing touches them afterwards.
        if (!entry.OnInterval) {
            entry.OnInterval = true;
            Disarm(entry);
            if (entry.Repeating) Arm(ref, entry, entry.IntervalMs);
        }
        const TEventLoopTimerProc proc = entry.Proc;
        void* const userData = entry.UserData;
        GuardedCall(Application(), [&] { proc(ref, userData); });
    }
};

TimerHost*& HostSlot() {
    static TimerHost* host = nullptr;
    return host;
}

TimerHost::~TimerHost() {
    if (HostSlot() == this) HostSlot() = nullptr;
}

TimerHost& Host() {
    TimerHost*& host = HostSlot();
    if (!host) host = new TimerHost(QCoreApplication::instance());
    return *host;
}

TEventLoopTimerRef gLastRef = 0;

bool ValidDuration(double seconds) { return !std::isnan(seconds) && seconds >= 0; }

int ToMilliseconds(double seconds) {
    const double ms = std::round(seconds * 1000.0);
    return ms >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(ms);
}
}  // namespace

TEventLoopTimerRef InstallEventLoopTimer(double FireDelaySeconds, double IntervalSeconds, TEventLoopTimerProc Proc,
                                         void* UserData) {
    if (!IsPlatformMainThread() || !Proc) return 0;
    if (!ValidDuration(FireDelaySeconds) || !ValidDuration(IntervalSeconds)) return 0;
    if (gLastRef == INT32_MAX) return 0;

    TimerEntry entry;
    entry.Proc = Proc;
    entry.UserData = UserData;
    entry.Repeating = IntervalSeconds > 0;
    // A positive interval that rounds to 0 ms would fire on every pass of the loop.
    entry.IntervalMs = entry.Repeating ? std::max(1, ToMilliseconds(IntervalSeconds)) : 0;

    TimerHost& host = Host();
    const TEventLoopTimerRef ref = gLastRef + 1;
    if (!host.Arm(ref, entry, ToMilliseconds(FireDelaySeconds))) return 0;
    gLastRef = ref;
    host.Entries.emplace(ref, entry);
    return ref;
}

bool RemoveEventLoopTimer(TEventLoopTimerRef Timer) {
    if (!IsPlatformMainThread()) return false;
    TimerHost* host = HostSlot();
    if (!host) return false;
    const auto found = host->Entries.find(Timer);
    if (found == host->Entries.end()) return false;
    host->Disarm(found->second);
    host->Entries.erase(found);
    return true;
}

void RemoveAllEventLoopTimers() {
    TimerHost* host = HostSlot();
    if (!host || !IsPlatformMainThread()) return;
    for (auto& [ref, entry] : host->Entries) host->Disarm(entry);
    host->Entries.clear();
}
