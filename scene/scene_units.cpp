#include "scene/scene_units.h"

#include "platform/gfx/gfx_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/ui_units.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_classes_widestrings.h"

namespace {
void InitializeSxClasses() { RegisterWideStringClasses(); }
void FinalizeSxClasses() { sxFreeTimerMap(); }
}  // namespace

void RegisterSceneUnits() {
    RegisterUiUnits();
    RegisterGfxUnits();
    RegisterUnit("sx_utils", {}, nullptr, nullptr);
    RegisterUnit("sx_classes", {"ui", "sx_utils"}, &InitializeSxClasses, &FinalizeSxClasses);
}
