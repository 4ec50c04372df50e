// The drawables rendered through the real canvas into one picture, checked at
// telling pixels. With GLYPHARY_SHOT_DIR set the picture is also saved there
// as drawables.png, for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_objects_blur.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_path_data.h"
#include "tests/canvas_quartz/canvas_test_support.h"
#include "tests/scene/visual_scene_fixture.h"

namespace {

// The root's colour; BackgroundPixel is the same colour as channels read back, expected wherever
// nothing is drawn over the root.
constexpr TsxColor Background = 0xFF2B2B2B;
constexpr TsxColor Accent = 0xFF3A7BD5;
constexpr TsxColor Light = 0xFFE8E8E8;
constexpr TRgba BackgroundPixel{0x2B, 0x2B, 0x2B, 255};

// Builds a 520 by 400 scene of drawables under one rectangle; root is kept for painting, selection
// for its grip state.
class DrawablesRender : public visualfx::VisualTest {
protected:
    // Adds a T as a child of root at X, Y, W by H; root must exist first, so Build creates it
    // before any Add.
    template <class T>
    T* Add(float X, float Y, float W, float H) {
        return visualfx::MakeVisual<T>(root, "", X, Y, W, H);
    }
    static void Solid(TsxBrush* Brush, TsxColor Color) {
        Brush->SetStyle(sxBrushSolid);
        Brush->SetSolidColor(Color);
    }

    void Build() {
        // The root has no parent, belongs to the fixture's scene, fills the whole picture with
        // Background and has no stroke, so every probe off a drawable reads BackgroundPixel.
        root = visualfx::MakeVisual<TsxRectangle>(nullptr, "", 0, 0, 520, 400, &Scene());
        Solid(root->Fill(), Background);
        root->Stroke()->SetStyle(sxBrushNone);

        auto* line = Add<TsxLine>(10, 10, 80, 80);
        Solid(line->Stroke(), Light);
        line->SetStrokeThickness(3);
        line->SetStrokeCap(sxCapRound);

        auto* rect = Add<TsxRectangle>(100, 10, 80, 80);
        Solid(rect->Fill(), Accent);
        Solid(rect->Stroke(), Light);
        rect->SetStrokeThickness(2);
        // Corners of radius 10 leave the pixel at 101, 11 showing background.
        rect->SetxRadius(10);
        rect->SetyRadius(10);

        auto* sides = Add<TsxSidesRectangle>(190, 10, 80, 80);
        Solid(sides->Fill(), 0xFF3C3F41);
        Solid(sides->Stroke(), 0xFFE0A030);
        sides->SetStrokeThickness(4);
        // Only top and bottom are stroked, so the left edge at 190 shows fill.
        sides->SetSides({sxSideTop, sxSideBottom});

        auto* round = Add<TsxRoundRect>(280, 20, 120, 50);
        Solid(round->Fill(), 0xFF4CAF50);
        round->Stroke()->SetStyle(sxBrushNone);

        auto* blur = Add<TsxBlurRectangle>(410, 10, 100, 80);
        Solid(blur->Fill(), 0xFFFFFFFF);
        // Softness blurs the edge: at 411 the red channel stays below 0x80 while the middle at 460
        // is white.
        blur->SetSoftness(0.5f);

        auto* blurRound = Add<TsxBlurRoundRect>(10, 110, 120, 60);
        Solid(blurRound->Fill(), Accent);

        auto* ellipse = Add<TsxEllipse>(140, 110, 100, 60);
        Solid(ellipse->Fill(), 0xFFD05050);
        Solid(ellipse->Stroke(), Light);

        auto* circle = Add<TsxCircle>(250, 110, 100, 60);
        Solid(circle->Fill(), 0xFFD05050);
        Solid(circle->Stroke(), Light);

        auto* pie = Add<TsxPie>(360, 110, 70, 70);
        Solid(pie->Fill(), 0xFFE0A030);
        pie->Stroke()->SetStyle(sxBrushNone);
        pie->SetStartAngle(0);
        // 0 to 270 leaves the upper right quarter empty, as the pie probes check.
        pie->SetEndAngle(270);

        auto* arc = Add<TsxArc>(440, 110, 70, 70);
        Solid(arc->Stroke(), 0xFF4CAF50);
        arc->SetStrokeThickness(6);
        arc->SetStartAngle(180);
        arc->SetEndAngle(180);

        // Only checked for bright pixels somewhere in its rectangle, since glyph positions vary.
        auto* text = Add<TsxText>(10, 200, 160, 40);
        Solid(text->Fill(), Light);
        text->Font()->SetSize(22);
        text->SetText(u"Glyphary");

        auto* stretched = Add<TsxText>(180, 200, 100, 60);
        Solid(stretched->Fill(), 0xFFE0A030);
        // Not probed; it shows in the saved picture only.
        stretched->SetStretch(true);
        stretched->SetText(u"Fit");

        auto* fit = Add<TsxImage>(290, 200, 60, 60);
        // A 40 by 20 bitmap in a 60 by 60 image: kept at its size and centred, it covers x 300 to
        // 340 and y 220 to 240.
        fit->Bitmap()->SetSize(40, 20);
        fit->Bitmap()->Clear(0xFF5050D0);  // pixel order: red D0, green 50, blue 50
        fit->Bitmap()->BitmapChanged();

        auto* tile = Add<TsxImage>(360, 200, 70, 70);
        tile->SetWrapMode(sxImageTile);
        tile->Bitmap()->SetSize(20, 20);
        // Light where x and y are both below 10 or both not, dark elsewhere; tiled from the
        // image's corner, 365 and 385 read the light quarter of two tiles and 375 the dark one.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                tile->Bitmap()->GetScanline(y)[x] = (x < 10) == (y < 10) ? 0xFFE8E8E8 : 0xFF606060;
        tile->Bitmap()->BitmapChanged();

        auto* slices = Add<TsxImage>(440, 200, 70, 50);
        slices->Bitmap()->SetSize(12, 12);
        slices->Bitmap()->Clear(0xFFD57B3A);
        // A dark 4 by 4 centre. With margins of 4 the edges keep 4 units and the centre slice
        // stretches over the rest, so column 442 shows the edge colour and 475, 225 the dark
        // centre.
        for (int i = 4; i < 8; ++i)
            for (int j = 4; j < 8; ++j) slices->Bitmap()->GetScanline(j)[i] = 0xFF303030;
        slices->Bitmap()->BitmapChanged();
        slices->BitmapMargins()->SetRect({4, 4, 4, 4});

        auto* check = Add<TsxPath>(10, 290, 80, 80);
        // Not probed; it shows in the saved picture only.
        check->Data()->SetData("M 0,5 L 4,9 L 12,0 L 13,1 L 4,11 L -1,6 Z");
        Solid(check->Fill(), 0xFF4CAF50);
        check->Stroke()->SetStyle(sxBrushNone);

        auto* arrows = Add<TsxPath>(100, 290, 90, 90);
        arrows->Data()->SetData("M 0,0 L 20,10 L 0,20 Z");
        // The triangle repeats across the 90 by 90 object; not probed.
        arrows->SetWrapMode(sxPathTile);
        Solid(arrows->Fill(), Light);
        arrows->Stroke()->SetStyle(sxBrushNone);

        selection = Add<TsxSelection>(220, 290, 150, 80);
        // Local 150, 0 is the top-right corner of the 150-wide selection, so that grip is drawn
        // hot, red at 370, 290, while the top-left grip at 220, 290 stays white.
        selection->MouseMove({}, 150, 0, 0, 0);  // the pointer rests on the top-right grip

        auto* point = Add<TsxSelectionPoint>(0, 0, 6, 6);
        // The point is drawn at its position, 420, 330, not at the object's 0, 0 placement.
        point->Position()->SetPoint({420, 330});

        auto* faded = Add<TsxBlurRectangle>(440, 290, 70, 60);
        Solid(faded->Fill(), 0xFFFFFFFF);
        faded->SetSoftness(0.2f);
        // Half opacity over the 0x2B background gives 0.5 × 255 + 0.5 × 43 = 149, 0x95; applied
        // twice it would come out near 96.
        faded->SetOpacity(0.5f);
    }

    TsxRectangle* root = nullptr;
    TsxSelection* selection = nullptr;
};

TEST_F(DrawablesRender, EveryDrawableLandsWhereItShould) {
    Build();
    TsxBitmap picture(520, 400);
    // Paints the whole tree into a new 520 by 400 bitmap through that bitmap's canvas.
    root->PaintTo(picture.GetCanvas(), {0, 0, 520, 400}, nullptr);
    // Saving happens only when the variable is set, and then it must succeed.
    if (const char* dir = std::getenv("GLYPHARY_SHOT_DIR")) {
        EXPECT_TRUE(picture.SaveToFile(std::string(dir) + "/drawables.png"));
    }

    const TRgba accent{0x3A, 0x7B, 0xD5, 255}, light{0xE8, 0xE8, 0xE8, 255}, red{0xD0, 0x50, 0x50, 255},
        orange{0xE0, 0xA0, 0x30, 255}, green{0x4C, 0xAF, 0x50, 255}, white{255, 255, 255, 255};
    struct Probe {
        const char* What;
        int X, Y;
        TRgba Colour;
    };
    const Probe probes[] = {
        {"rectangle fill", 140, 50, accent},
        {"rectangle stroke on its edge", 100, 50, light},
        {"rectangle's rounded corner", 101, 11, BackgroundPixel},
        {"sides rectangle's top stroke", 230, 11, orange},
        {"sides rectangle filled to its unstroked left edge", 190, 50, {0x3C, 0x3F, 0x41, 255}},
        {"capsule", 340, 45, green},
        {"capsule's rounded end", 281, 21, BackgroundPixel},
        {"opaque middle of the blurred rectangle", 460, 50, white},
        {"ellipse filling its object", 145, 140, red},
        {"circle", 300, 140, red},
        {"beside the circle in its object", 262, 140, BackgroundPixel},
        {"pie's lower left", 380, 160, orange},
        {"pie's missing upper right", 410, 130, BackgroundPixel},
        {"arc through the top", 475, 113, green},
        {"no arc at the bottom", 475, 177, BackgroundPixel},
        {"no fill inside the arc", 475, 145, BackgroundPixel},
        {"fitted image kept at 40 x 20 and centred", 320, 230, red},
        {"beside the fitted image", 295, 215, BackgroundPixel},
        {"first tile", 365, 205, light},
        {"second tile, 20 units on", 385, 205, light},
        {"first tile's dark quarter", 375, 205, {0x60, 0x60, 0x60, 255}},
        {"stretched dark centre slice", 475, 225, {0x30, 0x30, 0x30, 255}},
        {"left slice kept 4 wide", 442, 225, accent},
        {"selection grip", 220, 290, white},
        {"hot selection grip", 370, 290, {255, 0, 0, 255}},
        {"selection point", 420, 330, white},
        // Half as bright, not a quarter: the opacity is applied once.
        {"half-transparent blurred rectangle", 475, 320, {0x95, 0x95, 0x95, 255}},
    };
    for (const Probe& p : probes) {
        const TRgba got = PixelAt(picture, p.X, p.Y);
        // A tolerance of 6 per channel covers anti-aliasing and blur rounding at the probed
        // pixels.
        EXPECT_TRUE(Near(got, p.Colour, 6))
            << p.What << " at " << p.X << ", " << p.Y << ": " << got[0] << " " << got[1] << " " << got[2];
    }
    // The blurred rectangle fades into its margin.
    EXPECT_LT(PixelAt(picture, 411, 50)[0], 0x80);
    // Text: some light pixels inside its rectangle.
    int brightest = 0;
    // Largest green channel over the text's rectangle; over the 0x2B background only the light
    // glyphs lift it above 0xC0.
    for (int y = 200; y < 240; ++y)
        for (int x = 10; x < 170; ++x) brightest = std::max(brightest, PixelAt(picture, x, y)[1]);
    EXPECT_GT(brightest, 0xC0);
}

// An image's opacity multiplies with its parent's, also when the parent's
// changes after a paint: white drawn over black comes out as grey of the
// product.
TEST_F(DrawablesRender, AnImagesOpacityMultipliesWithItsParents) {
    struct TCase {
        const char* What;
        float Parent, Image;
        int Grey;
        bool ParentSetAfterAPaint = false;
    };
    // Grey is 255 times both opacities: 0.25 × 0.5 × 255 = 31.9, expected 32 within 2.
    const TCase cases[] = {
        {"both whole", 1, 1, 255},
        {"a half parent", 0.5f, 1, 128},
        {"a half image", 1, 0.5f, 128},
        {"both half", 0.5f, 0.5f, 64},
        {"a quarter parent, a half image", 0.25f, 0.5f, 32},
        {"a transparent parent", 0, 1, 0},
        {"a parent made half after a paint", 0.5f, 1, 128, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case builds its own tree: a black back, an invisible parent at 5, 5, and a white
        // image stretched over the parent.
        auto* back = visualfx::MakeVisual<TsxRectangle>(nullptr, "", 0, 0, 30, 20, &Scene());
        Solid(back->Fill(), 0xFF000000);
        back->Stroke()->SetStyle(sxBrushNone);
        auto* parent = visualfx::MakeVisual<TsxRectangle>(back, "", 5, 5, 20, 10);
        // The parent draws nothing, so it contributes only its opacity.
        parent->Fill()->SetStyle(sxBrushNone);
        parent->Stroke()->SetStyle(sxBrushNone);
        auto* image = visualfx::MakeVisual<TsxImage>(parent, "", 0, 0, 20, 10);
        image->SetWrapMode(sxImageStretch);
        image->Bitmap()->SetSize(4, 2);
        image->Bitmap()->Clear(0xFFFFFFFF);
        image->Bitmap()->BitmapChanged();
        image->SetOpacity(c.Image);
        TsxBitmap picture(30, 20);
        // Painting first makes the parent's opacity change arrive after the tree was drawn once;
        // the result must match setting it before any paint.
        if (c.ParentSetAfterAPaint) back->PaintTo(picture.GetCanvas(), {0, 0, 30, 20}, nullptr);
        parent->SetOpacity(c.Parent);
        // Clears the first paint so only the second decides the pixels.
        picture.Clear(0);
        back->PaintTo(picture.GetCanvas(), {0, 0, 30, 20}, nullptr);
        ASSERT_EQ(picture.Width(), 30);
        ASSERT_EQ(picture.Height(), 20);
        const TRgba grey{c.Grey, c.Grey, c.Grey, 255};
        EXPECT_TRUE(Near(PixelAt(picture, 15, 10), grey, 2)) << PixelAt(picture, 15, 10)[0];
        // At 2, 2, outside the parent's 5, 5 offset, only the black back shows.
        EXPECT_TRUE(Near(PixelAt(picture, 2, 2), (TRgba{0, 0, 0, 255}), 0)) << "beside the image";
        // Frees the back before the next case builds a new tree.
        back->Free();
    }
}

}  // namespace
