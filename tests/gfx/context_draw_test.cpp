/*
 * These tests drive a drawing context that renders into a TPixels buffer or through a QPainter,
 * and they check only the pixels or transforms that come out. Most tests make a fresh buffer and
 * take either a device-space context, whose origin is at the bottom-left, or a TopLeftContext.
 * They issue drawing calls, then read pixels directly or through InkOf. The frame tests at the end
 * draw one rectangle twice through DrawFrame, once with StrokeRectAsSides and once as a stroked
 * path. They require byte-identical results, which fixes exactly when the sides shortcut may be
 * taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include <QImage>
#include <QPainter>

#include "platform/gfx/context_qt.h"

#include "tests/gfx/pixels_test_support.h"

namespace {

// First and last row (and column) with any ink, or -1.
struct TInk {
    // All four stay -1 when no pixel has any alpha, which the tests read as "nothing drawn"; rows
    // count from the buffer's top row 0.
    int Top = -1, Bottom = -1, Left = -1, Right = -1;
};

// Rows are scanned top to bottom, so Top is set once at the first inked row and Bottom is
// overwritten by every later one. Columns need a minimum and a maximum because any row may reach
// further out: ink at (3, 1) then (1, 2) ends with Left 1, Right 3.
TInk InkOf(const TPixels& P) {
    TInk ink;
    for (int y = 0; y < P.Height; ++y)
        for (int x = 0; x < P.Width; ++x)
            if (P.Alpha(x, y) > 0) {
                if (ink.Top < 0) ink.Top = y;
                ink.Bottom = y;
                if (ink.Left < 0 || x < ink.Left) ink.Left = x;
                ink.Right = std::max(ink.Right, x);
            }
    return ink;
}

// Device space has its origin at the bottom-left; the usual flip puts the
// origin at the top-left, and a rectangle there fills exactly the first rows.
TEST(DrawContext, RectangleAtTheOriginInDeviceAndFlippedSpace) {
    // The same rectangle in both spaces: with y growing upward it lands on the buffer's bottom
    // rows 10..19, and flipped it lands on rows 0..9.
    for (bool flipped : {false, true}) {
        TPixels p(20, 20);
        auto c = flipped ? TopLeftContext(p) : p.Context();
        c->SetRGBFillColor(1, 0, 0, 1);
        c->FillRect({0, 0, 10, 10});
        const TInk ink = InkOf(p);
        EXPECT_EQ(ink.Top, flipped ? 0 : 10);
        EXPECT_EQ(ink.Bottom, flipped ? 9 : 19);
        EXPECT_EQ(ink.Left, 0);
        EXPECT_EQ(ink.Right, 9);
        EXPECT_EQ(p.At(0, ink.Top), (TRgba{255, 0, 0, 255}));
        EXPECT_EQ(p.At(9, ink.Bottom), (TRgba{255, 0, 0, 255}));
    }
}

TEST(DrawContext, ConcatenatedTransformActsInTheCurrentUserSpace) {
    TPixels p(40, 40);
    auto c = TopLeftContext(p);
    // Each concatenation acts in the user space left by the one before, so points are scaled first
    // and moved after: (1, 1) becomes (2, 2), then (12, 22) in top-left space, which is y 40 - 22
    // = 18 in device space.
    c->ConcatCTM(TAffineTransform::Translation(10, 20));
    c->ConcatCTM(TAffineTransform::Scale(2, 2));
    const TGfxPoint device = GfxApply({1, 1}, c->GetCTM());
    EXPECT_DOUBLE_EQ(device.X, 12);
    EXPECT_DOUBLE_EQ(device.Y, 40 - 22);  // row 22 from the top
    // Half a user unit times the scale of 2 is exactly one pixel, at column 12 and row 22.
    c->FillRect({1, 1, 0.5, 0.5});
    const TInk ink = InkOf(p);
    EXPECT_EQ(ink.Left, 12);
    EXPECT_EQ(ink.Right, 12);
    EXPECT_EQ(ink.Top, 22);
    EXPECT_EQ(ink.Bottom, 22);
}

// Infinite or undefined coordinates would make the raster engine read outside
// the image it draws.
TEST(DrawContext, ATransformThatIsNotFiniteIsRefusedAndSoIsAnInfiniteImage) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // Start is applied first; Refused must then leave the transform exactly as it was. In the
    // third case both factors are finite, but 1e200 × 1e200 overflows to infinity, so the product
    // itself has to be checked.
    struct Case {
        const char* Name;
        TAffineTransform Start, Refused;
    } cases[] = {
        {"infinite scale", {}, TAffineTransform::Scale(inf, 1)},
        {"undefined move", {}, TAffineTransform::Translation(0, nan)},
        {"overflow of the product", TAffineTransform::Scale(1e200, 1e200), TAffineTransform::Scale(1e200, 1)},
    };
    for (const Case& k : cases) {
        TPixels p(8, 8);
        auto c = TopLeftContext(p);
        c->ConcatCTM(k.Start);
        const TAffineTransform kept = c->GetCTM();
        c->ConcatCTM(k.Refused);
        EXPECT_EQ(c->GetCTM(), kept) << k.Name;
    }
    TPixels p(8, 8);
    auto c = TopLeftContext(p);
    // Each rectangle has an infinite or undefined component, and none of them may put a single
    // pixel in the buffer.
    for (TGfxRect r : {TGfxRect{0, 0, inf, 8}, TGfxRect{nan, 0, 8, 8}, TGfxRect{0, -inf, 8, inf}})
        c->DrawImage(r, QuarterImage(2, 2));
    EXPECT_EQ(InkOf(p).Top, -1) << "nothing drawn";
}

TEST(DrawContext, InverseOfTheTransformReturnsToDeviceSpace) {
    TPixels p(10, 10);
    auto c = TopLeftContext(p);
    c->RotateCTM(0.3);
    // Concatenating the inverse cancels the rotation and also the flip that TopLeftContext set up,
    // so the result is the identity, which is device space.
    c->ConcatCTM(GfxInvert(c->GetCTM()));
    const TAffineTransform t = c->GetCTM();
    EXPECT_NEAR(t.A, 1, 1e-12);
    EXPECT_NEAR(t.B, 0, 1e-12);
    EXPECT_NEAR(t.C, 0, 1e-12);
    EXPECT_NEAR(t.D, 1, 1e-12);
    EXPECT_NEAR(t.TX, 0, 1e-12);
    EXPECT_NEAR(t.TY, 0, 1e-12);
}

TEST(DrawContext, RestoreBringsBackTheStateButKeepsThePath) {
    TPixels p(20, 20);
    auto c = TopLeftContext(p);
    c->SetRGBFillColor(0, 0, 1, 1);
    // The saved state holds the blue fill colour and the untranslated transform, but not the path.
    c->SaveGState();
    c->TranslateCTM(10, 0);
    c->SetRGBFillColor(1, 0, 0, 1);
    c->BeginPath();
    c->AddRect({0, 0, 5, 5});  // device columns 10 .. 14
    // The rectangle was added under the translation and stays at device columns 10..14 after the
    // restore. It is filled with the restored blue, not the red set after the save.
    c->RestoreGState();
    // The save stack is already empty, and this call must change neither the state nor the path.
    c->RestoreGState();  // nothing saved any more: ignored
    EXPECT_FALSE(c->IsPathEmpty());
    // Filling consumes the path, so it is empty afterwards.
    c->FillPath();
    EXPECT_TRUE(c->IsPathEmpty());
    EXPECT_EQ(p.At(12, 2), (TRgba{0, 0, 255, 255}));  // blue: the restored colour, the path as built
    EXPECT_EQ(p.Alpha(2, 2), 0);
}

// Expected values are premultiplied. Red with colour alpha 64/255 gives {64, 0, 0, 64}; opaque red
// under global alpha 0.5 gives 0.5 × 255, rounded to 128. Near allows one step of rounding.
TEST(DrawContext, SolidColourKeepsItsAlphaAndTheGlobalAlphaMultiplies) {
    struct TCase {
        double ColourAlpha, GlobalAlpha;
        TRgba Expected;
    } cases[] = {
        {64 / 255.0, 1, {64, 0, 0, 64}},
        {1, 0.5, {128, 0, 0, 128}},
        {0, 1, {0, 0, 0, 0}},
    };
    for (const TCase& k : cases) {
        TPixels p(4, 4);
        auto c = p.Context();
        c->SetRGBFillColor(1, 0, 0, k.ColourAlpha);
        c->SetAlpha(k.GlobalAlpha);
        c->FillRect({0, 0, 4, 4});
        EXPECT_TRUE(Near(p.At(1, 1), k.Expected, 1)) << k.ColourAlpha << " " << k.GlobalAlpha;
    }
}

TEST(DrawContext, FillRulesDifferForANestedSubpath) {
    for (bool evenOdd : {false, true}) {
        TPixels p(20, 20);
        auto c = p.Context();
        c->AddRect({0, 0, 20, 20});
        // Under even-odd the crossing count at (10, 10) is 2, which is even, so that point is a
        // hole. Pixel (1, 1) lies only in the outer rectangle and is filled under both rules.
        c->AddRect({5, 5, 10, 10});  // same direction: inside it the winding number is 2
        evenOdd ? c->EOFillPath() : c->FillPath();
        EXPECT_EQ(p.Alpha(10, 10), evenOdd ? 0 : 255);
        EXPECT_EQ(p.Alpha(1, 1), 255);
    }
}

TEST(DrawContext, LinesWithoutACurrentPointAreIgnored) {
    TPixels p(10, 10);
    auto c = p.Context();
    // No MoveToPoint came first, so this segment and the curve after it are both dropped.
    c->AddLineToPoint(10, 10);
    c->AddCurveToPoint(1, 1, 2, 2, 3, 3);
    EXPECT_TRUE(c->IsPathEmpty());
}

TEST(DrawContext, StrokeUsesWidthCapAndJoin) {
    struct TCase {
        TLineCap Cap;
        int FirstColumn, LastColumn;
    } cases[] = {{lcButt, 5, 14}, {lcSquare, 3, 16}, {lcRound, 3, 16}};
    for (const TCase& k : cases) {
        TPixels p(20, 10);
        auto c = TopLeftContext(p);
        c->SetLineWidth(4);
        c->SetLineCap(k.Cap);
        c->MoveToPoint(5, 5);
        c->AddLineToPoint(15, 5);
        c->StrokePath();
        const TInk ink = InkOf(p);
        EXPECT_EQ(ink.Left, k.FirstColumn) << k.Cap;
        EXPECT_EQ(ink.Right, k.LastColumn) << k.Cap;
        EXPECT_EQ(ink.Top, 3);
        EXPECT_EQ(ink.Bottom, 6);
    }
}

TEST(DrawContext, MiterLimitBevelsSharpCorners) {
    // A corner of about 7 degrees: its miter is about 16.7 line widths long.
    for (double limit : {20.0, 10.0}) {
        TPixels p(100, 40);
        auto c = TopLeftContext(p);
        c->SetLineWidth(2);
        c->SetMiterLimit(limit);
        c->MoveToPoint(10, 17);
        c->AddLineToPoint(60, 20);
        c->AddLineToPoint(10, 23);
        c->StrokePath();
        const TInk ink = InkOf(p);
        if (limit > 16.7)
            EXPECT_GE(ink.Right, 74);
        else
            EXPECT_LE(ink.Right, 61);
    }
}

TEST(DrawContext, ZeroLengthDashesWithRoundCapsMakeDots) {
    TPixels p(40, 6);
    auto c = TopLeftContext(p);
    c->SetLineWidth(2);
    c->SetLineCap(lcRound);
    // One zero-length dash and a gap of 4 per period. Round caps of radius 1 turn each zero-length
    // dash into a dot, starting at the line's start x = 2.
    const double dash[] = {0, 4};
    c->SetLineDash(0, dash);
    c->MoveToPoint(2, 3);
    c->AddLineToPoint(38, 3);
    c->StrokePath();
    // Dots of diameter 2 centred on x = 2, 6, 10, ...: ink at 1..2, 5..6, nothing between.
    for (int x = 2; x < 36; x += 4) {
        EXPECT_GT(p.Alpha(x, 2), 100) << x;
        EXPECT_GT(p.Alpha(x - 1, 2), 100) << x;
        EXPECT_EQ(p.Alpha(x + 1, 2), 0) << x;
        EXPECT_EQ(p.Alpha(x + 2, 2), 0) << x;
    }
}

TEST(DrawContext, DashLengthsAreInUserUnitsAndPhaseShiftsThePattern) {
    for (double phase : {0.0, 5.0}) {
        TPixels p(40, 4);
        auto c = TopLeftContext(p);
        // Dash lengths of 5 user units become 10 pixels under the x scale of 2. With phase 0 the
        // pattern is on at pixels 0..9, off at 10..19 and on at 20..29. Phase 5 starts halfway
        // into the pattern, so every check flips.
        c->ScaleCTM(2, 1);  // user units are 2 pixels wide
        c->SetLineWidth(2);
        const double dash[] = {5, 5};
        c->SetLineDash(phase, dash);
        c->MoveToPoint(0, 2);
        c->AddLineToPoint(20, 2);
        c->StrokePath();
        const bool startsWithDash = phase == 0;
        EXPECT_EQ(p.Alpha(5, 2), startsWithDash ? 255 : 0);
        EXPECT_EQ(p.Alpha(15, 2), startsWithDash ? 0 : 255);
        EXPECT_EQ(p.Alpha(25, 2), startsWithDash ? 255 : 0);
    }
    TPixels solid(20, 4);
    auto c = TopLeftContext(solid);
    // A dash array that sums to zero is treated as no dash, so the line reaches the last column,
    // 19.
    const double zeros[] = {0, 0};
    c->SetLineDash(0, zeros);  // adds up to nothing: solid
    c->MoveToPoint(0, 2);
    c->AddLineToPoint(20, 2);
    c->StrokePath();
    EXPECT_EQ(InkOf(solid).Right, 19);
}

TEST(DrawContext, PathContainsPointForFillAndStroke) {
    TPixels p(60, 60);
    auto c = TopLeftContext(p);
    c->SetLineWidth(4);
    // The path is a triangle with its hypotenuse on x + y = 60 and a stroke half-width of 2. (31,
    // 31) lies about 1.4 beyond the hypotenuse: outside the fill but inside the stroke. (20, 20)
    // is inside the fill and 10 away from every edge, so it is not in the stroke.
    c->MoveToPoint(10, 10);
    c->AddLineToPoint(50, 10);
    c->AddLineToPoint(10, 50);
    c->ClosePath();
    struct TCase {
        TGfxPoint P;
        TPathDrawingMode Mode;
        bool Inside;
    } cases[] = {
        {{12, 12}, pdFill, true},      {{40, 40}, pdFill, false},      {{31, 31}, pdFill, false},
        {{31, 31}, pdStroke, true},    {{31, 31}, pdFillStroke, true}, {{20, 20}, pdStroke, false},
        {{20, 20}, pdFillStroke, true}, {{20, 20}, pdEOFill, true},
    };
    for (const TCase& k : cases)
        EXPECT_EQ(c->PathContainsPoint(k.P, k.Mode), k.Inside) << k.P.X << "," << k.P.Y << " mode " << k.Mode;
    // Hit-testing does not consume the path; only BeginPath clears it.
    EXPECT_FALSE(c->IsPathEmpty());
    c->BeginPath();
    EXPECT_FALSE(c->PathContainsPoint({12, 12}, pdFill));
}

TEST(DrawContext, ArcsTurnTheWayAsked) {
    TPixels p(100, 100);
    auto c = p.Context();
    // In this device space y points up. The arc from angle 0 to π/2 with clockwise false runs the
    // short way, from (60, 50) to (50, 60). The same angles with true go round the other three
    // quarters, so the box reaches down to 40.
    c->AddArc(50, 50, 10, 0, std::numbers::pi / 2, false);
    TGfxRect quarter = c->GetPathBoundingBox();
    EXPECT_NEAR(quarter.X, 50, 1e-9);
    EXPECT_NEAR(quarter.Y, 50, 1e-9);
    EXPECT_NEAR(quarter.X + quarter.Width, 60, 1e-9);
    EXPECT_NEAR(quarter.Y + quarter.Height, 60, 1e-9);
    c->BeginPath();
    c->AddArc(50, 50, 10, 0, std::numbers::pi / 2, true);  // the other three quarters
    const TGfxRect rest = c->GetPathBoundingBox();
    EXPECT_NEAR(rest.X, 40, 1e-9);
    EXPECT_NEAR(rest.Y, 40, 1e-9);
}

TEST(DrawContext, PathValuesAreAddedThroughTheCurrentTransform) {
    TGfxPath path;
    // A standalone path follows the same current-point rule as the context.
    path.AddLineToPoint(5, 5);  // no current point yet: ignored
    EXPECT_TRUE(path.IsEmpty());
    path.MoveToPoint(0, 0);
    path.AddLineToPoint(4, 0);
    path.AddCurveToPoint(6, 1, 6, 3, 4, 4);
    path.AddLineToPoint(0, 4);
    path.CloseSubpath();
    const TGfxRect box = path.BoundingBox();
    // The curve's control points at x 6 widen the box, although the curve itself stays left of
    // them.
    EXPECT_DOUBLE_EQ(box.Width, 6);  // the control point counts
    EXPECT_DOUBLE_EQ(box.Height, 4);
    TGfxPath copy = path;
    copy.AddRect({100, 100, 1, 1});
    // Changing the copy leaves the original's box unchanged.
    EXPECT_DOUBLE_EQ(path.BoundingBox().Width, 6);

    TPixels p(20, 20);
    auto c = TopLeftContext(p);
    c->TranslateCTM(10, 10);
    // The path's points go through the translation as they are added, so undoing the translation
    // afterwards does not move them. The square is filled at device pixels 10..14, and (1, 1)
    // stays empty.
    c->AddPath(path);
    c->TranslateCTM(-10, -10);  // the path keeps its place
    c->FillPath();
    EXPECT_EQ(p.Alpha(11, 11), 255);
    EXPECT_EQ(p.Alpha(1, 1), 0);
}

TEST(DrawContext, ClearRectMakesPixelsTransparent) {
    TPixels p(10, 10);
    auto c = TopLeftContext(p);
    c->SetRGBFillColor(0, 1, 0, 1);
    c->FillRect({0, 0, 10, 10});
    c->SetAlpha(0.5);  // no effect on clearing
    // Clearing writes all-zero pixels regardless of fill colour or alpha.
    c->ClearRect({0, 0, 5, 10});
    EXPECT_EQ(p.At(2, 5), (TRgba{0, 0, 0, 0}));
    EXPECT_EQ(p.At(7, 5), (TRgba{0, 255, 0, 255}));
}

TEST(DrawContext, ReleasedContextDrawsAgainAfterTheBufferWasWrittenDirectly) {
    TPixels p(10, 10);
    auto c = TopLeftContext(p);
    c->FillRect({0, 0, 2, 2});
    c->Release();
    // With four bytes per pixel in row-major order, this is the alpha byte of pixel (5, 5),
    // written while the context is released.
    p.Bytes[(5 * 10 + 5) * 4 + 3] = 255;  // a pixel written by someone else
    // Drawing after Release has to keep the earlier fill and the byte written in between.
    c->FillRect({8, 8, 2, 2});
    EXPECT_EQ(p.Alpha(0, 0), 255);
    EXPECT_EQ(p.Alpha(5, 5), 255);
    EXPECT_EQ(p.Alpha(9, 9), 255);
}

TEST(DrawContext, RefusesUnusableBuffers) {
    std::uint8_t pixel[4] = {};
    // A null buffer, a zero width and a negative height are each refused, while a 1 × 1 buffer is
    // accepted.
    EXPECT_EQ(TDrawContext::CreateBitmapContext(nullptr, 1, 1), nullptr);
    EXPECT_EQ(TDrawContext::CreateBitmapContext(pixel, 0, 1), nullptr);
    EXPECT_EQ(TDrawContext::CreateBitmapContext(pixel, 1, -1), nullptr);
    EXPECT_NE(TDrawContext::CreateBitmapContext(pixel, 1, 1), nullptr);
}

}  // namespace

namespace {
// Draws a frame of R into a fresh buffer with a background, the settings Setup
// makes and the clip Clip makes: through StrokeRectAsSides when AsSides (its
// answer in Taken), else as a stroked path.
struct TFrameSetup {
    double Alpha = 1;
    double Red = 0.2, Green = 0.6, Blue = 1, Opacity = 1;
    double Width = 1;
    bool Dashed = false;
    bool Antialias = true;
    TAffineTransform Extra{};
    int Clip = 0;  // 0 none, 1 a rectangle, 2 two rectangles, 3 a slanted path
};

// The background sets the first and alpha bytes of every pixel to 128, so a difference in blending
// shows in the compared bytes. The clip and the extra transform are in place before any stroke
// settings. When StrokeRectAsSides refuses, the frame is stroked as a path instead, so the buffer
// always holds a frame.
TPixels DrawFrame(const TGfxRect& R, const TFrameSetup& S, bool AsSides, bool* Taken = nullptr) {
    TPixels p(24, 24);
    for (std::size_t i = 0; i < p.Bytes.size(); i += 4) p.Bytes[i] = p.Bytes[i + 3] = 128;
    auto c = TopLeftContext(p);
    c->ConcatCTM(S.Extra);
    if (S.Clip == 1) c->ClipToRect({3, 2, 9, 11});
    if (S.Clip == 2) {
        const TGfxRect rects[] = {{1, 1, 4, 20}, {10, 5, 6, 6}};
        c->ClipToRects(rects);
    }
    if (S.Clip == 3) {
        c->MoveToPoint(0, 0);
        c->AddLineToPoint(20.3, 3.7);
        c->AddLineToPoint(5.2, 22.1);
        c->ClosePath();
        c->Clip();
    }
    c->SetAlpha(S.Alpha);
    c->SetShouldAntialias(S.Antialias);
    c->SetRGBStrokeColor(S.Red, S.Green, S.Blue, S.Opacity);
    c->SetLineWidth(S.Width);
    const double dash[] = {2, 1};
    if (S.Dashed) c->SetLineDash(0, dash);
    bool taken = false;
    if (AsSides) taken = c->StrokeRectAsSides(R);
    if (!taken) {
        c->BeginPath();
        c->AddRect(R);
        c->StrokePath();
    }
    if (Taken) *Taken = taken;
    return p;
}

struct TFrameCase {
    const char* Name;
    TGfxRect Rect;
    TFrameSetup Setup;
};
}  // namespace

// A frame filled side by side must match the stroked one pixel for pixel,
// corners included (each is covered twice by half), whatever the colour,
// alpha or clip.
TEST(DrawContext, AFrameThroughPixelCentresIsFilledWithTheStrokesOwnPixels) {
    // Every rectangle with line width 1 has edges on half-integers, so each side covers exactly
    // one row or column of pixels. The inverted and flipped cases check that negative sizes and
    // mirrored axes still qualify.
    const TFrameCase cases[] = {
        {"opaque", {2.5, 3.5, 10, 6}, {}},
        {"translucent colour", {2.5, 3.5, 10, 6}, {.Opacity = 0.5}},
        {"nearly clear colour", {4.5, 1.5, 3, 17}, {.Opacity = 0.01}},
        {"context alpha", {2.5, 3.5, 10, 6}, {.Alpha = 0.3, .Opacity = 0.7}},
        {"one pixel square", {5.5, 5.5, 1, 1}, {.Opacity = 0.5}},
        {"inverted rectangle", {12.5, 9.5, -10, -6}, {.Opacity = 0.6}},
        {"moved by whole units", {2.5, 3.5, 10, 6}, {.Opacity = 0.6, .Extra = TAffineTransform::Translation(3, 4)}},
        {"flipped", {-12.5, 3.5, 10, 6}, {.Opacity = 0.6, .Extra = TAffineTransform::Scale(-1, 1)}},
        {"clip rectangle", {2.5, 3.5, 10, 6}, {.Opacity = 0.6, .Clip = 1}},
        {"clip of two rectangles", {2.5, 3.5, 10, 6}, {.Opacity = 0.6, .Clip = 2}},
        {"slanted clip path", {2.5, 3.5, 15, 12}, {.Opacity = 0.6, .Clip = 3}},
        {"beyond the buffer", {-3.5, 20.5, 40, 9}, {.Opacity = 0.8}},
    };
    for (const TFrameCase& k : cases) {
        bool taken = false;
        const TPixels sides = DrawFrame(k.Rect, k.Setup, true, &taken);
        const TPixels stroked = DrawFrame(k.Rect, k.Setup, false);
        // The shortcut must both be taken and produce the stroke's exact bytes.
        EXPECT_TRUE(taken) << k.Name;
        ASSERT_EQ(sides.Bytes.size(), stroked.Bytes.size());
        EXPECT_TRUE(sides.Bytes == stroked.Bytes) << k.Name;
    }
}

// Elsewhere the stroker's antialiasing or pen differs from a fill: the frame
// is left to it.
TEST(DrawContext, AFrameTheSidesCannotMatchIsLeftToTheStroke) {
    // Each case breaks a single condition for the shortcut.
    const TFrameCase cases[] = {
        {"edges on pixel borders", {2, 3, 10, 6}, {}},
        {"half a pixel wide", {2.5, 3.5, 0.5, 6}, {}},
        {"fractional size", {2.5, 3.5, 10.25, 6}, {}},
        {"two units wide", {2.5, 3.5, 10, 6}, {.Width = 2}},
        {"dashed", {2.5, 3.5, 10, 6}, {.Dashed = true}},
        {"not antialiased", {2.5, 3.5, 10, 6}, {.Antialias = false}},
        {"scaled", {1.25, 1.75, 5, 3}, {.Extra = TAffineTransform::Scale(2, 2)}},
        // Its edges meet pixel centres, but its sides would be two pixels high.
        {"stretched down", {2.5, 1.75, 10, 3}, {.Extra = TAffineTransform::Scale(1, 2)}},
        {"turned", {2.5, 3.5, 10, 6}, {.Extra = TAffineTransform::Rotation(0.1)}},
    };
    for (const TFrameCase& k : cases) {
        bool taken = true;
        const TPixels drawn = DrawFrame(k.Rect, k.Setup, true, &taken);
        const TPixels stroked = DrawFrame(k.Rect, k.Setup, false);
        EXPECT_FALSE(taken) << k.Name;
        // The fallback draws the same stroke, so equality here shows that the refused shortcut
        // drew nothing before refusing.
        EXPECT_TRUE(drawn.Bytes == stroked.Bytes) << k.Name;
    }
}

// In a window the painter's own transform decides where the edges fall: half
// a pixel off, the frame is left to the stroke.
TEST(DrawContext, AFrameInAWindowIsFilledOnlyWhenItsEdgesMeetPixelCentresThere) {
    // The painter's own translation decides where the rectangle's half-pixel edges land in the
    // window. Offsets 0 and 3 keep them on pixel centres, while 0.5 moves them onto pixel borders,
    // so the shortcut must refuse.
    const auto draw = [](double Offset, bool AsSides, bool& Taken) {
        QImage window(24, 24, QImage::Format_ARGB32_Premultiplied);
        window.fill(0x80402010);
        QPainter painter(&window);
        painter.translate(Offset, Offset);
        {
            // The context is made and dropped inside this block, before painter.end().
            auto c = CreatePainterContext(painter, 20, 20);
            c->SetRGBStrokeColor(0.2, 0.6, 1, 0.6);
            Taken = AsSides && c->StrokeRectAsSides({2.5, 3.5, 10, 6});
            if (!Taken) {
                c->BeginPath();
                c->AddRect({2.5, 3.5, 10, 6});
                c->StrokePath();
            }
        }
        painter.end();
        return window;
    };
    for (double offset : {0.0, 3.0, 0.5}) {
        bool taken = false, unused = false;
        const QImage sides = draw(offset, true, taken);
        EXPECT_EQ(taken, offset != 0.5) << offset;
        EXPECT_TRUE(sides == draw(offset, false, unused)) << offset;
    }
}
