// How a demo program runs: open until its main window is closed, unless a
// time limit is given (the end-to-end tests give one, so that a demo they
// started can never hang a run).
//
//   const double seconds = DemoSeconds(argc, argv, "[SECONDS [open]]");
//   ... build and show the windows ...
//   RunDemoLoop(seconds);
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ui/application.h"
#include "platform/ui/event_loop_timer.h"

// Reads the whole of Text as a time limit: a finite number of seconds, not
// negative, with "." as decimal point whatever the locale.
inline bool ReadDemoSeconds(const char* Text, double& Seconds) {
    const char* end = Text + std::strlen(Text);
    double value = 0;
    const auto [stop, error] = std::from_chars(Text, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0) return false;
    Seconds = value;
    return true;
}

// The time limit in seconds given as the first argument; 0 (none) without
// one. Any other first argument ends the program with a usage line, Arguments
// being what the demo takes after its name. Called before the application
// starts, so that a mistyped command opens no window.
inline double DemoSeconds(int argc, char** argv, const char* Arguments = "[SECONDS]") {
    double seconds = 0;
    if (argc > 1 && !ReadDemoSeconds(argv[1], seconds)) {
        std::fprintf(stderr,
                     "usage: %s %s\n"
                     "SECONDS: the demo ends after that many; 0 keeps it open until its window is closed\n",
                     argv[0], Arguments);
        std::exit(2);
    }
    return seconds;
}

// Runs the event loop until the main form closes, or for Seconds when that is
// above 0.
inline void RunDemoLoop(double Seconds) {
    struct Ending {
        static void Quit(TEventLoopTimerRef, void*) { Application()->Terminate(); }
    };
    if (Seconds > 0) InstallEventLoopTimer(Seconds, 0, &Ending::Quit, nullptr);
    Application()->Run();
}
