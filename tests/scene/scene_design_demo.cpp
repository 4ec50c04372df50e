// A window holding a scene in design mode, for looking at the design view on a
// real display: click a box or a control to select it (frame, grips, rotation
// handle), drag it next to another to see the guide lines, over another to
// see the drop target, drag a grip to resize or the handle to turn it. The
// white frame reaching out of the panel is stroked as a hairline (thickness
// 0): dragged, alone or with the panel, it leaves no trail of the half pixel
// it strokes past its edge. A
// right click opens the design menu: insert objects at the pointer, delete,
// hide, reorder, copy and paste them, change the snap settings, or edit the
// tab order of a selected control.
//
// The program runs until its window is closed, or for the number of seconds
// given first. It writes each design menu it opens, one entry a line with the
// position of the entry on the way to it ("menu 0.2.1 Button"), and once it
// ends, the snap settings and the root's objects with their places and tab
// orders, so that a script driving it can find the entries and check what it
// did.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/all_units.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_visual.h"
#include "tests/support/demo_run.h"

namespace {

class TDesignDemoBox : public TsxVisualObject {
    SX_CLASS(TDesignDemoBox, TsxVisualObject)
public:
    explicit TDesignDemoBox(TComponent* AOwner) : TsxVisualObject(AOwner) {}
    TsxColor Colour = 0xFF808080;

    void Paint() override {
        TsxCanvas* canvas = Canvas();
        canvas->Fill()->SetStyle(sxBrushSolid);
        canvas->Fill()->SetSolidColor(Colour);
        canvas->FillRect(GetLocalRect(), 4, 4, AllCorners, 1, sxCornerRound);
    }

protected:
    ~TDesignDemoBox() override = default;
};

TDesignDemoBox* AddBox(TComponent* Owner, TsxObject* Parent, const char* Name, float X, float Y, float W, float H,
                       TsxColor Colour) {
    auto* box = new TDesignDemoBox(Owner);
    box->SetName(Name);
    Parent->AddObject(box);
    box->SetBounds(X, Y, W, H);
    box->Colour = Colour;
    return box;
}

template <class T>
T* AddControl(TComponent* Owner, TsxObject* Parent, const char* Name, const char16_t* Text, float X, float Y, float W,
              float H) {
    T* control = new T(Owner);
    control->SetName(Name);
    Parent->AddObject(control);
    control->SetBounds(X, Y, W, H);
    control->SetText(Text);
    return control;
}

void PrintMenu(const TMenuItem& Item, const std::string& Path) {
    for (int i = 0; i < Item.Count(); ++i) {
        const TMenuItem& sub = *Item.Items(i);
        const std::string path = Path.empty() ? std::to_string(i) : Path + "." + std::to_string(i);
        std::printf("menu %s %s\n", path.c_str(), sub.Caption().c_str());
        PrintMenu(sub, path);
    }
}

void PrintObjects(TsxObject& Parent, const std::string& Indent) {
    for (TsxObject* child : Parent.ChildObjects()) {
        TsxVisualObject* visual = child->AsVisual();
        if (!visual || !child->Stored()) continue;
        const TsxPoint at = visual->Position()->Point();
        std::printf("object %s%s %s (%g,%g) tab=%d\n", Indent.c_str(), child->ClassName().c_str(),
                    child->Name().empty() ? "-" : child->Name().c_str(), at.X, at.Y, visual->GetTabOrder());
        PrintObjects(*child, Indent + "  ");
    }
}


}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    // The design tools' menu, written out each time it opens.
    const TsxDesignMenuFiller designMenu = sxSetDesignMenuFiller({});
    if (designMenu)
        sxSetDesignMenuFiller([designMenu](TsxCustomScene& Scene, TPopupMenu& Menu) {
            designMenu(Scene, Menu);
            std::printf("menu-begin\n");
            PrintMenu(*Menu.Items(), "");
            std::printf("menu-end\n");
            std::fflush(stdout);
        });
    {
        TOwned<TForm> form(new TForm(nullptr));
        form->SetCaption("Scene design view");
        form->SetBounds(40, 40, 560, 320);
        form->SetDesigning(true);
        auto* scene = new TsxScene(form.get());
        scene->SetParent(form.get());
        scene->SetAlign(alClient);
        TsxBrush background(sxBrushSolid, 0xFF2B2B2B);
        scene->SetFill(&background);
        auto* root = new TsxVisualObject(form.get());
        root->SetName("root");
        scene->AddObject(root);
        AddBox(form.get(), root, "header", 20, 20, 200, 60, 0xFF3C6E9E);
        AddBox(form.get(), root, "badge", 260, 24, 120, 52, 0xFFC0703A);
        TDesignDemoBox* panel = AddBox(form.get(), root, "panel", 20, 110, 360, 160, 0xFF3C3F41);
        AddBox(form.get(), panel, "inner", 20, 20, 140, 90, 0xFF56595C);
        auto* hairline = new TsxRectangle(form.get());
        hairline->SetName("hairline");
        panel->AddObject(hairline);
        hairline->SetBounds(200, -25, 140, 80);
        hairline->Fill()->SetSolidColor(0xFF3C3F41);
        hairline->Stroke()->SetSolidColor(0xFFFFFFFF);
        hairline->SetStrokeThickness(0);
        AddControl<TsxButton>(form.get(), root, "ok", u"OK", 420, 24, 110, 26);
        AddControl<TsxButton>(form.get(), root, "cancel", u"Cancel", 420, 62, 110, 26);
        AddControl<TsxCheckBox>(form.get(), root, "remember", u"Remember", 420, 100, 120, 20);
        Application()->SetMainForm(form.get());
        form->Show();
        RunDemoLoop(seconds);
        std::printf("snap grid=%d lines=%d\n", scene->DesignSnapToGrid(), scene->DesignSnapToLines());
        PrintObjects(*root, "");
        std::fflush(stdout);
    }
    FinalizeUnits();
    DestroyPlatformApplication();
    return 0;
}
