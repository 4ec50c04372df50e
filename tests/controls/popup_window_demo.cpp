// A window with a message pop-up hanging from its top edge and a pop-up
// opened below a button, in the default style, for looking at pop-up windows
// on a real display. The program ends by itself after the given number of
// seconds (default 20).
#include <cstdlib>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_popup.h"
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

void OpenPopups(TEventLoopTimerRef, void*) {
    gMessage->SetIsOpen(true);
    gPanelPopup->SetIsOpen(true);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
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

    InstallEventLoopTimer(0.5, 0, &OpenPopups, nullptr);
    demo.Run(seconds);
    return 0;
}
