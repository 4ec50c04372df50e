// The checkerboard under colour boxes and gradient editors: only the squares
// that can show are drawn, however large the area; and a gradient editor far
// wider than its window (or endless) paints its visible part as it would
// paint the whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "controls/sx_colors_gradient.h"
#include "controls/sx_colors_paint.h"
#include "scene/sx_classes_matrix.h"
#include "tests/controls/controls_fixture.h"
#include "tests/scene/recording_canvas.h"

namespace {

constexpr TsxColor CheckerLight = 0xFFFFFFFF;
constexpr TsxColor CheckerDark = 0xFFD3D3D3;
constexpr float Endless = std::numeric_limits<float>::infinity();

// The rectangles filled in Color, in the order they were filled.
std::vector<TsxRect> FilledIn(const TRecordingCanvas& Canvas, TsxColor Color) {
    std::vector<TsxRect> rects;
    for (const TCanvasCall& c : Canvas.Calls)
        if (c.Name == "FillRect" && c.FillColor == Color) rects.push_back(c.Rect);
    return rects;
}

TEST(Checkerboard, OnlyTheSquaresThatCanShowAreDrawn) {
    struct Case {
        const char* What;
        TsxRect Area;
        float ScrolledBy;  // how far the canvas shows the local space from its origin
        TsxRect Light;
        std::vector<TsxRect> Dark;
    };
    // A canvas of 40 x 30 shows 40 units across: the squares meeting them
    // and one more at each side (wherever Area reaches that far).
    const Case cases[] = {
        {"an area that fits", {0, 0, 30, 20}, 0, {0, 0, 30, 20}, {{0, 10, 10, 20}, {10, 0, 20, 10}, {20, 10, 30, 20}}},
        {"a bar far wider than the canvas", {10, 0, 100000, 10}, 0, {10, 0, 50, 10}, {{10, 0, 20, 10}, {30, 0, 40, 10}}},
        {"an endless bar", {10, 0, Endless, 10}, 0, {10, 0, 50, 10}, {{10, 0, 20, 10}, {30, 0, 40, 10}}},
        {"the far end of a wide bar",
         {10, 0, 100000, 10},
         99960,
         {99950, 0, 100000, 10},
         {{99950, 0, 99960, 10}, {99970, 0, 99980, 10}, {99990, 0, 100000, 10}}},
        {"an area out of sight", {100, 0, 200, 10}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TRecordingCanvas canvas;
        canvas.CreateWithSize(40, 30);
        canvas.SetMatrix(sxCreateTranslationMatrix(-c.ScrolledBy, 0));
        sxPaintCheckerboard(canvas, c.Area, 1);
        const std::vector<TsxRect> light = FilledIn(canvas, CheckerLight);
        if (c.Dark.empty()) {
            EXPECT_TRUE(light.empty());
        } else {
            EXPECT_EQ(light, std::vector<TsxRect>{c.Light});
        }
        EXPECT_EQ(FilledIn(canvas, CheckerDark), c.Dark);
        EXPECT_EQ(canvas.Stroke()->Style(), sxBrushNone);
        EXPECT_EQ(canvas.Fill()->Style(), sxBrushSolid);
    }
}

TEST(Checkerboard, SquaresWhoseColumnAndRowAddUpPastTheIntegerRangeStillAlternate) {
    // Column and row about 1.2e9 each: their sum is past the int range.
    constexpr float far = 1.2e10f;
    TRecordingCanvas canvas;
    canvas.CreateWithSize(2048, 1024);
    canvas.SetMatrix(sxCreateTranslationMatrix(-far, -far));
    sxPaintCheckerboard(canvas, {far, far, far + 2048, far + 1024}, 1);
    EXPECT_FALSE(FilledIn(canvas, CheckerDark).empty());
}

// Gradient editors drawn in the fixture's 400 x 300 window.
class WideGradientTest : public ctrlfx::ControlsTest {
protected:
    TsxGradientEdit* Editor(float Left, float Width, TsxColor From, TsxColor To) {
        auto* edit = Add<TsxGradientEdit>("gradient", Left, 100, Width, 20);
        TsxGradientPoints& points = *edit->Gradient()->Points();
        points.GetPoint(0)->SetIntColor(From);
        points.GetPoint(1)->SetIntColor(To);
        return edit;
    }
    std::uint32_t PaintedAt(int X, int Y) { return RenderControl(*Scene, {{0, 0, 400, 300}}).Pixel(X, Y); }
};

TEST_F(WideGradientTest, TheCheckerboardShowsThroughAClearBarHoweverWide) {
    Form->Show();
    for (float width : {400.0f, 100000.0f, Endless}) {
        SCOPED_TRACE(width);
        TsxGradientEdit* edit = Editor(0, width, 0x00000000, 0x00000000);
        // Bar row 5: columns 1 and 37 are dark, column 2 light.
        EXPECT_EQ(PaintedAt(15, 105), CheckerDark);
        EXPECT_EQ(PaintedAt(25, 105), CheckerLight);
        EXPECT_EQ(PaintedAt(375, 105), CheckerDark);
        edit->Free();
    }
}

TEST_F(WideGradientTest, ABarSeenInPartShowsTheGradientWhereItLies) {
    Form->Show();
    // 100,000 wide, its middle in the window: x 200 is offset 0.5.
    Editor(200 - 50000, 100000, 0xFF000000, 0xFFFFFFFF);
    const std::uint32_t grey = PaintedAt(200, 105);
    EXPECT_PRED2(ctrlfx::NearColor, grey, 0xFF808080u);
    EXPECT_PRED2(ctrlfx::NearColor, PaintedAt(0, 105), grey) << "the bar is nearly even at this width";
    EXPECT_PRED2(ctrlfx::NearColor, PaintedAt(399, 105), grey);
}

}  // namespace
