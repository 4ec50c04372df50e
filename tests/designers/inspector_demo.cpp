// A window for trying the design-time editors together on a real display: an
// object inspector on a rectangle drawn beside it (its Fill row opened, its
// Width row being edited), a heart-shaped path whose "Edit Path..." button
// opens the path data designer, and a panel of the eight compound editors. The
// program runs until its window is closed, or for the number of seconds given
// first. It writes where a script finds things, in the window's client
// coordinates, then every change of the compound track, and at its end what
// was edited:
//   editor <x> <y>          the centre of the inspector's editor
//   colour <x> <y>          in the Fill > Color row's value, near its start
//   thumb <x> <y>           the centre of the compound track's thumb
//   track <value> <label>   on every change of the compound track
//   rect <width> <height>
//   fill <the rectangle's fill colour>
//   path <the path's text>
#include <cstdio>
#include <cstdlib>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_extctrls_compound.h"
#include "designers/sx_dsgn_path.h"
#include "designers/sx_inspector.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/utf.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_background.h"
#include "tests/controls/compound_panel.h"
#include "tests/support/demo_window.h"

namespace {

constexpr const char* Heart =
    "M 50,30 C 50,10 20,0 10,20 C 0,40 30,60 50,80 C 70,60 100,40 90,20 C 80,0 50,10 50,30 Z";

class TEditorsDemo : public TComponent {
    SX_CLASS(TEditorsDemo, TComponent)
public:
    using TComponent::TComponent;
    void EditPathClick(TObject* Sender) { EditPathData(Heart->Data()); }
    void TrackChange(TObject* Sender) {
        std::printf("track %.4f %s\n", Track->Value(), UTF16ToUTF8(Track->ValueLabel()->Text()).c_str());
        std::fflush(stdout);
    }

    TsxPath* Heart = nullptr;
    TsxCompoundTrackBar* Track = nullptr;
};

void AddCaption(TsxObject* Parent, const char16_t* Text, float X, float Y, float W) {
    PutStyled<TsxLabel>(Parent, X, Y, W, 18)->SetText(Text);
}

void PrintCentre(const char* What, TsxVisualObject& Obj, const TsxRect& R) {
    const TsxPoint p = Obj.LocalToAbsolute({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    std::printf("%s %.0f %.0f\n", What, p.X, p.Y);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow window(argc, argv, "Design Editors", 960, 600);
    TsxScene& scene = window.Scene();
    // Owns the compounds, so that they are found by name; freed after the scene.
    TOwned<TEditorsDemo> demo(new TEditorsDemo(nullptr));
    auto* root = new TsxBackground(scene.Owner());
    scene.AddObject(root);

    AddCaption(root, u"Shape", 20, 14, 160);
    auto* shape = new TsxRectangle(scene.Owner());
    shape->SetName("Rectangle1");
    root->AddObject(shape);
    shape->SetBounds(30, 44, 120, 90);
    TsxBrush blue(sxBrushSolid, 0xFF3C8CE8);
    shape->SetFill(&blue);
    shape->SetxRadius(8);
    shape->SetyRadius(8);

    AddCaption(root, u"Path", 20, 160, 160);
    demo->Heart = new TsxPath(scene.Owner());
    root->AddObject(demo->Heart);
    demo->Heart->SetBounds(30, 190, 120, 110);
    demo->Heart->SetWrapMode(sxPathFit);
    demo->Heart->Data()->SetData(Heart);
    TsxBrush red(sxBrushSolid, 0xFFD84A4A);
    demo->Heart->SetFill(&red);
    auto* editPath = PutStyled<TsxButton>(root, 30, 316, 120, 26);
    editPath->SetText(u"Edit Path...");
    editPath->OnClick = Method<&TEditorsDemo::EditPathClick>(demo.get());

    AddCaption(root, u"Properties", 200, 14, 200);
    auto* inspector = PutStyled<TsxInspector>(root, 200, 40, 400, 540);
    inspector->SetName("Inspector1");
    // Left out so that the Fill row shows without scrolling.
    for (const char* name : {"Tag", "Index", "Parent", "BindingName", "ResourceName", "DragMode",
                             "DragDisableHighlight", "Locked", "ClipParent", "CanClipped", "ShowHint", "Hint",
                             "DesignHide", "RotateCenter"})
        inspector->DisabledProperties()->Add(name);
    inspector->SetSelectedObject(shape);
    if (TsxTreeViewItem* fillRow = inspector->RowByName("Fill")) fillRow->SetIsExpanded(true);
    if (TsxTreeViewItem* widthRow = inspector->RowByName("Width")) inspector->SetSelected(widthRow);
    TsxControl* editor = inspector->CurrentEditor();
    PrintCentre("editor", *editor, editor->GetLocalRect());
    if (TsxTreeViewItem* fillRow = inspector->RowByName("Fill"))
        for (int i = 0; i < fillRow->Count(); ++i)
            if (TsxLabel* value = TsxInspector::ValueLabel(fillRow->Items(i)); value && fillRow->Items(i)->Text() == u"Color")
            {
                // The label runs past the inspector's edge: its start is where a user clicks.
                const TsxRect r = value->GetLocalRect();
                PrintCentre("colour", *value, {r.Left, r.Top, r.Left + 60, r.Bottom});
            }

    AddCaption(root, u"Compound editors", 630, 14, 300);
    BuildCompoundPanel(demo.get(), root, 630, 40);
    demo->Track = dynamic_cast<TsxCompoundTrackBar*>(demo->FindComponent("compoundTrackBar"));
    if (!demo->Track) return 1;
    demo->Track->OnChange = Method<&TEditorsDemo::TrackChange>(demo.get());
    TsxTrackBar* track = demo->Track->TrackBar();
    PrintCentre("thumb", *track, track->GetThumbRect());
    std::fflush(stdout);

    window.Run(seconds);
    demo->Track->OnChange = {};
    std::printf("rect %g %g\n", shape->Width(), shape->Height());
    std::printf("fill %s\n", shape->Fill()->GetColor().c_str());
    std::printf("path %s\n", demo->Heart->Data()->GetData().c_str());
    std::fflush(stdout);
    return 0;
}
