// A stand-in for a design-time host's object inspector over a few sample
// components, for trying the property editors on a real display: each button
// makes the editor of one property, binds it to its component as a host
// would and runs its edit, which opens the real window. It writes what it
// sees, for the end-to-end script (window-relative coordinates):
//   at NAME X Y                      centre of a launcher button or of a
//                                    window's OK or Cancel button, once shown
//   edited PROPERTY value=TEXT modified=N   after each edit
//   state ...                        the sample values at the end
// The program runs until its window is closed, or for the number of seconds
// given first.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_memo.h"
#include "controls/sx_textbox.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_dsgn_bmp.h"
#include "designers/sx_dsgn_lang.h"
#include "designers/sx_dsgn_path.h"
#include "designers/sx_dsgn_styles.h"
#include "designers/sx_reg_property_editors.h"
#include "platform/rtl/utf.h"
#include "platform/ui/event_loop_timer.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_resources.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {

// Builds a window of launcher buttons beside sample components, and each button's handler in
// TSamples passes one component and property name to TStandInHost::Edit, which makes, binds and
// runs the matching property editor and prints the value it shows afterwards. A repeating timer
// polls the editor windows and, through FirstShown and the gReported list, prints the centres of
// each window's buttons once. Button centres are printed as each button is made, edit results as
// each modal edit returns, and ReportState prints the final sample values after the event loop
// ends. Each printed line is flushed at once.
void Report(const std::string& Line) {
    // Each line goes out with its own newline, so the script can read the output line by line.
    std::printf("%s\n", Line.c_str());
    // The flush matters when stdout is a pipe: C buffers piped output fully, so without it the
    // script would see nothing until the buffer filled or the program ended.
    std::fflush(stdout);
}

void ReportAt(const std::string& Name, TsxVisualObject& Object) {
    // The object's local rectangle is mapped to absolute coordinates before taking the centre.
    const TsxRect r = Object.LocalToAbsoluteRect(Object.GetLocalRect());
    // The centre is the midpoint on each axis, cut to an int: a rectangle from 20 to 200 across
    // and 16 to 42 down gives "110 29".
    Report("at " + Name + " " + std::to_string(static_cast<int>((r.Left + r.Right) / 2)) + " " +
           std::to_string(static_cast<int>((r.Top + r.Bottom) / 2)));
}

// A 64 x 64 picture: a blue disc on a light square.
void DrawSample(TsxBitmap& Bitmap) {
    // The size is set first, so each of the 64 scanlines exists before it is written.
    Bitmap.SetSize(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Offsets are measured from the pixel (32, 32).
            const int dx = x - 32, dy = y - 32;
            // A pixel gets the first colour when its squared distance is below 576: (32, 10) gives
            // 484 and is inside; (32, 8) gives 576 and is outside.
            Bitmap.GetScanline(y)[x] = dx * dx + dy * dy < 24 * 24 ? 0xFFE5881Eu : 0xFFE8E8E8u;
        }
    // Called once after all 4096 pixels are written, rather than once per pixel.
    Bitmap.BitmapChanged();
}

// The host: one editor per edit, bound to one component and property, the
// modified notifications counted per property.
class TStandInHost : public TPropertyEditorHook {
public:
    // The sender is not looked at; only the number of calls matters.
    void Modified(TPropertyEditor* Sender) override { ++FModified; }

    // The editor is owned by TOwned, so it is freed when Edit returns and is never reused between
    // clicks.
    template <class TEditor>
    void Edit(TPersistent* Component, const char* Property) {
        TOwned<TEditor> editor(new TEditor());
        // The editor is bound to a one-element component list, the property found by name, and
        // this host as the hook that receives Modified.
        editor->Bind({Component}, FindPropInfo(Component, Property), this);
        // The count is reset before each edit, so the number printed belongs to that edit alone.
        FModified = 0;
        // The value is read only after the edit's window has closed, so it reflects what the edit
        // wrote back.
        editor->Edit();
        Report(std::string("edited ") + Property + " value=" + editor->GetValue() +
               " modified=" + std::to_string(FModified));
    }

private:
    // Counts Modified calls during the current edit only.
    int FModified = 0;
};

// The sample components and the launcher's handlers.
class TSamples : public TComponent {
    SX_CLASS(TSamples, TComponent)
public:
    // Resources and Lang are created with this component as their owner; the other sample fields
    // stay null until main fills them.
    explicit TSamples(TComponent* AOwner) : TComponent(AOwner) {
        Resources = new TsxResources(this);
        Lang = new TsxLang(this);
        Lang->SetAutoSelect(false);
        // Adds "fr" to the language list, so the language editor has an entry to show.
        Lang->AddLang(u"fr");
    }

    // Each handler ignores its sender. It dereferences its component only when clicked, so main
    // must set the fields before the loop runs.
    void EditLines(TObject*) { Host.Edit<TsxWideStringsProperty>(Memo, "Lines"); }
    void EditFill(TObject*) { Host.Edit<TsxBrushProperty>(Shape, "Fill"); }
    // Binds to the rectangle's fill brush rather than to the rectangle, editing the brush's own
    // Color property.
    void EditFillColor(TObject*) { Host.Edit<TsxColorProperty>(Shape->Fill(), "Color"); }
    // Edits the Gradient property of the swatch's fill brush.
    void EditGradient(TObject*) { Host.Edit<TsxGradientProperty>(Swatch->Fill(), "Gradient"); }
    void EditFont(TObject*) { Host.Edit<TsxFontProperty>(Caption, "Font"); }
    void EditPath(TObject*) { Host.Edit<TsxPathDataProperty>(Path, "Data"); }
    void EditBitmap(TObject*) { Host.Edit<TsxBitmapProperty>(Image, "Bitmap"); }
    void EditResource(TObject*) { Host.Edit<TsxResourceProperty>(Resources, "Resource"); }
    void EditLang(TObject*) { Host.Edit<TsxLangProperty>(Lang, "Lang"); }

    // Get(0) needs the memo to hold at least one line; main gives it two paragraphs.
    void ReportState() const {
        const TsxFont& font = *Caption->Font();
        Report("state lines " + std::to_string(Memo->Lines()->Count()) + " wrap=" +
               (Memo->WordWrap() ? "on" : "off") + " text=" + UTF16ToUTF8(Memo->Lines()->Get(0)));
        Report("state fill " + Shape->Fill()->GetColor());
        // Prints only the first gradient stop's colour, as text.
        Report("state gradient " + sxColorToStr(Swatch->Fill()->Gradient()->Points()->GetPoint(0)->IntColor()));
        Report("state font " + font.Family() + " " + std::to_string(static_cast<int>(font.Size())));
        Report("state path " + Path->Data()->GetData());
        Report("state bitmap " + std::to_string(Image->Bitmap()->Width()) + "x" +
               std::to_string(Image->Bitmap()->Height()));
        Report("state resource " + std::to_string(Resources->Resource()->Count()));
        // An empty language is printed as "-", so the line always ends in a value.
        Report("state lang " + (Lang->Lang().empty() ? std::string("-") : Lang->Lang()));
    }

    // One host serves every handler, so the modified count is shared and reset by each edit.
    TStandInHost Host;
    TsxMemo* Memo = nullptr;
    TsxRectangle* Shape = nullptr;
    TsxRectangle* Swatch = nullptr;
    TsxText* Caption = nullptr;
    TsxPath* Path = nullptr;
    TsxImage* Image = nullptr;
    TsxResources* Resources = nullptr;
    TsxLang* Lang = nullptr;
};

// Each editor window, once shown, says where its OK and Cancel are.
std::vector<TWeakRef<TCustomForm>> gReported;

// Returns true only the first time a given window is seen non-null and visible. A hidden window is
// skipped without being recorded, so it can still be reported once it shows.
bool FirstShown(TCustomForm* Window) {
    if (!Window || !Window->Visible()) return false;
    if (std::any_of(gReported.begin(), gReported.end(), [&](const auto& r) { return r.Get() == Window; }))
        return false;
    gReported.emplace_back(Window);
    return true;
}

// Runs on every timer tick. Each designer is checked through its global, and nothing is printed
// while that global is null or its window hidden.
void WatchWindows(TEventLoopTimerRef, void*) {
    if (FirstShown(BitmapEditor)) {
        ReportAt("bitmapOK", *BitmapEditor->btnOk);
        ReportAt("bitmapCancel", *BitmapEditor->Button2);
    }
    // A Memo Lines edit also opens this designer, so its buttons are printed under the path names
    // as well.
    if (FirstShown(PathDataDesigner)) {
        ReportAt("pathOK", *PathDataDesigner->Button2);
        ReportAt("pathCancel", *PathDataDesigner->Button3);
        ReportAt("pathMemo", *PathDataDesigner->PathData);
    }
    if (FirstShown(StyleDesignerForm)) {
        ReportAt("styleOK", *StyleDesignerForm->Button4);
        ReportAt("styleCancel", *StyleDesignerForm->btnCancel);
        ReportAt("styleLoadDefault", *StyleDesignerForm->btnLoadDefault);
    }
    // Brush designers are found among the application's components. Only modal ones count, so a
    // shared modeless designer is never reported.
    for (int i = 0; i < Application()->ComponentCount(); ++i) {
        auto* design = dynamic_cast<TsxBrushDesign*>(Application()->Components(i));
        if (!design || !design->IsModal() || !FirstShown(design)) continue;
        ReportAt("brushOK", *design->btnOK);
        ReportAt("brushCancel", *design->btnCancel);
        ReportAt("solidHex", *design->textSolidHex);
    }
}

// The button's centre is printed as soon as it is made, before the loop runs.
void AddButton(TsxObject* Parent, float Y, const char16_t* Text, TNotifyEvent Handler, const char* Name) {
    // The launcher button sits at x 20 with a width of 180 and a height of 26; main spaces the
    // buttons 38 apart, from 16 to 320.
    auto* button = DemoAdd<TsxButton>(Parent, 20, Y, 180, 26);
    button->SetText(Text);
    button->OnClick = Handler;
    ReportAt(Name, *button);
}

}  // namespace

int main(int argc, char** argv) {
    // Read before the window is made: the first argument, when given, is the run time in seconds.
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow demo(argc, argv, "Property editors", 560, 400);
    // The samples component has no owner, so TOwned frees it at the end of main.
    TOwned<TSamples> samples(new TSamples(nullptr));
    TSamples& s = *samples;
    auto* root = new TsxVisualObject(nullptr);
    demo.Scene().AddObject(root);
    root->SetBounds(0, 0, 560, 400);
    root->SetHitTest(false);

    // The buttons are made before the sample objects exist. This is harmless because the handlers
    // only dereference those objects when clicked, after the assignments below.
    AddButton(root, 16, u"Memo Lines...", Method<&TSamples::EditLines>(&s), "lines");
    AddButton(root, 54, u"Fill...", Method<&TSamples::EditFill>(&s), "fill");
    AddButton(root, 92, u"Fill Color...", Method<&TSamples::EditFillColor>(&s), "fillColor");
    AddButton(root, 130, u"Gradient...", Method<&TSamples::EditGradient>(&s), "gradient");
    AddButton(root, 168, u"Font...", Method<&TSamples::EditFont>(&s), "font");
    AddButton(root, 206, u"Path Data...", Method<&TSamples::EditPath>(&s), "path");
    AddButton(root, 244, u"Bitmap...", Method<&TSamples::EditBitmap>(&s), "bitmap");
    AddButton(root, 282, u"Resource...", Method<&TSamples::EditResource>(&s), "resource");
    AddButton(root, 320, u"Language...", Method<&TSamples::EditLang>(&s), "lang");

    s.Memo = DemoAdd<TsxMemo>(root, 230, 16, 150, 100);
    s.Memo->SetWordWrap(true);
    s.Memo->SetText(u"A memo whose long first paragraph wraps in its box\r\nSecond line");
    s.Shape = DemoAdd<TsxRectangle>(root, 400, 16, 60, 60);
    s.Shape->Fill()->SetColor("#FFE53935");
    s.Swatch = DemoAdd<TsxRectangle>(root, 480, 16, 60, 60);
    s.Swatch->Fill()->SetStyle(sxBrushGradient);
    // GetPoint(0) and GetPoint(1) need the gradient to hold at least two points at this point.
    s.Swatch->Fill()->Gradient()->Points()->GetPoint(0)->SetIntColor(0xFF1E88E5);
    s.Swatch->Fill()->Gradient()->Points()->GetPoint(1)->SetIntColor(0xFFFDD835);
    // Change is called once, after both stops are set directly.
    s.Swatch->Fill()->Gradient()->Change();
    s.Caption = DemoAdd<TsxText>(root, 230, 140, 310, 30);
    s.Caption->SetText(u"A caption in its font");
    s.Caption->Fill()->SetSolidColor(0xFFE0E0E0);
    s.Path = DemoAdd<TsxPath>(root, 230, 190, 100, 100);
    s.Path->Data()->SetData("M 0,0 L 100,50 L 0,100 Z");
    s.Path->Fill()->SetColor("#FF43A047");
    s.Image = DemoAdd<TsxImage>(root, 360, 190, 64, 64);
    // Draws the sample into the image's own bitmap; no second bitmap is made or assigned.
    DrawSample(*s.Image->Bitmap());

    DemoHeading(root, 230, 120, u"Lines (wrapped)");
    DemoHeading(root, 400, 80, u"Fill");
    DemoHeading(root, 480, 80, u"Gradient");
    DemoHeading(root, 230, 300, u"Data");
    DemoHeading(root, 360, 258, u"Bitmap");

    // Polls every 0.05 seconds, starting 0.05 seconds from now, for as long as the loop runs.
    InstallEventLoopTimer(0.05, 0.05, &WatchWindows, nullptr);
    // Returns when the window is closed or the given seconds have passed.
    demo.Run(seconds);
    // The final values are printed after the loop, so they include every edit made while it ran.
    s.ReportState();
    return 0;
}
