// A window with a message pop-up hanging from its top edge, a pop-up opened
// below a button and a dropped-down combo box, in the default style, for
// looking at pop-up windows on a real display. The program runs until its
// window is closed, or for the number of seconds given first; a second
// argument "hud" drops the HUD combo box down.
#include <cstdlib>
#include <string>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_listbox_strings.h"
#include "controls/sx_popup.h"
#include "scene/sx_classes_widestrings.h"
#include "platform/ui/event_loop_timer.h"
#include "scene/sx_layouts.h"
#include "tests/support/demo_window.h"

namespace {

template <class T>
T* Add(TsxObject* Parent, float X, float Y, float W, float H) {
    T* obj = new T(nullptr);
    Parent->AddObject(obj);
    obj->SetBounds(X, Y, W, H);
    return obj;
}

TsxMessagePopup* gMessage = nullptr;
TsxPopup* gPanelPopup = nullptr;
// The combo box that drops down: the plain one, or the HUD one.
TsxStringComboBox* gCombo = nullptr;

void OpenPopups(TEventLoopTimerRef, void*) {
    gMessage->SetIsOpen(true);
    gPanelPopup->SetIsOpen(true);
    // As a press on the box drops it down.
    gCombo->MouseDown(mbLeft, {}, 10, 10);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv, "[SECONDS [hud]]");
    const bool dropHud = argc > 2 && std::string(argv[2]) == "hud";
    TDemoWindow demo(argc, argv, "Pop-up windows", 560, 380);
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);

    auto* button = Add<TsxButton>(root, 30, 150, 120, 24);
    button->SetText(u"Options");

    gPanelPopup = Add<TsxPopup>(root, 0, 0, 200, 110);
    gPanelPopup->SetPlacementTarget(button);
    gPanelPopup->SetVerticalOffset(2);
    gPanelPopup->SetStaysOpen(true);
    auto* panel = Add<TsxPanel>(gPanelPopup, 0, 0, 200, 110);
    panel->SetAlign(vaClient);
    Add<TsxLabel>(panel, 12, 10, 180, 18)->SetText(u"Pop-up content");
    Add<TsxButton>(panel, 12, 70, 80, 24)->SetText(u"Apply");

    gMessage = Add<TsxMessagePopup>(root, 0, 0, 320, 110);
    Add<TsxLabel>(gMessage, 20, 20, 280, 18)->SetText(u"The picture was saved.");
    Add<TsxButton>(gMessage, 220, 66, 80, 24)->SetText(u"OK");

    TsxWideStringList sizes;
    for (const char16_t* text : {u"16 x 16", u"32 x 32", u"48 x 48", u"64 x 64", u"128 x 128", u"256 x 256"})
        sizes.Add(text);
    auto* plain = Add<TsxStringComboBox>(root, 300, 150, 180, 23);
    plain->SetItems(&sizes);
    plain->SetItemIndex(2);
    auto* hud = Add<TsxHudStringComboBox>(root, 300, 110, 180, 23);
    hud->SetItems(&sizes);
    hud->SetItemIndex(4);
    gCombo = dropHud ? hud : plain;

    InstallEventLoopTimer(0.5, 0, &OpenPopups, nullptr);
    demo.Run(seconds);
    return 0;
}
