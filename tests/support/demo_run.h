// How a demo program runs: open until its main window is closed, unless a
// time limit is given (the end-to-end tests give one, so that a demo they
// started can never hang a run).
//
//   const double seconds = DemoSeconds(argc, argv);   // argv[1], else 0
//   ... build and show the windows ...
//   RunDemoLoop(seconds);
#pragma once

#include <cstdlib>

#include "platform/ui/application.h"
#include "platform/ui/event_loop_timer.h"

// The time limit in seconds given as the first argument; 0 (none) without one.
inline double DemoSeconds(int argc, char** argv) { return argc > 1 ? std::atof(argv[1]) : 0; }

// Runs the event loop until the main form closes, or for Seconds when that is
// above 0.
inline void RunDemoLoop(double Seconds) {
    struct Ending {
        static void Quit(TEventLoopTimerRef, void*) { Application()->Terminate(); }
    };
    if (Seconds > 0) InstallEventLoopTimer(Seconds, 0, &Ending::Quit, nullptr);
    Application()->Run();
}
