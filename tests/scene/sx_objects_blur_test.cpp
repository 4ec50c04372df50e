// The blurred shapes: the kept picture, when it is made again, and how it is
// drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drawable_fixture.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_objects_blur.h"

using namespace drawablefx;

namespace {

// DrawableTest supplies Make, Paint and the recording Canvas used below.
class BlurTest : public DrawableTest {
protected:
    // What the figure was drawn with on the cache's canvas at its last rendering.
    static TRecordingCanvas& CacheCanvas(const TsxBlurCache& Cache) {
        // The cast relies on the fixture giving cache bitmaps a recording canvas.
        return *static_cast<TRecordingCanvas*>(Cache.Bitmap()->GetCanvas());
    }
};

TEST_F(BlurTest, FirstPaintRendersTheFigureInsideTheBlurMarginAndDrawsThePicture) {
    auto* blur = Make<TsxBlurRectangle>(100, 50);
    blur->SetxRadius(6);
    blur->SetCornerType(sxCornerBevel);
    blur->SetOpacity(0.5f);
    EXPECT_EQ(blur->Stroke()->Style(), sxBrushNone);
    // No picture exists before the first paint; painting creates it.
    EXPECT_EQ(blur->Cache().Bitmap(), nullptr);
    Paint(*blur);

    TsxBitmap* picture = blur->Cache().Bitmap();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 100);
    EXPECT_EQ(picture->Height(), 50);
    TRecordingCanvas& cache = CacheCanvas(blur->Cache());
    ASSERT_EQ(DrawingNames(cache), (std::vector<std::string>{"FillRect", "DrawRect"}));
    // Softness 0.3 gives a radius of Trunc(4.5) = 4. Rendered at full
    // opacity: the object's opacity is applied once, when drawn.
    for (const TCanvasCall& call : cache.Calls) {
        if (call.Name == "SetMatrix") continue;
        // The blur margin of 4 on each side gives 100 - 4 = 96 and 50 - 4 = 46.
        EXPECT_EQ(call.Rect, (TsxRect{4, 4, 96, 46})) << call.Name;
        EXPECT_EQ(call.XRadius, 6);
        EXPECT_EQ(call.CornerType, sxCornerBevel);
        EXPECT_EQ(call.Opacity, 1) << call.Name;
        EXPECT_EQ(call.FillColor, 0xFFE0E0E0u);
    }
    // The main canvas gets only one DrawBitmap: the whole picture, stretched over the object at
    // opacity 0.5, with HighSpeed set.
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"DrawBitmap"}));
    const TCanvasCall& drawn = Canvas().Calls[0];
    EXPECT_EQ(drawn.Bitmap, picture);
    EXPECT_EQ(drawn.SrcRect, (TsxRect{0, 0, 100, 50}));
    EXPECT_EQ(drawn.Rect, (TsxRect{0, 0, 100, 50}));
    EXPECT_FLOAT_EQ(drawn.Opacity, 0.5f);
    EXPECT_TRUE(drawn.HighSpeed);
}

TEST_F(BlurTest, SubPixelResizeKeepsThePictureAndAWholeOneRendersItAgain) {
    auto* blur = Make<TsxBlurRectangle>(100, 50);
    Paint(*blur);
    TsxBitmap* picture = blur->Cache().Bitmap();
    CacheCanvas(blur->Cache()).Calls.clear();

    // 100.4 keeps the same 100-pixel picture without rendering it again. It is only drawn
    // stretched to 100.4.
    blur->SetWidth(100.4f);
    Paint(*blur);
    EXPECT_EQ(blur->Cache().Bitmap(), picture);
    EXPECT_TRUE(CacheCanvas(blur->Cache()).Calls.empty()) << "rendered again";
    EXPECT_EQ(Canvas().Last("DrawBitmap").Rect, (TsxRect{0, 0, 100.4f, 50}));

    // A whole-pixel change resizes the same bitmap to 101 and renders again, so the fill's right
    // edge is 101 - 4 = 97.
    blur->SetWidth(101);
    Paint(*blur);
    EXPECT_EQ(picture->Width(), 101);
    EXPECT_EQ(CacheCanvas(blur->Cache()).Last("FillRect").Rect, (TsxRect{4, 4, 97, 46}));
}

TEST_F(BlurTest, ChangesOfTheFigureRenderItAgainOthersDoNot) {
    auto* blur = Make<TsxBlurRectangle>(60, 40);
    struct Case {
        const char* Change;
        std::function<void()> Apply;
        bool Renders;
    };
    const std::vector<Case> cases{
        {"softness", [&] { blur->SetSoftness(0.5f); }, true},
        {"fill", [&] { blur->Fill()->SetSolidColor(0xFF102030); }, true},
        {"stroke", [&] { blur->Stroke()->SetStyle(sxBrushSolid); }, true},
        {"x radius", [&] { blur->SetxRadius(2); }, true},
        {"y radius", [&] { blur->SetyRadius(2); }, true},
        {"corners", [&] { blur->SetCorners({sxCornerBottomLeft}); }, true},
        {"corner type", [&] { blur->SetCornerType(sxCornerInnerRound); }, true},
        {"stroke thickness", [&] { blur->SetStrokeThickness(5); }, false},
        {"opacity", [&] { blur->SetOpacity(0.3f); }, false},
        {"position", [&] { blur->Position()->SetX(7); }, false},
    };
    // Each case paints first so the cache starts fresh, then checks whether the change alone marks
    // it stale.
    for (const Case& c : cases) {
        Paint(*blur);
        ASSERT_FALSE(blur->Cache().Stale());
        c.Apply();
        EXPECT_EQ(blur->Cache().Stale(), c.Renders) << c.Change;
    }
}

TEST_F(BlurTest, ZeroSoftnessFillsTheWholeObjectUnblurred) {
    auto* blur = Make<TsxBlurRectangle>(30, 20);
    // Softness 0 gives a radius of 0, so the fill covers the whole 30x20 object.
    blur->SetSoftness(0);
    Paint(*blur);
    EXPECT_EQ(CacheCanvas(blur->Cache()).Last("FillRect").Rect, (TsxRect{0, 0, 30, 20}));
}

TEST_F(BlurTest, BlurredRoundRectIsRoundedByHalfTheFigureHeight) {
    // A 40x100 object less the margin of 4 leaves a 32x92 figure, and the radius 46 is half the
    // figure's height of 92.
    auto* blur = Make<TsxBlurRoundRect>(40, 100);
    EXPECT_EQ(blur->Stroke()->Style(), sxBrushNone);
    Paint(*blur);
    const TCanvasCall& fill = CacheCanvas(blur->Cache()).Last("FillRect");
    EXPECT_EQ(fill.Rect, (TsxRect{4, 4, 36, 96}));
    EXPECT_EQ(fill.XRadius, 46);
    EXPECT_EQ(fill.YRadius, 46);
    EXPECT_EQ(fill.CornerType, sxCornerRound);

    // Painting again clears the staleness, so the stale state that follows comes from clearing the
    // corners alone.
    Paint(*blur);
    blur->SetCorners({});
    EXPECT_TRUE(blur->Cache().Stale());
}

}  // namespace
