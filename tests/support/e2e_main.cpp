// Test main of the suites that need a real X server with a window manager.
// scripts/test.sh starts one and names it in GLYPHARY_E2E_DISPLAY; the suite
// then runs on it through the X11 platform. Without it the application starts
// on the offscreen platform and each test skips itself (e2e_display.h).
#include <cstdlib>

#include "tests/support/e2e_display.h"
#include "tests/support/suite_main.h"

int main(int argc, char** argv) {
    if (E2EDisplay().empty()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else {
        setenv("DISPLAY", E2EDisplay().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    return RunSuite(argc, argv);
}
