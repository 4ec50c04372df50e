// A window showing a heart-shaped path and a button that edits its text in the
// path data designer, for trying the designer on a real display. With "open"
// as the second argument the designer opens at start. The program runs until
// its window is closed, or for the number of seconds given first, and then
// writes the path it shows:
//   path <the path's text>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controls/sx_controls_buttons.h"
#include "designers/sx_dsgn_path.h"
#include "platform/ui/deferred.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_background.h"
#include "tests/support/demo_window.h"

namespace {

constexpr const char* Heart =
    "M 50,30 C 50,10 20,0 10,20 C 0,40 30,60 50,80 C 70,60 100,40 90,20 C 80,0 50,10 50,30 Z";

class TPathDemo : public TComponent {
    SX_CLASS(TPathDemo, TComponent)
public:
    using TComponent::TComponent;
    void EditClick(TObject* Sender) { EditPathData(Shown->Data()); }
    TsxPath* Shown = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv, "[SECONDS [open]]");
    const bool openAtStart = argc > 2 && std::strcmp(argv[2], "open") == 0;
    TDemoWindow window(argc, argv, "Path Demo", 360, 260);
    TOwned<TPathDemo> demo(new TPathDemo(nullptr));
    TsxScene& scene = window.Scene();
    auto* root = new TsxBackground(scene.Owner());
    scene.AddObject(root);
    demo->Shown = new TsxPath(scene.Owner());
    root->AddObject(demo->Shown);
    demo->Shown->SetBounds(20, 20, 180, 160);
    demo->Shown->SetWrapMode(sxPathFit);
    demo->Shown->Data()->SetData(Heart);
    TsxBrush red(sxBrushSolid, 0xFFD84A4A);
    demo->Shown->SetFill(&red);
    auto* edit = PutStyled<TsxButton>(root, 220, 20, 120, 26);
    edit->SetText(u"Edit Path...");
    edit->OnClick = Method<&TPathDemo::EditClick>(demo.get());
    if (openAtStart) QueueCall([&] { demo->EditClick(nullptr); });
    window.Run(seconds);
    std::printf("path %s\n", demo->Shown->Data()->GetData().c_str());
    std::fflush(stdout);
    return 0;
}
