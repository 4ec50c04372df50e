// Test main of every suite: the platform application on the offscreen platform,
// units initialised before the tests and finalised after them.
#include <cstdlib>

#include "tests/support/suite_main.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return RunSuite(argc, argv);
}
