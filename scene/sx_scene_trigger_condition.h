// One condition of a trigger text ("IsMouseOver=true;IsPressed=false"), as
// animations and effects evaluate it on the object whose state changed.
#pragma once

#include <optional>
#include <string>

class TsxObject;

// Condition is "Name=value", blanks around either part ignored. Empty when
// Name is not a published Boolean property of Instance; otherwise whether the
// value is "true" and the property is set, or "false" and it is clear (ASCII
// case ignored). Any other value fails.
std::optional<bool> sxTriggerConditionHolds(TsxObject& Instance, std::string Condition);
