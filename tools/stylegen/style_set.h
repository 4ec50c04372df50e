// The icon styles the program ships, drawn by our own code, and the small
// style whose damaged copies the fault tests read.
#pragma once

#include <string>
#include <vector>

#include "style_file_writer.h"

struct TShippedStyle {
    std::string FileName;  // "NN name.wisp": the list shows them in this order
    TStyleFileContent Content;
};

// Needs the image codec (the units initialised).
std::vector<TShippedStyle> ShippedStyles();

// A valid file with layers in the seventh record and in another one, small
// enough that each damaged copy reads quickly.
TStyleFileContent FaultSampleStyle();
