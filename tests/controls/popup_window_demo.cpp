// A window with a message pop-up hanging from its top edge, a pop-up opened
// below a button and a dropped-down combo box, in the default style, for
// looking at pop-up windows on a real display. OK closes the message, Close
// the pop-up below the button, and the button opens and closes that pop-up.
// The end-to-end test reads the output: the client centre of the button,
// then each pop-up's opening, with the screen centre of its button, and its
// closing. The program runs until its window is closed, or for the number of
// seconds given first; a second argument "hud" drops the HUD combo box down.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

struct TOptionsActions : TObject {
    void Toggle(TObject*) { gPanelPopup->Popup(); }
    void Close(TObject*) { gPanelPopup->ClosePopup(); }
};

// "screen NAME X Y": the centre of Button on the screen.
void SayScreenCentre(const char* Name, TsxVisualObject& Button, TWinControl& Host) {
    const TsxPoint centre = Button.LocalToAbsolute({Button.Width() / 2, Button.Height() / 2});
    const TPoint screen = Host.ClientToScreen({Round32(centre.X), Round32(centre.Y)});
    std::printf("screen %s %d %d\n", Name, screen.X, screen.Y);
}

// Writes "NAME open" with the screen centre of Button, or "NAME closed",
// when Popup has opened or closed since the last look.
struct TPopupWatch {
    const char* Name;
    TsxPopup* Popup;
    TsxVisualObject* Button;
    bool WasOpen = false;

    void Look() {
        const bool open = Popup->IsOpen() && Popup->PopupScene();
        if (open == WasOpen) return;
        WasOpen = open;
        std::printf("%s %s\n", Name, open ? "open" : "closed");
        if (open) SayScreenCentre(Name, *Button, *Popup->PopupScene());
        std::fflush(stdout);
    }
};

void LookAtPopups(TEventLoopTimerRef, void* Watches) {
    for (TPopupWatch& watch : *static_cast<std::vector<TPopupWatch>*>(Watches)) watch.Look();
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv, "[SECONDS [hud]]");
    const bool dropHud = argc > 2 && std::string(argv[2]) == "hud";
    // Outlive the window, whose buttons and timers call them.
    TOptionsActions actions;
    std::vector<TPopupWatch> watches;
    TDemoWindow demo(argc, argv, "Pop-up windows", 560, 380);
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);

    auto* button = Add<TsxButton>(root, 30, 150, 120, 24);
    button->SetText(u"Options");
    button->OnClick = Method<&TOptionsActions::Toggle>(&actions);

    gPanelPopup = Add<TsxPopup>(root, 0, 0, 200, 110);
    gPanelPopup->SetPlacementTarget(button);
    gPanelPopup->SetVerticalOffset(2);
    gPanelPopup->SetStaysOpen(true);
    auto* panel = Add<TsxPanel>(gPanelPopup, 0, 0, 200, 110);
    panel->SetAlign(vaClient);
    Add<TsxLabel>(panel, 12, 10, 180, 18)->SetText(u"Pop-up content");
    auto* close = Add<TsxButton>(panel, 12, 70, 80, 24);
    close->SetText(u"Close");
    close->OnClick = Method<&TOptionsActions::Close>(&actions);

    gMessage = Add<TsxMessagePopup>(root, 0, 0, 320, 110);
    Add<TsxLabel>(gMessage, 20, 20, 280, 18)->SetText(u"The picture was saved.");
    auto* ok = Add<TsxButton>(gMessage, 220, 66, 80, 24);
    ok->SetText(u"OK");
    // The window of an open pop-up closes on a modal result.
    ok->SetModalResult(mrOk);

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

    watches = {{"message", gMessage, ok}, {"options", gPanelPopup, close}};
    InstallEventLoopTimer(0.5, 0, &OpenPopups, nullptr);
    InstallEventLoopTimer(0.6, 0.05, &LookAtPopups, &watches);
    const TsxPoint options = button->LocalToAbsolute({button->Width() / 2, button->Height() / 2});
    std::printf("at options %d %d\n", Round32(options.X), Round32(options.Y));
    std::fflush(stdout);
    demo.Run(seconds);
    return 0;
}
