// The image drawable: placements, nine slices, tiles, the design-time
// outline, its data and its loading event.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "drawable_fixture.h"
#include "event_counter.h"
#include "fake_codec.h"
#include "scene/sx_bitmap_object.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_tiling.h"
#include "scene/sx_scene_variant_refs.h"
#include "stream_text.h"

using namespace drawablefx;

namespace {

// Records the bitmap's width when the image reports a load.
class TLoadWatcher : public TObject {
    SX_CLASS(TLoadWatcher, TObject)
public:
    void Loaded(TObject*) { WidthSeen = Image->Bitmap()->Width(); }
    TsxImage* Image = nullptr;
    int WidthSeen = 0;
};

class ImageTest : public DrawableTest {
protected:
    TsxImage* MakeImage(float W, float H, int BW, int BH) {
        auto* image = Make<TsxImage>(W, H);
        image->Bitmap()->SetSize(BW, BH);
        return image;
    }
};

// A fresh image uses Fit and a 1×1 bitmap whose only pixel is 0. Fit does not enlarge, so that
// pixel lands at its natural size with its corner at the object's centre: 100 / 2 = 50 gives {50,
// 50, 51, 51}.
TEST_F(ImageTest, NewImageDrawsItsTransparentPixelCentredAndFitted) {
    auto* image = Make<TsxImage>(100, 100);
    EXPECT_EQ(image->WrapMode(), sxImageFit);
    Paint(*image);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"DrawBitmap"}));
    const TCanvasCall& drawn = Canvas().Calls[0];
    EXPECT_EQ(drawn.Bitmap, image->Bitmap());
    // The source rectangle always spans the whole bitmap, here its single pixel.
    EXPECT_EQ(drawn.SrcRect, (TsxRect{0, 0, 1, 1}));
    EXPECT_EQ(drawn.Rect, (TsxRect{50, 50, 51, 51}));
    EXPECT_EQ(image->Bitmap()->Bits()[0], 0u);
}

// Each case sets a wrap mode, a bitmap size and the interpolation switch on a 100×100 image, then
// checks where the whole bitmap is drawn and whether it is drawn in high-speed mode.
TEST_F(ImageTest, WrapModesPlaceTheWholePicture) {
    struct Case {
        TsxImageWrap Mode;
        int BW, BH;
        bool DisableInterpolation;
        TsxRect Destination;
        bool HighSpeed;
    };
    // Fit only shrinks. For 400×200 the factor is 100/400 = 0.25, giving 100×50, centred as
    // 25..75. A 50×20 bitmap stays natural size, centred as 25..75 and 40..60. Stretch always
    // fills 0..100. Original keeps 400×200 and draws high-speed whatever the switch says; Fit and
    // Stretch follow the switch.
    for (const Case& c : {Case{sxImageFit, 400, 200, false, {0, 25, 100, 75}, false},
                          Case{sxImageFit, 50, 20, false, {25, 40, 75, 60}, false},
                          Case{sxImageFit, 50, 20, true, {25, 40, 75, 60}, true},
                          Case{sxImageStretch, 50, 20, false, {0, 0, 100, 100}, false},
                          Case{sxImageStretch, 50, 20, true, {0, 0, 100, 100}, true},
                          Case{sxImageOriginal, 400, 200, false, {0, 0, 400, 200}, true},
                          Case{sxImageOriginal, 400, 200, true, {0, 0, 400, 200}, true}}) {
        // A new image per case, freed at the end of the loop, so no case inherits another's mode
        // or bitmap.
        TsxImage* image = MakeImage(100, 100, c.BW, c.BH);
        image->SetWrapMode(c.Mode);
        image->SetDisableInterpolation(c.DisableInterpolation);
        image->SetOpacity(0.5f);
        Paint(*image);
        const TCanvasCall& drawn = Canvas().Last("DrawBitmap");
        // The mode name and bitmap width tell the failing case apart, because two cases share both
        // mode and width.
        const std::string label = EnumName(c.Mode) + " " + std::to_string(c.BW);
        EXPECT_EQ(drawn.SrcRect, (TsxRect{0, 0, float(c.BW), float(c.BH)})) << label;
        EXPECT_EQ(drawn.Rect, c.Destination) << label;
        EXPECT_EQ(drawn.HighSpeed, c.HighSpeed) << label;
        EXPECT_FLOAT_EQ(drawn.Opacity, 0.5f) << label;
        // In Original mode the picture can overhang the object, here 400×200 against 100×100. The
        // draw is therefore bracketed by a saved state and a clip to the object's own rectangle,
        // and the state is restored afterwards.
        if (c.Mode == sxImageOriginal) {
            EXPECT_EQ(DrawingNames(Canvas()), (std::vector<std::string>{"SaveState", "IntersectClipRect",
                                                                         "DrawBitmap", "RestoreState"}));
            EXPECT_EQ(Canvas().Last("IntersectClipRect").Rect, (TsxRect{0, 0, 100, 100}));
        }
        image->Free();
    }
}

// Tile mode at 30×40 over 100×100. The last index of each range is drawn, which gives 4 columns ×
// 3 rows = 12 tiles. The last column reaches x 120, so the tiles need the clip checked at the end.
TEST_F(ImageTest, TilesCoverTheObjectWithHalvesRoundedToEven) {
    TsxImage* image = MakeImage(100, 100, 30, 40);
    image->SetWrapMode(sxImageTile);
    // Interpolation is left on, yet every tile below is still drawn high-speed.
    image->SetDisableInterpolation(false);
    Paint(*image);
    const std::vector<TCanvasCall> tiles = Calls("DrawBitmap");
    // Round(3.33) = 3 and Round(2.5) = 2: columns 0 to 3, rows 0 to 2.
    ASSERT_EQ(tiles.size(), 12u);
    int n = 0;
    // Tiles come out column by column: the row index runs fastest, so n = i * 3 + j.
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 2; ++j, ++n) {
            const float x = 30.0f * i, y = 40.0f * j;
            EXPECT_EQ(tiles[n].Rect, (TsxRect{x, y, x + 30, y + 40})) << i << ", " << j;
            EXPECT_EQ(tiles[n].SrcRect, (TsxRect{0, 0, 30, 40}));
            EXPECT_TRUE(tiles[n].HighSpeed);
        }
    // The tiling is wrapped as SaveState, a clip to the object's 100×100 rectangle as the second
    // call, the tiles, then RestoreState last.
    EXPECT_EQ(Canvas().Calls.front().Name, "SaveState");
    EXPECT_EQ(Canvas().Calls[1].Rect, (TsxRect{0, 0, 100, 100}));
    EXPECT_EQ(DrawingNames(Canvas()).back(), "RestoreState");
}

// sxTileRange returns the last column and row index, so 0 means a single tile. For 100/30 the
// index is 3, and for 25/10 = 2.5 it is 2. A zero or NaN tile size gives 0. Ranges that would be
// enormous also collapse to 0: 100 / 0.001 would be 100000 rows, and 1e6 / 0.5 would be 2e6
// columns.
TEST(TileRange, DegenerateTilesAreDrawnOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float W, H, TileW, TileH;
        int Columns, Rows;
    };
    for (const Case& c : {Case{100, 100, 30, 40, 3, 2}, Case{25, 25, 10, 10, 2, 2}, Case{100, 100, 1, 1, 100, 100},
                          Case{100, 100, 0, 40, 0, 0}, Case{100, 100, 30, 0.001f, 0, 0},
                          Case{1e6f, 1e6f, 0.5f, 0.5f, 0, 0}, Case{100, 100, nan, 10, 0, 0}}) {
        const TsxTileRange r = sxTileRange(c.W, c.H, c.TileW, c.TileH);
        EXPECT_EQ(r.LastColumn, c.Columns) << c.TileW << " x " << c.TileH;
        EXPECT_EQ(r.LastRow, c.Rows) << c.TileW << " x " << c.TileH;
    }
}

// Margins of 10 on a 30×30 bitmap cut it into nine 10×10 slices, listed row by row from the top
// left. On a 200×50 object the corners stay 10×10, the top and bottom middles stretch to 10..190,
// the side middles to 10..40, and the centre to 180×30. The slices replace the wrap-mode
// placement.
TEST_F(ImageTest, MarginsDrawNineSlicesWithCornersAtNaturalSize) {
    TsxImage* image = MakeImage(200, 50, 30, 30);
    image->BitmapMargins()->SetRect({10, 10, 10, 10});
    image->SetWrapMode(sxImageStretch);
    Paint(*image);
    const std::vector<TCanvasCall> slices = Calls("DrawBitmap");
    ASSERT_EQ(slices.size(), 9u);
    const TsxRect sources[9] = {{0, 0, 10, 10},   {10, 0, 20, 10},  {20, 0, 30, 10},
                                {0, 10, 10, 20},  {10, 10, 20, 20}, {20, 10, 30, 20},
                                {0, 20, 10, 30},  {10, 20, 20, 30}, {20, 20, 30, 30}};
    const TsxRect destinations[9] = {{0, 0, 10, 10},   {10, 0, 190, 10},  {190, 0, 200, 10},
                                     {0, 10, 10, 40},  {10, 10, 190, 40}, {190, 10, 200, 40},
                                     {0, 40, 10, 50},  {10, 40, 190, 50}, {190, 40, 200, 50}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(slices[i].SrcRect, sources[i]) << i;
        EXPECT_EQ(slices[i].Rect, destinations[i]) << i;
        EXPECT_TRUE(slices[i].HighSpeed) << i;
    }
}

// SetRect takes left, top, right and bottom margins. The centre source runs from 2 to 20 − 4 = 16
// across and from 3 to 20 − 5 = 15 down. It lands on 2..96 × 3..55, and the bottom-right corner
// keeps its natural 4×5 size at the object's corner. The wrap mode is left at Fit here and slicing
// still happens.
TEST_F(ImageTest, UnevenMarginsSliceEachSideByItsOwnWidth) {
    TsxImage* image = MakeImage(100, 60, 20, 20);
    image->BitmapMargins()->SetRect({2, 3, 4, 5});
    Paint(*image);
    const std::vector<TCanvasCall> slices = Calls("DrawBitmap");
    ASSERT_EQ(slices.size(), 9u);
    EXPECT_EQ(slices[4].SrcRect, (TsxRect{2, 3, 16, 15}));
    EXPECT_EQ(slices[4].Rect, (TsxRect{2, 3, 96, 55}));
    EXPECT_EQ(slices[8].SrcRect, (TsxRect{16, 15, 20, 20}));
    EXPECT_EQ(slices[8].Rect, (TsxRect{96, 55, 100, 60}));
}

// At design time an outline is drawn before the picture. It is inset by half a unit, so the 1-unit
// solid stroke stays inside the 40×30 object.
TEST_F(ImageTest, DesignTimeOutlineUnlessLockedOrRenderedElsewhere) {
    Scene().DesignTime = true;
    TsxImage* image = MakeImage(40, 30, 1, 1);
    Paint(*image);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"DrawRect", "DrawBitmap"}));
    const TCanvasCall& outline = Canvas().Calls[0];
    EXPECT_EQ(outline.Rect, (TsxRect{0.5f, 0.5f, 39.5f, 29.5f}));
    EXPECT_EQ(outline.StrokeColor, 0xA0909090u);
    EXPECT_EQ(outline.StrokeThickness, 1);
    EXPECT_EQ(Canvas().StrokeDash(), sxDashSolid);

    // Drawing through InPaintTo suppresses the outline. InPaintTo is reset before Locked is set,
    // so each condition is shown to suppress it on its own.
    image->SetInPaintTo(true);
    Paint(*image);
    EXPECT_EQ(Canvas().Names(), (std::vector<std::string>{"DrawBitmap"}));
    image->SetInPaintTo(false);
    image->SetLocked(true);
    Paint(*image);
    EXPECT_EQ(Canvas().Names(), (std::vector<std::string>{"DrawBitmap"}));
}

// While the bitmap is linked to a resource object, the resource's 8×6 pixels are drawn instead of
// the image's own 5×5.
TEST_F(ImageTest, LinkedResourceBitmapIsDrawnInstead) {
    TsxImage* image = MakeImage(40, 30, 5, 5);
    TOwned<TsxBitmapObject> resource(new TsxBitmapObject(nullptr));
    resource->Bitmap()->SetSize(8, 6);
    image->Bitmap()->SetResource(resource.get());
    Paint(*image);
    EXPECT_EQ(Canvas().Last("DrawBitmap").Bitmap, resource->Bitmap());
    EXPECT_EQ(Canvas().Last("DrawBitmap").SrcRect, (TsxRect{0, 0, 8, 6}));
    // Destroying the resource must drop the link, so the next paint falls back to the image's own
    // bitmap rather than a freed one.
    resource.reset();
    Paint(*image);
    EXPECT_EQ(Canvas().Last("DrawBitmap").Bitmap, image->Bitmap());
}

TEST_F(ImageTest, ChangedPixelsRepaintAndMarkTheEffectPictureStale) {
    TsxImage* image = MakeImage(40, 30, 5, 5);
    // Clearing the stale flag and the recorded repaint rectangles first lets the checks see only
    // what BitmapChanged causes.
    image->SetEffectsStale(false);
    Scene().AddedRects.clear();
    image->Bitmap()->BitmapChanged();
    EXPECT_TRUE(image->EffectsStale());
    EXPECT_FALSE(Scene().AddedRects.empty());
    // The margins and the interpolation switch show at the next repaint.
    Scene().AddedRects.clear();
    image->BitmapMargins()->SetLeft(3);
    image->SetDisableInterpolation(true);
    EXPECT_TRUE(Scene().AddedRects.empty());
    // A wrap-mode change, unlike the two above, requests a repaint at once.
    image->SetWrapMode(sxImageTile);
    EXPECT_FALSE(Scene().AddedRects.empty());
}

// GetData hands out the image's own bitmap as an object variant.
TEST_F(ImageTest, DataIsTheBitmapAndTakesBitmapsOrFileNames) {
    TFakeCodecScope codec;
    TsxImage* image = MakeImage(40, 30, 5, 5);
    EXPECT_EQ(sxVariantToObject(image->GetData()), image->Bitmap());

    // Setting a bitmap copies its size, and so its pixels, into the image's bitmap.
    TsxBitmap source(7, 4);
    image->SetData(sxObjectToVariant(&source));
    EXPECT_EQ(image->Bitmap()->Width(), 7);

    // An object of another kind is ignored: the width stays at 7.
    TEventCounter notPersistent;
    image->SetData(sxObjectToVariant(&notPersistent));
    EXPECT_EQ(image->Bitmap()->Width(), 7);

    TEventCounter loaded;
    image->OnBitmapLoaded = Method<&TEventCounter::Notify>(&loaded);
    // A real file is written so the loader has something to open. The fake codec records the file
    // name and yields a 3-wide picture, and the load raises OnBitmapLoaded once with the image as
    // sender.
    const std::string file = ::testing::TempDir() + "image_data_test.fake";
    std::ofstream(file) << "picture";
    image->SetData(Variant(file));
    EXPECT_EQ(fakecodec::Calls.back().FileName, file);
    EXPECT_EQ(image->Bitmap()->Width(), 3);
    EXPECT_EQ(loaded.Count, 1);
    EXPECT_EQ(loaded.LastSender, image);

    // With the codec told to fail, the event must not fire a second time.
    fakecodec::Succeed = false;
    image->SetData(Variant(file));
    EXPECT_EQ(loaded.Count, 1) << "a failed load reported as loaded";
    std::remove(file.c_str());
}

// Loading through the bitmap itself, not through SetData, still raises the image's OnBitmapLoaded.
// The watcher reads width 6 rather than the old 5, which shows the event comes after the new
// pixels are in place.
TEST_F(ImageTest, LoadsThroughTheBitmapFireOnBitmapLoadedAfterTheNewPixels) {
    TFakeCodecScope codec;
    TsxImage* image = MakeImage(40, 30, 5, 5);
    TLoadWatcher watcher;
    watcher.Image = image;
    image->OnBitmapLoaded = Method<&TLoadWatcher::Loaded>(&watcher);
    TStringStream stream(FakePicture(6, 2, 0xFF00FF00));
    ASSERT_TRUE(image->Bitmap()->LoadFromStream(stream));
    EXPECT_EQ(watcher.WidthSeen, 6);
}

// WrapMode is written even at its Fit default.
TEST(ImageStorage, WrapModeIsAlwaysWrittenAndMarginsReadBackIntoTheImage) {
    TOwned<TsxImage> image(new TsxImage(nullptr));
    EXPECT_NE(SaveAsText(*image).find("WrapMode = sxImageFit"), std::string::npos);
    image->BitmapMargins()->SetRect({1, 2, 3, 4});
    image->SetDisableInterpolation(true);
    image->SetWrapMode(sxImageTile);
    TOwned<TsxImage> copy(new TsxImage(nullptr));
    // The margins object is kept before loading, to show that loading fills the existing object
    // rather than replacing it.
    TsxBounds* margins = copy->BitmapMargins();
    LoadFromText(*copy, SaveAsText(*image));
    EXPECT_EQ(copy->BitmapMargins(), margins);
    EXPECT_EQ(margins->Rect(), (TsxRect{1, 2, 3, 4}));
    EXPECT_TRUE(copy->DisableInterpolation());
    EXPECT_EQ(copy->WrapMode(), sxImageTile);
}

}  // namespace
