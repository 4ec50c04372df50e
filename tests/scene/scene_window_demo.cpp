// A window holding a small scene, for looking at the scene host on a real
// display: coloured boxes (one half transparent over two others), one that
// turns yellow while the pointer is over it, and one that changes colour after
// a second through a repaint of its own area only; in the dark box, a
// selection frame with large grips that keeps its ratio and stays inside the
// box. Every paint prints its dirty rectangles. The program runs until its
// window is closed, or for the number of seconds given first.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_scene_visual.h"
#include "tests/support/demo_window.h"

namespace {

class TDemoBox : public TsxVisualObject {
    SX_CLASS(TDemoBox, TsxVisualObject)
public:
    explicit TDemoBox(TComponent* AOwner) : TsxVisualObject(AOwner) {}
    TsxColor Colour = 0xFF808080;
    TsxColor HoverColour = 0;

    void Paint() override {
        TsxCanvas* canvas = Canvas();
        canvas->Fill()->SetStyle(sxBrushSolid);
        canvas->Fill()->SetSolidColor(HoverColour && IsMouseOver() ? HoverColour : Colour);
        canvas->FillRect(GetLocalRect(), 6, 6, AllCorners, 1, sxCornerRound);
    }
    void MouseEnter() override {
        TsxVisualObject::MouseEnter();
        if (HoverColour) Repaint();
    }
    void MouseLeave() override {
        TsxVisualObject::MouseLeave();
        if (HoverColour) Repaint();
    }

protected:
    ~TDemoBox() override = default;
};

TDemoBox* AddBox(TsxObject* Parent, float X, float Y, float W, float H, TsxColor Colour) {
    auto* box = new TDemoBox(nullptr);
    Parent->AddObject(box);
    box->SetBounds(X, Y, W, H);
    box->Colour = Colour;
    return box;
}

struct TDemo : TObject {
    TsxScene* Scene = nullptr;
    TDemoBox* Changing = nullptr;

    void Painted(TObject*, TsxCanvas*, const TsxRect&) {
        std::string text = "paint:";
        for (int i = 0; i < Scene->GetUpdateRectsCount(); ++i) {
            const TsxRect r = Scene->GetUpdateRect(i);
            text += " (" + std::to_string(static_cast<int>(r.Left)) + "," + std::to_string(static_cast<int>(r.Top)) +
                    "," + std::to_string(static_cast<int>(r.Right)) + "," +
                    std::to_string(static_cast<int>(r.Bottom)) + ")";
        }
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    }
};

TDemo Demo;

void ChangeColour(TEventLoopTimerRef, void*) {
    Demo.Changing->Colour = 0xFFF08030;
    Demo.Changing->Repaint();
    std::printf("changed the right box to orange\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow demo(argc, argv, "Scene host", 420, 300);
    TsxScene* scene = &demo.Scene();
    auto* root = new TsxVisualObject(nullptr);
    scene->AddObject(root);
    root->SetHitTest(false);
    Demo.Scene = scene;
    root->OnPaint = Method<&TDemo::Painted>(&Demo);
    AddBox(root, 20, 20, 120, 80, 0xFFE04040);
    AddBox(root, 160, 20, 120, 80, 0xFF40C060)->HoverColour = 0xFFF0E040;
    Demo.Changing = AddBox(root, 300, 20, 100, 80, 0xFF4080E0);
    AddBox(root, 90, 60, 120, 60, 0x80FFFFFF);
    TDemoBox* dark = AddBox(root, 20, 140, 380, 140, 0xFF3C3F41);
    auto* frame = new TsxSelection(nullptr);
    dark->AddObject(frame);
    frame->SetBounds(150, 30, 80, 60);
    frame->SetGripSize(20);
    frame->SetProportional(true);
    InstallEventLoopTimer(1.5, 0, &ChangeColour, nullptr);
    demo.Run(seconds);
    return 0;
}
