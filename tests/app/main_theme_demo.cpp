// A window laid out like the icon maker's, made of the controls that exist,
// styled by the main window's theme and panels and drawn over the background
// tile, for looking at the light theme on a real display: speed buttons with
// their glyphs, the zoom and format boxes, the picture view's frame with
// scroll bars, the style list, the size containers with their check boxes, and
// a few of the theme's other looks. Some controls are shown pressed, focused
// or hovered. The zoom, mirror and turn buttons act on the picture, the style
// list holds the styles the build ships and the previews show the marked
// square in the chosen one; Load..., Save... and Button only show their looks,
// as a line on the window says. The program runs until its window is closed,
// or for the number of seconds given first; "--all" after the seconds shows
// every look of the theme on a label instead. It writes what the picture and
// the style list do (see theme_demo_picture.h and theme_demo_styles.h) and,
// once laid out, where its buttons are ("at NAME X Y") and the rectangles of
// the picture's part of the view and of the 256 preview ("frame NAME L T R B").
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "app/main_theme.h"
#include "app/main_theme_artwork.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_radiobutton.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_track.h"
#include "controls/sx_listbox_variants.h"
#include "platform/ui/event_loop_timer.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_resources.h"
#include "tests/app/theme_demo_picture.h"
#include "tests/app/theme_demo_styles.h"
#include "tests/support/demo_places.h"
#include "tests/support/demo_window.h"

namespace {

// An object of class T under Parent; a control takes the look named
// Resource, or its own, at once, so that the states set next reach it.
template <class T>
T* Add(TsxObject* Parent, float X, float Y, float W, float H, const char* Resource = nullptr) {
    T* obj = new T(nullptr);
    Parent->AddObject(obj);
    obj->SetBounds(X, Y, W, H);
    if constexpr (std::is_base_of_v<TsxControl, T>) {
        if (Resource) obj->SetResource(Resource);
        obj->ApplyResource();
    }
    return obj;
}

TsxImage* Picture(TsxObject* Parent, float X, float Y, float W, float H, void (*Draw)(TsxBitmap&)) {
    auto* image = Add<TsxImage>(Parent, X, Y, W, H);
    image->Bitmap()->SetSize(static_cast<int>(W), static_cast<int>(H));
    Draw(*image->Bitmap());
    image->SetWrapMode(sxImageOriginal);
    image->SetHitTest(false);
    return image;
}

TsxSpeedButton* Speed(TsxObject* Parent, float X, float Y, float W, float H, const char16_t* Text) {
    auto* button = Add<TsxSpeedButton>(Parent, X, Y, W, H);
    button->SetText(Text);
    return button;
}

// A glyph of path shapes in a holder of the given size, centred in Parent.
TsxLayout* PathGlyph(TsxObject* Parent, float W, float H, std::initializer_list<TGlyphShape> Shapes) {
    auto* parent = dynamic_cast<TsxVisualObject*>(Parent);
    auto* holder = Add<TsxLayout>(Parent, (parent->Width() - W) / 2, (parent->Height() - H) / 2, W, H);
    for (const TGlyphShape& shape : Shapes) {
        auto* path = Add<TsxPath>(holder, shape.X, shape.Y, shape.Width, shape.Height);
        path->Data()->SetData(shape.Path);
        if (*shape.Fill)
            path->Fill()->SetColor(shape.Fill);
        else
            path->Fill()->SetStyle(sxBrushNone);
        if (*shape.Stroke)
            path->Stroke()->SetColor(shape.Stroke);
        else
            path->Stroke()->SetStyle(sxBrushNone);
        path->SetHitTest(false);
    }
    return holder;
}

// A stand-in for a loaded photograph: sky, sun and hills.
void DrawLandscape(TsxBitmap& Bitmap) {
    Bitmap.Clear(0xFFFFFFFF);
    TsxCanvas* canvas = Bitmap.GetCanvas();
    if (!canvas) return;
    const float w = static_cast<float>(Bitmap.Width()), h = static_cast<float>(Bitmap.Height());
    auto gradient = [](TsxBrush& Brush, const char* Top, const char* Bottom) {
        Brush.SetStyle(sxBrushGradient);
        TsxGradientPoints* points = Brush.Gradient()->Points();
        points->Clear();
        auto* a = static_cast<TsxGradientPoint*>(points->Add());
        a->SetColor(Top);
        auto* b = static_cast<TsxGradientPoint*>(points->Add());
        b->SetColor(Bottom);
        b->SetOffset(1);
    };
    gradient(*canvas->Fill(), "#FF4F8FD8", "#FFF4D9A6");
    canvas->FillRect({0, 0, w, h}, 0, 0, AllCorners, 1, sxCornerRound);
    canvas->Fill()->SetStyle(sxBrushSolid);
    canvas->Fill()->SetColor("#FFFFF1B8");
    canvas->FillEllipse({w * 0.62f, h * 0.18f, w * 0.74f, h * 0.18f + w * 0.12f}, 1);
    TsxPathData hills;
    hills.SetData("M 0,260 C 120,170 230,190 330,250 C 420,200 520,180 640,240 L 640,400 L 0,400 Z");
    gradient(*canvas->Fill(), "#FF4E9A3E", "#FF23541C");
    canvas->SetMatrix({w / 640, 0, 0, 0, h / 400, 0, 0, 0, 1});
    canvas->FillPath(hills, {0, 170, 640, 400}, 1);
    canvas->SetMatrix(IdentityMatrix);
}

// The tool buttons of the top row.
struct TToolRow {
    TsxSpeedButton *Load, *BestFit, *Original, *Minus, *Plus, *MirrorAcross, *MirrorDown, *TurnLeft, *TurnRight;
    TsxPopupBox* Zoom;
};

TToolRow ToolRow(TsxObject* Root) {
    TToolRow row{};
    row.Load = Speed(Root, 8, 8, 81, 27, u"Load...");
    row.Load->SetTextAlign(sxTextAlignFar);
    Picture(row.Load, 7, 3, 21, 21, &DrawLoadGlyph);

    auto* tools = Add<TsxLayout>(Root, 246, 8, 413, 27);
    row.BestFit = Speed(tools, 0, 0, 71, 27, u"Best Fit");
    // Held down: a repeating button would let go once it found no mouse button held.
    row.Original = Speed(tools, 76, 0, 58, 27, u"1:1");
    row.Original->SetRepeatClick(false);
    row.Original->MouseDown(mbLeft, {}, 5, 5);
    row.Minus = Speed(tools, 152, 2, 23, 23, u"-");
    row.Minus->Font()->SetStyle(sxFontBold);
    row.Minus->Font()->SetSize(14);
    row.Zoom = Add<TsxPopupBox>(tools, 179, 2, 70, 23);
    for (const char16_t* entry : {u"5%", u"10%", u"25%", u"50%", u"75%", u"100%", u"150%", u"200%", u"300%"})
        row.Zoom->Items()->Add(entry);
    row.Zoom->SetItemIndex(5);
    row.Plus = Speed(tools, 252, 2, 23, 23, u"+");
    row.Plus->Font()->SetStyle(sxFontBold);
    row.Plus->Font()->SetSize(14);
    row.MirrorAcross = Speed(tools, 294, 0, 27, 27, u"");
    PathGlyph(row.MirrorAcross, FlipGlyphSize, FlipGlyphSize, {FlipGlyph[0], FlipGlyph[1]});
    row.MirrorDown = Speed(tools, 323, 0, 27, 27, u"");
    PathGlyph(row.MirrorDown, FlipGlyphSize, FlipGlyphSize, {FlipGlyph[0], FlipGlyph[1]})->SetRotateAngle(90);
    row.TurnLeft = Speed(tools, 359, 0, 26, 27, u"");
    PathGlyph(row.TurnLeft, TurnGlyphWidth, TurnGlyphHeight, {TurnLeftGlyph})->SetOpacity(0.7f);
    row.TurnRight = Speed(tools, 387, 0, 26, 27, u"");
    PathGlyph(row.TurnRight, TurnGlyphWidth, TurnGlyphHeight, {TurnRightGlyph})->SetOpacity(0.7f);
    return row;
}

// The picture view: the picture with its marked square, and the scroll bars.
struct TPictureView {
    TsxLayout* View;
    TsxImage* Picture;
    TsxRectangle* Frame;
    TsxScrollBar *HBar, *VBar;
};

TPictureView PictureView(TsxObject* Root, float W, float H) {
    TPictureView view{};
    Add<TsxPanel>(Root, 8, 43, W, H, "iconpanel");
    view.View = Add<TsxLayout>(Root, 8, 43, W, H);
    view.View->SetClipChildren(true);
    view.Picture = Picture(view.View, 30, 24, W - 60 - 16, H - 48 - 16, &DrawLandscape);
    view.Frame = Add<TsxRectangle>(view.Picture, 150, 66, 220, 220);
    view.Frame->Fill()->SetStyle(sxBrushNone);
    view.Frame->Stroke()->SetColor("#FFFFFFFF");
    view.Frame->SetStrokeDash(sxDashDash);
    view.Frame->SetHitTest(false);
    view.VBar = Add<TsxScrollBar>(Root, 8 + W - 16 - 4, 43 + 6, 16, H - 16 - 12);
    view.VBar->SetOrientation(sxVertical);
    view.HBar = Add<TsxScrollBar>(Root, 8 + 6, 43 + H - 16 - 4, W - 16 - 12, 16);
    return view;
}

// The style list in the theme's list look; the styles fill it.
TsxHorzListBox* StyleList(TsxObject* Root, float Y, float W) {
    auto* list = Add<TsxHorzListBox>(Root, 8, Y, W, 91, "listboxstyle");
    list->SetHideSelectionUnfocused(false);
    return list;
}

// A size's container; its preview (when N is above 0) and check box go to
// Image and Check.
TsxLabel* Container(TsxObject* Panel, float X, float Y, float W, float H, const char16_t* Text, float ImageX,
                    float ImageY, int N, float CheckX, float CheckY, TsxImage** Image, TsxCheckBox** Check) {
    auto* box = Add<TsxLabel>(Panel, X, Y, W, H, "container");
    box->SetText(Text);
    box->SetClipChildren(true);
    if (N > 0) {
        *Image = Picture(box, ImageX, ImageY, static_cast<float>(N), static_cast<float>(N), &DrawLoadGlyph);
        (*Image)->SetHitTest(false);
    }
    *Check = Add<TsxCheckBox>(box, CheckX, CheckY, 25, 19);
    (*Check)->SetIsChecked(true);
    return box;
}

// The icon panel: the size previews, the format box and "Save...".
TSizePreviews IconPanel(TsxObject* Root, float X, float H, TsxSpeedButton** Save) {
    TSizePreviews previews;
    auto* panel = Add<TsxPanel>(Root, X, 43, 279, H, "iconpanel");
    TsxImage* none = nullptr;
    auto* all = Container(panel, 85, 8, 110, 54, u"All Sizes", 0, 0, 0, 0, 35, &none, &previews.All);
    Picture(all, 36, 5, 50, 27, &DrawAllSizesGlyph);
    auto* current = Add<TsxRectangle>(all, 2, 2, 106, 32);
    current->Fill()->SetStyle(sxBrushNone);
    current->Stroke()->SetColor("#FF375DFB");
    current->SetStrokeThickness(2);
    current->SetxRadius(3);
    current->SetyRadius(3);
    current->SetHitTest(false);
    TsxImage** images = previews.Images.data();
    TsxCheckBox** checks = previews.Checks.data();
    Container(panel, 8, 75, 85, 76, u"16x16", 35, 22, 16, 0, 57, &images[0], &checks[0]);
    Container(panel, 98, 75, 85, 76, u"32x32", 27, 13, 32, 0, 57, &images[1], &checks[1]);
    Container(panel, 187, 75, 85, 76, u"48x48", 18, 6, 48, 0, 57, &images[2], &checks[2]);
    Container(panel, 8, 168, 120, 154, u"64x64", 31, 36, 64, 0, 135, &images[3], &checks[3]);
    Container(panel, 136, 168, 136, 154, u"128x128", 4, 5, 128, 0, 135, &images[4], &checks[4]);
    Container(panel, 8, 338, 264, 283, u"256x256", 4, 4, 256, 1, 264, &images[5], &checks[5]);

    auto* format = Add<TsxLayout>(panel, 8, 633, 140, 40);
    auto* label = Add<TsxLabel>(format, 0, 0, 140, 18);
    label->SetText(u"Select Format:");
    auto* box = Add<TsxPopupBox>(format, 0, 18, 140, 22);
    for (const char16_t* entry : {u"Mac OS X Icon", u"Windows Icon", u"PNG Image"}) box->Items()->Add(entry);
    box->SetItemIndex(0);
    box->SetFocus();
    auto* save = Speed(panel, 156, 627, 115, 49, u"Save...");
    save->SetTextAlign(sxTextAlignFar);
    save->Font()->SetStyle(sxFontBold);
    save->Font()->SetSize(16);
    Picture(save, 12, 8, 33, 33, &DrawSaveGlyph);
    *Save = save;
    return previews;
}

// Looks of the theme that the window itself does not show, and a line that
// says which buttons only show their look.
void OtherLooks(TsxObject* Root, float X, float Y, float W) {
    Add<TsxButton>(Root, X, Y, 90, 22)->SetText(u"Button");
    Add<TsxRadioButton>(Root, X + 100, Y + 2, 90, 19)->SetText(u"Radio");
    auto* radio = Add<TsxRadioButton>(Root, X + 170, Y + 2, 90, 19);
    radio->SetText(u"Chosen");
    radio->SetIsChecked(true);
    auto* track = Add<TsxTrackBar>(Root, X + 260, Y + 2, 100, 17);
    track->SetValue(40);
    Add<TsxCheckBox>(Root, X + 370, Y + 2, 110, 19)->SetText(u"Preview styled");
    auto* note = Add<TsxLabel>(Root, X + 488, Y - 4, W - 488, 30);
    note->SetText(u"Load..., Save... and Button only show how they look.");
    note->SetTextAlign(sxTextAlignNear);
    note->SetWordWrap(true);
}

// A control showing the look Name: the range controls that bind parts of
// it (so that they show as they do in use), else a label that takes it by name.
TsxControl* SampleOf(TsxObject* Root, const std::string& Name, float X, float Y) {
    const bool vertical = Name.find("vtrack") != std::string::npos;
    if (Name == "scrollbarstyle" || Name == "smallscrollbarstyle") {
        TsxScrollBar* bar = Name == "scrollbarstyle" ? Add<TsxScrollBar>(Root, X, Y + 14, 148, 16)
                                                     : Add<TsxSmallScrollBar>(Root, X, Y + 18, 148, 8);
        bar->SetViewportSize(30);
        bar->SetValue(20);
        return bar;
    }
    if (Name == "trackstyle" || Name == "trackbarstyle" || Name.find("trackstyle") != std::string::npos) {
        const bool small = Name.find("small") != std::string::npos;
        const float thickness = small ? 8 : 16;
        auto* track = vertical ? Add<TsxTrack>(Root, X + 66, Y, thickness, 46, Name.c_str())
                               : Add<TsxTrack>(Root, X, Y + 14, 148, thickness + 1, Name.c_str());
        track->SetOrientation(vertical ? sxVertical : sxHorizontal);
        track->SetValue(35);
        return track;
    }
    return Add<TsxLabel>(Root, X, Y, 148, 46, Name.c_str());
}

// Every look of the theme on a control that takes it by name, for the looks
// whose controls the window does not use.
void ContactSheet(TsxObject* Root, TsxObject& Theme) {
    int i = 0;
    for (TsxObject* style : Theme.ChildObjects()) {
        if (!style->IsVisual()) continue;
        const float x = 10 + (i % 6) * 162.0f, y = 8 + (i / 6) * 68.0f;
        ++i;
        auto* name = Add<TsxLabel>(Root, x, y, 156, 14);
        name->SetText(std::u16string(style->ResourceName().begin(), style->ResourceName().end()));
        name->Font()->SetSize(9);
        TsxControl* sample = SampleOf(Root, style->ResourceName(), x + 4, y + 16);
        if (auto* text = dynamic_cast<TsxTextControl*>(sample)) text->SetText(u"Sample");
    }
}

// The places the end-to-end test clicks and looks at, once laid out.
struct TPlaces {
    TToolRow Tools;
    TPictureView View;
    TsxListBox* Styles;
    TSizePreviews Previews;

    void Say() {
        const std::pair<const char*, TsxSpeedButton*> buttons[] = {
            {"bestFit", Tools.BestFit},           {"original", Tools.Original}, {"minus", Tools.Minus},
            {"plus", Tools.Plus},                 {"mirrorAcross", Tools.MirrorAcross},
            {"mirrorDown", Tools.MirrorDown}, {"turnLeft", Tools.TurnLeft},   {"turnRight", Tools.TurnRight}};
        for (const auto& [name, button] : buttons) DemoSayAt(name, *button);
        for (int i = 0; i < Styles->GetCount(); ++i) DemoSayAt("style" + std::to_string(i), *Styles->ItemByIndex(i));
        DemoSayAt("check256", *Previews.Checks[5]);
        DemoSayAt("allSizes", *Previews.All);
        if (auto* step = dynamic_cast<TsxVisualObject*>(View.HBar->FindResource("rightbutton")))
            DemoSayAt("panRight", *step);
        // The part of the view the bars leave to the picture.
        const TsxRect view = DemoPlaceOf(*View.View);
        DemoSayFrame("view", {view.Left, view.Top, DemoPlaceOf(*View.VBar).Left, DemoPlaceOf(*View.HBar).Top});
        DemoSayFrame("preview256", *Previews.Images[5]);
    }
    static void SayLater(TEventLoopTimerRef, void* Places) { static_cast<TPlaces*>(Places)->Say(); }
};

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv, "[SECONDS [--all]]");
    constexpr float width = 991, height = 755;
    TDemoWindow demo(argc, argv, "Glyphary light theme", static_cast<int>(width), static_cast<int>(height));
    TOwned<TsxResources> theme(new TsxResources(nullptr));
    TOwned<TsxResources> panels(new TsxResources(nullptr));
    LoadMainTheme(*theme);
    LoadMainPanels(*panels);
    demo.Scene().SetStyle(theme.get());

    auto* root = new TsxBackground(nullptr);
    demo.Scene().AddObject(root);
    root->SetBounds(0, 0, width, height);
    TsxBrush tile(sxBrushBitmap, 0);
    DrawBackgroundTile(*tile.Bitmap()->Bitmap());
    tile.Bitmap()->SetWrapMode(sxWrapTile);
    root->SetFill(&tile);

    std::unique_ptr<TThemeDemoPicture> picture;
    std::unique_ptr<TThemeDemoStyles> styles;
    TPlaces places{};
    if (argc > 2 && std::string(argv[2]) == "--all") {
        ContactSheet(root, *theme->StyleRoot());
    } else {
        const float panelX = width - 279 - 12;
        const float viewWidth = panelX - 8 - 8;
        const float listY = height - 91 - 40;
        TToolRow& tools = places.Tools;
        TPictureView& view = places.View;
        tools = ToolRow(root);
        view = PictureView(root, viewWidth, listY - 43 - 8);
        places.Styles = StyleList(root, listY, viewWidth);
        TsxSpeedButton* save = nullptr;
        places.Previews = IconPanel(root, panelX, 680, &save);
        OtherLooks(root, 8, height - 32, viewWidth);

        picture = std::make_unique<TThemeDemoPicture>(*view.View, *view.Picture, *view.Frame, *view.HBar, *view.VBar,
                                                      *tools.Zoom);
        tools.BestFit->OnClick = Method<&TThemeDemoPicture::BestFit>(picture.get());
        tools.Original->OnClick = Method<&TThemeDemoPicture::Original>(picture.get());
        tools.Minus->OnClick = Method<&TThemeDemoPicture::ZoomOut>(picture.get());
        tools.Plus->OnClick = Method<&TThemeDemoPicture::ZoomIn>(picture.get());
        tools.MirrorAcross->OnClick = Method<&TThemeDemoPicture::MirrorAcross>(picture.get());
        tools.MirrorDown->OnClick = Method<&TThemeDemoPicture::MirrorDown>(picture.get());
        tools.TurnLeft->OnClick = Method<&TThemeDemoPicture::TurnLeft>(picture.get());
        tools.TurnRight->OnClick = Method<&TThemeDemoPicture::TurnRight>(picture.get());
        styles = std::make_unique<TThemeDemoStyles>(GLYPHARY_STYLES_DIR, *places.Styles, places.Previews,
                                                    [&picture] { return picture->Source(); });
        picture->OnPictureChange = Method<&TThemeDemoStyles::Recompose>(styles.get());
        InstallEventLoopTimer(0.3, 0, &TPlaces::SayLater, &places);
    }

    demo.Run(seconds);
    demo.Scene().SetStyle(nullptr);
    // The window goes before the objects its buttons call.
    demo.Form().Free();
    return 0;
}
