#include "controls/controls_units.h"

#include "controls/sx_actions.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_glyph_buttons.h"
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
    sxRegisterObjects("Tool and Status", {TsxStatusBar::StaticClass(), TsxToolBar::StaticClass(),
                                          TsxToolButton::StaticClass(), TsxToolPathButton::StaticClass()});
    sxRegisterObjects("Buttons", {TsxButton::StaticClass(), TsxRoundButton::StaticClass(),
                                  TsxCircleButton::StaticClass(), TsxBitmapButton::StaticClass(),
                                  TsxPathButton::StaticClass(), TsxSpeedButton::StaticClass(),
                                  TsxCornerButton::StaticClass(), TsxPopupButton::StaticClass()});
    sxRegisterObjects("HUD", {TsxHudPanel::StaticClass(), TsxHudButton::StaticClass(),
                              TsxHudSpeedButton::StaticClass(), TsxHudLabel::StaticClass(),
                              TsxHudGroupBox::StaticClass(), TsxHudStatusBar::StaticClass(),
                              TsxHudRoundButton::StaticClass(), TsxHudCornerButton::StaticClass(),
                              TsxHudCircleButton::StaticClass()});
}

void InitializeSxActions() { RegisterClass(TsxImageList::StaticClass()); }
}  // namespace

void RegisterControlsUnits() {
    RegisterSceneUnits();
    RegisterUnit("sx_controls", {"sx_scene", "sx_objects"}, &InitializeSxControls, nullptr);
    RegisterUnit("sx_actions", {"sx_scene"}, &InitializeSxActions, nullptr);
}
