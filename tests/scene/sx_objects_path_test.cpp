// The path drawable and the paint box; the drawables' registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "designers/sx_inspector.h"
#include "drawable_fixture.h"
#include "event_counter.h"
#include "scene/sx_objects_blur.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_paintbox.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_path_data.h"
#include "scene/sx_path_object.h"
#include "scene/sx_scene_registry.h"
#include "stream_text.h"

using namespace drawablefx;

namespace {

class PathTest : public DrawableTest {
protected:
    // A path whose bounds are (0, 0, Size, Size), with no stroke unless given.
    TsxPath* MakePath(float W, float H, float Size, float Stroke = 0) {
        auto* path = Make<TsxPath>(W, H);
        // The path is the triangle (0,0), (Size,Size), (0,Size), so its bounds are 0..Size on both
        // axes.
        path->Data()->SetData("M 0,0 L " + std::to_string(Size) + "," + std::to_string(Size) + " L 0," +
                              std::to_string(Size) + " Z");
        // With no stroke, the fill rectangle is not inset by half a stroke width; a style of none
        // is set so no stroke is painted.
        if (Stroke > 0)
            path->SetStrokeThickness(Stroke);
        else
            path->Stroke()->SetStyle(sxBrushNone);
        return path;
    }
    // The rectangles the path was filled into.
    std::vector<TsxRect> Filled() const {
        std::vector<TsxRect> rects;
        // Each fill call carries the rectangle the path was mapped into; Filled collects them in
        // call order.
        for (const TCanvasCall& c : Calls("FillPath")) rects.push_back(c.Rect);
        return rects;
    }
};

// With no path data nothing is painted at run time. At design time only the half-unit-inset
// outline is drawn, as for images.
TEST_F(PathTest, EmptyPathPaintsNothingButItsDesignOutline) {
    auto* path = Make<TsxPath>(40, 30);
    Paint(*path);
    EXPECT_TRUE(Canvas().Calls.empty());
    Scene().DesignTime = true;
    Paint(*path);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"DrawRect"}));
    EXPECT_EQ(Canvas().Calls[0].Rect, (TsxRect{0.5f, 0.5f, 39.5f, 29.5f}));
    EXPECT_EQ(Canvas().Calls[0].StrokeColor, 0xA0909090u);
}

// On a 100×50 object, Stretch with a 1-unit stroke maps the path to 0.5..99.5 × 0.5..49.5, inset
// by half the stroke. Fit keeps a 10-unit path at natural size, centred. A 200-unit path is shrunk
// by the height, 50/200, to 50×50 and centred as 25..75. Original places the 10-unit path offset
// by half its 2-unit stroke and clips to the object.
TEST_F(PathTest, WrapModesPlaceThePath) {
    struct Case {
        TsxPathWrap Mode;
        float Size, Stroke;
        std::vector<TsxRect> Filled;
        bool Clipped;
    };
    for (const Case& c : {Case{sxPathStretch, 10, 1, {{0.5f, 0.5f, 99.5f, 49.5f}}, false},
                          Case{sxPathFit, 10, 0, {{45, 20, 55, 30}}, false},
                          Case{sxPathFit, 200, 0, {{25, 0, 75, 50}}, false},
                          Case{sxPathOriginal, 10, 2, {{1, 1, 11, 11}}, true}}) {
        TsxPath* path = MakePath(100, 50, c.Size, c.Stroke);
        path->SetWrapMode(c.Mode);
        path->SetOpacity(0.5f);
        Paint(*path);
        EXPECT_EQ(Filled(), c.Filled) << EnumName(c.Mode);
        // The stroke is drawn into the same rectangle as the last fill.
        EXPECT_EQ(Canvas().Last("DrawPath").Rect, c.Filled.back()) << EnumName(c.Mode);
        EXPECT_FLOAT_EQ(Canvas().Last("DrawPath").Opacity, 0.5f);
        // Only Original mode clips, and its clip is closed with a RestoreState.
        EXPECT_EQ(Calls("IntersectClipRect").size(), c.Clipped ? 1u : 0u) << EnumName(c.Mode);
        if (c.Clipped) {
            EXPECT_EQ(Canvas().Last("IntersectClipRect").Rect, (TsxRect{0, 0, 100, 50}));
            EXPECT_EQ(DrawingNames(Canvas()).back(), "RestoreState");
        }
        path->Free();
    }
}

// Tiles of 10×10 on a 25×25 object start at the origin, column by column. With 2.5 rounding to 2
// there are 3×3 tiles. Those at 20..30 overhang, so the whole tiling is clipped to 0..25.
TEST_F(PathTest, TilesStartAtTheOriginAndAreClippedToTheObject) {
    TsxPath* path = MakePath(25, 25, 10);
    path->SetWrapMode(sxPathTile);
    Paint(*path);
    std::vector<TsxRect> expected;
    for (float x : {0, 10, 20})
        for (float y : {0, 10, 20}) expected.push_back({x, y, x + 10, y + 10});
    EXPECT_EQ(Filled(), expected);
    EXPECT_EQ(Canvas().Last("IntersectClipRect").Rect, (TsxRect{0, 0, 25, 25}));
}

// A 2-unit stroke makes each tile step 10 + 2 = 12 and insets the path by 1. Index 1 is the second
// row of the first column (y 13..23). Index 3 starts the second column (x 13..23), because each
// column still holds 3 rows.
TEST_F(PathTest, TilesLeaveRoomForTheStroke) {
    TsxPath* path = MakePath(25, 25, 10, 2);
    path->SetWrapMode(sxPathTile);
    Paint(*path);
    EXPECT_EQ(Filled()[0], (TsxRect{1, 1, 11, 11}));
    EXPECT_EQ(Filled()[1], (TsxRect{1, 13, 11, 23}));
    EXPECT_EQ(Filled()[3], (TsxRect{13, 1, 23, 11}));
}

// A horizontal line has zero height, so its tile height is 0. The tile range collapses to a single
// tile rather than dividing by zero.
TEST_F(PathTest, ADegenerateTileIsDrawnOnce) {
    auto* path = Make<TsxPath>(1000, 1000);
    path->Data()->SetData("M 0,0 L 10,0");
    path->SetWrapMode(sxPathTile);
    Paint(*path);
    EXPECT_EQ(Calls("FillPath").size(), 1u);
}

// The object sits at (10,10), so the scene point (30,30) is asked as local (20,20). Even in
// Original mode, the hit test uses the path stretched to the object and inset by half the 2-unit
// stroke (1..99 × 1..49), not the placed 1..11.
TEST_F(PathTest, HitTestUsesTheStretchedPathUnlessItHasOneRecord) {
    TsxPath* path = MakePath(100, 50, 10, 2);
    path->Position()->SetPoint({10, 10});
    path->SetWrapMode(sxPathOriginal);
    EXPECT_TRUE(path->PointInObject(30, 30));
    const TCanvasCall& asked = Canvas().Last("PtInPath");
    EXPECT_EQ(asked.P1, (TsxPoint{20, 20}));
    EXPECT_EQ(asked.Rect, (TsxRect{1, 1, 99, 49}));

    Canvas().Calls.clear();
    // A path that is only a move-to is hit-tested against the object's rectangle without asking
    // the canvas. (30,30) falls inside, and (5,30) lies left of the object's x of 10.
    path->Data()->SetData("M 5,5");
    EXPECT_TRUE(path->PointInObject(30, 30));
    EXPECT_FALSE(path->PointInObject(5, 30));
    EXPECT_TRUE(Calls("PtInPath").empty()) << "a lone move-to asked the canvas";

    // At design time the hit test likewise skips the canvas, even for a real path.
    path->Data()->SetData("M 0,0 L 10,10");
    Scene().DesignTime = true;
    EXPECT_TRUE(path->PointInObject(30, 30));
    EXPECT_TRUE(Calls("PtInPath").empty()) << "asked the canvas at design time";
}

// A linked resource path is used for both filling and hit testing. Once the resource is destroyed,
// painting falls back to the path's own data.
TEST_F(PathTest, LinkedResourcePathIsDrawnAndHitTestedUntilItGoes) {
    TsxPath* path = MakePath(100, 50, 10);
    TOwned<TsxPathObject> resource(new TsxPathObject(nullptr));
    resource->Path()->SetData("M 0,0 L 4,0 L 4,4 Z");
    path->Data()->SetResource(resource.get());
    Paint(*path);
    EXPECT_EQ(Canvas().Last("FillPath").Path, resource->Path()->PathPoints());
    path->PointInObject(50, 25);
    EXPECT_EQ(Canvas().Last("PtInPath").Path, resource->Path()->PathPoints());
    resource.reset();
    Paint(*path);
    EXPECT_EQ(Canvas().Last("FillPath").Path, path->Data()->PathPoints());
}

// New path data marks the effect picture stale and requests a repaint, and a wrap-mode change also
// repaints.
TEST_F(PathTest, ChangesOfThePathRepaintAndMarkTheEffectPictureStale) {
    TsxPath* path = MakePath(100, 50, 10);
    path->SetEffectsStale(false);
    Scene().AddedRects.clear();
    path->Data()->SetData("M 0,0 L 1,1");
    EXPECT_TRUE(path->EffectsStale());
    EXPECT_FALSE(Scene().AddedRects.empty());
    Scene().AddedRects.clear();
    path->SetWrapMode(sxPathFit);
    EXPECT_FALSE(Scene().AddedRects.empty());
}

// Unlike the image's WrapMode, the path's WrapMode is left out of the text while at its default.
TEST(PathStorage, DataAndWrapModeReadBack) {
    TOwned<TsxPath> path(new TsxPath(nullptr));
    EXPECT_EQ(SaveAsText(*path).find("WrapMode"), std::string::npos);
    path->Data()->SetData("M 0,0 L 8,2 Z");
    path->SetWrapMode(sxPathTile);
    TOwned<TsxPath> copy(new TsxPath(nullptr));
    LoadFromText(*copy, SaveAsText(*path));
    EXPECT_EQ(copy->WrapMode(), sxPathTile);
    EXPECT_EQ(copy->Data()->PathPoints(), path->Data()->PathPoints());
}

// Records the canvas it is handed.
class TPaintRecorder : public TObject {
    SX_CLASS(TPaintRecorder, TObject)
public:
    // Counts the calls and keeps the sender and the canvas of the last one.
    void Painted(TObject* Sender, TsxCanvas* Canvas) {
        ++Count;
        LastSender = Sender;
        LastCanvas = Canvas;
    }
    int Count = 0;
    TObject* LastSender = nullptr;
    TsxCanvas* LastCanvas = nullptr;
};

// Without an OnPaint handler the paint box draws nothing. With one, it is called once per paint
// with the box as sender and the canvas being painted. The published OnPaint property carries the
// paint-event signature.
TEST_F(DrawableTest, PaintBoxHandsItsCanvasToOnPaint) {
    auto* box = Make<TsxPaintBox>(40, 40);
    Paint(*box);
    EXPECT_TRUE(Canvas().Calls.empty());
    TPaintRecorder recorder;
    box->OnPaint = Method<&TPaintRecorder::Painted>(&recorder);
    Paint(*box);
    EXPECT_EQ(recorder.Count, 1);
    EXPECT_EQ(recorder.LastSender, box);
    EXPECT_EQ(recorder.LastCanvas, &Canvas());
    const TPropInfo* event = TsxPaintBox::StaticClass()->Properties().Find("OnPaint");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(*event->MethodSignature, TsxPaintEvent::Signature());
}

TEST(DrawableRegistration, ShapesAndDesignClassesAreInThePaletteAndReadable) {
    struct Case {
        const char* Category;
        std::vector<TClass> Classes;
    };
    for (const Case& c :
         {Case{"Shapes",
               {TsxLine::StaticClass(), TsxRectangle::StaticClass(), TsxSidesRectangle::StaticClass(),
                TsxBlurRectangle::StaticClass(), TsxRoundRect::StaticClass(), TsxBlurRoundRect::StaticClass(),
                TsxEllipse::StaticClass(), TsxCircle::StaticClass(), TsxArc::StaticClass(), TsxPie::StaticClass(),
                TsxText::StaticClass(), TsxPath::StaticClass(), TsxImage::StaticClass(),
                TsxPaintBox::StaticClass()}},
          // The suites run with every unit: the designers' inspector joins the category.
          Case{"Design",
               {TsxSelection::StaticClass(), TsxSelectionPoint::StaticClass(), TsxDesignFrame::StaticClass(),
                TsxInspector::StaticClass()}}}) {
        // Each class must appear exactly once in its category, be found by name, and create an
        // instance of itself. The size check then rules out any extra class in the category.
        std::vector<TClass> listed;
        for (const TsxObjectClassEntry& e : sxObjectClassList())
            if (e.Category == c.Category) listed.push_back(e.ObjectClass);
        for (TClass cls : c.Classes) {
            EXPECT_EQ(std::count(listed.begin(), listed.end(), cls), 1) << cls->Name << " in " << c.Category;
            EXPECT_EQ(GetClass(cls->Name), cls);
            TOwned<TComponent> made(cls->CreateComponent(nullptr));
            EXPECT_EQ(made->ClassType(), cls);
        }
        EXPECT_EQ(listed.size(), c.Classes.size()) << c.Category;
    }
}

}  // namespace
