// TsxDragObject: what a drag hands to the objects it passes over.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/variant.h"

class TObject;

struct TsxDragObject {
    // The dragged scene object, the platform's drag source, or nil for files
    // dropped from outside the program.
    TObject* Source = nullptr;
    // Paths of the files dropped from outside; empty for drags inside the program.
    std::vector<std::u16string> Files;
    Variant Data;
};
