/*
 * Runs one shared timer that ticks every 33 ms, reads elapsed seconds from a replaceable clock
 * source and walks the listed animations from last to first through ProcessTick. Removals during a
 * walk only empty slots, and the outermost walk then compacts the list and frees what FreeLater
 * queued. Freeing the clock from inside its own tick sets FReleased, so the walk stops and
 * AfterWalk frees it.
 */
#include "scene/sx_scene_ani_thread.h"

#include <algorithm>
#include <chrono>

#include "platform/rtl/sysutils.h"
#include "scene/sx_scene_animation.h"

namespace {
// The single clock: sxNeedAniThread makes it and sxFreeAniThread clears it before freeing.
TsxAniThread* TheAniThread = nullptr;
TsxAniClockSource ClockSource;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

constexpr std::uint32_t TickInterval = 33;
}  // namespace

void sxSetAniClockSource(TsxAniClockSource Source) { ClockSource = std::move(Source); }

// Readings stay relative to the clock's birth, since DoSyncTimer subtracts FStartTime.
double sxAniClockNow() { return ClockSource ? ClockSource() : SteadySeconds(); }

TsxAniThread::TsxAniThread(TComponent*) : TsxTimer(nullptr), FStartTime(sxAniClockNow()) {
    SetInterval(TickInterval);
    SetOnTimer(Method<&TsxAniThread::DoTimer>(this));
}

TsxAniThread::~TsxAniThread() {
    FAniList.clear();
    FreeWaiting();
}

void TsxAniThread::DoSyncTimer() {
    const double now = sxAniClockNow() - FStartTime;
    // The negated test also returns when the source stands still or goes back, so DeltaTime is
    // positive; e.g. FTime 1.000 and now 1.033 give 0.033.
    if (!(now > FTime)) return;
    FDeltaTime = static_cast<float>(now - FTime);
    FTime = now;
    Walk();
}

void TsxAniThread::Walk() {
    // Counts nested walks, since a handler may tick the clock again; only the outermost walk
    // cleans up.
    ++FWalkDepth;
    // Slots are only emptied or appended while walking, so positions below
    // the starting size stay valid; what starts meanwhile waits for the next tick.
    for (size_t i = FAniList.size(); i-- > 0 && !FReleased;) {
        TsxAnimation* animation = FAniList[i];
        if (!animation || !animation->Running()) continue;
        if (SameText(animation->BindingName(), "caret")) {
            // Tag counts this animation's ticks: tags 1 and 2 are skipped and 3 is processed.
            animation->SetTag(animation->Tag() + 1);
            if (animation->Tag() % 3 != 0) continue;
        }
        animation->ProcessTick(FTime, FDeltaTime);
    }
    if (--FWalkDepth == 0) AfterWalk();
}

void TsxAniThread::AfterWalk() {
    if (FReleased) {
        // Nothing of the clock is touched after Free.
        Free();
        return;
    }
    std::erase(FAniList, nullptr);
    FreeWaiting();
}

void TsxAniThread::FreeWaiting() {
    // Freeing may make more wait; take the list first.
    std::vector<TWeakRef<TsxObject>> waiting;
    waiting.swap(FFreeLater);
    for (const TWeakRef<TsxObject>& obj : waiting) FreeObject(obj.Get());
}

void TsxAniThread::Add(TsxAnimation* Animation) {
    if (Animation && !Contains(Animation)) FAniList.push_back(Animation);
}

void TsxAniThread::Remove(TsxAnimation* Animation) {
    const auto found = std::find(FAniList.begin(), FAniList.end(), Animation);
    if (found == FAniList.end() || !Animation) return;
    // Inside a walk the slot is only emptied, so the walk's indices stay valid; AfterWalk drops
    // it.
    if (FWalkDepth > 0)
        *found = nullptr;
    else
        FAniList.erase(found);
}

bool TsxAniThread::Contains(const TsxAnimation* Animation) const {
    return Animation && std::find(FAniList.begin(), FAniList.end(), Animation) != FAniList.end();
}

int TsxAniThread::Count() const {
    // Emptied slots are not counted.
    return static_cast<int>(FAniList.size() - std::count(FAniList.begin(), FAniList.end(), nullptr));
}

void TsxAniThread::FreeLater(TsxObject* Obj) {
    if (Obj) FFreeLater.emplace_back(Obj);
}

TsxAniThread* AniThread() { return TheAniThread; }

TsxAniThread* sxNeedAniThread() {
    if (!TheAniThread) TheAniThread = new TsxAniThread();
    return TheAniThread;
}

void sxFreeAniThread() {
    TsxAniThread* clock = TheAniThread;
    // Cleared first, so AniThread returns nullptr from here on and a later start makes a new
    // clock.
    TheAniThread = nullptr;
    if (!clock) return;
    if (clock->FWalkDepth > 0) {
        // Inside its own tick: the walk ends at once and frees the clock.
        clock->FReleased = true;
        // No further timer events fire while the walk unwinds.
        clock->SetEnabled(false);
        return;
    }
    clock->Free();
}
