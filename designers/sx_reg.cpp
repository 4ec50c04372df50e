/*
 * Registers the scene library with the process's design-time host registry in three passes that
 * sx_reg::Register runs in turn: component classes, then component editors, then property editors.
 * Classes<> turns a list of types into a vector of class references, so a single call can hand the
 * host the whole class list at once. Component editors and property editors are passed as class
 * references typed as their base editor class, built by TMetaclass, so the host stores the derived
 * class without naming it. Property editors are bound in two ways: to one named string property of
 * one class, or to every property of one object type. RegisterSxRegPackageUnit ties the whole
 * registration to a unit whose initializer hands Register to the host as the entry point of a
 * package.
 */
#include "designers/sx_reg.h"

#include "controls/sx_actions.h"
#include "controls/sx_colors.h"
#include "controls/sx_colors_gradient.h"
#include "controls/sx_combobox.h"
#include "controls/sx_controls_anglebutton.h"
#include "controls/sx_controls_aniindicator.h"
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
#include "controls/sx_dbctrls_image.h"
#include "controls/sx_dbctrls_label.h"
#include "controls/sx_dbctrls_navigator.h"
#include "controls/sx_dbctrls_textbox.h"
#include "controls/sx_extctrls_compound_bars.h"
#include "controls/sx_extctrls_compound_editors.h"
#include "controls/sx_extctrls_dockbar.h"
#include "controls/sx_extctrls_droptarget.h"
#include "controls/sx_extctrls_glossy_button.h"
#include "controls/sx_extctrls_imagelist.h"
#include "controls/sx_extctrls_plotgrid.h"
#include "controls/sx_extctrls_viewer.h"
#include "controls/sx_listbox.h"
#include "controls/sx_listbox_strings.h"
#include "controls/sx_listbox_variants.h"
#include "controls/sx_memo.h"
#include "controls/sx_popup.h"
#include "controls/sx_scrollbox.h"
#include "controls/sx_tabcontrol.h"
#include "controls/sx_textbox.h"
#include "controls/sx_textbox_numbers.h"
#include "controls/sx_treeview.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_inspector.h"
#include "designers/sx_reg_component_editors.h"
#include "designers/sx_reg_property_editors.h"
#include "platform/ide/registry.h"
#include "platform/rtl/units.h"
#include "scene/sx_ani_bitmap.h"
#include "scene/sx_ani_color.h"
#include "scene/sx_ani_float.h"
#include "scene/sx_ani_keys.h"
#include "scene/sx_ani_path.h"
#include "scene/sx_bitmap_object.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_effects.h"
#include "scene/sx_effects_base.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_blur.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_paintbox.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_path_data.h"
#include "scene/sx_path_object.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_animation.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_frame.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_resources.h"

namespace {
// Expands the type pack, in order, into each type's class reference: Classes<TsxScene, TsxLang>()
// yields {TsxScene::StaticClass(), TsxLang::StaticClass()}, and an empty pack gives an empty
// vector.
template <class... T>
std::vector<TClass> Classes() {
    return {T::StaticClass()...};
}

// Only the five classes in the first call get an entry on the palette page "Saxel"; every other
// class goes through RegisterNoIcon, which still makes it known to the host but without a palette
// icon. A scene class that a stored form names must appear in one of the two lists to be readable
// through this registration, so a new class needs adding here.
void RegisterComponentClasses(TIDERegistry& Host) {
    Host.RegisterComponents("Saxel", Classes<TsxScene, TsxResources, TsxLang, TsxImageList, TsxBrushDialog>());
    Host.RegisterNoIcon(Classes<
        TsxBrushObject, TsxPathObject, TsxBitmapObject, TsxColorAnimation, TsxFloatAnimation,
        TsxBitmapAnimation, TsxRectAnimation, TsxColorKeyAnimation, TsxFloatKeyAnimation,
        TsxGradientAnimation, TsxPathAnimation, TsxShadowEffect, TsxBlurEffect, TsxGlowEffect,
        TsxBevelEffect, TsxReflectionEffect, TsxLayout, TsxScaledLayout, TsxGridLayout, TsxLine,
        TsxRectangle, TsxRoundRect, TsxEllipse, TsxPie, TsxArc, TsxText, TsxPath, TsxImage, TsxPaintBox,
        TsxCircle, TsxBlurRectangle, TsxBlurRoundRect, TsxSidesRectangle, TsxControl, TsxBackground,
        TsxPanel, TsxToolBar, TsxStatusBar, TsxLabel, TsxValueLabel, TsxButton, TsxRoundButton,
        TsxBitmapButton, TsxCheckBox, TsxPathCheckBox, TsxRadioButton, TsxSizeGrip, TsxFrame, TsxTrack,
        TsxTrackBar, TsxThumb, TsxScrollBar, TsxSmallScrollBar, TsxGroupBox, TsxProgressBar,
        TsxAniIndicator, TsxSpeedButton, TsxScrollBox, TsxVertScrollBox, TsxFramedScrollBox,
        TsxFramedVertScrollBox, TsxSpinBox, TsxTextBox, TsxRoundTextBox, TsxListBox, TsxListBoxItem,
        TsxStringListBox, TsxStringComboBox, TsxTabItem, TsxTabControl, TsxColorQuad, TsxColorPicker,
        TsxGradientEdit, TsxColorBox, TsxHorzListBox, TsxNumberBox, TsxAngleButton, TsxMemo, TsxPopupBox,
        TsxBitmapStateButton, TsxPathButton, TsxCornerButton, TsxPopupButton, TsxIPhoneButton, TsxDockBar,
        TsxCloseButton, TsxExpanderButton, TsxExpander, TsxImageViewer, TsxCircleButton, TsxTreeView,
        TsxTreeViewItem, TsxToolButton, TsxToolPathButton, TsxWindow, TsxImageListBox, TsxHorzImageListBox,
        TsxSplitter, TsxDropTarget, TsxColorButton, TsxImageControl, TsxSelection, TsxSelectionPoint,
        TsxDesignFrame, TsxPopup, TsxMessagePopup, TsxPlotGrid, TsxInspector, TsxCompoundTrackBar,
        TsxCompoundAngleBar, TsxCompoundTextBox, TsxCompoundMemo, TsxCompoundNumberBox, TsxCompoundPopupBox,
        TsxCompoundColorButton, TsxCompoundImage, TsxHudWindow, TsxHudButton, TsxHudSpeedButton,
        TsxHudTrack, TsxHudTrackBar, TsxHudScrollBar, TsxHudTextBox, TsxHudNumberBox, TsxHudListBox,
        TsxHudComboBox, TsxHudStringComboBox, TsxHudImageListBox, TsxHudHorzImageListBox, TsxHudMemo,
        TsxHudAngleButton, TsxHudPopupBox, TsxHudHorzListBox, TsxHudLabel, TsxHudCheckBox,
        TsxHudRadioButton, TsxHudGroupBox, TsxHudTabControl, TsxHudTabItem, TsxHudPanel, TsxHudCloseButton,
        TsxHudStatusBar, TsxHudSizeGrip, TsxHudRoundButton, TsxHudCornerButton, TsxHudCircleButton,
        TsxHudRoundTextBox, TsxHudSpinBox, TsxDBLabel, TsxDBImage, TsxDBTextBox, TsxDBNavigator,
        TsxNavButton, TsxNonSXLayout>());
}

// Binds a component editor to each of two component classes; TMetaclass<TComponentEditor>::Of<T>()
// yields T's class reference typed as the base editor class. Components without an entry here get
// no editor from this registration.
void RegisterComponentEditors(TIDERegistry& Host) {
    Host.RegisterComponentEditor(TsxImageList::StaticClass(), TMetaclass<TComponentEditor>::Of<TsxImgListEditor>());
    Host.RegisterComponentEditor(TsxLang::StaticClass(), TMetaclass<TComponentEditor>::Of<TsxLangEditor>());
}
// The property editor counterpart in short form: Editor<TsxColorProperty>() is
// TMetaclass<TPropertyEditor>::Of<TsxColorProperty>().
template <class T>
TPropertyEditorClass Editor() {
    return TMetaclass<TPropertyEditor>::Of<T>();
}

// String-typed registrations name the owning class and the property, so the editor covers only
// that property; object-typed ones pass nullptr and an empty name, so the editor covers properties
// of that type on any class.
void RegisterPropertyEditors(TIDERegistry& Host) {
    // Both values are built once and reused; colour is one editor class shared by every colour
    // registration below.
    const TPropertyType text = TPropertyType::String();
    const TPropertyEditorClass colour = Editor<TsxColorProperty>();
    Host.RegisterPropertyEditor(text, TsxLang::StaticClass(), "Lang", Editor<TsxLangProperty>());
    // Trigger properties of effects and of animations share the same drop-down list of trigger
    // texts.
    Host.RegisterPropertyEditor(text, TsxEffect::StaticClass(), "Trigger", Editor<TsxTriggerProperty>());
    Host.RegisterPropertyEditor(text, TsxAnimation::StaticClass(), "Trigger", Editor<TsxTriggerProperty>());
    // Colours are held as text, so colour editing attaches to string properties by name: the
    // brush's Color, the colour key's Value, the glow and shadow colours, both ends of a colour
    // animation and the two colour buttons.
    Host.RegisterPropertyEditor(text, TsxBrush::StaticClass(), "Color", colour);
    Host.RegisterPropertyEditor(text, TsxColorKey::StaticClass(), "Value", colour);
    Host.RegisterPropertyEditor(text, TsxGlowEffect::StaticClass(), "GlowColor", colour);
    Host.RegisterPropertyEditor(text, TsxShadowEffect::StaticClass(), "ShadowColor", colour);
    Host.RegisterPropertyEditor(text, TsxColorAnimation::StaticClass(), "StartValue", colour);
    Host.RegisterPropertyEditor(text, TsxColorAnimation::StaticClass(), "StopValue", colour);
    // A second, identical registration, which hosts have always been given.
    Host.RegisterPropertyEditor(text, TsxColorKey::StaticClass(), "Value", colour);
    Host.RegisterPropertyEditor(text, TsxColorButton::StaticClass(), "Color", colour);
    Host.RegisterPropertyEditor(text, TsxCompoundColorButton::StaticClass(), "Value", colour);
    // With no class and no name these cover whole object types: gradients, brushes, bitmaps, path
    // data, wide string lists and fonts each get their designer wherever such a property appears.
    Host.RegisterPropertyEditor(TPropertyType::Of(TsxGradient::StaticClass()), nullptr, "", Editor<TsxGradientProperty>());
    Host.RegisterPropertyEditor(TPropertyType::Of(TsxBrush::StaticClass()), nullptr, "", Editor<TsxBrushProperty>());
    Host.RegisterPropertyEditor(TPropertyType::Of(TsxBitmap::StaticClass()), nullptr, "", Editor<TsxBitmapProperty>());
    Host.RegisterPropertyEditor(TPropertyType::Of(TsxPathData::StaticClass()), nullptr, "", Editor<TsxPathDataProperty>());
    Host.RegisterPropertyEditor(TPropertyType::Of(TsxWideStrings::StaticClass()), nullptr, "",
                                Editor<TsxWideStringsProperty>());
    Host.RegisterPropertyEditor(TPropertyType::Of(TsxFont::StaticClass()), nullptr, "", Editor<TsxFontProperty>());
    // TStrings is narrowed to the Resource property of a resources component, so other TStrings
    // properties are not touched by this registration.
    Host.RegisterPropertyEditor(TPropertyType::Of(TStrings::StaticClass()), TsxResources::StaticClass(), "Resource",
                                Editor<TsxResourceProperty>());
}
}  // namespace

void sx_reg::Register() {
    // The registry is fetched once, and the same host is passed to all three passes.
    TIDERegistry& host = IDERegistry();
    RegisterComponentClasses(host);
    RegisterComponentEditors(host);
    RegisterPropertyEditors(host);
}

void RegisterSxRegPackageUnit() {
    // The lambda is the unit's initializer and nullptr its finalizer, so nothing is removed from
    // the host registry when the unit finalizes.
    RegisterUnit("sx_reg_package", {"sx_reg"}, [] { IDERegistry().RegisterPackage("saxel", "sx_reg", &sx_reg::Register); },
                 nullptr);
}
