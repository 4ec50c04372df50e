// The palette categories the control units file their classes under, as the
// design tools list them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "scene/sx_scene_registry.h"

// The classes of Category in registration order (each registration goes to
// the front of its category).
inline std::vector<std::string> RegisteredClasses(const std::string& Category) {
    std::vector<std::string> names;
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.Category == Category) names.push_back(entry.ObjectClass->ClassName());
    std::reverse(names.begin(), names.end());
    return names;
}
