// What the main of every suite does once it has chosen its platform: the
// platform application, the units initialised before the tests and
// finalised after them.
#pragma once

#include <gtest/gtest.h>

#include "app/all_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

// The platform application keeps argc for its whole life. A message box no
// test answers itself (an error shown by the application's handler) is
// closed at once: no user waits in front of the suite.
inline int RunSuite(int& argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    SetDefaultMessageBoxAnswerer([](const TMessageBoxRequest&) { return mrNone; });
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    const int result = RUN_ALL_TESTS();
    FinalizeUnits();
    DestroyPlatformApplication();
    return result;
}
