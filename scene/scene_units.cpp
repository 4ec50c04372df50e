#include "scene/scene_units.h"

#include "platform/gfx/gfx_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/ui_units.h"

void RegisterSceneUnits() {
    RegisterUiUnits();
    RegisterGfxUnits();
}
