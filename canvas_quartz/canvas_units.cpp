#include "canvas_quartz/canvas_units.h"

#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_filter_macos.h"
#include "platform/rtl/units.h"
#include "scene/scene_units.h"

namespace {
// Every canvas and codec the scene makes from here on is this unit's.
void InitializeSxCanvasMacos() {
    DefaultCanvasClass = sxCanvasClass<TsxCanvasQuartz>();
    DefaultFilterClass = sxFilterClass<TsxFilterQuartz>();
}
}  // namespace

void RegisterCanvasUnits() {
    RegisterSceneUnits();
    RegisterUnit("sx_canvas_macos", {"sx_scene", "gfx"}, &InitializeSxCanvasMacos, nullptr);
}
