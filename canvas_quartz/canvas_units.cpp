#include "canvas_quartz/canvas_units.h"

#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_text_layout.h"
#include "canvas_quartz/sx_filter_macos.h"
#include "platform/rtl/units.h"
#include "scene/scene_units.h"

namespace {
// Every canvas and codec the scene makes from here on is this unit's.
void InitializeSxCanvasMacos() {
    DefaultCanvasClass = sxCanvasClass<TsxCanvasQuartz>();
    DefaultFilterClass = sxFilterClass<TsxFilterQuartz>();
}

// The kept text layouts hold the platform's fonts, which must not outlive it.
void FinalizeSxCanvasMacos() { ClearSharedCanvasTextLayouts(); }
}  // namespace

void RegisterCanvasUnits() {
    RegisterSceneUnits();
    RegisterUnit("sx_canvas_macos", {"sx_scene", "gfx"}, &InitializeSxCanvasMacos, &FinalizeSxCanvasMacos);
}
