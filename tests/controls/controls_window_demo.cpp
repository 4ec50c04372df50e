// Windows showing the captioned controls and every button kind in their states
// (normal, hovered, pressed, focused, disabled), on the dark window background
// and on a HUD panel, for looking at the default style on a real display. The
// tool bar's "−" and "+" step the icon size the group box shows; the other
// buttons only show their looks, as a line on each window says. The program
// runs until its window is closed, or for the number of seconds given first.
// It writes where "−" and "+" are, in window coordinates ("at minus X Y",
// "at plus X Y"), and "icon size <n> px" whenever they change it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/all_units.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "platform/rtl/units.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/forms.h"
#include "platform/ui/screen.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "tests/support/demo_places.h"
#include "tests/support/demo_run.h"

namespace {

// The order must match StateNames and the column index s in AddButtonTable. That function casts s
// to TState and checks it against stFocused.
enum TState { stNormal, stHovered, stPressed, stFocused, stDisabled };
const char* StateNames[] = {"Normal", "Hovered", "Pressed", "Focused", "Disabled"};

// A closed path of ten points, each with coordinates from 0 to 16.
const char* Star = "M 8 0 L 10 6 L 16 6 L 11 10 L 13 16 L 8 12 L 3 16 L 5 10 L 0 6 L 6 6 Z";

// The scene is a child of Form, so X and Y are form client coordinates. This holds even when the
// scene covers a part of another scene.
TsxScene* NewScene(TForm& Form, int X, int Y, int W, int H, TsxColor Fill) {
    auto* scene = new TsxScene(&Form);
    scene->SetParent(&Form);
    scene->SetBounds(X, Y, W, H);
    TsxBrush fill(sxBrushSolid, Fill);
    scene->SetFill(&fill);
    return scene;
}

// The root belongs to the scene's owner, so it is freed with the form. Hit testing is off on the
// root itself.
TsxVisualObject* NewRoot(TsxScene& Scene, int W, int H) {
    auto* root = new TsxVisualObject(Scene.GetOwner());
    Scene.AddObject(root);
    root->SetBounds(0, 0, static_cast<float>(W), static_cast<float>(H));
    root->SetHitTest(false);
    return root;
}

// Styled at once, so that a state set next shows in the style.
template <class T>
T* Put(TsxObject* Parent, float X, float Y, float W, float H) {
    // The control's owner is Parent's owner, so the form frees it. ApplyResource runs before the
    // caller sets any state.
    T* control = new T(Parent->Owner());
    Parent->AddObject(control);
    control->SetBounds(X, Y, W, H);
    control->ApplyResource();
    return control;
}

// Shared by every bitmap and tool button. main resets it after the forms are gone and before
// FinalizeUnits.
TOwned<TsxBitmap> GlyphPicture;

// The picture is drawn on the first call; later calls return the same bitmap. A circle fills 2 to
// 22 of the 24 pixels. Two rounded bars, 10..14 by 6..18 and 6..18 by 10..14, cross at the centre,
// 12, to draw a plus.
TsxBitmap* Glyph() {
    if (!GlyphPicture) {
        GlyphPicture.reset(new TsxBitmap(24, 24));
        TsxCanvas* canvas = GlyphPicture->GetCanvas();
        canvas->Fill()->SetStyle(sxBrushSolid);
        canvas->Fill()->SetSolidColor(0xFF4A90E2);
        canvas->FillEllipse({2, 2, 22, 22}, 1);
        canvas->Fill()->SetSolidColor(0xFFFFFFFF);
        canvas->FillRect({10, 6, 14, 18}, 0, 0, AllCorners, 1, sxCornerRound);
        canvas->FillRect({6, 10, 18, 14}, 0, 0, AllCorners, 1, sxCornerRound);
    }
    return GlyphPicture.get();
}

// One button of the kind at (X, Y) in the state; the caller focuses the focused one.
using TMaker = TsxCustomButton* (*)(TsxObject* Parent, float X, float Y);

template <class T>
TsxCustomButton* MakeCaptioned(TsxObject* Parent, float X, float Y) {
    auto* b = Put<T>(Parent, X, Y, 84, 24);
    b->SetText(u"Button");
    return b;
}
// A 24-wide button at X + 30 has its centre at 42, the middle of the 84-wide cell the captioned
// buttons fill.
template <class T>
TsxCustomButton* MakeCircle(TsxObject* Parent, float X, float Y) {
    auto* b = Put<T>(Parent, X + 30, Y, 24, 24);
    b->SetText(u"i");
    return b;
}
template <class T>
TsxCustomButton* MakeSpeed(TsxObject* Parent, float X, float Y) {
    auto* b = Put<T>(Parent, X + 30, Y, 24, 24);
    b->SetText(u"+");
    return b;
}
TsxCustomButton* MakeBitmap(TsxObject* Parent, float X, float Y) {
    auto* b = Put<TsxBitmapButton>(Parent, X, Y, 84, 30);
    b->SetText(u"Add");
    b->SetBitmapSize(24);
    b->SetBitmap(Glyph());
    return b;
}
// A 50-wide tool button at X + 17 is centred in the 84-wide cell: 17 + 25 = 42.
TsxCustomButton* MakeTool(TsxObject* Parent, float X, float Y) {
    auto* b = Put<TsxToolButton>(Parent, X + 17, Y, 50, 46);
    b->SetText(u"Add");
    b->SetBitmapSize(24);
    b->SetBitmap(Glyph());
    return b;
}
// The stroke is turned off, so the star shows only its fill.
TsxCustomButton* MakePath(TsxObject* Parent, float X, float Y) {
    auto* b = Put<TsxPathButton>(Parent, X, Y, 84, 30);
    b->SetText(u"Star");
    b->SetPathSize(18);
    b->PathStroke()->SetStyle(sxBrushNone);
    b->PathFill()->SetSolidColor(0xFFF5C542);
    b->Path()->SetData(Star);
    return b;
}
TsxCustomButton* MakeToolPath(TsxObject* Parent, float X, float Y) {
    auto* b = Put<TsxToolPathButton>(Parent, X + 17, Y, 50, 46);
    b->SetText(u"Star");
    b->SetPathSize(22);
    b->PathStroke()->SetStyle(sxBrushNone);
    b->PathFill()->SetSolidColor(0xFFF5C542);
    b->Path()->SetData(Star);
    return b;
}

// RowHeight sets the spacing of the rows and, less 4, the height of the scene that holds each
// focused button.
struct TKind {
    const char* Name;
    TMaker Make;
    float RowHeight;
};

// stNormal and stFocused fall to default. The caller sets focus, in a scene of its own. Pressed
// uses the stays-pressed state, so no mouse button has to be held down.
void ApplyState(TsxCustomButton& Button, TState State) {
    switch (State) {
        case stHovered: Button.MouseEnter(); break;
        case stPressed:
            Button.SetStaysPressed(true);
            Button.SetIsPressed(true);
            break;
        case stDisabled: Button.SetEnabled(false); break;
        default: break;
    }
}

void AddCaption(TsxObject* Parent, float X, float Y, float W, const char16_t* Text, bool Hud,
                TsxTextAlign Align = sxTextAlignNear) {
    TsxLabel* label = Hud ? Put<TsxHudLabel>(Parent, X, Y, W, 18) : Put<TsxLabel>(Parent, X, Y, W, 18);
    label->SetText(Text);
    label->SetTextAlign(Align);
}

// A table of button kinds by state; the focused column holds one small scene
// per kind, so that every kind shows its focus at once.
void AddButtonTable(TForm& Form, TsxObject* Parent, int FormX, int FormY, float X, float Y,
                    const std::vector<TKind>& Kinds, bool Hud, TsxColor Back) {
    // Column s starts at X + 110 + s * 100. For example, s = 2 gives X + 310. Each state caption
    // is 90 wide, centred over its column.
    const float col = 100;
    for (int s = 0; s < 5; ++s)
        AddCaption(Parent, X + 110 + s * col, Y, 90, UTF8ToUTF16(StateNames[s]).c_str(), Hud, sxTextAlignCenter);
    float y = Y + 24;
    for (const TKind& kind : Kinds) {
        AddCaption(Parent, X, y + 3, 105, UTF8ToUTF16(kind.Name).c_str(), Hud);
        for (int s = 0; s < 5; ++s) {
            const float x = X + 110 + s * col;
            // The mini scene is a window on the form, not a child of Parent. Its place is Parent's
            // offset in the form, FormX and FormY, plus x and y. A 32-high row gives a scene 28
            // high.
            if (s == stFocused) {
                TsxScene* mini = NewScene(Form, FormX + static_cast<int>(x), FormY + static_cast<int>(y), 90,
                                          static_cast<int>(kind.RowHeight) - 4, Back);
                TsxVisualObject* root = NewRoot(*mini, 90, static_cast<int>(kind.RowHeight) - 4);
                // At 3 across, the same inset as the x + 3 of the other columns.
                TsxCustomButton* button = kind.Make(root, 3, 0);
                button->SetCanFocused(true);
                button->SetFocus();
                continue;
            }
            ApplyState(*kind.Make(Parent, x + 3, y), static_cast<TState>(s));
        }
        y += kind.RowHeight;
    }
}

// The icon size the group box shows, stepped through the sizes of an icon.
struct TIconSize : TObject {
    // Index 4 selects 128, which matches the "128 px" that DarkForm shows first.
    static constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};
    int Index = 4;
    TsxValueLabel* Value = nullptr;

    void Step(int By) {
        // At either end the clamp leaves Index as it is. For example, at Index 5, Step(1) clamps 6
        // to 5 and returns without printing.
        const int index = std::clamp(Index + By, 0, static_cast<int>(std::size(Sizes)) - 1);
        if (index == Index) return;
        Index = index;
        // Value must be set before the first click. DarkForm sets it before the form is shown.
        Value->SetText(UTF8ToUTF16(std::to_string(Sizes[Index]) + " px"));
        std::printf("icon size %d px\n", Sizes[Index]);
        // Flushed at once, so a reader of piped output sees each size as it changes.
        std::fflush(stdout);
    }
    void Smaller(TObject*) { Step(-1); }
    void Larger(TObject*) { Step(1); }
};

// The speed buttons keep a pointer to IconSize in OnClick, so IconSize must outlive the form. main
// declares it before the form for this reason.
TForm* DarkForm(TIconSize& IconSize) {
    auto* form = new TForm(nullptr);
    form->SetCaption("Controls");
    form->SetBounds(20, 20, 660, 760);
    TsxScene* scene = NewScene(*form, 0, 0, 660, 760, 0xFF2B2B2B);
    scene->SetAlign(alClient);
    TsxVisualObject* root = NewRoot(*scene, 660, 760);

    auto* bar = Put<TsxToolBar>(root, 0, 0, 660, 44);
    // Each tool takes 56 across, so the tools start at 6, 62 and 118. After the loop x is 174,
    // which puts "−" at 184 and "+" at 210.
    float x = 6;
    for (const char16_t* caption : {u"Open", u"Save", u"Zoom"}) {
        auto* tool = Put<TsxToolPathButton>(bar, x, 2, 52, 40);
        tool->SetText(caption);
        tool->SetPathSize(18);
        tool->PathStroke()->SetStyle(sxBrushNone);
        tool->PathFill()->SetSolidColor(0xFFD8D8D8);
        tool->Path()->SetData(Star);
        x += 56;
    }
    auto* minus = Put<TsxSpeedButton>(bar, x + 10, 9, 24, 24);
    minus->SetText(u"−");
    minus->OnClick = Method<&TIconSize::Smaller>(&IconSize);
    DemoSayAt("minus", *minus);
    auto* plus = Put<TsxSpeedButton>(bar, x + 36, 9, 24, 24);
    plus->SetText(u"+");
    plus->OnClick = Method<&TIconSize::Larger>(&IconSize);
    DemoSayAt("plus", *plus);

    // The bar sits at 738 = 760 − 22, along the bottom edge of the window.
    auto* status = Put<TsxStatusBar>(root, 0, 738, 660, 22);
    auto* statusText = Put<TsxLabel>(status, 8, 3, 640, 16);
    statusText->SetText(u"− and + change the icon size; the other buttons only show how they look.");
    statusText->SetTextAlign(sxTextAlignNear);

    auto* group = Put<TsxGroupBox>(root, 12, 54, 300, 96);
    group->SetText(u"Preview sizes");
    auto* l1 = Put<TsxLabel>(group, 12, 28, 120, 16);
    l1->SetText(u"Icon size:");
    l1->SetTextAlign(sxTextAlignNear);
    auto* v1 = Put<TsxValueLabel>(group, 140, 28, 120, 16);
    v1->SetText(u"128 px");
    v1->SetTextAlign(sxTextAlignNear);
    IconSize.Value = v1;
    auto* l2 = Put<TsxLabel>(group, 12, 52, 270, 36);
    l2->SetText(u"A wrapped label explains the selection in two lines of text.");
    l2->SetTextAlign(sxTextAlignNear);

    auto* panel = Put<TsxPanel>(root, 324, 54, 324, 96);
    auto* pl = Put<TsxLabel>(panel, 12, 10, 300, 16);
    pl->SetText(u"Panel");
    pl->SetTextAlign(sxTextAlignNear);
    // It starts at 10 by 10. AutoSize is turned on before the text is set, so the size can follow
    // the text.
    auto* auto1 = Put<TsxLabel>(panel, 12, 40, 10, 10);
    auto1->SetAutoSize(true);
    auto1->SetText(u"Auto-sized label");

    // The rows add up to 6 × 32 + 2 × 38 + 2 × 54 = 376. Starting at 162 + 24 = 186, they end at
    // 562, above the status bar.
    const std::vector<TKind> kinds = {
        {"Button", &MakeCaptioned<TsxButton>, 32},         {"Round button", &MakeCaptioned<TsxRoundButton>, 32},
        {"Circle button", &MakeCircle<TsxCircleButton>, 32}, {"Pop-up button", &MakeCaptioned<TsxPopupButton>, 32},
        {"Corner button", &MakeCaptioned<TsxCornerButton>, 32}, {"Speed button", &MakeSpeed<TsxSpeedButton>, 32},
        {"Bitmap button", &MakeBitmap, 38},                  {"Path button", &MakePath, 38},
        {"Tool button", &MakeTool, 54},                      {"Tool path button", &MakeToolPath, 54},
    };
    // The root fills the form's client area from (0, 0), so its offset in the form is 0, 0.
    AddButtonTable(*form, root, 0, 0, 12, 162, kinds, false, 0xFF2B2B2B);
    return form;
}

// Left of the HUD window: beside the other one where the screen leaves room
// for it, else against the screen's right edge, over the other one's side.
int HudFormLeft(int Width) {
    // The window's left edge when the screen has room for it.
    constexpr int Beside = 700;
    // Room for the window's frame.
    constexpr int Frame = 8;
    const TRect area = ScreenWorkArea();
    // An empty work area gives no edge to fit against, so the window goes at Beside.
    if (area.Right <= area.Left) return Beside;
    // A work area of 0..1280 and a width of 660 give min(700, 612) = 612. A work area of 0..1920
    // gives 700. The max keeps the window's left edge from going past the left of the work area.
    return std::max(area.Left, std::min(Beside, area.Right - Width - Frame));
}

TForm* HudForm() {
    auto* form = new TForm(nullptr);
    form->SetCaption("HUD controls");
    form->SetBounds(HudFormLeft(660), 20, 660, 420);
    TsxScene* scene = NewScene(*form, 0, 0, 660, 420, 0xFF2B2B2B);
    scene->SetAlign(alClient);
    TsxVisualObject* root = NewRoot(*scene, 660, 420);
    auto* panel = Put<TsxHudPanel>(root, 6, 6, 648, 408);
    auto* group = Put<TsxHudGroupBox>(panel, 12, 10, 300, 70);
    group->SetText(u"HUD group");
    auto* label = Put<TsxHudLabel>(group, 12, 28, 270, 16);
    label->SetText(u"A HUD label on a translucent panel");
    label->SetTextAlign(sxTextAlignNear);
    const std::vector<TKind> kinds = {
        {"HUD button", &MakeCaptioned<TsxHudButton>, 32},
        {"HUD round", &MakeCaptioned<TsxHudRoundButton>, 32},
        {"HUD circle", &MakeCircle<TsxHudCircleButton>, 32},
        {"HUD corner", &MakeCaptioned<TsxHudCornerButton>, 32},
        {"HUD speed", &MakeSpeed<TsxHudSpeedButton>, 32},
    };
    // The table sits on the panel, which is at (6, 6) in the form, so the mini scenes are moved by
    // the same 6, 6. Five rows of 32 from 116 end at 276.
    AddButtonTable(*form, panel, 6, 6, 12, 92, kinds, true, 0xFF1B1B1B);
    // The bar fills 385 to 407 of the 408-high panel.
    auto* status = Put<TsxHudStatusBar>(panel, 1, 385, 646, 22);
    auto* note = Put<TsxHudLabel>(status, 8, 3, 630, 16);
    note->SetText(u"These buttons only show how they look in each state.");
    note->SetTextAlign(sxTextAlignNear);
    return form;
}


}  // namespace

// The first argument gives the number of seconds to run, and it is read before the platform
// application exists. The inner block frees both forms before the shared glyph and the units are
// finalized.
int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    {
        TIconSize iconSize;
        TOwned<TForm> dark(DarkForm(iconSize));
        TOwned<TForm> hud(HudForm());
        // dark is the main form, so closing it is what ends the program.
        Application()->SetMainForm(dark.get());
        dark->Show();
        hud->Show();
        RunDemoLoop(seconds);
    }
    // The buttons that showed the picture were freed with the forms, so the picture is freed only
    // now.
    GlyphPicture.reset();
    FinalizeUnits();
    DestroyPlatformApplication();
    return 0;
}
