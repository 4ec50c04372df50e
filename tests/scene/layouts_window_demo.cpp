// A window showing the layouts and a frame, for looking at them on a real
// display: a split layout with a side bar, the same small picture in a scaled
// layout at its design size and stretched, a grid of swatches, and a frame
// showing the scene of another (hidden) form. The program runs until its
// window is closed, or for the number of seconds given first.
#include <cstdlib>
#include <string>

#include "app/all_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/forms.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_frame.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_run.h"

namespace {

constexpr TsxColor TextColour = 0xFFD4D4D4;
constexpr TsxColor PanelColour = 0xFF3C3F41;
constexpr TsxColor EdgeColour = 0xFF55595C;

TsxRectangle* Panel(TsxObject* Parent, float X, float Y, float W, float H, TsxColor Colour, float Radius = 6) {
    auto* r = DemoAdd<TsxRectangle>(Parent, X, Y, W, H);
    r->Fill()->SetSolidColor(Colour);
    r->Stroke()->SetSolidColor(EdgeColour);
    r->SetxRadius(Radius);
    r->SetyRadius(Radius);
    return r;
}

TsxText* Label(TsxObject* Parent, float X, float Y, float W, float H, const std::u16string& Text, float Size = 12,
               TsxTextAlign Align = sxTextAlignNear) {
    auto* t = DemoAdd<TsxText>(Parent, X, Y, W, H);
    t->SetText(Text);
    t->Fill()->SetSolidColor(TextColour);
    t->Font()->SetSize(Size);
    t->SetHorzTextAlign(Align);
    return t;
}

// A small picture designed at 100 x 100: a sun over a hill in a rounded frame.
void Badge(TsxObject* Parent) {
    auto* body = Panel(Parent, 8, 8, 84, 84, 0xFF4A88C7, 16);
    body->Stroke()->SetSolidColor(0xFF8DB7E0);
    body->SetStrokeThickness(2);
    auto* sun = DemoAdd<TsxEllipse>(body, 46, 10, 26, 26);
    sun->Fill()->SetSolidColor(0xFFE8A33D);
    sun->Stroke()->SetStyle(sxBrushNone);
    auto* hill = DemoAdd<TsxEllipse>(body, 6, 46, 72, 32);
    hill->Fill()->SetSolidColor(0xFF6A9955);
    hill->Stroke()->SetStyle(sxBrushNone);
    Label(body, 6, 8, 40, 24, u"Aa", 16, sxTextAlignCenter);
}


}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    {
        TsxBrush background(sxBrushSolid, 0xFF2B2B2B);

        // The form whose scene the frame shows; it is never shown itself.
        TOwned<TForm> other(new TForm(nullptr));
        auto* otherScene = new TsxScene(other.get());
        otherScene->SetName("otherScene");
        auto* card = new TsxRectangle(nullptr);
        otherScene->AddObject(card);
        card->Fill()->SetSolidColor(0xFF313335);
        card->Stroke()->SetSolidColor(0xFF6A8759);
        card->SetxRadius(8);
        card->SetyRadius(8);
        Label(card, 16, 12, 240, 24, u"Another form's scene", 14);
        Label(card, 16, 40, 260, 40, u"Its root lives in the frame while the frame shows it.", 11);
        for (int i = 0; i < 4; ++i) {
            auto* dot = DemoAdd<TsxEllipse>(card, 16 + i * 28.0f, 88, 20, 20);
            dot->Fill()->SetSolidColor(0xFFCC7832 + static_cast<TsxColor>(i * 0x00101010));
            dot->Stroke()->SetStyle(sxBrushNone);
        }

        TOwned<TForm> form(new TForm(nullptr));
        form->SetCaption("Layouts");
        form->SetBounds(40, 40, 660, 440);
        auto* scene = new TsxScene(form.get());
        scene->SetParent(form.get());
        scene->SetAlign(alClient);
        scene->SetFill(&background);
        auto* root = new TsxLayout(nullptr);
        scene->AddObject(root);

        // Split layout: a side bar and the rest.
        Label(root, 20, 12, 300, 20, u"Split layout");
        auto* split = DemoAdd<TsxSplitLayout>(root, 20, 36, 290, 160);
        auto* side = Panel(split, 0, 0, 90, 0, PanelColour);
        side->SetAlign(vaLeft);
        side->Padding()->SetRect({0, 0, 6, 0});
        Label(side, 10, 8, 70, 20, u"Side bar", 11);
        auto* rest = Panel(split, 0, 0, 0, 0, 0xFF45494A);
        rest->SetAlign(vaClient);
        Label(rest, 10, 8, 170, 20, u"Client area", 11);

        // Scaled layout: one picture at its design size and stretched.
        Label(root, 340, 12, 300, 20, u"Scaled layout: 100 x 100 and 180 x 100");
        for (float width : {100.0f, 180.0f}) {
            auto* scaled = DemoAdd<TsxScaledLayout>(root, width == 100 ? 340 : 460, 36, 100, 100);
            scaled->SetOriginalWidth(100);
            scaled->SetOriginalHeight(100);
            Badge(scaled);
            scaled->SetWidth(width);
        }

        // Grid layout: swatches in 64 x 64 cells, 4 units of padding each.
        Label(root, 20, 216, 300, 20, u"Grid layout");
        auto* grid = DemoAdd<TsxGridLayout>(root, 20, 240, 290, 150);
        const TsxColor swatches[] = {0xFF4A88C7, 0xFF6A9955, 0xFFC75450, 0xFFE8A33D,
                                     0xFF9876AA, 0xFF5F8F8F, 0xFFCC7832, 0xFF808080};
        for (TsxColor colour : swatches) {
            auto* swatch = Panel(grid, 0, 0, 10, 10, colour, 8);
            swatch->Padding()->SetRect({4, 4, 4, 4});
        }
        grid->Realign();

        // Frame.
        Label(root, 340, 216, 300, 20, u"Frame");
        auto* frame = DemoAdd<TsxFrame>(root, 340, 240, 290, 130);
        frame->SetSceneObject(otherScene);

        Application()->SetMainForm(form.get());
        form->Show();
        RunDemoLoop(seconds);
    }
    FinalizeUnits();
    DestroyPlatformApplication();
    return 0;
}
