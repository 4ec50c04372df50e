// A window holding a scene in design mode, for looking at the design view on a
// real display: click a box to select it (frame, grips, rotation handle), drag
// it next to another to see the guide lines, over another to see the drop
// target, drag a grip to resize or the handle to turn it. The program ends by
// itself after the given number of seconds (default 30).
#include <cstdlib>

#include "app/all_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/forms.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_visual.h"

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

void Quit(TEventLoopTimerRef, void*) { Application()->Terminate(); }

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30;
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    InitializeUnits();
    {
        TOwned<TForm> form(new TForm(nullptr));
        form->SetCaption("Scene design view");
        form->SetBounds(40, 40, 420, 300);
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
        Application()->SetMainForm(form.get());
        form->Show();
        InstallEventLoopTimer(seconds, 0, &Quit, nullptr);
        Application()->Run();
    }
    FinalizeUnits();
    DestroyPlatformApplication();
    return 0;
}
