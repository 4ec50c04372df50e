/*
 * Evaluates one trigger condition by reading the named Boolean property through runtime type
 * information.
 */
#include "scene/sx_scene_trigger_condition.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_scene_object.h"
#include "scene/sx_utils_tokens.h"

std::optional<bool> sxTriggerConditionHolds(TsxObject& Instance, std::string Condition) {
    const std::string name = GetToken(Condition, "=");
    const std::string value = Trim(Condition);
    const TPropInfo* prop = GetPropInfo(&Instance, name);
    if (!prop || prop->Kind != tkBool) return std::nullopt;
    const std::int64_t ordinal = GetOrdProp(&Instance, *prop);
    // Only a positive ordinal matches "true", and only zero matches "false".
    return (SameText(value, "true") && ordinal > 0) || (SameText(value, "false") && ordinal == 0);
}
