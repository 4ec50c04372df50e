// A window of the colour controls: a hue picker, a colour quad and a colour
// box linked together, a gradient editor with three stops showing its
// current stop in that picker, and two colour buttons (the platform colour
// dialog, and the brush colour dialog, for which the platform one stands in
// here). Every change is written to standard output, one line each, for the
// end-to-end test that drives the window:
//   quad sat=0.77 lum=0.55 marker=165,107   (the marker in window coordinates)
//   gradient current=1 offsets=0.00,0.50,1.00
//   button 1 #FF336699
// The program runs until its window is closed, or for the number of seconds
// given first.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "controls/sx_colors.h"
#include "controls/sx_colors_gradient.h"
#include "controls/sx_controls_colorbutton.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {

// Where the controls lie in the window.
constexpr TsxRect PickerPlace{20, 40, 40, 190};
constexpr TsxRect QuadPlace{50, 40, 200, 190};
constexpr TsxRect BoxPlace{215, 40, 275, 80};
constexpr TsxRect GradientPlace{20, 236, 320, 260};

class TReporter : public TObject {
    SX_CLASS(TReporter, TObject)
public:
    TsxColorQuad* Quad = nullptr;
    TsxGradientEdit* Gradient = nullptr;

    void QuadChanged(TObject* Sender) {
        const int x = static_cast<int>(QuadPlace.Left + Quad->Width() * Quad->Sat());
        const int y = static_cast<int>(QuadPlace.Top + Quad->Height() * (1 - Quad->Lum()));
        std::printf("quad sat=%.2f lum=%.2f marker=%d,%d\n", Quad->Sat(), Quad->Lum(), x, y);
        std::fflush(stdout);
    }
    void GradientChanged(TObject* Sender) {
        std::string offsets;
        const TsxGradientPoints& points = *Gradient->Gradient()->Points();
        for (int i = 0; i < points.Count(); ++i) {
            char text[16];
            std::snprintf(text, sizeof text, "%s%.2f", i ? "," : "", points.GetPoint(i)->Offset());
            offsets += text;
        }
        std::printf("gradient current=%d offsets=%s\n", Gradient->CurrentPoint(), offsets.c_str());
        std::fflush(stdout);
    }
    void ButtonChanged(TObject* Sender) {
        auto* button = static_cast<TsxColorButton*>(Sender);
        std::printf("button %d %s\n", static_cast<int>(button->Tag()), button->Color().c_str());
        std::fflush(stdout);
    }
};

void BuildScene(TsxScene& Scene, TReporter& Reporter) {
    auto* root = new TsxVisualObject(Scene.GetOwner());
    Scene.AddObject(root);
    root->SetBounds(0, 0, 340, 340);
    root->SetHitTest(false);

    DemoHeading(root, 20, 16, u"Hue, saturation and lightness");
    auto* picker = DemoPlace<TsxColorPicker>(root, PickerPlace);
    auto* quad = DemoPlace<TsxColorQuad>(root, QuadPlace);
    auto* box = DemoPlace<TsxColorBox>(root, BoxPlace);
    picker->SetColorQuad(quad);
    quad->SetColorBox(box);
    Reporter.Quad = quad;
    quad->OnChange = Method<&TReporter::QuadChanged>(&Reporter);

    DemoHeading(root, 20, 212, u"Gradient stops");
    auto* gradient = DemoPlace<TsxGradientEdit>(root, GradientPlace);
    TsxGradientPoints& points = *gradient->Gradient()->Points();
    points.GetPoint(0)->SetIntColor(0xFFE53935);
    points.GetPoint(1)->SetIntColor(0xFF1E88E5);
    auto* middle = static_cast<TsxGradientPoint*>(points.Insert(1));
    middle->SetIntColor(0x80FDD835);
    middle->SetOffset(0.5f);
    Reporter.Gradient = gradient;
    gradient->OnChange = Method<&TReporter::GradientChanged>(&Reporter);
    gradient->SetColorPicker(picker);
    gradient->Gradient()->Change();

    DemoHeading(root, 20, 276, u"Colour buttons");
    const TsxColor colors[] = {0xFF336699, 0x80E53935};
    for (int i = 0; i < 2; ++i) {
        auto* button = DemoAdd<TsxColorButton>(root, 20 + i * 80.0f, 300, 60, 22);
        button->SetTag(i + 1);
        button->SetColor(sxColorToStr(colors[i]));
        button->SetUseStandardDialog(i == 0);
        button->OnChange = Method<&TReporter::ButtonChanged>(&Reporter);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    // Outlives the window, whose controls report to it.
    TReporter reporter;
    TDemoWindow demo(argc, argv, "Colour controls", 340, 340);
    BuildScene(demo.Scene(), reporter);
    demo.Run(seconds);
    return 0;
}
