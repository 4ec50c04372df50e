// Test main of every suite: the platform application on the offscreen platform,
// units initialised before the tests and finalised after them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/all_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    int result = RUN_ALL_TESTS();
    FinalizeUnits();
    DestroyPlatformApplication();
    return result;
}
