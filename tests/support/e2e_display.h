// The X server of the end-to-end suites (e2e_main.cpp).
#pragma once

#include <cstdlib>
#include <string>

// The display named by GLYPHARY_E2E_DISPLAY; empty when there is none, and a
// test that needs one skips itself:
//   if (E2EDisplay().empty()) GTEST_SKIP() << "no X server for end-to-end tests";
inline std::string E2EDisplay() {
    const char* display = std::getenv("GLYPHARY_E2E_DISPLAY");
    return display ? display : "";
}
