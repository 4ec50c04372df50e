// The program entry: the platform application, every unit in order, the main
// window from its stored form, the event loop until the window closes, and
// everything taken down again in reverse order.
#pragma once

// Answers the program's exit code.
int RunApplication(int argc, char** argv);
