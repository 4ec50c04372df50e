/*
 * Registers the scene graph's units, each with the unit names it depends on and optional start and
 * finish hooks. The sx_classes unit registers the wide-string classes on start and frees the timer
 * map on finish. The sx_scene unit turns off floating-point traps, registers the streamable scene
 * classes and the grouped resource and layout objects, and frees the scene's module-level lists
 * and holdings on finish. Layouts, drawables, animation, effects and the designer hook each come
 * as a unit depending on sx_scene.
 */
#include "scene/scene_units.h"

#include <cfenv>

#include "platform/gfx/gfx_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/ui_units.h"
#include "scene/sx_ani_units.h"
#include "scene/sx_bitmap_object.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_effects.h"
#include "scene/sx_effects_base.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_registration.h"
#include "scene/sx_path_data.h"
#include "scene/sx_path_object.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_ani_thread.h"
#include "scene/sx_scene_animation.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_content.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_designer_ide.h"
#include "scene/sx_scene_frame.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_object.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_translate.h"
#include "scene/sx_scene_variant_refs.h"
#include "scene/sx_scene_visual.h"

namespace {
void InitializeSxClasses() { RegisterWideStringClasses(); }
void FinalizeSxClasses() { sxFreeTimerMap(); }

// Start hook of the sx_scene unit; it runs after sx_classes, which it names as its dependency.
void InitializeSxScene() {
    // Invalid operations and divisions by zero yield NaN and infinities, never traps.
    fedisableexcept(FE_ALL_EXCEPT);
    // Plain class registrations; classes offered as insertable objects are filed separately under
    // a group name through sxRegisterObjects.
    for (TClass c : {TsxBitmap::StaticClass(), TsxPathData::StaticClass(), TsxBrush::StaticClass(),
                     TsxBounds::StaticClass(), TsxPosition::StaticClass(), TsxGradient::StaticClass(),
                     TsxGradientPoints::StaticClass(), TsxGradientPoint::StaticClass(), TsxVisual::StaticClass(),
                     TsxResources::StaticClass(), TsxObject::StaticClass(), TsxContent::StaticClass(),
                     TsxControl::StaticClass()})
        RegisterClass(c);
    sxRegisterObjects("Resources",
                      {TsxBrushObject::StaticClass(), TsxPathObject::StaticClass(), TsxBitmapObject::StaticClass()});
    // TsxBackground is the root class of the default style.
    for (TClass c : {TsxVisualObject::StaticClass(), TsxEffect::StaticClass(), TsxAnimation::StaticClass(),
                     TsxBackground::StaticClass()})
        RegisterClass(c);
    for (TClass c : {TsxCustomScene::StaticClass(), TsxScene::StaticClass(), TsxLang::StaticClass()}) RegisterClass(c);
    sxRegisterObjects("Layout", {TsxFrame::StaticClass()});
}
// Finish hook of sx_scene: it frees the shared state the scene unit keeps for the whole program,
// the default style, the animation thread and the language, scene and variant-reference lists.
void FinalizeSxScene() {
    sxFreeDefaultStyle();
    sxFreeAniThread();
    sxFreeLangLists();
    sxFreeSceneLists();
    sxFreeVariantRefs();
}
}  // namespace

// The ui and gfx units are registered first, ahead of the scene units that build on them.
void RegisterSceneUnits() {
    RegisterUiUnits();
    RegisterGfxUnits();
    // No hooks; this unit exists so that others can name sx_utils as a dependency.
    RegisterUnit("sx_utils", {}, nullptr, nullptr);
    RegisterUnit("sx_classes", {"ui", "sx_utils"}, &InitializeSxClasses, &FinalizeSxClasses);
    RegisterUnit("sx_scene", {"sx_classes"}, &InitializeSxScene, &FinalizeSxScene);
    RegisterUnit("sx_layouts", {"sx_scene"}, &sxRegisterLayouts, nullptr);
    RegisterUnit("sx_objects", {"sx_scene"}, &sxRegisterDrawables, nullptr);
    RegisterUnit("sx_ani", {"sx_scene"}, &InitializeSxAni, &FinalizeSxAni);
    RegisterUnit("sx_effects", {"sx_scene"}, &sxRegisterEffects, nullptr);
    // The design-time registration: its designer hook is in force from start-up.
    RegisterUnit("sx_reg", {"sx_scene"}, &sxInstallIDEDesigner, &sxRemoveIDEDesigner);
}
