// A window with the panel of the eight compound editors in the default style,
// for looking at them and trying them on a real display. It prints where the
// opacity track's thumb is, then every change of that compound with the text
// its value label shows. The program runs until its window is closed, or for
// the number of seconds given first.
#include <cstdio>
#include <cstdlib>

#include "controls/sx_extctrls_compound.h"
#include "platform/rtl/utf.h"
#include "scene/sx_layouts.h"
#include "tests/controls/compound_panel.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {
class TTrackReport : public TObject {
    SX_CLASS(TTrackReport, TObject)
public:
    void Changed(TObject*) {
        std::printf("track %.4f %s\n", Bar->Value(), UTF16ToUTF8(Bar->ValueLabel()->Text()).c_str());
        std::fflush(stdout);
    }
    TsxCompoundTrackBar* Bar = nullptr;
};
}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow demo(argc, argv, "Compound editors", 340, 420);
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);
    root->SetBounds(0, 0, 340, 420);
    DemoHeading(root, 20, 12, u"Compound editors");
    // Owns the compounds, so that they can be found by name; goes first.
    TOwned<TComponent> owner(new TComponent(nullptr));
    BuildCompoundPanel(owner.get(), root, 20, 36);

    TTrackReport report;
    report.Bar = dynamic_cast<TsxCompoundTrackBar*>(owner->FindComponent("compoundTrackBar"));
    if (!report.Bar) return 1;
    report.Bar->OnChange = Method<&TTrackReport::Changed>(&report);
    TsxTrackBar* track = report.Bar->TrackBar();
    const TsxRect thumb = track->GetThumbRect();
    const TsxPoint centre = track->LocalToAbsolute({(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2});
    std::printf("thumb %.0f %.0f\n", centre.X, centre.Y);
    std::fflush(stdout);
    demo.Run(seconds);
    report.Bar->OnChange = {};
    return 0;
}
