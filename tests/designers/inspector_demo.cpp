// A window for trying the object inspector on a real display: an inspector on
// a rectangle drawn beside it, opened at its Fill row with the Width row being
// edited. The program ends by itself after the given number of seconds
// (default 60) or when its window closes, and then writes what was edited:
//   rect <width> <height>
#include <cstdio>
#include <cstdlib>

#include "controls/sx_controls_label.h"
#include "controls/sx_textbox.h"
#include "designers/sx_inspector.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/utf.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene_background.h"
#include "tests/support/demo_window.h"

namespace {

TsxLabel* AddCaption(TsxObject* Parent, const char16_t* Text, float X, float Y, float W) {
    auto* label = PutStyled<TsxLabel>(Parent, X, Y, W, 18);
    label->SetText(Text);
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    TDemoWindow window(argc, argv, "Inspector", 620, 560);
    TsxScene& scene = window.Scene();
    auto* root = new TsxBackground(scene.Owner());
    scene.AddObject(root);

    AddCaption(root, u"Shape", 20, 14, 160);
    auto* shape = new TsxRectangle(scene.Owner());
    shape->SetName("Rectangle1");
    root->AddObject(shape);
    shape->SetBounds(30, 44, 120, 90);
    TsxBrush fill(sxBrushSolid, 0xFF3C8CE8);
    shape->SetFill(&fill);
    shape->SetxRadius(8);
    shape->SetyRadius(8);

    AddCaption(root, u"Properties", 200, 14, 200);
    auto* inspector = PutStyled<TsxInspector>(root, 200, 40, 400, 500);
    inspector->SetName("Inspector1");
    inspector->DisabledProperties()->Add("Tag");
    inspector->SetSelectedObject(shape);
    if (TsxTreeViewItem* fillRow = inspector->RowByName("Fill")) fillRow->SetIsExpanded(true);
    if (TsxTreeViewItem* widthRow = inspector->RowByName("Width")) inspector->SetSelected(widthRow);

    window.Run(seconds);
    std::printf("rect %g %g\n", shape->Width(), shape->Height());
    std::fflush(stdout);
    return 0;
}
