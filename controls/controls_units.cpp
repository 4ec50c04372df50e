/*
 * Registers the styled controls' units. Each RegisterUnit call gives a unit name, the units it
 * depends on, and the function that files its classes. That function is either one of the local
 * initializers below or a registration function from the controls' own headers. The initializers
 * file classes in two ways: RegisterClass files a class by name alone, and sxRegisterObjects files
 * a group of classes under a category name. The scene and popup units are registered first, ahead
 * of every unit here that names sx_scene or sx_popup as a dependency.
 */
#include "controls/controls_units.h"

#include "controls/sx_actions.h"
#include "controls/sx_colors.h"
#include "controls/sx_controls_aniindicator.h"
#include "controls/sx_controls_anglebutton.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_colorbutton.h"
#include "controls/sx_controls_expander.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_controls_image.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_progressbar.h"
#include "controls/sx_controls_radiobutton.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_splitter.h"
#include "controls/sx_controls_state_button.h"
#include "controls/sx_controls_track.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_controls_window_parts.h"
#include "controls/sx_dbctrls.h"
#include "controls/sx_extctrls.h"
#include "controls/sx_listbox.h"
#include "controls/sx_listbox_variants.h"
#include "controls/sx_memo.h"
#include "controls/sx_popup.h"
#include "controls/sx_scrollbox.h"
#include "controls/sx_tabcontrol.h"
#include "controls/sx_textbox.h"
#include "controls/sx_treeview.h"
#include "platform/rtl/units.h"
#include "scene/scene_units.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_registry.h"

namespace {
// Stored forms and style trees name these classes; the design tools list
// them under their palette categories, in this order.
void InitializeSxControls() {
    // These three are filed by name only, outside any category.
    RegisterClass(TsxSelectionItem::StaticClass());
    RegisterClass(TsxThumb::StaticClass());
    RegisterClass(TsxExpanderButton::StaticClass());
    // Each call files the listed classes under the category name given as the first argument.
    sxRegisterObjects("Windows", {
        TsxBackground::StaticClass(),
        TsxSizeGrip::StaticClass(),
        TsxCloseButton::StaticClass(),
    });
    sxRegisterObjects("Boxes", {
        TsxCheckBox::StaticClass(),
        TsxPathCheckBox::StaticClass(),
        TsxRadioButton::StaticClass(),
        TsxGroupBox::StaticClass(),
        TsxPopupBox::StaticClass(),
    });
    sxRegisterObjects("Controls", {
        TsxPanel::StaticClass(),
        TsxLabel::StaticClass(),
        TsxValueLabel::StaticClass(),
        TsxImageControl::StaticClass(),
        TsxProgressBar::StaticClass(),
        TsxTrack::StaticClass(),
        TsxScrollBar::StaticClass(),
        TsxSmallScrollBar::StaticClass(),
        TsxAniIndicator::StaticClass(),
        TsxExpander::StaticClass(),
        TsxTrackBar::StaticClass(),
        TsxSplitter::StaticClass(),
    });
    sxRegisterObjects("Tool and Status", {
        TsxStatusBar::StaticClass(),
        TsxToolBar::StaticClass(),
        TsxToolButton::StaticClass(),
        TsxToolPathButton::StaticClass(),
    });
    sxRegisterObjects("Buttons", {
        TsxButton::StaticClass(),
        TsxRoundButton::StaticClass(),
        TsxCircleButton::StaticClass(),
        TsxBitmapButton::StaticClass(),
        TsxPathButton::StaticClass(),
        TsxSpeedButton::StaticClass(),
        TsxCornerButton::StaticClass(),
        TsxColorButton::StaticClass(),
        TsxAngleButton::StaticClass(),
        TsxBitmapStateButton::StaticClass(),
        TsxPopupButton::StaticClass(),
    });
    sxRegisterObjects("HUD", {
        TsxHudPanel::StaticClass(),
        TsxHudWindow::StaticClass(),
        TsxHudButton::StaticClass(),
        TsxHudSpeedButton::StaticClass(),
        TsxHudAngleButton::StaticClass(),
        TsxHudTrack::StaticClass(),
        TsxHudTrackBar::StaticClass(),
        TsxHudScrollBar::StaticClass(),
        TsxHudPopupBox::StaticClass(),
        TsxHudLabel::StaticClass(),
        TsxHudCheckBox::StaticClass(),
        TsxHudRadioButton::StaticClass(),
        TsxHudGroupBox::StaticClass(),
        TsxHudCloseButton::StaticClass(),
        TsxHudStatusBar::StaticClass(),
        TsxHudSizeGrip::StaticClass(),
        TsxHudRoundButton::StaticClass(),
        TsxHudCornerButton::StaticClass(),
        TsxHudCircleButton::StaticClass(),
    });
    // The scroll boxes are filed by their own registration function after every category above.
    sxRegisterScrollBoxes();
}

// The image list is filed by name only, under no category.
void InitializeSxActions() { RegisterClass(TsxImageList::StaticClass()); }

// The compounds come last: their editors' classes are filed by then.
void InitializeSxExtCtrls() {
    // The extended controls are filed before the compounds.
    sxRegisterExtControls();
    sxRegisterCompounds();
}

void InitializeSxListBox() {
    // The list boxes are filed before their variants.
    sxRegisterListBoxes();
    sxRegisterListVariants();
}
}  // namespace

void RegisterControlsUnits() {
    // These two come first, ahead of the units below that list sx_scene or sx_popup.
    RegisterSceneUnits();
    RegisterPopupUnit();
    // sx_controls depends on sx_scene and sx_objects. Most units below list sx_controls in turn.
    RegisterUnit("sx_controls", {"sx_scene", "sx_objects"}, &InitializeSxControls, nullptr);
    RegisterUnit("sx_actions", {"sx_scene"}, &InitializeSxActions, nullptr);
    // sx_listbox needs sx_popup as well as sx_controls.
    RegisterUnit("sx_listbox", {"sx_controls", "sx_popup"}, &InitializeSxListBox, nullptr);
    RegisterUnit("sx_textbox", {"sx_controls"}, &sxRegisterTextBoxes, nullptr);
    RegisterUnit("sx_memo", {"sx_controls"}, &sxRegisterMemos, nullptr);
    RegisterUnit("sx_colors", {"sx_scene"}, &sxRegisterColors, nullptr);
    // sx_extctrls is the only unit here that depends on sx_listbox, sx_textbox and sx_memo
    // together.
    RegisterUnit("sx_extctrls", {"sx_controls", "sx_listbox", "sx_textbox", "sx_memo"}, &InitializeSxExtCtrls,
                 nullptr);
    RegisterUnit("sx_treeview", {"sx_controls"}, &sxRegisterTreeViews, nullptr);
    RegisterUnit("sx_tabcontrol", {"sx_controls"}, &sxRegisterTabControls, nullptr);
    // sx_dbctrls needs sx_textbox as well as sx_controls.
    RegisterUnit("sx_dbctrls", {"sx_controls", "sx_textbox"}, &sxRegisterDBControls, nullptr);
}
