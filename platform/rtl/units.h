// Explicit unit initialisation and finalisation. Each library registers its
// units (name, the units it uses, init and fin functions) from a registration
// function that the program entry and the test main call; InitializeUnits runs
// every registered unit after the units it uses, FinalizeUnits runs them in
// reverse. Nothing depends on the order of C++ static initialisation.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

struct TUnitInfo {
    std::string Name;
    std::vector<std::string> Uses;
    void (*Init)() = nullptr;
    void (*Fin)() = nullptr;
};

// Registering a unit twice under the same name keeps the first registration.
void RegisterUnit(const std::string& Name, std::initializer_list<const char*> Uses, void (*Init)(),
                  void (*Fin)());
// Runs the init function of every registered unit not yet initialised, after its
// used units. A used unit that is not registered raises EInvalidOperation.
void InitializeUnits();
// Shuts the program's worker pool down (platform/rtl/worker_pool.h), then
// runs the fin functions of the initialised units in reverse order.
void FinalizeUnits();
bool UnitInitialized(const std::string& Name);
