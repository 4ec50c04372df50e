// For benchmark programs that draw or decode: the platform application and
// every unit started for the program's run, and stopped again at its end.
#pragma once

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
