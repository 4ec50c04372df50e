// The abstract canvas: creation, dash styles, saved states, clearing, and the
// operations it builds on paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "tests/scene/path_test_support.h"
#include "tests/scene/recording_canvas.h"

namespace {
// Creation ----------------------------------------------------------------------

TEST(Canvas, CreationStartsWithWhiteFillBlackStrokeAndDefaultFont) {
    // A new recording canvas is 10 x 20 and fills solid white. It strokes black at thickness 0
    // with a solid dash, uses the Tahoma font, and has no bitmap and no buffering.
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(10, 20);
    EXPECT_EQ(canvas->Width(), 10);
    EXPECT_EQ(canvas->Height(), 20);
    EXPECT_EQ(canvas->Fill()->Style(), sxBrushSolid);
    EXPECT_EQ(canvas->Fill()->GetSolidColor(), 0xFFFFFFFFu);
    EXPECT_EQ(canvas->Stroke()->GetSolidColor(), 0xFF000000u);
    EXPECT_EQ(canvas->Font()->Family(), "Tahoma");
    EXPECT_EQ(canvas->StrokeThickness(), 0);
    EXPECT_EQ(canvas->StrokeDash(), sxDashSolid);
    EXPECT_EQ(canvas->Bitmap(), nullptr);
    EXPECT_FALSE(canvas->Buffered());

    // The font's changes reach FontChanged.
    canvas->Font()->SetSize(20);
    // One SetSize on the font reaches the canvas as one counted FontChanged.
    EXPECT_EQ(canvas->FontChanges, 1);
}

// A height of -2 becomes 1 at creation, and a later ResizeBuffer(0, 7) raises the width to 1 while
// keeping 7.
TEST(Canvas, WindowCanvasSizesAreAtLeastOneOnceResized) {
    TOwned<TRecordingCanvas> empty = NewRecordingCanvas(0, 0);
    EXPECT_EQ(empty->Width(), 0);  // never resized: the sizes stay as they were
    TOwned<TRecordingCanvas> negative = NewRecordingCanvas(5, -2);
    EXPECT_EQ(negative->Width(), 5);
    EXPECT_EQ(negative->Height(), 1);
    negative->ResizeBuffer(0, 7);
    EXPECT_EQ(negative->Width(), 1);
    EXPECT_EQ(negative->Height(), 7);
}

// The class value creates canvases bound to a bitmap at its own size, or to a printer pointer at
// the given size. The int here only supplies an address to compare.
TEST(Canvas, ClassCreatesFromBitmapsAndPrinters) {
    TsxCanvasClass cls = sxCanvasClass<TRecordingCanvas>();
    EXPECT_EQ(cls->InstanceClass(), TRecordingCanvas::StaticClass());
    TsxBitmap bitmap(7, 3);
    TOwned<TsxCanvas> onBitmap(cls->CreateFromBitmap(&bitmap));
    EXPECT_EQ(onBitmap->Width(), 7);
    EXPECT_EQ(onBitmap->Height(), 3);
    EXPECT_EQ(onBitmap->Bitmap(), &bitmap);

    int printer = 0;
    TOwned<TsxCanvas> onPrinter(cls->CreateFromPrinter(&printer, 300, 200));
    EXPECT_EQ(onPrinter->Printer(), &printer);
    EXPECT_EQ(onPrinter->Width(), 300);

    // The abstract class answers no scanlines.
    EXPECT_EQ(sxCanvasClass<TsxCanvas>()->GetBitmapScanline(&bitmap, 0), nullptr);
}

// The base class's own canvas raises EAbstractError for state, clipping, fill and text calls.
// BeginScene answers true, and MultiplyMatrix and FlushBuffer return without raising.
TEST(Canvas, OperationsWithoutABodyRaise) {
    TOwned<TsxCanvas> canvas(sxCanvasClass<TsxCanvas>()->CreateWithSize(4, 4));
    TsxPathData path;
    TsxRect r{0, 0, 1, 1};
    EXPECT_THROW(canvas->SaveState(), EAbstractError);
    EXPECT_THROW(canvas->RestoreState(0), EAbstractError);
    EXPECT_THROW(canvas->IntersectClipRect(r), EAbstractError);
    EXPECT_THROW(canvas->FillRect(r, 0, 0, AllCorners, 1, sxCornerRound), EAbstractError);
    EXPECT_THROW(canvas->FillPath(path, r, 1), EAbstractError);
    EXPECT_THROW(canvas->MeasureText(r, r, u"a", false, sxTextAlignNear, sxTextAlignNear), EAbstractError);
    // Those with a body of their own work.
    EXPECT_TRUE(canvas->BeginScene());
    canvas->MultiplyMatrix(IdentityMatrix);
    canvas->FlushBuffer(0, 0);
}

// Assigning a canvas to a bitmap resizes the bitmap to 12 x 8.
TEST(Canvas, AssignToABitmapGivesItTheCanvasSize) {
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(12, 8);
    TsxBitmap bitmap(1, 1);
    bitmap.Assign(canvas.get());
    EXPECT_EQ(bitmap.Width(), 12);
    EXPECT_EQ(bitmap.Height(), 8);
}

// Dashes ------------------------------------------------------------------------

struct TDashCase {
    // The dash style to set, and the dash array expected afterwards.
    TsxStrokeDash Dash;
    std::vector<float> Expected;
};

class CanvasDash : public ::testing::TestWithParam<TDashCase> {};

// A dash-dot-dot pattern and offset 2 are set first, so each case shows that a standard style
// replaces the array and resets the offset to 0. Solid gives an empty array.
TEST_P(CanvasDash, SetsThePatternWithOffsetZero) {
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(1, 1);
    canvas->SetStrokeDash(sxDashDashDotDot);  // something to replace
    canvas->SetDashOffset(2);
    canvas->SetStrokeDash(GetParam().Dash);
    EXPECT_EQ(canvas->DashArray(), GetParam().Expected);
    EXPECT_EQ(canvas->DashOffset(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasDash,
                         ::testing::Values(TDashCase{sxDashSolid, {}}, TDashCase{sxDashDash, {3, 1}},
                                           TDashCase{sxDashDot, {1, 1}}, TDashCase{sxDashDashDot, {3, 1, 1, 1}}));

// Setting the current style again leaves both the array {1, 1} and the 0.5 offset untouched.
TEST(CanvasDash, TheSameStyleAgainTouchesNothing) {
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(1, 1);
    canvas->SetStrokeDash(sxDashDot);
    canvas->SetDashOffset(0.5f);
    canvas->SetStrokeDash(sxDashDot);
    EXPECT_EQ(canvas->DashArray(), (std::vector<float>{1, 1}));
    EXPECT_EQ(canvas->DashOffset(), 0.5f);
}

// The custom style keeps the array and offset set beforehand instead of replacing them.
TEST(CanvasDash, CustomKeepsThePaintersPattern) {
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(1, 1);
    canvas->SetDashArray({4, 2, 0.5f});
    canvas->SetDashOffset(1.5f);
    canvas->SetStrokeDash(sxDashCustom);
    EXPECT_EQ(canvas->StrokeDash(), sxDashCustom);
    EXPECT_EQ(canvas->DashArray(), (std::vector<float>{4, 2, 0.5f}));
    EXPECT_EQ(canvas->DashOffset(), 1.5f);
}

// Saved states ------------------------------------------------------------------

TEST(CanvasState, RestoreBringsBackTheSavedState) {
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(10, 10);
    // An identity matrix moved by (5, 6), which sits in the last row.
    const TsxMatrix shifted{1, 0, 0, 0, 1, 0, 5, 6, 1};
    canvas->SetMatrix(shifted);
    canvas->Fill()->SetSolidColor(0xFF00FF00);
    canvas->SetStrokeThickness(3);
    canvas->SetStrokeCap(sxCapRound);
    canvas->SetStrokeDash(sxDashDash);
    canvas->Font()->SetFamily("Menlo");
    // The first saved record gets index 0.
    const int index = canvas->SaveState();
    EXPECT_EQ(index, 0);

    canvas->SetMatrix(IdentityMatrix);
    canvas->Fill()->SetStyle(sxBrushNone);
    canvas->SetStrokeThickness(1);
    canvas->SetStrokeCap(sxCapFlat);
    canvas->SetStrokeDash(sxDashSolid);
    canvas->Font()->SetFamily("Arial");
    canvas->RestoreState(index);

    // Restoring brings back the matrix, fill, stroke thickness, cap, dash with its array {3, 1},
    // and font. The used record is freed, with Index -1 and Fill nullptr.
    EXPECT_EQ(canvas->Matrix(), shifted);
    EXPECT_EQ(canvas->Last("SetMatrix").Matrix, shifted);  // set again through the operation
    EXPECT_EQ(canvas->Fill()->Style(), sxBrushSolid);
    EXPECT_EQ(canvas->Fill()->GetSolidColor(), 0xFF00FF00u);
    EXPECT_EQ(canvas->StrokeThickness(), 3);
    EXPECT_EQ(canvas->StrokeCap(), sxCapRound);
    EXPECT_EQ(canvas->StrokeDash(), sxDashDash);
    EXPECT_EQ(canvas->DashArray(), (std::vector<float>{3, 1}));
    EXPECT_EQ(canvas->Font()->Family(), "Menlo");
    EXPECT_EQ(canvas->SaveData()[0].Index, -1);
    EXPECT_EQ(canvas->SaveData()[0].Fill, nullptr);
}

// After the inner record is restored, the next SaveState reuses index 1, so only two records
// exist. Restoring a free index, -1 or 2 records nothing and keeps thickness 9. Each real restore
// records RestoreState followed by SetMatrix.
TEST(CanvasState, RecordsAreReusedAndNeverRestoredTwice) {
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(10, 10);
    const int outer = canvas->SaveState();
    const int inner = canvas->SaveState();
    EXPECT_EQ(inner, 1);
    canvas->RestoreState(inner);
    EXPECT_EQ(canvas->SaveState(), inner);  // the free record again
    EXPECT_EQ(canvas->SaveData().size(), 2u);
    canvas->RestoreState(inner);

    canvas->SetStrokeThickness(9);
    canvas->RestoreState(inner);  // already free: nothing
    canvas->RestoreState(-1);
    canvas->RestoreState(2);
    EXPECT_EQ(canvas->StrokeThickness(), 9);
    EXPECT_EQ(canvas->Names(), (std::vector<std::string>{"SaveState", "SaveState", "RestoreState", "SetMatrix",
                                                         "SaveState", "RestoreState", "SetMatrix"}));
    // The outer record still holds thickness 0.
    canvas->RestoreState(outer);
    EXPECT_EQ(canvas->StrokeThickness(), 0);
}

TEST(CanvasState, ARestoredSolidStateStrokesSolidAgain) {
    // Saved solid, then dashed by a style or a custom pattern, then restored.
    for (const TsxStrokeDash dash : {sxDashDash, sxDashCustom}) {
        TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(10, 10);
        const int index = canvas->SaveState();
        canvas->SetStrokeDash(dash);
        if (dash == sxDashCustom) canvas->SetDashArray({7, 7});
        canvas->RestoreState(index);
        EXPECT_EQ(canvas->StrokeDash(), sxDashSolid) << dash;
        EXPECT_TRUE(canvas->DashArray().empty()) << dash;
        canvas->SetStrokeDash(sxDashSolid);
        EXPECT_TRUE(canvas->DashArray().empty()) << dash;
    }
}

// Clearing ---------------------------------------------------------------------

TEST(CanvasClear, ClearsOnlyASizedWindowCanvas) {
    TOwned<TRecordingCanvas> window = NewRecordingCanvas(100, 50);
    // A rectangle inside the 100 x 50 surface is passed on to ClearContextRect unchanged.
    window->ClearRect({10.5f, 2, 30, 40.25f});
    EXPECT_EQ(window->Last("ClearContextRect").Rect, (TsxRect{10.5f, 2, 30, 40.25f}));

    // A rectangle that starts beyond the surface clears nothing.
    window->Calls.clear();
    // It starts at 101, beyond the width of 100.
    window->ClearRect({101, 0, 120, 10});
    window->ClearRect({0, 51, 10, 60});
    EXPECT_TRUE(window->Calls.empty());
    window->ClearRect({100.5f, 50.5f, 120, 60});  // truncated onto the edge
    EXPECT_EQ(window->Calls.size(), 1u);

    // A canvas created at 0 x 0 and a canvas drawn on a bitmap both record no clearing.
    TOwned<TRecordingCanvas> neverSized = NewRecordingCanvas(0, 0);
    neverSized->ClearRect({0, 0, 10, 10});
    EXPECT_TRUE(neverSized->Calls.empty());

    TRecordingCanvasScope scope;
    TsxBitmap bitmap(10, 10);
    auto* onBitmap = static_cast<TRecordingCanvas*>(bitmap.GetCanvas());
    onBitmap->Calls.clear();
    onBitmap->ClearRect({0, 0, 10, 10});
    EXPECT_TRUE(onBitmap->Calls.empty());
}

TEST(CanvasClear, CGRectFromRectKeepsOriginAndSize) {
    // (left, top, right, bottom) becomes (x, y, width, height). So 15 - 10 = 5 and 10 - 20 = -10,
    // and the negative height is kept.
    EXPECT_EQ(CGRectFromRect({10, 20, 15, 10}), (TsxCGRect{10, 20, 5, -10}));
}

// Text -------------------------------------------------------------------------

TEST(CanvasText, TextWidthMeasuresOneLine) {
    // Text is measured in (0, 0, 10000, 20), so four characters give 4 * CharWidth and the empty
    // text gives 0.
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(10, 10);
    EXPECT_EQ(canvas->TextWidth(u"abcd"), 4 * TRecordingCanvas::CharWidth);
    EXPECT_EQ(canvas->Last("MeasureText").Rect, (TsxRect{0, 0, 10000, 20}));
    EXPECT_EQ(canvas->TextWidth(u""), 0);
}

// Polygons ---------------------------------------------------------------------

struct TPolygonCase {
    const char* name;
    // Vertices, with ClosePolygon marking the end of each figure.
    TsxPolygon Polygon;
    TRecords Expected;
};

class CanvasPolygon : public ::testing::TestWithParam<TPolygonCase> {};

// FillPolygon issues one FillPath carrying the opacity. DrawPolygon must build exactly the same
// path.
TEST_P(CanvasPolygon, BecomesFiguresOfAPath) {
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(10, 10);
    canvas->FillPolygon(GetParam().Polygon, 0.5f);
    const TCanvasCall fill = canvas->Last("FillPath");
    ExpectRecordsNear(fill.Path, GetParam().Expected, 0);
    EXPECT_EQ(fill.Opacity, 0.5f);

    canvas->DrawPolygon(GetParam().Polygon, 1);
    EXPECT_EQ(canvas->Last("DrawPath").Path, fill.Path);
}

// After this marker the next vertex begins a new figure with a Move.
const TsxPoint M = ClosePolygon;

// Every figure closes back to its first vertex, with or without a marker. An empty polygon gives
// an empty path.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasPolygon,
    ::testing::Values(
        TPolygonCase{"TwoMarkedFigures",
                     {{0, 0}, {4, 0}, {4, 4}, {0, 4}, M, {10, 10}, {14, 10}, {12, 14}, M},
                     {Move(0, 0), Line(4, 0), Line(4, 4), Line(0, 4), Close(0, 0), Move(10, 10), Line(14, 10),
                      Line(12, 14), Close(10, 10)}},
        // Without the end marker the last vertex is still drawn before the close.
        TPolygonCase{"NoEndMarker",
                     {{0, 0}, {4, 0}, {4, 4}},
                     {Move(0, 0), Line(4, 0), Line(4, 4), Close(0, 0)}},
        TPolygonCase{"SecondFigureWithoutMarker",
                     {{0, 0}, {4, 0}, {4, 4}, M, {8, 8}, {9, 9}},
                     {Move(0, 0), Line(4, 0), Line(4, 4), Close(0, 0), Move(8, 8), Line(9, 9), Close(8, 8)}},
        TPolygonCase{"Empty", {}, {}}),
    [](const auto& Info) { return std::string(Info.param.name); });

// The rectangle passed along is the polygon's bounding box, x 2 to 8 and y 3 to 9.
TEST(CanvasPolygon, IsDrawnInItsOwnCoordinates) {
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(10, 10);
    canvas->DrawPolygon({{2, 3}, {8, 3}, {5, 9}, M}, 1);
    EXPECT_EQ(canvas->Last("DrawPath").Rect, (TsxRect{2, 3, 8, 9}));
}

// Arcs -------------------------------------------------------------------------

TEST(CanvasArc, ArcsArePathsInTheirOwnBounds) {
    // The canvas builds the arc with AddArc and passes the path's bounds and the opacity. A
    // negative sweep of -180 is built the same way.
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(10, 10);
    canvas->FillArc({50, 50}, {10, 20}, 0, 90, 0.25f);
    TsxPathData expected;
    expected.AddArc({50, 50}, {10, 20}, 0, 90);
    const TCanvasCall& fill = canvas->Last("FillPath");
    EXPECT_EQ(fill.Path, expected.PathPoints());
    EXPECT_EQ(fill.Rect, BoundsOf(expected));
    EXPECT_EQ(fill.Opacity, 0.25f);

    canvas->DrawArc({0, 0}, {5, 5}, 90, -180, 1);
    expected.Clear();
    expected.AddArc({0, 0}, {5, 5}, 90, -180);
    EXPECT_EQ(canvas->Last("DrawPath").Path, expected.PathPoints());
}

// Rectangle sides --------------------------------------------------------------

struct TSidesCase {
    const char* name;
    TsxRect Rect;
    float XRadius, YRadius;
    TsxCorners Corners;
    TsxSides Sides;
    TsxCornerType CornerType;
    TRecords Expected;
};

class CanvasRectSides : public ::testing::TestWithParam<TSidesCase> {};

// Exactly one DrawPath is made, carrying the rect and opacity 0.75. The pieces of the outline that
// are left out appear as Move records, so the pen jumps over them.
TEST_P(CanvasRectSides, BuildsTheOutlinePieces) {
    const TSidesCase& c = GetParam();
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(200, 200);
    canvas->DrawRectSides(c.Rect, c.XRadius, c.YRadius, c.Corners, 0.75f, c.Sides, c.CornerType);
    ASSERT_EQ(canvas->Names(), std::vector<std::string>{"DrawPath"});
    const TCanvasCall& draw = canvas->Last("DrawPath");
    ExpectRecordsNear(draw.Path, c.Expected, 1e-4f);
    EXPECT_EQ(draw.Rect, c.Rect);
    EXPECT_EQ(draw.Opacity, 0.75f);
}

// Corners outside the set are square. With only the top side, the pen draws from (0, 0) to (100,
// 0) and merely moves around the rest. Large radii clamp to 40 / 2 = 20 and 20 / 2 = 10, so a
// bevel runs from (0, 10) to (20, 0). Inner corners curve or step inward, as from (90, 0) to (100,
// 10).
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasRectSides,
    ::testing::Values(
        TSidesCase{"TopOnlySquareCorners",
                   {0, 0, 100, 50}, 10, 10, {}, {sxSideTop}, sxCornerRound,
                   {Move(0, 10), Move(0, 0), Line(10, 0), Line(90, 0), Line(100, 0), Move(100, 10), Move(100, 40),
                    Move(100, 50), Move(90, 50), Move(10, 50), Move(0, 50), Move(0, 40)}},
        TSidesCase{"AllSidesSquareCorners",
                   {0, 0, 100, 50}, 10, 10, {}, AllSides, sxCornerRound,
                   {Move(0, 10), Line(0, 0), Line(10, 0), Line(90, 0), Line(100, 0), Line(100, 10), Line(100, 40),
                    Line(100, 50), Line(90, 50), Line(10, 50), Line(0, 50), Line(0, 40), Line(0, 10)}},
        // Radii beyond half the size use half the width and half the height.
        TSidesCase{"LargeRadiiBevelled",
                   {0, 0, 40, 20}, 30, 50, AllCorners, {}, sxCornerBevel,
                   {Move(0, 10), Line(20, 0), Move(20, 0), Line(40, 10), Move(40, 10), Line(20, 20), Move(20, 20),
                    Line(0, 10)}},
        // A corner in the set is drawn whatever the sides say.
        TSidesCase{"RoundTopLeftOnly",
                   {10, 20, 110, 70}, 8, 6, {sxCornerTopLeft}, {sxSideLeft}, sxCornerRound,
                   {Move(10, 26), Curve(10, 23), Curve(14, 20), Curve(18, 20), Move(102, 20), Move(110, 20),
                    Move(110, 26), Move(110, 64), Move(110, 70), Move(102, 70), Move(18, 70), Move(10, 70),
                    Line(10, 64), Line(10, 26)}},
        TSidesCase{"InnerRoundTopRight",
                   {0, 0, 100, 50}, 10, 10, {sxCornerTopRight}, {}, sxCornerInnerRound,
                   {Move(0, 10), Move(0, 0), Move(10, 0), Move(90, 0), Curve(90, 5), Curve(95, 10), Curve(100, 10),
                    Move(100, 40), Move(100, 50), Move(90, 50), Move(10, 50), Move(0, 50), Move(0, 40)}},
        TSidesCase{"InnerLineBottomRightAndBottomLeft",
                   {0, 0, 100, 50}, 10, 10, {sxCornerBottomRight, sxCornerBottomLeft}, {}, sxCornerInnerLine,
                   {Move(0, 10), Move(0, 0), Move(10, 0), Move(90, 0), Move(100, 0), Move(100, 10), Move(100, 40),
                    Line(95, 40), Line(90, 45), Line(90, 50), Move(10, 50), Line(10, 45), Line(5, 40), Line(0, 40)}}),
    [](const auto& Info) { return std::string(Info.param.name); });
}  // namespace
