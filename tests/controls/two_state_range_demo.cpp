// A window showing check boxes, radio buttons, pop-up boxes, tracks, track
// bars and scroll bars in their default styles, plain and HUD, in several
// states (checked, hovered, pressed, focused, disabled), for looking at them
// on a real display. The program runs until its window is closed, or for the
// number of seconds given first.
#include <cstdlib>
#include <string>

#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_radiobutton.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_track.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {

// Check makes a control of type T at (X, Y) with a width of 150 through DemoAdd, then sets its
// caption and checked state; Radio builds on it, so T only needs SetText and SetIsChecked.
template <class T>
T* Check(TsxObject* Parent, float X, float Y, const char16_t* Text, bool Checked) {
    T* box = DemoAdd<T>(Parent, X, Y, 150);
    box->SetText(Text);
    box->SetIsChecked(Checked);
    return box;
}

template <class T>
T* Radio(TsxObject* Parent, float X, float Y, const char16_t* Text, const char* Group, bool Checked) {
    // The button is created unchecked and checked only after SetGroupName, so the check is applied
    // once the button already belongs to its group; buttons passing the same Group, such as "size"
    // or "theme", share one group.
    T* radio = Check<T>(Parent, X, Y, Text, false);
    radio->SetGroupName(Group);
    if (Checked) radio->SetIsChecked(true);
    return radio;
}

template <class T>
T* Popup(TsxObject* Parent, float X, float Y, float W) {
    T* box = DemoAdd<T>(Parent, X, Y, W);
    // Every pop-up box gets the same three entries in this order, and index 0 then selects the
    // first of them.
    for (const char16_t* entry : {u"Mac OS X icon (.icns)", u"Windows icon (.ico)", u"PNG image"})
        box->Items()->Add(entry);
    box->SetItemIndex(0);
    return box;
}

template <class T>
T* Range(TsxObject* Parent, float X, float Y, float W, float H, float Value, TsxOrientation Orientation) {
    // Orientation is set before Value; the scroll bars pass a Value of 0 here and get their real
    // value later from Scroll.
    T* control = DemoAdd<T>(Parent, X, Y, W, H);
    control->SetOrientation(Orientation);
    control->SetValue(Value);
    return control;
}

TsxScrollBar* Scroll(TsxScrollBar* Bar, float Viewport, float Value) {
    // The viewport size is set before the value, so the value is applied with the bar's final
    // viewport; one plain horizontal bar passes a viewport of 0 with a value of 60.
    Bar->SetViewportSize(Viewport);
    Bar->SetValue(Value);
    return Bar;
}

// Shows the hover look of a control (and of a thumb inside it).
void Hover(TsxVisualObject* Obj) {
    // ApplyResource runs before MouseEnter; the "Checked, hovered" box below skips it and calls
    // MouseEnter alone.
    Obj->ApplyResource();
    Obj->MouseEnter();
}

void BuildScene(TsxObject* Root) {
    // Plain controls on the window background.
    DemoHeading(Root, 20, 14, u"Check boxes");
    Check<TsxCheckBox>(Root, 20, 36, u"Unchecked", false);
    Check<TsxCheckBox>(Root, 20, 60, u"Checked", true);
    Hover(Check<TsxCheckBox>(Root, 20, 84, u"Hovered", false));
    // The left button goes down at point (5, 5) inside the box with no shift state and is never
    // released, which keeps the box in its pressed state; the pressed pop-up box uses the same
    // call.
    Check<TsxCheckBox>(Root, 20, 108, u"Pressed", false)->MouseDown(mbLeft, {}, 5, 5);
    Check<TsxCheckBox>(Root, 20, 132, u"Disabled", false)->SetEnabled(false);
    Check<TsxCheckBox>(Root, 20, 156, u"Disabled, checked", true)->SetEnabled(false);
    Check<TsxPathCheckBox>(Root, 20, 180, u"Path check mark", true);
    // Unlike the boxes passed to Hover, this one gets MouseEnter without a prior ApplyResource.
    Check<TsxCheckBox>(Root, 20, 204, u"Checked, hovered", true)->MouseEnter();

    DemoHeading(Root, 200, 14, u"Radio buttons");
    Radio<TsxRadioButton>(Root, 200, 36, u"16 pixels", "size", false);
    Radio<TsxRadioButton>(Root, 200, 60, u"32 pixels", "size", true);
    Hover(Radio<TsxRadioButton>(Root, 200, 84, u"48 pixels", "size", false));
    Radio<TsxRadioButton>(Root, 200, 120, u"Light", "theme", false);
    Radio<TsxRadioButton>(Root, 200, 144, u"Dark", "theme", true);
    Radio<TsxRadioButton>(Root, 200, 168, u"Disabled", "theme", false)->SetEnabled(false);

    DemoHeading(Root, 380, 14, u"Pop-up box");
    Popup<TsxPopupBox>(Root, 380, 36, 170);
    Hover(Popup<TsxPopupBox>(Root, 380, 62, 170));
    Popup<TsxPopupBox>(Root, 380, 88, 170)->MouseDown(mbLeft, {}, 5, 5);
    Popup<TsxPopupBox>(Root, 380, 114, 170)->SetEnabled(false);

    DemoHeading(Root, 20, 240, u"Tracks and track bars");
    Range<TsxTrack>(Root, 20, 262, 200, 15, 30, sxHorizontal);
    TsxTrack* hovered = Range<TsxTrack>(Root, 20, 286, 200, 15, 70, sxHorizontal);
    // The thumb is looked up by the resource name "thumb" and is hovered only if the lookup yields
    // a TsxVisualObject; otherwise the track is shown without hover.
    if (auto* thumb = dynamic_cast<TsxVisualObject*>(hovered->FindResource("thumb"))) Hover(thumb);
    // SetFocus shows a track bar in its focused state, which no other control here gets.
    Range<TsxTrackBar>(Root, 20, 310, 200, 15, 50, sxHorizontal)->SetFocus();
    Range<TsxTrackBar>(Root, 20, 334, 200, 15, 20, sxHorizontal)->SetEnabled(false);
    Range<TsxTrack>(Root, 240, 246, 15, 120, 40, sxVertical);
    Range<TsxTrackBar>(Root, 265, 246, 15, 120, 75, sxVertical);

    DemoHeading(Root, 20, 370, u"Scroll bars");
    // Range leaves the bar at value 0; Scroll then sets a viewport of 25 and moves the value to
    // 20.
    Scroll(Range<TsxScrollBar>(Root, 20, 392, 260, 18, 0, sxHorizontal), 25, 20);
    Scroll(Range<TsxScrollBar>(Root, 20, 418, 260, 18, 0, sxHorizontal), 0, 60);
    Scroll(Range<TsxSmallScrollBar>(Root, 20, 444, 260, 8, 0, sxHorizontal), 40, 30);
    Scroll(Range<TsxScrollBar>(Root, 300, 246, 18, 200, 0, sxVertical), 20, 55);
    Scroll(Range<TsxSmallScrollBar>(Root, 326, 246, 8, 200, 0, sxVertical), 30, 10);

    // HUD controls on a translucent dark panel.
    auto* hud = DemoAdd<TsxRectangle>(Root, 380, 146, 240, 324);
    hud->Fill()->SetSolidColor(0xE0161616);
    hud->Stroke()->SetSolidColor(0x40FFFFFF);
    hud->SetxRadius(8);
    hud->SetyRadius(8);
    hud->SetHitTest(false);
    // This heading takes an extra colour argument, which the plain headings do not pass.
    DemoHeading(hud, 16, 12, u"HUD", 0xFFB0B0B0);
    Check<TsxHudCheckBox>(hud, 16, 36, u"Checked", true);
    Hover(Check<TsxHudCheckBox>(hud, 16, 60, u"Unchecked, hovered", false));
    Radio<TsxHudRadioButton>(hud, 16, 88, u"Original", "hud", true);
    Radio<TsxHudRadioButton>(hud, 16, 112, u"Shadowed", "hud", false);
    Popup<TsxHudPopupBox>(hud, 16, 142, 200);
    Range<TsxHudTrack>(hud, 16, 178, 200, 15, 35, sxHorizontal);
    Range<TsxHudTrackBar>(hud, 16, 202, 200, 15, 80, sxHorizontal);
    Scroll(Range<TsxHudScrollBar>(hud, 16, 232, 200, 18, 0, sxHorizontal), 30, 40);
    Scroll(Range<TsxHudScrollBar>(hud, 200, 260, 18, 60, 0, sxVertical), 50, 10);
    Range<TsxHudTrack>(hud, 16, 262, 160, 15, 60, sxHorizontal);
}

}  // namespace

int main(int argc, char** argv) {
    // The duration is read from the arguments before the window is built from the same argc and
    // argv.
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow demo(argc, argv, "Check boxes, pop-up boxes, tracks and scroll bars", 640, 490);
    // The root layout is created with no parent and added to the scene before BuildScene fills it
    // with the controls.
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);
    BuildScene(root);
    demo.Run(seconds);
    return 0;
}
