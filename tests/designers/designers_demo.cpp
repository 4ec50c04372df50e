// Not a suite: a launcher for trying the bitmap editor, the brush designer,
// the brush dialog and a colour button using it on a real display. What the
// user confirms is written to the output, one line each:
//   bitmap WxH first=R,G        the edited sample picture (its first pixel
//                               tells the column and row it came from)
//   brush offsets=... colors=...  the rectangle's gradient fill, whenever it changes
//   dialog true|false #AARRGGBB the brush dialog's answer and colour
//   button #AARRGGBB            the colour button's new colour
// and, whenever a window is shown, where its controls are, in window
// coordinates: "at NAME X Y" (centres) and "frame NAME L T R B"; for a brush
// designer also what its angle label reads: "label angle TEXT".
//   designers_demo [SECONDS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/sx_colors_gradient.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_colorbutton.h"
#include "controls/sx_tabcontrol.h"
#include "controls/sx_textbox.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_dsgn_bmp.h"
#include "platform/rtl/utf.h"
#include "platform/ui/event_loop_timer.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {

void Report(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

void ReportAt(const char* Name, TsxVisualObject& Object) {
    const TsxRect r = Object.LocalToAbsoluteRect(Object.GetLocalRect());
    Report(std::string("at ") + Name + " " + std::to_string(static_cast<int>((r.Left + r.Right) / 2)) + " " +
           std::to_string(static_cast<int>((r.Top + r.Bottom) / 2)));
}

void ReportFrame(const char* Name, TsxVisualObject& Object) {
    const TsxRect r = Object.LocalToAbsoluteRect(Object.GetLocalRect());
    Report(std::string("frame ") + Name + " " + std::to_string(static_cast<int>(r.Left)) + " " +
           std::to_string(static_cast<int>(r.Top)) + " " + std::to_string(static_cast<int>(r.Right)) + " " +
           std::to_string(static_cast<int>(r.Bottom)));
}

// A 400 x 300 picture whose red is the column and green the row (mod 256),
// with a blue band so that it shows what it is.
void DrawSample(TsxBitmap& Bitmap) {
    Bitmap.SetSize(400, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const std::uint32_t blue = (x / 40 + y / 40) % 2 ? 0xC0u : 0x40u;
            Bitmap.GetScanline(y)[x] = 0xFF000000u | blue << 16 | static_cast<std::uint32_t>(y % 256) << 8 |
                                       static_cast<std::uint32_t>(x % 256);
        }
    Bitmap.BitmapChanged();
}

std::string GradientText(const TsxGradient& Gradient) {
    std::string offsets, colors;
    for (int i = 0; i < Gradient.Points()->Count(); ++i) {
        char offset[16];
        std::snprintf(offset, sizeof offset, "%.2f", Gradient.Points()->GetPoint(i)->Offset());
        offsets += (i ? "," : "") + std::string(offset);
        colors += (i ? "," : "") + Gradient.Points()->GetPoint(i)->GetColor();
    }
    return "offsets=" + offsets + " colors=" + colors;
}

class TLauncher : public TObject {
public:
    TsxRectangle* Swatch = nullptr;
    TsxBitmap Sample{1, 1};
    std::string LastBrush;

    void OpenBitmapEditor(TObject*) {
        TOwned<TsxBitmapEditor> editor(CreateForm<TsxBitmapEditor>(nullptr, "sx_dsgn_bmp"));
        BitmapEditor = editor.get();
        editor->AssignFromBitmap(&Sample);
        editor->OnShow = Method<&TLauncher::BitmapEditorShown>(this);
        editor->cropButton->OnClick = Method<&TLauncher::CropClicked>(this);
        if (editor->ShowModal() != mrOk) return;
        TsxBitmap out(1, 1);
        editor->AssignToBitmap(&out);
        const std::uint32_t first = out.GetScanline(0)[0];
        Report("bitmap " + std::to_string(out.Width()) + "x" + std::to_string(out.Height()) +
               " first=" + std::to_string(first & 0xFF) + "," + std::to_string(first >> 8 & 0xFF));
    }
    void BitmapEditorShown(TObject*) {
        ReportAt("crop", *BitmapEditor->cropButton);
        ReportAt("ok", *BitmapEditor->btnOk);
        ReportAt("resize", *BitmapEditor->btnResize);
        ReportAt("resizeCancel", *BitmapEditor->Button5);
    }
    void CropClicked(TObject* Sender) {
        BitmapEditor->cropButtonClick(Sender);
        if (TsxSelection* frame = BitmapEditor->CropFrame()) ReportFrame("crop", *frame);
    }

    void OpenBrushDesigner(TObject*) {
        ShowBrushDialog(Swatch->Fill(), Swatch);
        ReportDesign(*BrushDesign);
    }
    static void ReportDesign(TsxBrushDesign& Design) {
        ReportAt("tabNone", *Design.tabNone);
        ReportAt("tabSolid", *Design.tabSolid);
        ReportAt("tabGradient", *Design.tabGradient);
        ReportAt("tabBitmap", *Design.tabBitmap);
        ReportAt("tabRes", *Design.tabRes);
        ReportAt("gradHex", *Design.textGradHex);
        ReportAt("solidHex", *Design.textSolidHex);
        ReportAt("OK", *Design.btnOK);
        ReportFrame("gradEditor", *Design.gradEditor);
        Report("label angle " + UTF16ToUTF8(Design.gradAngleLabel->Text()));
    }

    void OpenBrushDialog(TObject*) {
        TsxBrushDialog dialog(nullptr);
        dialog.Brush()->SetSolidColor(0xFF4080C0);
        const bool confirmed = dialog.Execute();
        Report(std::string("dialog ") + (confirmed ? "true " : "false ") + dialog.Brush()->GetColor());
    }
    void ButtonChanged(TObject* Sender) {
        Report("button " + static_cast<TsxColorButton*>(Sender)->Color());
    }

    // The rectangle's fill, reported when it changed.
    void Poll() {
        const std::string text = "brush " + GradientText(*Swatch->Fill()->Gradient());
        if (text == LastBrush) return;
        LastBrush = text;
        Report(text);
    }
};

TLauncher* gLauncher = nullptr;

void PollBrush(TEventLoopTimerRef, void*) {
    if (gLauncher) gLauncher->Poll();
}

// Every modal designer window, once shown, says where its controls are.
std::vector<TWeakRef<TsxBrushDesign>> gReported;

void WatchNewDesigns(TEventLoopTimerRef, void*) {
    for (int i = 0; i < Application()->ComponentCount(); ++i) {
        auto* design = dynamic_cast<TsxBrushDesign*>(Application()->Components(i));
        if (!design || design == BrushDesign || !design->Visible()) continue;
        if (std::any_of(gReported.begin(), gReported.end(), [&](const auto& r) { return r.Get() == design; }))
            continue;
        gReported.emplace_back(design);
        TLauncher::ReportDesign(*design);
    }
}

TsxButton* AddButton(TsxObject* Parent, float Y, const char16_t* Text, TNotifyEvent Handler, const char* Name) {
    auto* button = DemoAdd<TsxButton>(Parent, 20, Y, 200, 26);
    button->SetText(Text);
    button->OnClick = Handler;
    ReportAt(Name, *button);
    return button;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    TLauncher launcher;
    gLauncher = &launcher;
    TDemoWindow demo(argc, argv, "Designers", 460, 260);
    DrawSample(launcher.Sample);
    auto* root = new TsxVisualObject(nullptr);
    demo.Scene().AddObject(root);
    root->SetBounds(0, 0, 460, 260);
    root->SetHitTest(false);
    AddButton(root, 20, u"Bitmap Editor...", Method<&TLauncher::OpenBitmapEditor>(&launcher), "bitmapEditor");
    AddButton(root, 60, u"Brush Designer...", Method<&TLauncher::OpenBrushDesigner>(&launcher), "brushDesigner");
    AddButton(root, 100, u"Brush Dialog...", Method<&TLauncher::OpenBrushDialog>(&launcher), "brushDialog");
    auto* colorButton = DemoAdd<TsxColorButton>(root, 20, 140, 60, 22);
    colorButton->SetUseStandardDialog(false);
    colorButton->SetColor("#80E53935");
    colorButton->OnChange = Method<&TLauncher::ButtonChanged>(&launcher);
    ReportAt("colorButton", *colorButton);

    launcher.Swatch = DemoAdd<TsxRectangle>(root, 260, 20, 180, 220);
    TsxBrush& fill = *launcher.Swatch->Fill();
    fill.SetStyle(sxBrushGradient);
    TsxGradientPoints& points = *fill.Gradient()->Points();
    points.GetPoint(0)->SetIntColor(0xFF1E88E5);
    points.GetPoint(1)->SetIntColor(0xFFFDD835);
    auto* middle = static_cast<TsxGradientPoint*>(points.Insert(1));
    middle->SetIntColor(0xFFE53935);
    middle->SetOffset(0.5f);
    fill.Gradient()->Change();
    launcher.Poll();

    InstallEventLoopTimer(0.2, 0.2, &PollBrush, nullptr);
    InstallEventLoopTimer(0.05, 0.05, &WatchNewDesigns, nullptr);
    demo.Run(seconds);
    gLauncher = nullptr;
    return 0;
}
