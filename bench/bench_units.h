// For benchmark programs that draw or decode: the platform application and
// every unit started for the program's run, and stopped again at its end.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/all_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"

class TBenchUnits {
public:
    TBenchUnits(int& argc, char** argv) {
        CreatePlatformApplication(argc, argv);
        RegisterAllUnits();
        InitializeUnits();
    }
    ~TBenchUnits() {
        FinalizeUnits();
        DestroyPlatformApplication();
    }
    TBenchUnits(const TBenchUnits&) = delete;
    TBenchUnits& operator=(const TBenchUnits&) = delete;
};

// The main of such a program: runs the benchmarks the command line picks, on
// the offscreen platform unless QT_QPA_PLATFORM names another. AtEnd frees,
// while the units are still up, what the benchmarks kept between runs.
inline int RunBenchmarksWithUnits(int argc, char** argv, void (*AtEnd)() = nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    const TBenchUnits units(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (AtEnd) AtEnd();
    return 0;
}
