#include "scene/scene_units.h"

#include <cfenv>

#include "platform/gfx/gfx_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/ui_units.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_path_data.h"
#include "scene/sx_path_object.h"
#include "scene/sx_scene_object.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_variant_refs.h"

namespace {
void InitializeSxClasses() { RegisterWideStringClasses(); }
void FinalizeSxClasses() { sxFreeTimerMap(); }

void InitializeSxScene() {
    // Invalid operations and divisions by zero yield NaN and infinities, never traps.
    fedisableexcept(FE_ALL_EXCEPT);
    for (TClass c : {TsxPathData::StaticClass(), TsxBounds::StaticClass(), TsxPosition::StaticClass(),
                     TsxObject::StaticClass()})
        RegisterClass(c);
    sxRegisterObjects("Resources", {TsxPathObject::StaticClass()});
}
void FinalizeSxScene() {
    sxFreeSceneLists();
    sxFreeVariantRefs();
}
}  // namespace

void RegisterSceneUnits() {
    RegisterUiUnits();
    RegisterGfxUnits();
    RegisterUnit("sx_utils", {}, nullptr, nullptr);
    RegisterUnit("sx_classes", {"ui", "sx_utils"}, &InitializeSxClasses, &FinalizeSxClasses);
    RegisterUnit("sx_scene", {"sx_classes"}, &InitializeSxScene, &FinalizeSxScene);
}
