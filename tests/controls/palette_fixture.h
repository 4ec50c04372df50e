// The palette categories the design tools list, for the registration tests of
// each unit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/rtl/object.h"
#include "scene/sx_scene_registry.h"

namespace palettefx {

// The classes of Category in registration order (each registration goes to
// the front of its category).
inline std::vector<std::string> ClassesIn(const std::string& Category) {
    std::vector<std::string> names;
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.Category == Category) names.push_back(entry.ObjectClass->ClassName());
    std::reverse(names.begin(), names.end());
    return names;
}

// A unit's Classes stand in a row under Category, in this order, and each
// reads from stored forms.
inline void ExpectInARow(const std::string& Category, const std::vector<std::string>& Classes) {
    const std::vector<std::string> listed = ClassesIn(Category);
    EXPECT_NE(std::search(listed.begin(), listed.end(), Classes.begin(), Classes.end()), listed.end())
        << Category << " lists them in a row";
    for (const std::string& name : Classes) EXPECT_NE(GetClass(name), nullptr) << name << " reads from streams";
}

}  // namespace palettefx
