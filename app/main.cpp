// Program entry. The icon maker's window does not exist yet: this starts the
// platform application and says so.
#include <cstdio>

#include "app/all_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    std::printf("Glyphary: the main window is not built yet; the run-time layer started and stopped cleanly.\n");
    FinalizeUnits();
    DestroyPlatformApplication();
    return 0;
}
