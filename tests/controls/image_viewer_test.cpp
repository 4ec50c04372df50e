// The image viewer: the picture centred while it fits, scrolled once larger,
// zoomed by the wheel within its limits, its background, and pictures set
// as data.
#include <cmath>
#include <string>
#include <vector>

#include "controls/sx_extctrls_viewer.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene_variant_refs.h"
#include "tests/controls/scroll_fixture.h"
#include "tests/controls/temp_folder.h"

namespace {

class ImageViewerTest : public scrollfx::ScrollTest {
protected:
    // A 200 x 150 viewer showing a W x H picture.
    TsxImageViewer* Viewer(int W, int H) {
        // MakeBox builds a 200 x 150 viewer, and the picture is one uniform colour.
        auto* viewer = MakeBox<TsxImageViewer>(200, 150);
        viewer->SetAnimated(false);
        TsxBitmap picture(W, H);
        picture.Clear(0xFF2040A0);
        viewer->SetBitmap(&picture);
        return viewer;
    }
    // This is the picture's rectangle in its parent's coordinates, which the tests compare with
    // the viewport.
    static TsxRect ImageRect(TsxImageViewer& Viewer) { return Viewer.Image()->GetParentedRect(); }
    static float ViewportWidth(TsxImageViewer& Viewer) { return Viewer.ContentPart()->Width(); }
    static float ViewportHeight(TsxImageViewer& Viewer) { return Viewer.ContentPart()->Height(); }
    static void Wheel(TsxImageViewer& Viewer, int Delta, int Times = 1) {
        for (int i = 0; i < Times; ++i) {
            bool handled = false;
            // Every notch must be reported as handled.
            Viewer.MouseWheel({}, Delta, handled);
            EXPECT_TRUE(handled);
        }
    }

    tempfx::TTempFolder Temp;
};

TEST_F(ImageViewerTest, ASmallPictureIsCentredAndCannotScroll) {
    TsxImageViewer* viewer = Viewer(40, 30);
    ASSERT_NE(viewer->ContentPart(), nullptr);
    const TsxRect r = ImageRect(*viewer);
    // The 40 x 30 picture sits at the rounded half of the spare width and height of the viewport.
    EXPECT_EQ(r.Left, std::round((ViewportWidth(*viewer) - 40) / 2));
    EXPECT_EQ(r.Top, std::round((ViewportHeight(*viewer) - 30) / 2));
    EXPECT_EQ(r.Right - r.Left, 40);
    for (TsxScrollBar* bar : {viewer->VScrollBar(), viewer->HScrollBar()}) {
        ASSERT_NE(bar, nullptr);
        // A picture that fits leaves both scroll bars disabled.
        EXPECT_FALSE(bar->Enabled());
    }
}

struct ScaleCase {
    const char* Name;
    float Scale;
    bool CentredAcross, CentredDown;
};

void PrintTo(const ScaleCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ImageViewerScaleTest : public ImageViewerTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ImageViewerScaleTest, ThePictureStaysCentredOnEachAxisOnWhichItFits) {
    const ScaleCase& c = GetParam();
    TsxImageViewer* viewer = Viewer(100, 40);
    viewer->SetBitmapScale(c.Scale);
    const TsxRect r = ImageRect(*viewer);
    EXPECT_FLOAT_EQ(r.Right - r.Left, 100 * c.Scale);
    EXPECT_FLOAT_EQ(r.Bottom - r.Top, 40 * c.Scale);
    // At 2.5 the picture is 250 x 100. It is wider than the 200-wide viewer, so it starts at 0
    // with the horizontal bar on, and it fits downward, so it is centred. At 5 it is 500 x 200 and
    // overflows both ways.
    EXPECT_EQ(r.Left, c.CentredAcross ? std::round((ViewportWidth(*viewer) - 100 * c.Scale) / 2) : 0);
    EXPECT_EQ(r.Top, c.CentredDown ? std::round((ViewportHeight(*viewer) - 40 * c.Scale) / 2) : 0);
    EXPECT_EQ(viewer->HScrollBar()->Enabled(), !c.CentredAcross);
    EXPECT_EQ(viewer->VScrollBar()->Enabled(), !c.CentredDown);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ImageViewerScaleTest,
                         ::testing::Values(ScaleCase{"Half", 0.5f, true, true},
                                           ScaleCase{"WiderThanTheViewport", 2.5f, false, true},
                                           ScaleCase{"LargerBothWays", 5, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each 120-unit notch adds or removes 0.04. Up one notch gives 1.04, and down two gives 1.04 -
// 0.08 = 0.96. The scale is then held between 0.01 and 10.
TEST_F(ImageViewerTest, TheWheelZoomsByAnAmountANotchAndStopsAtTheLimits) {
    TsxImageViewer* viewer = Viewer(100, 40);
    Wheel(*viewer, 120);
    EXPECT_FLOAT_EQ(viewer->BitmapScale(), 1.04f);
    Wheel(*viewer, -240);
    EXPECT_FLOAT_EQ(viewer->BitmapScale(), 0.96f);
    Wheel(*viewer, -120, 40);
    EXPECT_FLOAT_EQ(viewer->BitmapScale(), 0.01f);
    Wheel(*viewer, 120 * 10, 30);
    EXPECT_FLOAT_EQ(viewer->BitmapScale(), 10);
    viewer->SetBitmapScale(std::nanf(""));
    // A NaN scale is refused and the scale stays 10.
    EXPECT_FLOAT_EQ(viewer->BitmapScale(), 10) << "NaN is refused";
}

TEST_F(ImageViewerTest, ANewScaleCentresTheViewAndTheSameScaleLeavesItWhereItIs) {
    TsxImageViewer* viewer = Viewer(100, 80);
    viewer->SetBitmapScale(4);
    TsxScrollBar* bar = viewer->HScrollBar();
    ASSERT_TRUE(bar->Enabled());
    // A new scale puts the bar at the middle of its range, (Max - ViewportSize) / 2.
    EXPECT_FLOAT_EQ(bar->Value(), (bar->Max() - bar->ViewportSize()) / 2);
    bar->SetValue(10);
    viewer->SetBitmapScale(4);
    // Setting the same scale keeps the scrolled position. Changing it centres the view again.
    EXPECT_EQ(bar->Value(), 10);
    viewer->SetBitmapScale(3);
    EXPECT_FLOAT_EQ(bar->Value(), (bar->Max() - bar->ViewportSize()) / 2);
}

TEST_F(ImageViewerTest, WithoutMouseScalingTheWheelScrolls) {
    TsxImageViewer* viewer = Viewer(100, 400);
    viewer->SetMouseScaling(false);
    TsxScrollBar* bar = viewer->VScrollBar();
    ASSERT_TRUE(bar->Enabled());
    const float before = bar->Value();
    Wheel(*viewer, -120);
    // With mouse scaling off, a downward notch scrolls down and leaves the scale at 1.
    EXPECT_GT(bar->Value(), before);
    EXPECT_EQ(viewer->BitmapScale(), 1);
}

TEST_F(ImageViewerTest, TheBackgroundLiesExactlyBehindThePictureWithItsFill) {
    TsxImageViewer* viewer = Viewer(60, 50);
    TsxRectangle* background = viewer->Background();
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->Visible());
    EXPECT_LT(background->GetIndex(), viewer->Image()->GetIndex()) << "under the picture";
    viewer->SetShowBackground(true);
    TsxBrush fill(sxBrushSolid, 0xFFFFFFFF);
    fill.SetSolidColor(0xFF336699);
    viewer->SetBackgroundFill(&fill);
    viewer->SetBitmapScale(2);
    EXPECT_TRUE(background->Visible());
    // The background follows the scaled picture's rectangle exactly and draws below it.
    EXPECT_EQ(background->GetParentedRect(), ImageRect(*viewer));
    EXPECT_EQ(background->Fill()->GetSolidColor(), 0xFF336699u);
    // The fill is copied into the background's own brush, so the caller's brush can change or go.
    EXPECT_NE(background->Fill(), &fill) << "copied";
}

TEST_F(ImageViewerTest, APictureFileSetAsDataReplacesThePictureOnlyWhenItReads) {
    TsxImageViewer* viewer = Viewer(20, 10);
    EXPECT_EQ(sxVariantToObject(viewer->GetData()), viewer->Bitmap());

    // A missing file and a file that does not decode both leave the 20 x 10 picture and its
    // pixels.
    viewer->SetData(Variant(Temp.Path("missing.png")));
    EXPECT_EQ(viewer->Bitmap()->Width(), 20) << "a missing file keeps the picture";
    viewer->SetData(Variant(Temp.File("junk.png", "not a picture")));
    EXPECT_EQ(viewer->Bitmap()->Width(), 20) << "an unreadable file keeps the picture";
    EXPECT_EQ(viewer->Bitmap()->Bits()[0], 0xFF2040A0u);

    // Half-transparent green of the same size: it replaces the picture, it
    // is not drawn over it.
    const std::string file = Temp.Picture("translucent.png", 20, 10, 0x8000FF00);
    TsxBitmap translucent(1, 1);
    // The file is loaded on its own to learn the pixel that loading gives. The check then compares
    // against that value rather than the colour written.
    ASSERT_TRUE(translucent.LoadFromFile(file));
    const std::uint32_t saved = translucent.Bits()[0];
    ASSERT_EQ(saved >> 24, 0x80u);
    viewer->SetData(Variant(file));
    ASSERT_EQ(viewer->Bitmap()->Width(), 20);
    // The first pixel equals the loaded one, so the translucent green replaced the blue instead of
    // being blended over it.
    EXPECT_EQ(viewer->Bitmap()->Bits()[0], saved);
    EXPECT_EQ(ImageRect(*viewer).Right - ImageRect(*viewer).Left, 20) << "laid out again";

    TsxBitmap other(7, 7);
    // An object variant puts the 7 x 7 bitmap in, and the layout follows it.
    viewer->SetData(sxObjectToVariant(&other));
    EXPECT_EQ(viewer->Bitmap()->Width(), 7);
    EXPECT_EQ(ImageRect(*viewer).Right - ImageRect(*viewer).Left, 7);
}

}  // namespace
