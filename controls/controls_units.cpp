#include "controls/controls_units.h"

#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "platform/rtl/units.h"
#include "scene/scene_units.h"
#include "scene/sx_scene_registry.h"

namespace {
// Stored forms and style trees name these classes; the design tools list
// them under their palette categories.
void InitializeSxControls() {
    RegisterClass(TsxSelectionItem::StaticClass());
    sxRegisterObjects("Boxes", {TsxGroupBox::StaticClass()});
    sxRegisterObjects("Controls", {TsxPanel::StaticClass(), TsxLabel::StaticClass(), TsxValueLabel::StaticClass()});
    sxRegisterObjects("Tool and Status", {TsxStatusBar::StaticClass(), TsxToolBar::StaticClass()});
    sxRegisterObjects("HUD", {TsxHudPanel::StaticClass(), TsxHudLabel::StaticClass(), TsxHudGroupBox::StaticClass(),
                              TsxHudStatusBar::StaticClass()});
}
}  // namespace

void RegisterControlsUnits() {
    RegisterSceneUnits();
    RegisterUnit("sx_controls", {"sx_scene", "sx_objects"}, &InitializeSxControls, nullptr);
}
