// The animation clock under a test's control, for as long as the object
// lives: time comes from a counter the test moves on, and each move lets the
// clock tick once.
#pragma once

#include "scene/sx_scene_ani_thread.h"

class TTestAnimationClock {
public:
    TTestAnimationClock() {
        sxFreeAniThread();
        sxSetAniClockSource([this] { return FNow; });
    }
    ~TTestAnimationClock() {
        sxFreeAniThread();
        sxSetAniClockSource(nullptr);
    }
    TTestAnimationClock(const TTestAnimationClock&) = delete;
    TTestAnimationClock& operator=(const TTestAnimationClock&) = delete;

    // Moves the clock on by Seconds and lets it tick once.
    void Tick(double Seconds) {
        FNow += Seconds;
        if (TsxAniThread* clock = AniThread()) clock->DoSyncTimer();
    }

private:
    double FNow = 1000;
};
