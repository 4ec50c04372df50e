// A window showing splitters, progress bars, angle buttons, activity
// indicators, expanders and in-scene windows with their close buttons and size
// grips in their default styles, plain and HUD, for looking at them on a real
// display. The close button of an in-scene window hides that window alone; a
// lone close button closes the demo's window, as it would any window. The
// program runs until its window is closed, or for the number of seconds given
// first. It writes where the in-scene windows' close buttons are, in window
// coordinates ("at close<n> X Y", the first window 1), and "hid <caption>"
// when a window's close button hid it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/sx_controls_aniindicator.h"
#include "controls/sx_controls_anglebutton.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_expander.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_progressbar.h"
#include "controls/sx_controls_splitter.h"
#include "controls/sx_controls_track.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_controls_window_parts.h"
#include "platform/rtl/utf.h"
#include "platform/ui/event_loop_timer.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_text.h"
#include "tests/support/demo_places.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {

template <class T = TsxLabel>
T* Caption(TsxObject* Parent, float X, float Y, float W, const char16_t* Text) {
    auto* label = DemoAdd<T>(Parent, X, Y, W, 16);
    label->SetText(Text);
    label->SetTextAlign(sxTextAlignNear);
    return label;
}

void Splitters(TsxObject* Root) {
    DemoHeading(Root, 20, 12, u"Splitters");
    auto* frame = DemoAdd<TsxPanel>(Root, 20, 32, 330, 150);
    frame->Margins()->SetRect({4, 4, 4, 4});
    // Aligned siblings keep the order of their places.
    auto* left = DemoAdd<TsxPanel>(frame, 0, 0, 110, 100);
    left->SetAlign(vaLeft);
    Caption(left, 8, 8, 90, u"Layers");
    auto* split = DemoAdd<TsxSplitter>(frame, 0, 0, 6, 6);
    split->SetBounds(110, 0, 6, 6);
    auto* bottom = DemoAdd<TsxPanel>(frame, 0, 100, 100, 44);
    bottom->SetAlign(vaBottom);
    Caption(bottom, 8, 14, 200, u"Timeline");
    auto* hsplit = DemoAdd<TsxSplitter>(frame, 0, 0, 6, 6);
    hsplit->SetAlign(vaBottom);
    hsplit->SetBounds(0, 90, 6, 6);
    auto* client = DemoAdd<TsxPanel>(frame, 120, 0, 100, 100);
    client->SetAlign(vaClient);
    Caption(client, 8, 8, 160, u"Canvas");
}

void Progress(TsxObject* Root) {
    DemoHeading(Root, 20, 196, u"Progress bars");
    float y = 218;
    for (float value : {0.0f, 35.0f, 70.0f, 100.0f}) {
        DemoAdd<TsxProgressBar>(Root, 20, y, 250, 18)->SetValue(value);
        y += 26;
    }
    for (float value : {25.0f, 80.0f}) {
        auto* bar = DemoAdd<TsxProgressBar>(Root, value < 50 ? 290 : 318, 218, 18, 96);
        bar->SetOrientation(sxVertical);
        bar->SetValue(value);
    }
}

void Dials(TsxObject* Root) {
    DemoHeading(Root, 20, 330, u"Angle buttons");
    auto* first = DemoAdd<TsxAngleButton>(Root, 20, 352, 36, 36);
    first->SetValue(45);
    auto* second = DemoAdd<TsxAngleButton>(Root, 70, 352, 36, 36);
    second->SetValue(-120);
    auto* shown = DemoAdd<TsxAngleButton>(Root, 120, 346, 48, 48);
    shown->SetShowValue(true);
    shown->SetValue(150);
    shown->MouseEnter();

    DemoHeading(Root, 200, 330, u"Activity indicators");
    DemoAdd<TsxAniIndicator>(Root, 200, 350, 40, 40)->SetEnabled(true);
    auto* dots = DemoAdd<TsxAniIndicator>(Root, 252, 350, 40, 40);
    dots->SetStyle(sxAniIndicatorCircle);
    dots->SetEnabled(true);
    DemoAdd<TsxAniIndicator>(Root, 304, 350, 40, 40);
}

void Expanders(TsxObject* Root) {
    DemoHeading(Root, 20, 412, u"Expanders");
    auto* open = DemoAdd<TsxExpander>(Root, 20, 432, 160, 110);
    open->SetText(u"Export");
    auto* icns = DemoAdd<TsxCheckBox>(open, 10, 10, 140);
    icns->SetText(u"Mac OS X icon");
    icns->SetIsChecked(true);
    DemoAdd<TsxCheckBox>(open, 10, 34, 140)->SetText(u"Windows icon");
    DemoAdd<TsxTrack>(open, 10, 62, 140, 15)->SetValue(60);

    auto* checked = DemoAdd<TsxExpander>(Root, 192, 432, 160, 80);
    checked->SetText(u"Shadow");
    checked->SetShowCheck(true);
    checked->SetIsChecked(false);
    DemoAdd<TsxTrack>(checked, 10, 14, 140, 15)->SetValue(30);
    Caption(checked, 10, 34, 140, u"Softness");

    auto* closed = DemoAdd<TsxExpander>(Root, 192, 522, 160, 80);
    closed->SetText(u"Advanced");
    closed->SetIsExpanded(false);
}

// Hides the in-scene window whose close button was clicked, instead of
// closing the form that hosts the scene.
struct TWindowCloser : TObject {
    std::vector<TsxWindow*> Windows;

    // "at close<n> X Y" for each window's close button, once laid out.
    void SayPlaces() const {
        for (std::size_t i = 0; i < Windows.size(); ++i)
            if (TsxObject* close = Windows[i]->FindResource("close"); close && close->AsVisual())
                DemoSayAt("close" + std::to_string(i + 1), *close->AsVisual());
    }
    static void SayPlacesLater(TEventLoopTimerRef, void* Closer) { static_cast<TWindowCloser*>(Closer)->SayPlaces(); }

    void Close(TObject* Sender) {
        auto* part = dynamic_cast<TsxObject*>(Sender);
        while (part && !dynamic_cast<TsxWindow*>(part)) part = part->Parent();
        auto* window = static_cast<TsxWindow*>(part);
        if (!window) return;
        window->SetVisible(false);
        std::printf("hid %s\n", UTF16ToUTF8(window->Text()).c_str());
        std::fflush(stdout);
    }
};

// A HUD window whose close button hides it.
TsxHudWindow* HudWindow(TsxObject* Root, float X, float Y, float W, float H, TWindowCloser& Closer) {
    auto* window = new TsxHudWindow(nullptr);
    Root->AddObject(window);
    window->SetBounds(X, Y, W, H);
    // Before the style is applied, which hands the handler to its close part.
    window->OnCloseClick = Method<&TWindowCloser::Close>(&Closer);
    window->ApplyResource();
    Closer.Windows.push_back(window);
    return window;
}

void Windows(TsxObject* Root, TWindowCloser& Closer) {
    DemoHeading(Root, 380, 12, u"HUD window");
    auto* hud = HudWindow(Root, 380, 32, 300, 200, Closer);
    hud->SetText(u"Inspector");
    auto* label = Caption<TsxHudLabel>(hud, 14, 34, 120, u"Angle");
    label->SetTextAlign(sxTextAlignNear);
    DemoAdd<TsxHudAngleButton>(hud, 14, 56, 40, 40)->SetValue(30);
    auto* showing = DemoAdd<TsxHudAngleButton>(hud, 64, 56, 40, 40);
    showing->SetShowValue(true);
    showing->SetValue(-75);
    Caption<TsxHudLabel>(hud, 14, 110, 120, u"Opacity");
    DemoAdd<TsxHudTrack>(hud, 14, 130, 200, 15)->SetValue(70);
    auto* check = DemoAdd<TsxHudCheckBox>(hud, 14, 154, 160);
    check->SetText(u"Show shadow");
    check->SetIsChecked(true);

    auto* right = HudWindow(Root, 380, 250, 300, 120, Closer);
    right->SetText(u"Close on the right, thick stroke");
    right->SetButtonAlign(sxButtonAlignRight);
    right->SetStrokeThickness(2);
    TsxBrush stroke(sxBrushSolid, 0xC04A90E2);
    right->SetStroke(&stroke);
    Caption<TsxHudLabel>(right, 14, 40, 260, u"A translucent dark window frame.");

    DemoHeading(Root, 380, 388, u"Close buttons and size grips");
    DemoAdd<TsxCloseButton>(Root, 380, 410, 20, 20);
    auto* hovered = DemoAdd<TsxCloseButton>(Root, 410, 410, 20, 20);
    hovered->MouseEnter();
    DemoAdd<TsxSizeGrip>(Root, 450, 412, 16, 16);
    auto* panel = DemoAdd<TsxHudPanel>(Root, 490, 400, 120, 40);
    DemoAdd<TsxHudCloseButton>(panel, 10, 10, 20, 20);
    auto* hudHovered = DemoAdd<TsxHudCloseButton>(panel, 40, 10, 20, 20);
    hudHovered->MouseEnter();
    DemoAdd<TsxHudSizeGrip>(panel, 90, 14, 16, 16);
    auto* note = DemoHeading(Root, 380, 450,
                             u"A window's close button hides that window; a lone close button closes this demo; "
                             u"a size grip resizes its window.");
    note->SetWidth(320);
    note->SetHeight(48);
    note->SetWordWrap(true);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow demo(argc, argv, "Splitters, progress, dials, indicators, expanders and windows", 720, 620);
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);
    root->SetBounds(0, 0, 720, 620);
    Splitters(root);
    Progress(root);
    Dials(root);
    Expanders(root);
    TWindowCloser closer;
    Windows(root, closer);
    InstallEventLoopTimer(0.3, 0, &TWindowCloser::SayPlacesLater, &closer);
    demo.Run(seconds);
    return 0;
}
