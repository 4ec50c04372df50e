// TsxAniThread: the one animation clock of the program. A 33 ms timer on the
// main event loop that hands every running animation the time passed since
// its previous tick. It is made by the first animation that starts inside a
// scene and lives until the last scene host goes or the scene unit finishes.
//
// Time comes from a monotonic source in seconds (double precision, so long
// uptimes neither wrap nor lose resolution); tests install their own source
// and call DoSyncTimer themselves.
#pragma once

#include <functional>
#include <vector>

#include "platform/rtl/object.h"
#include "scene/sx_classes_timer.h"

class TsxAnimation;
class TsxObject;

// Seconds from any fixed origin; must never decrease.
using TsxAniClockSource = std::function<double()>;
// An empty source restores the steady clock of the system.
void sxSetAniClockSource(TsxAniClockSource Source);
double sxAniClockNow();

class TsxAniThread : public TsxTimer {
    SX_CLASS(TsxAniThread, TsxTimer)
public:
    // Made without an owner, running at once.
    explicit TsxAniThread(TComponent* AOwner = nullptr);
    ~TsxAniThread() override;

    // One tick: nothing unless the source has moved past Time; otherwise
    // every running animation of the list is advanced, last to first. An
    // animation bound as "caret" is advanced on every third tick only.
    void DoSyncTimer();

    // Joins the list once; started animations go in order of starting.
    void Add(TsxAnimation* Animation);
    void Remove(TsxAnimation* Animation);
    bool Contains(const TsxAnimation* Animation) const;
    // Listed animations.
    int Count() const;

    // The source's reading when the clock was made.
    double StartTime() const { return FStartTime; }
    // The last advancing tick, in seconds from StartTime.
    double Time() const { return FTime; }
    float DeltaTime() const { return FDeltaTime; }

    // Frees the object after the current tick (or after the next one when no
    // tick runs): for an animation that frees itself from its OnFinish.
    void FreeLater(TsxObject* Obj);

private:
    friend void sxFreeAniThread();
    void DoTimer(TObject* Sender) { DoSyncTimer(); }
    void Walk();
    // After the outermost walk: drops emptied slots, frees what waits.
    void AfterWalk();
    void FreeWaiting();

    // Emptied rather than erased while a walk runs, so that the walk's
    // positions stay valid whatever the animations' handlers do.
    std::vector<TsxAnimation*> FAniList;
    std::vector<TWeakRef<TsxObject>> FFreeLater;
    double FStartTime = 0;
    double FTime = 0;
    float FDeltaTime = 0;
    int FWalkDepth = 0;
    // The clock was let go during a walk: the walk stops and frees it.
    bool FReleased = false;
};

// The clock, nullptr while none exists.
TsxAniThread* AniThread();
// The clock, made when none exists.
TsxAniThread* sxNeedAniThread();
// Frees the clock (after its tick, when called from inside one); a later
// start makes a new one.
void sxFreeAniThread();
