// For a test running in a process of its own (a death test): the program's
// end, after which no platform application runs.
#pragma once

#include <QCoreApplication>

#include <optional>

#include "platform/rtl/units.h"
#include "platform/ui/application.h"

// Finalises the units and ends the platform application; with
// ToolkitOfItsOwn, Toolkit then holds a toolkit application without a
// display, as a tool of the process might make.
inline void EndPlatformApplication(std::optional<QCoreApplication>& Toolkit, bool ToolkitOfItsOwn) {
    FinalizeUnits();
    DestroyPlatformApplication();
    static int argc = 1;
    static char name[] = "another";
    static char* argv[] = {name, nullptr};
    if (ToolkitOfItsOwn) Toolkit.emplace(argc, argv);
}
