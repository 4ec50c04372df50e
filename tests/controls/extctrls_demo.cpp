// A window of the extra controls: an image list box filled from a folder of
// pictures (the folder given as the second argument, else one the program
// paints itself; a folder that cannot be listed ends it at once with the
// reason and status 2), a horizontal list of pictures, its HUD form, an image
// viewer, a dock bar, a drop target, a plot grid and glossy buttons, for
// looking at them on a real display. The program runs until its window is
// closed, or for the number of seconds given first. While it runs it writes
// "loaded <n>" whenever more thumbnails of the list have come in, and at its
// end what the user did to the controls:
//   list <items> <loaded> scrolled <farthest offset>
//   viewer scale <largest scale>
//   dock largest <largest child side>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/sx_controls_label.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_extctrls.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_shapes.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace fs = std::filesystem;

namespace {

// A pixel (R, G, B, A bytes in memory) of an opaque colour.
std::uint32_t Pixel(int R, int G, int B) {
    return 0xFF000000u | static_cast<std::uint32_t>(std::clamp(B, 0, 255)) << 16 |
           static_cast<std::uint32_t>(std::clamp(G, 0, 255)) << 8 | static_cast<std::uint32_t>(std::clamp(R, 0, 255));
}

// A landscape of its own for each Seed: a sky of the hour, a sun and three
// rows of hills.
void Landscape(TsxBitmap& Picture, int W, int H, int Seed) {
    Picture.SetSize(W, H);
    const double hour = (Seed * 37 % 100) / 100.0;
    const int skyTop[3] = {static_cast<int>(40 + 180 * hour), static_cast<int>(90 + 60 * hour),
                           200 - static_cast<int>(60 * hour)};
    const int skyLow[3] = {250, static_cast<int>(170 + 60 * (1 - hour)), static_cast<int>(140 + 90 * (1 - hour))};
    const double sunX = W * (0.2 + 0.6 * ((Seed * 53) % 100) / 100.0), sunY = H * (0.18 + 0.25 * hour);
    const double sunR = H * 0.09;
    for (int y = 0; y < H; ++y) {
        std::uint32_t* row = Picture.Bits() + static_cast<std::size_t>(y) * static_cast<std::size_t>(W);
        const double t = static_cast<double>(y) / H;
        for (int x = 0; x < W; ++x) {
            int r = static_cast<int>(skyTop[0] + (skyLow[0] - skyTop[0]) * t);
            int g = static_cast<int>(skyTop[1] + (skyLow[1] - skyTop[1]) * t);
            int b = static_cast<int>(skyTop[2] + (skyLow[2] - skyTop[2]) * t);
            if (std::hypot(x - sunX, y - sunY) < sunR) r = 255, g = 226, b = 140;
            for (int hill = 0; hill < 3; ++hill) {
                const double crest = H * (0.55 + 0.13 * hill) +
                                     H * 0.06 * std::sin(x * (0.004 + 0.003 * hill) * 640.0 / W + Seed + hill * 2.1);
                if (y > crest) {
                    r = 40 + 25 * hill + Seed % 20;
                    g = 90 + 30 * hill;
                    b = 50 + 10 * hill;
                }
            }
            row[x] = Pixel(r, g, b);
        }
    }
    Picture.BitmapChanged();
}

// The folder of pictures the list shows when none is given: painted once.
std::string PaintedFolder() {
    const fs::path folder = fs::temp_directory_path() / "glyphary_demo_pictures";
    fs::create_directories(folder);
    TsxBitmap picture(1, 1);
    for (int i = 0; i < 48; ++i) {
        const fs::path file = folder / ("landscape " + std::to_string(i + 1) + ".jpg");
        if (fs::exists(file)) continue;
        Landscape(picture, 640 + 16 * (i % 5), 480 - 24 * (i % 4), i);
        picture.SaveToFile(file.string(), "quality=85");
    }
    return folder.string();
}

// The files of Folder, sorted; false with the system's reason when it cannot
// be listed (missing, a file, not readable).
bool PictureFiles(const std::string& Folder, std::vector<std::string>& Files, std::string& Why) {
    std::error_code error;
    for (fs::directory_iterator it(Folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) Files.push_back(it->path().string());
    if (error) {
        Why = error.message();
        return false;
    }
    std::sort(Files.begin(), Files.end());
    return true;
}

// The files of Folder; a folder that cannot be listed ends the program with
// the reason, as a bad argument does.
std::vector<std::string> FilesOrExit(const char* Program, const std::string& Folder) {
    std::vector<std::string> files;
    std::string why;
    if (!PictureFiles(Folder, files, why)) {
        std::fprintf(stderr, "%s: cannot list the folder \"%s\": %s\n", Program, Folder.c_str(), why.c_str());
        std::exit(2);
    }
    return files;
}

// A rounded tile of the colour with a lighter disc: a dock icon.
void Icon(TsxBitmap& Picture, TsxColor Face, TsxColor Mark) {
    Picture.SetSize(64, 64);
    TsxCanvas& c = *Picture.GetCanvas();
    c.Fill()->SetStyle(sxBrushSolid);
    c.Fill()->SetSolidColor(Face);
    c.FillRect({2, 2, 62, 62}, 14, 14, AllCorners, 1, sxCornerRound);
    c.Fill()->SetSolidColor(Mark);
    c.FillEllipse({18, 18, 46, 46}, 1);
    c.Fill()->SetSolidColor(0x40FFFFFF);
    c.FillRect({4, 4, 60, 30}, 12, 12, {sxCornerTopLeft, sxCornerTopRight}, 1, sxCornerRound);
    Picture.BitmapChanged();
}

// What the user did, sampled while the window shows.
struct TUsage : TObject {
    TsxImageListBox* List = nullptr;
    TsxImageViewer* Viewer = nullptr;
    TsxDockBar* Dock = nullptr;
    float Scrolled = 0;
    float Scale = 0;
    float Largest = 0;
    int Loaded = 0;

    int LoadedNow() const {
        int loaded = 0;
        for (int i = 0; i < List->GetCount(); ++i)
            if (TsxImage* image = List->ItemImage(i); image && image->Bitmap()->Width() > 1) ++loaded;
        return loaded;
    }
    void Sample(TObject*) {
        if (const int loaded = LoadedNow(); loaded > Loaded) {
            Loaded = loaded;
            std::printf("loaded %d\n", Loaded);
            std::fflush(stdout);
        }
        if (TsxScrollBar* bar = List->VScrollBar()) Scrolled = std::max(Scrolled, bar->Value());
        Scale = std::max(Scale, Viewer->BitmapScale());
        for (int i = 0; i < Dock->GetChildrenCount(); ++i)
            if (TsxVisualObject* child = Dock->GetChild(i)->AsVisual()) Largest = std::max(Largest, child->Width());
    }
    void Report() const {
        std::printf("list %d %d scrolled %.0f\nviewer scale %.2f\ndock largest %.0f\n", List->GetCount(), LoadedNow(),
                    Scrolled, Scale, Largest);
        std::fflush(stdout);
    }
};

TsxVisualObject* Panel(TsxObject* Parent, float X, float Y, float W, float H) {
    auto* panel = DemoAdd<TsxRectangle>(Parent, X, Y, W, H);
    panel->Fill()->SetSolidColor(0xE0161616);
    panel->Stroke()->SetSolidColor(0x40FFFFFF);
    panel->SetxRadius(8);
    panel->SetyRadius(8);
    panel->SetHitTest(false);
    return panel;
}

void BuildScene(TsxObject* Root, const std::vector<std::string>& Files, TUsage& Usage) {
    DemoHeading(Root, 20, 14, u"Image list box: a folder of pictures");
    auto* list = DemoAdd<TsxImageListBox>(Root, 20, 36, 230, 560);
    list->SetShowFileName(true);
    list->SetItemHeight(120);
    list->BeginUpdate();
    for (const std::string& file : Files) list->AddFile(file);
    list->EndUpdate();
    list->SetFocus();
    Usage.List = list;

    DemoHeading(Root, 270, 14, u"Horizontal image list");
    auto* row = DemoAdd<TsxHorzImageListBox>(Root, 270, 36, 440, 110);
    TsxBitmap picture(1, 1);
    for (int i = 0; i < 8; ++i) {
        Landscape(picture, 320, 240, 60 + i * 7);
        row->AddBitmap("view " + std::to_string(i + 1), &picture);
    }
    row->SetItemIndex(2);
    row->SetHideSelectionUnfocused(false);

    DemoHeading(Root, 270, 160, u"Image viewer (wheel zooms, drag scrolls)");
    auto* viewer = DemoAdd<TsxImageViewer>(Root, 270, 182, 440, 270);
    Landscape(picture, 900, 640, 5);
    viewer->SetBitmap(&picture);
    viewer->SetBitmapScale(0.45f);
    viewer->SetShowBackground(true);
    TsxBrush frame(sxBrushSolid, 0xFF000000);
    viewer->SetBackgroundFill(&frame);
    Usage.Viewer = viewer;

    DemoHeading(Root, 270, 466, u"Dock bar");
    auto* dockBack = Panel(Root, 270, 488, 440, 108);
    auto* dock = DemoAdd<TsxDockBar>(dockBack, 0, 0, 440, 104);
    const TsxColor faces[] = {0xFF2F6AB8, 0xFF3E9A4A, 0xFFC0782A, 0xFFB23A48, 0xFF6A4FB0, 0xFF2A9C9A, 0xFF8A8A8A};
    for (int i = 0; i < 7; ++i) {
        auto* icon = new TsxImage(nullptr);
        dock->AddObject(icon);
        icon->SetBounds(static_cast<float>(i) * 40, 0, 32, 32);
        icon->SetHitTest(false);
        Icon(*icon->Bitmap(), faces[i], 0xE0FFFFFF);
    }
    dock->Realign();
    Usage.Dock = dock;

    DemoHeading(Root, 730, 14, u"Plot grid");
    auto* grid = DemoAdd<TsxPlotGrid>(Root, 730, 36, 230, 180);
    grid->SetFrequency(6);
    grid->SetMarks(5);
    grid->LineFill()->SetSolidColor(0xFF7A8A9A);

    DemoHeading(Root, 730, 230, u"Drop target");
    auto* target = DemoAdd<TsxDropTarget>(Root, 730, 252, 120, 120);
    target->SetText(u"Drop pictures here");
    DemoHeading(Root, 860, 230, u"Drag over");
    auto* over = DemoAdd<TsxDropTarget>(Root, 860, 252, 120, 120);
    over->SetText(u"Release to drop");
    over->DragEnter({}, {0, 0});

    DemoHeading(Root, 730, 386, u"Glossy buttons");
    const TsxColor glosses[] = {0xFF2F74D0, 0xFF3A9A48, 0xFFC23A3A};
    // Named by their colour: they show the look and do nothing, as the line
    // under them says.
    const char16_t* captions[] = {u"Blue", u"Green", u"Red"};
    for (int i = 0; i < 3; ++i) {
        auto* button = DemoAdd<TsxIPhoneButton>(Root, 730, 408 + i * 64.0f, 120, 52);
        button->Background()->SetSolidColor(glosses[i]);
        button->SetText(captions[i]);
    }
    DemoHeading(Root, 730, 598, u"They only show a look.")->SetWidth(130);

    DemoHeading(Root, 870, 386, u"HUD image list");
    auto* hud = Panel(Root, 870, 408, 110, 188);
    auto* hudList = DemoAdd<TsxHudImageListBox>(hud, 8, 8, 94, 172);
    hudList->SetItemHeight(70);
    for (int i = 0; i < 5; ++i) {
        Landscape(picture, 200, 150, 90 + i * 11);
        hudList->AddBitmap("", &picture);
    }
    hudList->SetHideSelectionUnfocused(false);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv, "[SECONDS [FOLDER]]");
    // A folder given is listed before the window opens.
    std::vector<std::string> files;
    if (argc > 2) files = FilesOrExit(argv[0], argv[2]);
    TDemoWindow demo(argc, argv, "Extra controls", 1000, 620);
    if (argc <= 2) files = FilesOrExit(argv[0], PaintedFolder());
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);
    TUsage usage;
    BuildScene(root, files, usage);
    TOwned<TsxTimer> sampler(new TsxTimer(nullptr));
    sampler->SetInterval(50);
    sampler->SetOnTimer(Method<&TUsage::Sample>(&usage));
    demo.Run(seconds);
    usage.Report();
    return 0;
}
