// The shape drawables: what each draws for its geometry and stroke, their hit
// tests, their published properties and storage, and which changes mark
// their picture stale.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drawable_fixture.h"
#include "scene/sx_classes_matrix.h"
#include "scene/sx_objects_blur.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "stream_text.h"

using namespace drawablefx;

namespace {

class ShapesTest : public DrawableTest {};

// With no stroke the shape keeps its full 100 by 50 bounds. A stroke of thickness 4 moves every
// edge in by 2, giving 2,2 to 98,48. Thickness 1 moves them by 0.5. The fill and the stroke get
// the same rectangle, and the radii, corners, corner type and opacity reach both calls unchanged.
TEST_F(ShapesTest, RectangleUsesTheShapeRectangleInsetByHalfTheStroke) {
    struct Case {
        TsxBrushStyle Stroke;
        float Thickness;
        TsxRect Expected;
    };
    for (const Case& c : {Case{sxBrushNone, 4, {0, 0, 100, 50}}, Case{sxBrushSolid, 4, {2, 2, 98, 48}},
                          Case{sxBrushSolid, 1, {0.5f, 0.5f, 99.5f, 49.5f}}}) {
        auto* rect = Make<TsxRectangle>(100, 50);
        rect->Stroke()->SetStyle(c.Stroke);
        rect->SetStrokeThickness(c.Thickness);
        rect->SetxRadius(3);
        rect->SetyRadius(4);
        rect->SetCorners({sxCornerTopLeft});
        rect->SetCornerType(sxCornerBevel);
        rect->SetOpacity(0.5f);
        Paint(*rect);
        // Both calls are expected in every case, even with the stroke brush set to none, so this
        // checks the call sequence and not whether anything visible is drawn.
        ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"FillRect", "DrawRect"}));
        for (const TCanvasCall& call : Canvas().Calls) {
            EXPECT_EQ(call.Rect, c.Expected) << call.Name << " thickness " << c.Thickness;
            EXPECT_EQ(call.XRadius, 3);
            EXPECT_EQ(call.YRadius, 4);
            EXPECT_EQ(call.Corners, TsxCorners{sxCornerTopLeft});
            EXPECT_EQ(call.CornerType, sxCornerBevel);
            EXPECT_FLOAT_EQ(call.Opacity, 0.5f);
        }
        rect->Free();
    }
}

TEST_F(ShapesTest, BrushesAndStrokeSettingsAreLoadedBeforePaintingAndResetAfter) {
    auto* ellipse = Make<TsxEllipse>(40, 40);
    ellipse->Fill()->SetSolidColor(0xFF336699);
    ellipse->Stroke()->SetSolidColor(0xFF112233);
    ellipse->SetStrokeThickness(3);
    ellipse->SetStrokeCap(sxCapRound);
    ellipse->SetStrokeJoin(sxJoinBevel);
    ellipse->SetStrokeDash(sxDashDot);
    ellipse->BeforePaint();
    EXPECT_EQ(Canvas().StrokeCap(), sxCapRound);
    EXPECT_EQ(Canvas().StrokeJoin(), sxJoinBevel);
    EXPECT_EQ(Canvas().StrokeDash(), sxDashDot);
    ellipse->Paint();
    const TCanvasCall& fill = Canvas().Last("FillEllipse");
    EXPECT_EQ(fill.FillColor, 0xFF336699u);
    EXPECT_EQ(fill.StrokeColor, 0xFF112233u);
    EXPECT_EQ(fill.StrokeThickness, 3);
    EXPECT_EQ(fill.Rect, (TsxRect{1.5f, 1.5f, 38.5f, 38.5f}));
    ellipse->AfterPaint();
    EXPECT_EQ(Canvas().StrokeDash(), sxDashSolid);
    EXPECT_EQ(Canvas().StrokeThickness(), 1);
}

// Thickness 2 moves the ends 1 in from the bounds. A normal line runs corner to corner, 1,1 to
// 99,49. A horizontal one stays on the top edge at y 1, and a vertical one stays on the left edge
// at x 1.
TEST_F(ShapesTest, LineRunsByItsType) {
    struct Case {
        TsxLineType Type;
        TsxPoint From, To;
    };
    for (const Case& c : {Case{sxLineNormal, {1, 1}, {99, 49}}, Case{sxLineHorizontal, {1, 1}, {99, 1}},
                          Case{sxLineVertical, {1, 1}, {1, 49}}}) {
        auto* line = Make<TsxLine>(100, 50);
        line->SetStrokeThickness(2);
        line->SetLineType(c.Type);
        Paint(*line);
        ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"DrawLine"})) << EnumName(c.Type);
        EXPECT_EQ(Canvas().Calls[0].P1, c.From) << EnumName(c.Type);
        EXPECT_EQ(Canvas().Calls[0].P2, c.To) << EnumName(c.Type);
        line->Free();
    }
}

// With only the top stroked, the fill gives up half the stroke (1) at the top and keeps the other
// three edges at the bounds. The stroke path is inset by 1 all round but holds a single LineTo,
// and it lies at y 1.
TEST_F(ShapesTest, SidesRectangleWithTheTopOnlyFillsToTheOtherEdgesAndStrokesTheTop) {
    auto* rect = Make<TsxSidesRectangle>(100, 50);
    rect->SetStrokeThickness(2);
    rect->SetSides({sxSideTop});
    Paint(*rect);
    EXPECT_EQ(Canvas().Last("FillRect").Rect, (TsxRect{0, 1, 100, 50}));
    const TCanvasCall& stroke = Canvas().Last("DrawPath");
    EXPECT_EQ(stroke.Rect, (TsxRect{1, 1, 99, 49}));
    // Only LineTo points are counted. A move to the start of the top side adds no stroked segment.
    int lines = 0;
    for (const TsxPathPoint& p : stroke.Path)
        if (p.Kind == sxPathPointLineTo) {
            ++lines;
            EXPECT_EQ(p.Point.Y, 1) << "a stroked side other than the top";
        }
    EXPECT_EQ(lines, 1);
}

// With no stroke and no sides nothing is inset, so the fill covers the whole 100 by 50 object.
TEST_F(ShapesTest, SidesRectangleWithoutStrokeFillsTheWholeObject) {
    auto* rect = Make<TsxSidesRectangle>(100, 50);
    rect->Stroke()->SetStyle(sxBrushNone);
    rect->SetSides({});
    Paint(*rect);
    EXPECT_EQ(Canvas().Last("FillRect").Rect, (TsxRect{0, 0, 100, 50}));
}

// The radius is half the shorter side less 0.5, the inset a stroke of thickness 1 gives. For
// example, 100 by 40 gives 40 / 2 - 0.5 = 19.5, and 30 by 80 gives 14.5. The corner type is always
// round, whatever the shape.
TEST_F(ShapesTest, RoundRectIsRoundedByHalfTheShorterSide) {
    struct Case {
        float W, H, Radius;
    };
    for (const Case& c : {Case{100, 40, 19.5f}, Case{30, 80, 14.5f}, Case{40, 40, 19.5f}}) {
        auto* round = Make<TsxRoundRect>(c.W, c.H);
        Paint(*round);
        for (const TCanvasCall& call : Canvas().Calls) {
            EXPECT_EQ(call.XRadius, c.Radius) << c.W << " x " << c.H;
            EXPECT_EQ(call.YRadius, c.Radius);
            EXPECT_EQ(call.CornerType, sxCornerRound);
        }
        EXPECT_EQ(Canvas().Names(), (std::vector<std::string>{"FillRect", "DrawRect"}));
        round->Free();
    }
}

// The diameter is the shorter side, 40, so the circle starts (100 - 40) / 2 = 30 from the left.
// The thickness of 2 then moves each edge in by 1, giving 31 to 69 across and 1 to 39 down. The
// fill and the stroke share this rectangle.
TEST_F(ShapesTest, CircleInAWideObjectIsCentredWithTheShorterSide) {
    auto* circle = Make<TsxCircle>(100, 40);
    circle->SetStrokeThickness(2);
    Paint(*circle);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"FillEllipse", "DrawEllipse"}));
    for (const TCanvasCall& call : Canvas().Calls) EXPECT_EQ(call.Rect, (TsxRect{31, 1, 69, 39})) << call.Name;
}

// The path starts at the centre 50,50. Its first arc point at angle 0 is on the right at 99.5, a
// radius of 50 less the 0.5 stroke inset. The path ends with Close. For the full 0 to 360 sweep
// its bounds are the whole inset disc, and the stroke call reuses that rectangle.
TEST_F(ShapesTest, PieRunsFromTheCentreAlongItsArcAndBack) {
    auto* pie = Make<TsxPie>(100, 100);
    pie->SetStartAngle(0);
    pie->SetEndAngle(360);
    Paint(*pie);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"FillPath", "DrawPath"}));
    const TCanvasCall& fill = Canvas().Calls[0];
    ASSERT_GE(fill.Path.size(), 4u);
    EXPECT_EQ(fill.Path.front().Point, (TsxPoint{50, 50}));
    EXPECT_EQ(fill.Path[1].Point, (TsxPoint{99.5f, 50}));
    EXPECT_EQ(fill.Path.back().Kind, sxPathPointClose);
    // Drawn where it was built: over its own bounds, a full disc.
    EXPECT_NEAR(fill.Rect.Left, 0.5f, 1e-3f);
    EXPECT_NEAR(fill.Rect.Right, 99.5f, 1e-3f);
    EXPECT_NEAR(fill.Rect.Top, 0.5f, 1e-3f);
    EXPECT_NEAR(fill.Rect.Bottom, 99.5f, 1e-3f);
    EXPECT_EQ(Canvas().Calls[1].Rect, fill.Rect);
}

// With equal angles the arc has no length, so every point of the path other than the Close
// collapses onto the centre.
TEST_F(ShapesTest, PieWithEqualAnglesIsOnlyItsCentre) {
    auto* pie = Make<TsxPie>(100, 100);
    pie->SetStartAngle(45);
    pie->SetEndAngle(45);
    Paint(*pie);
    for (const TsxPathPoint& p : Canvas().Last("FillPath").Path)
        if (p.Kind != sxPathPointClose) {
            EXPECT_EQ(p.Point, (TsxPoint{50, 50}));
        }
}

// The arc adds its end angle to its start angle as a sweep, where the pie takes it as an angle.
// The fill is still issued, with the brush style none. Thickness 0 means no inset, so the end
// point lies on the full radius of 50.
TEST_F(ShapesTest, ArcTakesItsEndAngleAsTheSweepAndHasNoFill) {
    auto* arc = Make<TsxArc>(100, 100);
    // With the defaults the arc and the pie cover the same quarter.
    EXPECT_EQ(arc->StartAngle(), 0);
    EXPECT_EQ(arc->EndAngle(), -90);
    arc->SetStrokeThickness(0);
    arc->SetStartAngle(30);
    arc->SetEndAngle(90);
    EXPECT_EQ(arc->Fill()->Style(), sxBrushNone);
    Paint(*arc);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"FillPath", "DrawPath"}));
    EXPECT_EQ(Canvas().Calls[0].FillStyle, sxBrushNone);
    // The arc ends at 30 + 90 = 120 degrees.
    const TsxPoint end = Canvas().Calls[1].Path.back().Point;
    EXPECT_NEAR(end.X, 50 + 50 * std::cos(sxDegToRad(120)), 1e-3f);
    EXPECT_NEAR(end.Y, 50 + 50 * std::sin(sxDegToRad(120)), 1e-3f);
}

// Each hit test uses the ellipse inscribed in the whole object, not the drawn shape. At 10,10 and
// 100 by 50, the ellipse's centre is 60,35 and its radii are 50 and 25. The point 110,35 lies
// exactly on the edge and counts as a hit; 111,35 and the corner point 12,12 do not. An object of
// zero width is never hit.
TEST_F(ShapesTest, EllipseHitTestCoversTheEllipseOfTheWholeObject) {
    auto* ellipse = Make<TsxEllipse>(100, 50, 10, 10);
    auto* circle = Make<TsxCircle>(100, 40, 0, 200);
    auto* flat = Make<TsxEllipse>(0, 50, 300, 0);
    struct Case {
        TsxVisualObject* Object;
        TsxPoint Point;
        bool Hit;
    };
    for (const Case& c : {Case{ellipse, {60, 35}, true}, Case{ellipse, {110, 35}, true},
                          Case{ellipse, {12, 12}, false}, Case{ellipse, {111, 35}, false},
                          // Outside the drawn circle, inside the object's ellipse.
                          Case{circle, {10, 220}, true}, Case{flat, {300, 25}, false}})
        EXPECT_EQ(c.Object->PointInObject(c.Point.X, c.Point.Y), c.Hit) << c.Point.X << ", " << c.Point.Y;
}

// The point 60,60 is passed to the canvas as 50,50, relative to the pie at 10,10, along with the
// same path that painting builds from the centre. Without a canvas the pie falls back to the
// ellipse test and makes no canvas calls. Local 1,1 then lies outside.
TEST_F(ShapesTest, PieHitTestAsksTheCanvasWithThePaintedPathElseTheEllipse) {
    auto* pie = Make<TsxPie>(100, 100, 10, 10);
    EXPECT_TRUE(pie->PointInObject(60, 60));
    const TCanvasCall& asked = Canvas().Last("PtInPath");
    EXPECT_EQ(asked.P1, (TsxPoint{50, 50}));
    EXPECT_EQ(asked.Path.front().Point, (TsxPoint{50, 50}));

    // Only the scene's pointer is cleared. The fixture's recording canvas still exists, so
    // clearing its calls lets the next lines prove that nothing asked it.
    Scene().Canvas = nullptr;
    Canvas().Calls.clear();
    EXPECT_TRUE(pie->PointInObject(60, 60));
    EXPECT_FALSE(pie->PointInObject(11, 11));
    EXPECT_TRUE(Canvas().Calls.empty());
}

// The published properties a class adds to the visual object's, in order.
std::vector<std::string> OwnProperties(TClass Class) {
    // The count of the visual object's properties is skipped, which relies on each subclass list
    // starting with the inherited properties in the same order.
    const int base = TsxVisualObject::StaticClass()->Properties().Count();
    std::vector<std::string> names;
    const TPropertyList& all = Class->Properties();
    for (int i = base; i < all.Count(); ++i) names.push_back(all[i].Name);
    return names;
}

// The lists are compared in order, so a change in the order of publication fails here. The stroke
// group is alphabetical, the round rectangle publishes Corners but no radii or corner type, and
// the text publishes no stroke at all.
TEST(ShapeProperties, EachClassPublishesItsSetInOrder) {
    const std::vector<std::string> stroke{"Stroke", "StrokeCap", "StrokeDash", "StrokeJoin", "StrokeThickness"};
    // The head is taken by value, so the shared lists such as stroke and filled are never changed
    // by a concatenation.
    auto with = [&](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const auto filled = with({"Fill"}, stroke);
    const auto rectangle = with(filled, {"xRadius", "yRadius", "Corners", "CornerType"});
    struct Case {
        TClass Class;
        std::vector<std::string> Names;
    };
    for (const Case& c : {Case{TsxLine::StaticClass(), with(stroke, {"LineType"})},
                          Case{TsxRectangle::StaticClass(), rectangle},
                          Case{TsxSidesRectangle::StaticClass(), with(rectangle, {"Sides"})},
                          Case{TsxBlurRectangle::StaticClass(), with(rectangle, {"Softness"})},
                          Case{TsxRoundRect::StaticClass(), with(filled, {"Corners"})},
                          Case{TsxBlurRoundRect::StaticClass(), with(filled, {"Corners", "Softness"})},
                          Case{TsxEllipse::StaticClass(), filled}, Case{TsxCircle::StaticClass(), filled},
                          Case{TsxPie::StaticClass(), with(filled, {"StartAngle", "EndAngle"})},
                          Case{TsxArc::StaticClass(), with(filled, {"StartAngle", "EndAngle"})},
                          Case{TsxText::StaticClass(), {"AutoSize", "Fill", "Font", "HorzTextAlign", "VertTextAlign",
                                                        "Text", "Stretch", "WordWrap"}},
                          Case{TsxPath::StaticClass(), with({"Data"}, with(filled, {"WrapMode"}))}})
        EXPECT_EQ(OwnProperties(c.Class), c.Names) << c.Class->Name;
}

// The lines of the text form that name one of the given properties.
std::string StoredLines(TsxObject& Object, const std::vector<std::string>& Names) {
    std::string lines;
    // Only lines that start with exactly two spaces and then "Name = " match, which keeps nested
    // properties at a deeper indent out. The lines come back in the order of the saved text, not
    // the order of Names, with the two spaces removed.
    const std::string text = SaveAsText(Object);
    std::size_t at = 0;
    while (at < text.size()) {
        // On the last line find gives npos, substr then takes the rest of the text, and the loop
        // ends.
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        for (const std::string& name : Names)
            if (line.find("  " + name + " = ") == 0) lines += line.substr(2) + "\n";
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// A fresh rectangle writes none of these properties. Setting the corners to the empty set differs
// from the default, so it is written as "Corners = []". Floats are written with ".0", and the
// lines follow the published order, not the order of names.
TEST(ShapeStorage, DefaultsAreLeftOutAndChangesReadBack) {
    TOwned<TsxRectangle> rect(new TsxRectangle(nullptr));
    const std::vector<std::string> names{"StrokeThickness", "StrokeCap", "StrokeJoin", "StrokeDash",
                                         "Corners",         "CornerType", "xRadius",   "yRadius"};
    EXPECT_EQ(StoredLines(*rect, names), "");
    rect->SetStrokeThickness(2);
    rect->SetStrokeDash(sxDashDot);
    rect->SetCorners({});
    rect->SetxRadius(4);
    const std::string text = SaveAsText(*rect);
    EXPECT_EQ(StoredLines(*rect, names), "StrokeDash = sxDashDot\nStrokeThickness = 2.0\nxRadius = 4.0\nCorners = []\n");
    TOwned<TsxRectangle> copy(new TsxRectangle(nullptr));
    LoadFromText(*copy, text);
    EXPECT_EQ(copy->StrokeThickness(), 2);
    EXPECT_EQ(copy->StrokeDash(), sxDashDot);
    EXPECT_TRUE(copy->Corners().Empty());
    EXPECT_EQ(copy->xRadius(), 4);
}

// An empty set of sides and a zero softness both have to survive a save and load. That a loaded
// pie writes "EndAngle = 0.0" shows 0 is not a new pie's end angle, and that the loaded value is
// again treated as changed.
TEST(ShapeStorage, EmptySidesAndZeroAnglesAndSoftnessReadBack) {
    TOwned<TsxSidesRectangle> sides(new TsxSidesRectangle(nullptr));
    sides->SetSides({});
    TOwned<TsxSidesRectangle> sidesCopy(new TsxSidesRectangle(nullptr));
    LoadFromText(*sidesCopy, SaveAsText(*sides));
    EXPECT_TRUE(sidesCopy->Sides().Empty());

    // Values a new object does not start with must survive a round trip,
    // 0 included.
    TOwned<TsxPie> pie(new TsxPie(nullptr));
    pie->SetEndAngle(0);
    pie->SetStartAngle(-90);
    TOwned<TsxPie> pieCopy(new TsxPie(nullptr));
    LoadFromText(*pieCopy, SaveAsText(*pie));
    EXPECT_EQ(pieCopy->EndAngle(), 0);
    EXPECT_EQ(pieCopy->StartAngle(), -90);
    EXPECT_EQ(StoredLines(*pieCopy, {"EndAngle"}), "EndAngle = 0.0\n");
    EXPECT_EQ(StoredLines(*TOwned<TsxPie>(new TsxPie(nullptr)), {"StartAngle", "EndAngle"}), "");

    TOwned<TsxBlurRectangle> blur(new TsxBlurRectangle(nullptr));
    blur->SetSoftness(0);
    TOwned<TsxBlurRectangle> blurCopy(new TsxBlurRectangle(nullptr));
    LoadFromText(*blurCopy, SaveAsText(*blur));
    EXPECT_EQ(blurCopy->Softness(), 0);
}

// Each setter marks the effect picture stale and adds a repaint rectangle. Setting the value it
// already holds must do neither, so each setter has to compare with the current value first.
TEST_F(ShapesTest, EveryChangeOfThePictureMarksTheEffectPictureStale) {
    auto* line = Make<TsxLine>(50, 50);
    auto* rect = Make<TsxSidesRectangle>(50, 50);
    auto* round = Make<TsxRoundRect>(50, 50);
    auto* pie = Make<TsxPie>(50, 50);
    struct Case {
        const char* Change;
        TsxVisualObject* Object;
        std::function<void()> Apply;
    };
    // The cases share objects and run in order, so each value must differ from what the earlier
    // cases left. An example is the rectangle's fill, already none before the sides change.
    const std::vector<Case> cases{
        {"line type", line, [&] { line->SetLineType(sxLineVertical); }},
        {"stroke thickness", line, [&] { line->SetStrokeThickness(3); }},
        {"stroke cap", line, [&] { line->SetStrokeCap(sxCapRound); }},
        {"stroke brush", line, [&] { line->Stroke()->SetSolidColor(0xFF00FF00); }},
        {"fill brush", rect, [&] { rect->Fill()->SetStyle(sxBrushNone); }},
        {"x radius", rect, [&] { rect->SetxRadius(5); }},
        {"corner type", rect, [&] { rect->SetCornerType(sxCornerInnerLine); }},
        {"rectangle corners", rect, [&] { rect->SetCorners({sxCornerTopLeft}); }},
        {"sides", rect, [&] { rect->SetSides({sxSideLeft}); }},
        {"round corners", round, [&] { round->SetCorners({}); }},
        {"start angle", pie, [&] { pie->SetStartAngle(10); }},
        {"end angle", pie, [&] { pie->SetEndAngle(10); }},
    };
    for (const Case& c : cases) {
        // The stale flag and the repaint rectangles are reset before each apply, so only that one
        // change is measured.
        c.Object->SetEffectsStale(false);
        Scene().AddedRects.clear();
        c.Apply();
        EXPECT_TRUE(c.Object->EffectsStale()) << c.Change;
        EXPECT_FALSE(Scene().AddedRects.empty()) << c.Change << " did not repaint";
        // The same value again changes nothing.
        c.Object->SetEffectsStale(false);
        Scene().AddedRects.clear();
        c.Apply();
        EXPECT_FALSE(c.Object->EffectsStale()) << c.Change << " set again";
        EXPECT_TRUE(Scene().AddedRects.empty()) << c.Change << " set again";
    }
}

}  // namespace
