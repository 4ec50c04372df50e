// The main window's picture view: start-up with and without its picture,
// best fit and the start selection, zoom steps and the zoom box, turns,
// mirroring, drops, and pictures the codec cannot read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_listbox_variants.h"
#include "controls/sx_scrollbox.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_geometry_text.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_control.h"
#include "tests/app/main_form_fixture.h"
#include "tests/codec/oriented_pictures.h"
#include "tests/codec/uniform_pictures.h"
#include "tests/support/captured_stderr.h"
#include "tests/support/file_modes_bind.h"
#include "tests/support/oversized_picture.h"

using namespace mainform;

namespace {

// The rectangle is built from the selection's position plus its width and height as Left, Top,
// Right, Bottom. It is in the same coordinates as the picture shown at the current scale.
TsxRect SelectionRect(TfrmMain& F) {
    TsxSelection& s = *F.selectionSource;
    return {s.Position()->X(), s.Position()->Y(), s.Position()->X() + s.Width(), s.Position()->Y() + s.Height()};
}

// This is the scroll box's local rectangle, the area best fit must fill.
TsxRect ViewArea(TfrmMain& F) { return F.scrollSource->GetLocalRect(); }

// The names are turned into UTF-16, the form in which TsxDragObject carries files.
TsxDragObject DropOf(std::initializer_list<std::string> Files) {
    TsxDragObject drop;
    for (const std::string& f : Files) drop.Files.push_back(UTF8ToUTF16(f));
    return drop;
}

// accept starts false, so a drag-over handler that never sets it counts as a refusal.
bool Accepts(TfrmMain& F, const TsxDragObject& Drop) {
    bool accept = false;
    F.scrollSourceDragOver(F.scrollSource, Drop, {0, 0}, accept);
    return accept;
}

// This is true only when all three tool groups are enabled.
bool ToolsEnabled(TfrmMain& F) { return F.Layout1->Enabled() && F.iconPanel->Enabled() && F.listStyleOwner->Enabled(); }

class PictureViewTest : public MainFormTest {};

TEST_F(PictureViewTest, TheStoredFormGivesTheWindowItsTitleSizeLimitsAndWorkingAreaOrder) {
    TfrmMain& f = Open();
    EXPECT_EQ(f.Caption(), "Glyphary");
    EXPECT_EQ(f.Constraints()->MinWidth(), 900);
    EXPECT_EQ(f.Constraints()->MinHeight(), 755);
    EXPECT_EQ(f.Position(), poScreenCenter);
    EXPECT_EQ(f.sxScene1->Style(), f.sxResources1);
    std::vector<std::string> order;
    for (TsxObject* child : f.layoutControls->ChildObjects())
        if (!child->Name().empty()) order.push_back(child->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Panel1", "toolLayer", "iconPanel", "listStyleOwner", "scrollSource"}));
    // The zoom box holds nine entries. The later tests use index 5 for 100%, 6 for 150% and 7 for
    // 200%.
    EXPECT_EQ(f.labelScale->Items()->Count(), 9);
    EXPECT_EQ(f.popupFormat->ItemIndex(), 0);
    EXPECT_EQ(f.listStyle->ItemIndex(), -1);
    EXPECT_EQ(f.listStyle->Parent(), f.listStyleOwner);
    // Bounds below the constraints are held at the minimum of 900 x 755.
    f.SetBounds(0, 0, 300, 200);
    EXPECT_EQ(f.Width(), 900) << "the window keeps its minimum size";
    EXPECT_EQ(f.Height(), 755);
}

TEST_F(PictureViewTest, WithoutTheStartPictureOnlyLoadingAndDropsAreOffered) {
    TfrmMain& f = Open();
    EXPECT_TRUE(f.layoutControls->Enabled());
    EXPECT_TRUE(f.btnLoad->GetAbsoluteEnabled());
    EXPECT_TRUE(f.scrollSource->GetAbsoluteEnabled());
    EXPECT_FALSE(f.Layout1->Enabled());
    EXPECT_FALSE(f.iconPanel->Enabled());
    EXPECT_FALSE(f.listStyleOwner->Enabled());
    EXPECT_TRUE(f.selectionSource->HideSelection());
    // With an empty styles folder and no start picture, only the empty folder is told. A missing
    // start picture gives no message of its own.
    ASSERT_EQ(StartupMessages.size(), 1u) << "the empty styles folder alone is told";
    EXPECT_EQ(StartupMessages[0].find("picture"), std::string::npos) << StartupMessages[0];

    const std::string picture = Work.File("photo.png");
    WriteQuartersPicture(picture, 300, 200);
    ASSERT_TRUE(Accepts(f, DropOf({picture})));
    // The drop is first checked as accepted. The load it starts enables the tools and shows the
    // selection.
    f.scrollSourceDragDrop(f.scrollSource, DropOf({picture}), {0, 0});
    EXPECT_EQ(f.ImageFileName(), picture);
    EXPECT_TRUE(ToolsEnabled(f)) << "the first load enables the rest";
    EXPECT_FALSE(f.selectionSource->HideSelection());
}

TEST_F(PictureViewTest, ASmallPictureStaysAtOneToOneUnderACentredSquareHangingOverItsEdges) {
    TfrmMain& f = OpenWith(100, 100);
    EXPECT_EQ(f.Scale(), 1);
    EXPECT_EQ(f.labelScale->Text(), u"100%");
    EXPECT_EQ(f.labelScale->ItemIndex(), 5);
    EXPECT_EQ(f.imageSource->Width(), 100);
    const TsxRect s = SelectionRect(f);
    // A 256 x 256 square centred on a 100 x 100 picture starts at (100 - 256) / 2 = -78, so it
    // hangs 78 pixels over each edge.
    EXPECT_EQ(sxRectWidth(s), 256);
    EXPECT_EQ(sxRectHeight(s), 256);
    EXPECT_EQ(s.Left, -78);
    EXPECT_EQ(s.Top, -78);
    EXPECT_TRUE(ToolsEnabled(f));
    EXPECT_EQ(f.TurnAngle(), 0);
    // Each size's container keeps the selection rectangle as text in TagString. At start-up all
    // seven containers hold the same rectangle.
    for (TsxLabel* container : {f.iconAllSizes, f.icon16, f.icon32, f.icon48, f.icon64, f.icon128, f.icon256})
        EXPECT_EQ(container->TagString(), sxRectToString(s)) << container->Name();
}

TEST_F(PictureViewTest, ALargePictureIsFittedWithASelectionOf256PicturePixelsInTheMiddle) {
    TfrmMain& f = OpenWithPlain(4000, 3000);
    const TsxRect area = ViewArea(f);
    // Best fit uses the reciprocal of the larger picture-to-area ratio. For example, an area of
    // 1000 x 600 gives ratios of 4 and 5, so the scale is 1 / 5 = 0.2.
    const float expected = 1 / std::max(4000 / sxRectWidth(area), 3000 / sxRectHeight(area));
    EXPECT_NEAR(f.Scale(), expected, 1e-5);
    // The text reads Best Fit while no entry is selected, so ItemIndex is -1.
    EXPECT_EQ(f.labelScale->Text(), u"Best Fit") << "shown though it is no entry";
    EXPECT_EQ(f.labelScale->ItemIndex(), -1);
    const TsxRect s = SelectionRect(f);
    // Dividing the selection's shown width by the scale gives picture pixels, which must come to
    // 256 within one pixel.
    EXPECT_NEAR(sxRectWidth(s) / f.Scale(), 256, 1);
    EXPECT_NEAR(sxRectHeight(s), sxRectWidth(s), 0.01);
    EXPECT_NEAR(s.Left + sxRectWidth(s) / 2, f.imageSource->Width() / 2, 1);
    EXPECT_NEAR(s.Top + sxRectHeight(s) / 2, f.imageSource->Height() / 2, 1);
    // The 0.5 allows for rounding of the fitted width.
    EXPECT_LE(f.imageSource->Width(), sxRectWidth(area) + 0.5f);
}

// Bars would hide part of the picture that best fit is meant to show whole.
TEST_F(PictureViewTest, BestFitNeverShowsScrollBars) {
    // A wide picture and a tall one are used, so each bar is tested in the direction that limits
    // the fit.
    for (const auto& [width, height] : {std::pair{3000, 2000}, std::pair{2000, 3000}}) {
        TfrmMain& f = OpenWithPlain(width, height);
        // Press 1 checks the fit made at start-up. Press 2 checks it again after the Fit button,
        // and both must show no bars and a centred picture.
        for (int press = 1; press <= 2; ++press) {
            if (press == 2) f.btnFitClick(f.btnFit);
            for (TsxScrollBar* bar : {f.scrollSource->HScrollBar(), f.scrollSource->VScrollBar()})
                EXPECT_FALSE(bar && bar->Visible()) << width << " x " << height << ", press " << press;
            // The viewport excludes any bars, so this check is stricter than the one against the
            // local rectangle.
            const TsxRect viewport = f.scrollSource->ViewportRect();
            EXPECT_LE(f.imageSource->Width(), sxRectWidth(viewport)) << width << " x " << height;
            EXPECT_LE(f.imageSource->Height(), sxRectHeight(viewport)) << width << " x " << height;
            EXPECT_EQ(f.imageSource->Align(), vaCenter);
        }
    }
}

// Each case gives the starting scale, the direction of the step and the scale expected after it.
struct TZoomCase {
    float From;
    bool In;
    float To;
};

TEST_F(PictureViewTest, ZoomStepsStopAtFourAndAtOneTwentieth) {
    TfrmMain& f = OpenWith(100, 100);
    // The cases fit a step of 1.1 in and 0.9 out: 2 becomes 2.2 and 1 becomes 0.9. 3.7 × 1.1 =
    // 4.07 is held to 4, and 0.055 × 0.9 = 0.0495 is held to 0.05.
    for (const TZoomCase& c : {TZoomCase{3.7f, true, 4}, TZoomCase{2, true, 2.2f}, TZoomCase{0.055f, false, 0.05f},
                               TZoomCase{1, false, 0.9f}}) {
        // SetScale alone does not resize the picture; ApplyScale does. The check on the image
        // width, 100 × To, shows that it did.
        f.SetScale(c.From);
        f.ApplyScale();
        if (c.In)
            f.btnZoomInClick(f.btnZoomIn);
        else
            f.btnZoomOutClick(f.btnZoomOut);
        EXPECT_NEAR(f.Scale(), c.To, 1e-6) << c.From;
        EXPECT_NEAR(f.imageSource->Width(), 100 * c.To, 1e-3);
    }
}

TEST_F(PictureViewTest, TheZoomBoxSetsItsPercentageAndIgnoresATextWithoutDigits) {
    TfrmMain& f = OpenWith(100, 100);
    // Entry 6 is 150%.
    f.labelScale->SetItemIndex(6);
    EXPECT_FLOAT_EQ(f.Scale(), 1.5f);
    EXPECT_EQ(f.labelScale->Text(), u"150%");
    // Clearing the entry leaves an empty text. It holds no digits, so the scale stays at 1.5.
    f.labelScale->SetItemIndex(-1);
    EXPECT_FLOAT_EQ(f.Scale(), 1.5f) << "an empty text is no percentage";
    // 1.5 × 1.1 = 1.65, so the box shows "165%", which matches no entry.
    f.btnZoomInClick(nullptr);
    EXPECT_EQ(f.labelScale->Text(), u"165%") << "shown though it is no entry";
    EXPECT_EQ(f.labelScale->ItemIndex(), -1);
    f.btnOriginalClick(nullptr);
    EXPECT_EQ(f.Scale(), 1);
    EXPECT_EQ(f.labelScale->Text(), u"100%");
}

TEST_F(PictureViewTest, TheZoomBoxShowsEveryZoomAndSelectsItsEntryWhenThereIsOne) {
    TfrmMain& f = OpenWith(100, 100);
    struct TCase {
        int StepsIn, StepsOut;
        std::u16string Shown;
        int Entry;
    };
    // Three steps in from 1 give 1.331, shown as "133%", and two give 1.21, shown as "121%". One
    // step out gives "90%". With no step the scale is 100%, which has entry 5.
    for (const TCase& c : {TCase{3, 0, u"133%", -1}, TCase{2, 0, u"121%", -1}, TCase{0, 1, u"90%", -1},
                           TCase{0, 0, u"100%", 5}}) {
        f.btnOriginalClick(nullptr);
        for (int i = 0; i < c.StepsIn; ++i) f.btnZoomInClick(nullptr);
        for (int i = 0; i < c.StepsOut; ++i) f.btnZoomOutClick(nullptr);
        // Painting the box applies its style if nothing did yet.
        TsxBitmap shot(80, 30);
        // The box is painted before its text is read, since painting applies its style; that must
        // not reset the text or the selected entry.
        f.labelScale->PaintTo(shot.GetCanvas(), {0, 0, 80, 30}, nullptr);
        EXPECT_EQ(f.labelScale->Text(), c.Shown);
        EXPECT_EQ(f.labelScale->ItemIndex(), c.Entry);
    }
    // Choosing an entry afterwards still zooms to it.
    f.btnZoomInClick(nullptr);
    // After the loop one step in gives 110%, and choosing entry 7 must still zoom to 2.
    f.labelScale->SetItemIndex(7);
    EXPECT_FLOAT_EQ(f.Scale(), 2);
    EXPECT_EQ(f.labelScale->Text(), u"200%");
}

TEST_F(PictureViewTest, AZoomRescalesTheSelectionAndEverySizesOwnRectangle) {
    TfrmMain& f = OpenWith(400, 300);
    f.btnOriginalClick(nullptr);
    // At 1:1 the selection's bounds are picture pixels.
    f.selectionSource->SetBounds(20, 30, 100, 100);
    f.icon48->SetTagString(sxRectToString({40, 60, 140, 160}));
    // Doubling the scale doubles everything. The selection (20, 30, width 100) becomes (40, 60,
    // width 200), and icon48's rectangle (40, 60, 140, 160) becomes (80, 120, 280, 320).
    f.SetScale(2);
    f.ApplyScale();
    const TsxRect s = SelectionRect(f);
    EXPECT_EQ(s.Left, 40);
    EXPECT_EQ(s.Top, 60);
    EXPECT_EQ(sxRectWidth(s), 200);
    const TsxRect kept = sxStringToRect(f.icon48->TagString());
    EXPECT_EQ(kept.Left, 80);
    EXPECT_EQ(kept.Top, 120);
    EXPECT_EQ(kept.Right, 280);
    EXPECT_EQ(kept.Bottom, 320);
}

TEST_F(PictureViewTest, AZoomBeyondTheViewShowsTheBarsWithTheSelectionsCentreInTheMiddle) {
    TfrmMain& f = OpenWith(400, 300);
    f.btnOriginalClick(nullptr);
    // At 1:1 the selection's centre is (250, 200); at a scale of 4 it is (1000, 800). Centring it
    // in the view puts each bar at that centre minus half the area.
    f.selectionSource->SetBounds(200, 150, 100, 100);
    f.SetScale(4);
    f.ApplyScale();
    TsxScrollBar* h = f.scrollSource->HScrollBar();
    TsxScrollBar* v = f.scrollSource->VScrollBar();
    ASSERT_TRUE(h && h->Visible());
    ASSERT_TRUE(v && v->Visible());
    const TsxRect area = ViewArea(f);
    EXPECT_NEAR(h->Value(), 1000 - sxRectWidth(area) / 2, 0.5f);
    EXPECT_NEAR(v->Value(), 800 - sxRectHeight(area) / 2, 0.5f);
    // A picture larger than the view loses its centring so it can scroll; after best fit it is
    // smaller than the view and centred again.
    EXPECT_EQ(f.imageSource->Align(), vaNone);
    f.btnFitClick(nullptr);
    EXPECT_EQ(f.imageSource->Align(), vaCenter) << "a picture smaller than the view is centred in it";
}

// What start-up shows and what the icons are cut from is every pixel of the
// file: the quarters meet in the middle of the 256-pixel crop, blended only
// across the pixel the crop's smoothing shares.
TEST_F(PictureViewTest, TheStartPictureIsShownAndCutAtItsFullResolution) {
    // The style makes start-up cut the 256-pixel crop that Source256 returns.
    std::filesystem::copy_file(std::filesystem::path(GLYPHARY_STYLES_DIR) / "01-plain.wisp", Styles.File("1.wisp"));
    const struct {
        int Width, Height;
    } sizes[] = {{1024, 1024}, {2000, 1200}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.Width) + " x " + std::to_string(size.Height));
        TfrmMain& f = OpenWith(size.Width, size.Height);
        TsxBitmap& shown = *f.imageSource->Bitmap();
        ASSERT_EQ(shown.Width(), size.Width);
        ASSERT_EQ(shown.Height(), size.Height);
        // The quarters meet at Width / 2 and Height / 2. The PNG keeps its colours exact, so the
        // pixel just before the middle is red and the one at it is white.
        EXPECT_EQ(PixelAt(shown, size.Width / 2 - 1, size.Height / 2 - 1), Red);
        EXPECT_EQ(PixelAt(shown, size.Width / 2, size.Height / 2), White);
        ASSERT_TRUE(f.Source256());
        TsxBitmap& crop = *f.Source256();
        ASSERT_EQ(crop.Width(), 256);
        ASSERT_EQ(crop.Height(), 256);
        // Rows and columns 126 and 129 lie on either side of the crop's middle, away from the
        // blended seam, so each must hold its quarter's colour exactly.
        EXPECT_EQ(PixelAt(crop, 126, 126), Red);
        EXPECT_EQ(PixelAt(crop, 129, 126), Green);
        EXPECT_EQ(PixelAt(crop, 126, 129), Blue);
        EXPECT_EQ(PixelAt(crop, 129, 129), White);
    }
}

TEST_F(PictureViewTest, TurnsReadTheFileAgainSoTwoRightTurnsShowItUpsideDownAndLoseAMirror) {
    TfrmMain& f = OpenWith(64, 48);
    TsxBitmap& picture = *f.imageSource->Bitmap();
    ASSERT_EQ(PixelAt(picture, 0, 0), Red);
    // Flip Vert mirrors left to right, turning the red top-left green. Flip Horz then mirrors top
    // to bottom, giving white.
    f.btnFlipVertClick(nullptr);
    EXPECT_EQ(PixelAt(picture, 0, 0), Green) << "mirrored left to right";
    f.btnFlipHorzClick(nullptr);
    EXPECT_EQ(PixelAt(picture, 0, 0), White) << "and top to bottom";

    // A turn decodes the file again at the new angle. The mirrors are lost, and the 64 x 48
    // picture turned a quarter clockwise is 48 wide with its bottom-left blue at the top-left.
    f.btnRotateRightClick(nullptr);
    EXPECT_EQ(f.TurnAngle(), 90);
    EXPECT_EQ(f.imageSource->Bitmap()->Width(), 48);
    EXPECT_EQ(PixelAt(*f.imageSource->Bitmap(), 0, 0), Blue) << "the mirrors are gone with the new decoding";
    f.btnRotateRightClick(nullptr);
    EXPECT_EQ(f.TurnAngle(), 180);
    // At 180 the original bottom-right, which is white, is at the top-left.
    EXPECT_EQ(PixelAt(*f.imageSource->Bitmap(), 0, 0), White);
    f.btnRotateLeftClick(nullptr);
    f.btnRotateLeftClick(nullptr);
    f.btnRotateLeftClick(nullptr);
    // Three left turns from 180 give -90, not 270. A quarter turn to the left puts the original
    // top-right, which is green, at the top-left.
    EXPECT_EQ(f.TurnAngle(), -90) << "the angle keeps counting";
    EXPECT_EQ(PixelAt(*f.imageSource->Bitmap(), 0, 0), Green);
}

// Whether every byte of two pixels differs by at most Tolerance.
bool NearPixel(std::uint32_t A, std::uint32_t B, int Tolerance) {
    // Shifts of 0, 8, 16 and 24 cover the four bytes of the pixel.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((A >> shift) & 0xFF) - static_cast<int>((B >> shift) & 0xFF)) > Tolerance)
            return false;
    return true;
}

// Colours a little inside the corners of a Width x Height bitmap: top left,
// top right, bottom left, bottom right (JPEG's colours, roughly).
void ExpectCorners(TsxBitmap& Bitmap, int Width, int Height, const std::array<std::uint32_t, 4>& Corners,
                   const std::string& What) {
    ASSERT_EQ(Bitmap.Width(), Width) << What;
    ASSERT_EQ(Bitmap.Height(), Height) << What;
    // The probe points lie one eighth in from each edge, away from JPEG's blur at the quarter
    // borders. For 384 x 512 they are at x 48 and 335 and at y 64 and 447.
    const int left = Width / 8, right = Width - 1 - left, top = Height / 8, bottom = Height - 1 - top;
    const std::pair<int, int> at[] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    // A tolerance of 40 per byte allows for JPEG's loss.
    for (std::size_t i = 0; i < Corners.size(); ++i)
        EXPECT_TRUE(NearPixel(PixelAt(Bitmap, at[i].first, at[i].second), Corners[i], 40))
            << What << " at " << at[i].first << "," << at[i].second << ": " << std::hex
            << PixelAt(Bitmap, at[i].first, at[i].second);
}

// A camera's picture, stored wide and tagged to show turned a quarter
// clockwise, is shown, cut and previewed as it shows; the turns turn it from
// there.
TEST_F(PictureViewTest, ACameraPictureShowsAsItsOrientationTagSaysAndTheTurnsTurnItFromThere) {
    std::filesystem::copy_file(std::filesystem::path(GLYPHARY_STYLES_DIR) / "01-plain.wisp", Styles.File("1.wisp"));
    TfrmMain& f = Open();
    WriteQuartersPicture(Work.File("stored.jpg"), 512, 384);
    std::ifstream stored(Work.File("stored.jpg"), std::ios::binary);
    // Orientation value 6 marks the stored 512 x 384 picture to be shown turned a quarter
    // clockwise, so it shows as 384 x 512.
    const TBytes tagged = WithExifOrientation(TBytes(std::istreambuf_iterator<char>(stored), {}), 6);
    const std::string camera = Work.File("camera.jpg");
    std::ofstream(camera, std::ios::binary)
        .write(reinterpret_cast<const char*>(tagged.data()), static_cast<std::streamsize>(tagged.size()));

    // TurnAngle counts on top of the tag. Turned right, the picture shows at 180 from the stored
    // one, with white at the top-left. Turned left twice, it is back to the stored orientation:
    // red, green, blue, white.
    const struct {
        const char* Step;
        std::function<void()> Press;
        float Angle;
        int Width, Height;
        std::array<std::uint32_t, 4> Corners;
    } steps[] = {
        {"loaded", [&] { NextAnswer = TFileDialogAnswer::Chosen(camera); f.btnLoadClick(nullptr); }, 0, 384, 512,
         {Blue, Red, White, Green}},
        {"turned right", [&] { f.btnRotateRightClick(nullptr); }, 90, 512, 384, {White, Blue, Green, Red}},
        {"turned left twice", [&] { f.btnRotateLeftClick(nullptr); f.btnRotateLeftClick(nullptr); }, -90, 512, 384,
         {Red, Green, Blue, White}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Step);
        step.Press();
        ASSERT_EQ(f.ImageFileName(), camera);
        EXPECT_EQ(f.TurnAngle(), step.Angle);
        ExpectCorners(*f.imageSource->Bitmap(), step.Width, step.Height, step.Corners, "picture");
        // The selection lies in the middle, across the four quarters.
        for (TsxImage* preview : {f.image16, f.image32, f.image48, f.image64, f.image128, f.image256}) {
            // The previews are square and cut from the centred selection, so their corners show
            // the picture's four quarters in the same order.
            const int side = preview->Bitmap()->Width();
            ExpectCorners(*preview->Bitmap(), side, side, step.Corners, preview->Name());
        }
    }
}

TEST_F(PictureViewTest, DropsTakeRegularFilesWithAPictureExtensionInAnyCaseAndLoadTheFirst) {
    TfrmMain& f = Open();
    const std::string upper = Work.File("PHOTO.JPG");
    WriteQuartersPicture(Work.File("photo.png"), 40, 30);
    std::filesystem::copy_file(Work.File("photo.png"), upper);
    std::ofstream(Work.File("notes.txt")) << "text";
    std::filesystem::create_directory(Work.File("folder.png"));
    struct TCase {
        std::vector<std::string> Files;
        bool Accepted;
    };
    // A drop is accepted only in the first row: an existing regular file with an upper-case .JPG.
    // A text file, a folder named .png, a missing file, no files at all, and a text file listed
    // before a picture are each refused.
    for (const TCase& c : std::vector<TCase>{{{upper}, true},
                                             {{Work.File("notes.txt")}, false},
                                             {{Work.File("folder.png")}, false},
                                             {{Work.File("missing.png")}, false},
                                             {{}, false},
                                             {{Work.File("notes.txt"), upper}, false}}) {
        TsxDragObject drop;
        for (const std::string& name : c.Files) drop.Files.push_back(UTF8ToUTF16(name));
        EXPECT_EQ(Accepts(f, drop), c.Accepted) << (c.Files.empty() ? "no files" : c.Files.front());
    }
    // Of two picture files, the first in the drop is loaded.
    f.scrollSourceDragDrop(f.scrollSource, DropOf({upper, Work.File("photo.png")}), {0, 0});
    EXPECT_EQ(f.ImageFileName(), upper);
    f.scrollSourceDragDrop(f.scrollSource, TsxDragObject{}, {0, 0});
    EXPECT_EQ(f.ImageFileName(), upper) << "a drop without files does nothing";
}

TEST_F(PictureViewTest, APictureTheCodecCannotReadLeavesTheShownOneAndSaysSo) {
    TfrmMain& f = OpenWith(64, 48);
    // The turn comes first, so the test can check that the angle and the turned bitmap survive the
    // failed drop.
    f.btnRotateRightClick(nullptr);
    const std::string shown = f.ImageFileName();
    const std::string broken = Work.File("broken.png");
    std::ofstream(broken) << "not a picture";
    f.scrollSourceDragDrop(f.scrollSource, DropOf({broken}), {0, 0});
    EXPECT_EQ(f.ImageFileName(), shown);
    EXPECT_EQ(f.TurnAngle(), 90);
    EXPECT_EQ(f.imageSource->Bitmap()->Width(), 48);
    // The blue top-left is the 90-degree turn that was already shown.
    EXPECT_EQ(PixelAt(*f.imageSource->Bitmap(), 0, 0), Blue);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find("could not be read"), std::string::npos) << Messages[0];

    // A turn whose new decoding fails keeps the angle the picture shows.
    std::filesystem::remove(Styles.File("default.jpg"));
    // The start picture's file now holds text. A turn decodes that file again, fails, keeps 90 and
    // adds a second message.
    std::ofstream(Styles.File("default.jpg")) << "gone";
    f.btnRotateRightClick(nullptr);
    EXPECT_EQ(f.TurnAngle(), 90);
    EXPECT_EQ(Messages.size(), 2u);
}

TEST_F(PictureViewTest, APictureTooLargeToReadSaysItsSizeAndTheLargestReadAndLeavesTheShownOne) {
    TfrmMain& f = OpenWith(64, 48);
    const std::string shown = f.ImageFileName();
    const std::string large = Work.File("large.png");
    // The message below puts this picture at 20000 x 20000 pixels.
    ASSERT_TRUE(WriteOversizedPng(large));
    f.scrollSourceDragDrop(f.scrollSource, DropOf({large}), {0, 0});
    EXPECT_EQ(f.ImageFileName(), shown);
    ASSERT_EQ(f.imageSource->Bitmap()->Width(), 64);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "The picture \"" + large +
                               "\" could not be read: it is 20000 x 20000 pixels, and the program reads pictures of "
                               "at most 8192 x 8192 pixels (or as many in another shape).");

    // The start-up picture, decoded on a worker, is refused for the same reason.
    Form.reset();
    ASSERT_TRUE(WriteOversizedPng(Styles.File("default.jpg")));
    // Open moves Messages into StartupMessages, so clearing Messages first leaves only what the
    // new form told.
    Messages.clear();
    Open();
    ASSERT_FALSE(StartupMessages.empty());
    EXPECT_EQ(StartupMessages.back(), "The picture \"" + Styles.File("default.jpg") +
                                          "\" could not be read: it is 20000 x 20000 pixels, and the program reads "
                                          "pictures of at most 8192 x 8192 pixels (or as many in another shape).");
}

// Its decoder would show it with the lower part grey.
TEST_F(PictureViewTest, ATruncatedJpegIsRefusedLikeAnUnreadablePicture) {
    TfrmMain& f = OpenWith(64, 48);
    const std::string shown = f.ImageFileName();
    TOwned<TsxBitmap> noise(new TsxBitmap(200, 200));
    // A fixed seed and a linear congruential step give the same noise on every run. Noise
    // compresses poorly, so the JPEG's data fills most of the file.
    std::uint32_t seed = 7;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Forcing the top byte makes every pixel opaque.
            noise->GetScanline(y)[x] = seed | 0xFF000000u;
        }
    const std::string cut = Work.File("cut.jpg");
    ASSERT_TRUE(noise->SaveToFile(cut));
    // Halving the file cuts the picture data short.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    f.scrollSourceDragDrop(f.scrollSource, DropOf({cut}), {0, 0});
    EXPECT_EQ(f.ImageFileName(), shown);
    ASSERT_EQ(f.imageSource->Bitmap()->Width(), 64);
    EXPECT_EQ(PixelAt(*f.imageSource->Bitmap(), 0, 0), Red);
    ASSERT_EQ(Messages.size(), 1u);
    // rfind from position 0 tests only the prefix, leaving the detail inside the parenthesis free.
    EXPECT_EQ(Messages[0].rfind("The picture \"" + cut + "\" could not be read: it is cut short or damaged (", 0), 0u)
        << Messages[0];
}

// Loaded through the Load dialog, each failure tells why after the sentence
// it always had, and nothing of it reaches the terminal.
TEST_F(PictureViewTest, ALoadThatFailsSaysWhy) {
    TfrmMain& f = OpenWith(64, 48);
    const std::string shown = f.ImageFileName();
    // The lambda writes a quarters picture under the given name and returns the bytes SaveToFile
    // wrote for it.
    auto written = [this](const std::string& Name) {
        WriteQuartersPicture(Work.File(Name), 40, 30);
        std::ifstream in(Work.File(Name), std::ios::binary);
        return std::vector<char>{std::istreambuf_iterator<char>(in), {}};
    };
    const std::vector<char> png = written("sound.png"), bmp = written("sound.bmp"), gif = written("sound.gif");
    // The size checks make sure each cut below really ends inside the file.
    ASSERT_GT(png.size(), 100u);
    ASSERT_GT(bmp.size(), 100u);
    ASSERT_GT(gif.size(), 3u);
    const std::string damaged = "it is cut short or damaged";
    struct TCase {
        std::string Name;
        std::vector<char> Bytes;
        std::string Reason;
        bool Locked = false;  // a mode of 000: the user may not read it
    };
    // Each row gives a file name, its bytes, and the reason expected after "could not be read: ".
    const TCase cases[] = {
        {"notes.png", {'h', 'e', 'l', 'l', 'o', '\n'}, "it is not a picture of any kind the program reads"},
        // A wireless bitmap's header of 3 x 0 pixels to the toolkit, whatever the name.
        {"four bytes.png", {0, 0, 3, 0}, "it is not a picture of any kind the program reads"},
        {"four bytes", {0, 0, 3, 0}, "it is not a picture of any kind the program reads"},
        {"empty.png", {}, "it is empty"},
        {"cut.png", std::vector<char>(png.begin(), png.begin() + 100), damaged + " (the data ends early)"},
        {"broken.png", [] {
             const TBytes b = MakePngWithBrokenStream(40, 30, 8, 2, {1, 2, 3});
             return std::vector<char>(b.begin(), b.end());
         }(), damaged + " (IDAT: incorrect header check)"},
        {"secret.png", png, "it cannot be opened (Permission denied)", true},
        // The toolkit's readers would show these, with rows the files never held.
        {"cut.bmp", std::vector<char>(bmp.begin(), bmp.begin() + 100), damaged},
        {"cut.gif", std::vector<char>(gif.begin(), gif.end() - 3), damaged},
    };
    // This turns false when a locked row had to be left out.
    bool modesBind = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = Work.File(c.Name);
        std::ofstream(file, std::ios::binary).write(c.Bytes.data(), static_cast<std::streamsize>(c.Bytes.size()));
        // The file is locked before TFileModesBind checks whether file modes bind this process. If
        // they do not, the row is left out.
        if (c.Locked) ::chmod(file.c_str(), 0);
        const TFileModesBind modes;
        if (c.Locked && !modes.Binds()) {
            modesBind = false;
            continue;
        }
        Messages.clear();
        NextAnswer = TFileDialogAnswer::Chosen(file);
        // Standard error is captured while the load runs; Stop returns what was written, which
        // must be nothing.
        TCapturedStderr terminal;
        f.btnLoadClick(f.btnLoad);
        const std::string told = terminal.Stop();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0], "The picture \"" + file + "\" could not be read: " + c.Reason + ".");
        EXPECT_EQ(told, "");
        EXPECT_EQ(f.ImageFileName(), shown);
        ASSERT_EQ(f.imageSource->Bitmap()->Width(), 64);
        EXPECT_EQ(PixelAt(*f.imageSource->Bitmap(), 0, 0), Red);
    }
    // The skip comes after every other row has run, so their results still count.
    if (!modesBind) GTEST_SKIP() << "a file's mode cannot refuse this process: the unreadable file's row was left out";
}

// A turn reads the file again: when it is gone since it was loaded, the user
// is told so, or the system's reason where the file cannot be reached, and
// the picture shown stays as it was.
TEST_F(PictureViewTest, ATurnOfAPictureWhoseFileIsGoneSaysWhy) {
    TfrmMain& f = OpenWith(64, 48);
    struct TCase {
        const char* What;
        std::function<void(const std::string& Folder)> Change;
        std::string Reason;
        bool Locked = false;  // the folder's mode refuses the user
    };
    namespace fs = std::filesystem;
    const TCase cases[] = {
        {"the file deleted", [](const std::string& Folder) { fs::remove(Folder + "/photo.png"); },
         "it no longer exists"},
        {"its folder deleted", [](const std::string& Folder) { fs::remove_all(Folder); }, "it no longer exists"},
        {"the file replaced by a folder",
         [](const std::string& Folder) {
             fs::remove(Folder + "/photo.png");
             fs::create_directory(Folder + "/photo.png");
         },
         "it no longer exists"},
        {"its folder replaced by a file",
         [](const std::string& Folder) {
             fs::remove_all(Folder);
             // The folder is replaced by a plain file with the same name.
             std::ofstream(Folder) << "a file, not a folder";
         },
         "it no longer exists"},
        {"its folder closed to the user", [](const std::string& Folder) { ::chmod(Folder.c_str(), 0600); },
         "it cannot be opened (Permission denied)", true},
    };
    bool modesBind = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string folder = Work.File("pictures"), file = folder + "/photo.png";
        fs::create_directory(folder);
        WriteQuartersPicture(file, 40, 30);
        // The picture is loaded at 90, so the 40 x 30 picture shows 30 wide with blue at the
        // top-left. The failed turn must leave it that way.
        ASSERT_TRUE(f.LoadPicture(file, 90));
        c.Change(folder);
        Messages.clear();
        {
            // TFileModesBind lives only for this row's block.
            const TFileModesBind modes;
            if (c.Locked && !modes.Binds()) {
                modesBind = false;
            } else {
                f.btnRotateRightClick(nullptr);
                ASSERT_EQ(Messages.size(), 1u);
                EXPECT_EQ(Messages[0], "The picture \"" + file + "\" could not be read: " + c.Reason + ".");
                EXPECT_EQ(f.TurnAngle(), 90);
                EXPECT_EQ(f.ImageFileName(), file);
                ASSERT_EQ(f.imageSource->Bitmap()->Width(), 30);
                EXPECT_EQ(PixelAt(*f.imageSource->Bitmap(), 0, 0), Blue);
            }
        }
        // The folder's permissions are restored so remove_all can enter it. The check is skipped
        // when the row replaced the folder by a file.
        if (fs::is_directory(folder)) ::chmod(folder.c_str(), 0755);
        fs::remove_all(folder);
    }
    if (!modesBind) GTEST_SKIP() << "a folder's mode cannot refuse this process: the closed folder's row was left out";
}

TEST_F(PictureViewTest, TheOpenDialogOffersTheCodecsPicturesAndItsCancelChangesNothing) {
    TfrmMain& f = OpenWith(64, 48);
    NextAnswer = TFileDialogAnswer::Cancelled();
    f.btnLoadClick(nullptr);
    // The filter must begin with the "All Images" entry, and its first pattern must be *.jpg.
    EXPECT_EQ(f.OpenDialog->Filter().rfind("All Images|*.jpg;", 0), 0u) << f.OpenDialog->Filter();
    EXPECT_EQ(f.ImageFileName(), Styles.File("default.jpg"));

    const std::string other = Work.File("other.png");
    WriteQuartersPicture(other, 30, 20);
    // The picture is turned before another file is loaded, so the test can show that a new load
    // starts again at angle 0.
    f.btnRotateRightClick(nullptr);
    NextAnswer = TFileDialogAnswer::Chosen(other);
    f.btnLoadClick(nullptr);
    EXPECT_EQ(f.ImageFileName(), other);
    EXPECT_EQ(f.TurnAngle(), 0);
    EXPECT_EQ(f.imageSource->Bitmap()->Width(), 30);
}

}  // namespace
