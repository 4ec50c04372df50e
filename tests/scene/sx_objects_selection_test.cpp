// The selection frame and the selection point under the pointer, their
// painting, hit tests and properties. Mouse calls carry local coordinates of
// the object at the time of the call, as the scene host sends them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawable_fixture.h"
#include "event_counter.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_selection.h"
#include "stream_text.h"

using namespace drawablefx;

namespace {

// The shift state that moves carry while the left button is held; DragTo sends it.
const TShiftState LeftHeld{ssLeft};

class SelectionTest : public DrawableTest {
protected:
    // The frame is 100×50 at (10,10) inside a 400×300 parent. Both events are counted from the
    // start, so each test sees only its own notifications.
    void SetUp() override {
        DrawableTest::SetUp();
        parent = Make<TsxVisualObject>(400, 300);
        frame = MakeIn<TsxSelection>(parent, 10, 10, 100, 50);
        frame->OnTrack = Method<&TEventCounter::Notify>(&tracks);
        frame->OnChange = Method<&TEventCounter::Notify>(&changes);
    }
    // Press, drag and release with the left button, at local points.
    void Press(float X, float Y, TMouseButton Button = mbLeft) { frame->MouseDown(Button, {}, X, Y); }
    // Mouse points are local to the frame as it is at the time of the call, so after the frame
    // moves the same numbers mean a different scene point.
    void DragTo(float X, float Y) { frame->MouseMove(LeftHeld, X, Y, 0, 0); }
    void Release(TMouseButton Button = mbLeft) { frame->MouseUp(Button, {}, 0, 0); }
    // The frame's rectangle in its parent's coordinates.
    TsxRect Bounds() const {
        const float x = frame->Position()->X(), y = frame->Position()->Y();
        return {x, y, x + frame->Width(), y + frame->Height()};
    }

    TsxVisualObject* parent = nullptr;
    TsxSelection* frame = nullptr;
    TEventCounter tracks, changes;
};

// A press inside the frame, away from the grips, starts a move. Moving the pointer by (10, 5)
// moves the frame by the same amount. OnTrack fires on each move, but OnChange fires only on
// release.
TEST_F(SelectionTest, DraggingTheInsideMovesTheFrameWithThePressedPoint) {
    Press(50, 20);
    EXPECT_EQ(frame->Dragging(), sdMoving);
    DragTo(60, 25);
    EXPECT_EQ(Bounds(), (TsxRect{20, 15, 120, 65}));
    EXPECT_EQ(tracks.Count, 1);
    EXPECT_EQ(changes.Count, 0);
    Release();
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(changes.LastSender, frame);
    EXPECT_EQ(frame->Dragging(), sdNone);
}

TEST_F(SelectionTest, APressCapturesThePointerUntilTheRelease) {
    Press(50, 20);
    EXPECT_EQ(Scene().Captured, frame);
    Release();
    EXPECT_EQ(Scene().Captured, nullptr);
}

// A left click with no move still reports a change. A right press starts no drag, so its moves
// neither track nor move the frame, and its release reports nothing.
TEST_F(SelectionTest, AClickWithoutMoveChangesButARightClickDoesNot) {
    Press(50, 20);
    Release();
    EXPECT_EQ(changes.Count, 1);
    Press(50, 20, mbRight);
    EXPECT_EQ(frame->Dragging(), sdNone);
    DragTo(70, 30);
    Release(mbRight);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(tracks.Count, 0);
    EXPECT_EQ(Bounds(), (TsxRect{10, 10, 110, 60}));
}

// Moves without the left button in the shift state do not drag, even after a left press.
TEST_F(SelectionTest, MovingWithoutTheLeftButtonOnlyFollowsTheGrips) {
    Press(50, 20);
    frame->MouseMove({ssShift}, 70, 30, 0, 0);
    frame->MouseMove({}, 70, 30, 0, 0);
    EXPECT_EQ(tracks.Count, 0);
    EXPECT_EQ(Bounds(), (TsxRect{10, 10, 110, 60}));
}

// The frame is reset to 100×50 at (0,0) and dragged from the middle of its left edge. In a
// 400-wide parent, x stops at 400 − 100 = 300 and a drag past the top left stops at (0,0). An
// 80-wide parent cannot hold the frame: the upper clamp of 80 − 100 = −20 is applied after the
// lower clamp of 0. Without ParentBounds nothing is clamped.
TEST_F(SelectionTest, ParentBoundsStopTheFrameAtTheParentsEdges) {
    struct Case {
        float ParentWidth;
        bool Bounded;
        float DragX, DragY;
        TsxPoint Expected;
    };
    for (const Case& c : {Case{400, true, 1000, 0, {300, 0}}, Case{400, true, -1000, -1000, {0, 0}},
                          // Wider than its parent: the last clamp wins.
                          Case{80, true, 30, 0, {-20, 0}}, Case{400, false, 1000, -100, {1000, -100}}}) {
        parent->SetWidth(c.ParentWidth);
        frame->SetParentBounds(c.Bounded);
        frame->SetBounds(0, 0, 100, 50);
        Press(0, 10);
        DragTo(c.DragX, 10 + c.DragY);
        Release();
        EXPECT_EQ(frame->Position()->Point(), c.Expected) << c.ParentWidth << " " << c.DragX;
    }
}

// ParentBounds is on, but with no parent nothing limits the frame. A move from (50,20) to (0,−500)
// shifts it by (−50, −520), from (10,10) to (−40,−510). Pressing its bottom-right corner and
// dragging to (150,80) then resizes it freely.
TEST_F(SelectionTest, AFrameWithoutAParentIsNotBound) {
    auto* loose = Make<TsxSelection>(100, 50, 10, 10);
    ASSERT_TRUE(loose->ParentBounds());
    loose->MouseDown(mbLeft, {}, 50, 20);
    loose->MouseMove(LeftHeld, 0, -500, 0, 0);
    EXPECT_EQ(loose->Position()->Point(), (TsxPoint{-40, -510}));
    loose->MouseUp(mbLeft, {}, 0, 0);
    loose->MouseDown(mbLeft, {}, 100, 50);
    loose->MouseMove(LeftHeld, 150, 80, 0, 0);
    EXPECT_EQ(loose->Width(), 150);
    EXPECT_EQ(loose->Height(), 80);
}

// On a 5×5 frame with grips of 3, the grips overlap and a press takes the first match in the order
// left-top, right-top, right-bottom, left-bottom. (2.5, 5) is as close to right-bottom as to
// left-bottom and gets right-bottom. (−3,−3) and (8,8) lie outside the frame yet still hit corner
// grips.
TEST_F(SelectionTest, APressPicksTheFirstGripInOrder) {
    frame->SetBounds(10, 10, 5, 5);
    struct Case {
        TsxPoint At;
        TsxSelectionDrag Drag;
    };
    for (const Case& c : {Case{{2.5f, 0}, sdLeftTop}, Case{{5, 0}, sdRightTop}, Case{{2.5f, 5}, sdRightBottom},
                          Case{{0, 5}, sdLeftBottom}, Case{{-3, -3}, sdLeftTop}, Case{{8, 8}, sdRightBottom}}) {
        Press(c.At.X, c.At.Y);
        EXPECT_EQ(frame->Dragging(), c.Drag) << c.At.X << ", " << c.At.Y;
        Release();
    }
    frame->SetBounds(10, 10, 100, 50);
    Press(50, 25);
    EXPECT_EQ(frame->Dragging(), sdMoving);
}

// A grip keeps the pointer's offset from its corner. Pressed at (2,1), a drag to (12,6) moves the
// left-top corner by (10,5): left 20, top 15, with right and bottom unchanged.
TEST_F(SelectionTest, GripsKeepTheirDistanceFromThePointer) {
    // Pressed 2 right of and 1 below the top-left corner, then moved by (10, 5).
    Press(2, 1);
    DragTo(12, 6);
    EXPECT_EQ(Bounds(), (TsxRect{20, 15, 110, 60}));
    // The local point moved with the frame: the same pointer again changes nothing.
    DragTo(2, 1);
    EXPECT_EQ(Bounds(), (TsxRect{20, 15, 110, 60}));
    Release();

    // Pressed 2 left of and 1 above the bottom-right corner.
    Press(88, 44);
    DragTo(108, 54);
    EXPECT_EQ(Bounds(), (TsxRect{20, 15, 130, 70}));
    Release();

    Press(1, 53);  // bottom-left, 1 in and 2 up
    DragTo(-9, 63);
    // On the now 110×55 frame, the left-bottom corner moves by (−10, 10) and the right-top corner
    // by (10, −10). Every DragTo counts as a track, the no-op one included, hence 5.
    EXPECT_EQ(Bounds(), (TsxRect{10, 15, 130, 80}));
    Release();
    Press(119, 1);  // top-right, 1 in and 1 down
    DragTo(129, -9);
    EXPECT_EQ(Bounds(), (TsxRect{10, 5, 140, 80}));
    EXPECT_EQ(tracks.Count, 5);
}

// Pressed 1 right and 2 below the left-top corner, the pointer goes past the right-bottom corner
// to scene (160,90). The size stops at the minimum of 15×15. The corner keeps its offset, landing
// at (160 − 1, 90 − 2) = (159, 88), so the right and bottom edges move to 174 and 103.
TEST_F(SelectionTest, ResizingPastTheOppositeCornerStopsAtMinSize) {
    Press(1, 2);
    // The pointer at (160, 90) in the parent.
    DragTo(150, 80);
    EXPECT_EQ(frame->Width(), 15);
    EXPECT_EQ(frame->Height(), 15);
    // The grabbed corner follows the pointer; the other edges move instead.
    EXPECT_EQ(frame->Position()->Point(), (TsxPoint{159, 88}));
}

// A right-bottom drag stops at the parent's 400×300 edges. A left-top drag stops at (0,0) while
// the right and bottom edges stay put.
TEST_F(SelectionTest, GripsStayInsideTheParent) {
    Press(100, 50);
    DragTo(1000, 1000);
    EXPECT_EQ(Bounds(), (TsxRect{10, 10, 400, 300}));
    Release();
    Press(0, 0);
    DragTo(-100, -100);
    EXPECT_EQ(Bounds(), (TsxRect{0, 0, 400, 300}));
}

// The ratio is taken at the press: 100/50 = 2. Dragging the right-bottom grip to (120,0) sets
// width 120 and height 120/2 = 60. At (20,0) the height would be 10, below the minimum of 15, so
// it becomes 15 and the width 30. The left-top corner does not move.
TEST_F(SelectionTest, ProportionalResizeKeepsTheRatioAndMinSize) {
    frame->SetProportional(true);
    Press(100, 50);
    EXPECT_EQ(frame->Ratio(), 2);
    DragTo(120, 0);
    EXPECT_EQ(frame->Width(), 120);
    EXPECT_EQ(frame->Height(), 60);
    DragTo(20, 0);
    EXPECT_EQ(frame->Width(), 30);
    EXPECT_EQ(frame->Height(), 15);
    EXPECT_EQ(frame->Position()->Point(), (TsxPoint{10, 10}));
}

// Moving the left-top grip by 40 makes the width 60 and the height 60/2 = 30, so the top comes
// down to 60 − 30 = 30. The drag is anchored at the bottom-right corner (110,60).
TEST_F(SelectionTest, ProportionalTopLeftResizeKeepsTheBottomRightCorner) {
    frame->SetProportional(true);
    Press(0, 0);
    DragTo(40, 7);
    EXPECT_EQ(Bounds(), (TsxRect{50, 30, 110, 60}));
    // Held at the minimum: the right and bottom edges still stay.
    DragTo(80, 0);
    EXPECT_EQ(Bounds(), (TsxRect{80, 45, 110, 60}));
}

TEST_F(SelectionTest, ABoundProportionalFrameShrinksToFitItsParentFromEveryGrip) {
    frame->SetProportional(true);
    struct Case {
        const char* Grip;
        TsxRect Start;
        TsxPoint Press, Pointer;
        TsxRect End;
    } cases[] = {
        {"right-bottom", {10, 10, 110, 110}, {100, 100}, {1000, 1000}, {10, 10, 300, 300}},
        {"left-top", {10, 10, 60, 110}, {0, 0}, {-100, -100}, {5, 0, 60, 110}},
        {"right-top", {10, 20, 110, 70}, {100, 0}, {1000, -1000}, {10, 0, 150, 70}},
        {"left-bottom", {300, 250, 340, 270}, {0, 20}, {-1000, 1000}, {240, 250, 340, 300}},
    };
    // Every grip grows until the first parent edge stops it, and the other side follows the ratio.
    // Right-bottom, ratio 1: 290 units below reach y 300, giving 290×290. Left-top, ratio 0.5: the
    // top stops at 0, so the height is 110 and the width 55, giving left 5. Right-top, ratio 2:
    // height 70 and width 140. Left-bottom, ratio 2: the bottom stops at 300, so the height is 50,
    // the width 100, and left 240.
    for (const Case& c : cases) {
        // SetBounds takes left, top, width and height, so each case starts from the rectangle
        // given in the table.
        frame->SetBounds(c.Start.Left, c.Start.Top, sxRectWidth(c.Start), sxRectHeight(c.Start));
        Press(c.Press.X, c.Press.Y);
        DragTo(c.Pointer.X, c.Pointer.Y);
        EXPECT_EQ(Bounds(), c.End) << c.Grip;
        Release();
    }
}

TEST_F(SelectionTest, AFrameWithoutHeightKeepsAFiniteRatio) {
    // This first click records a ratio of 2 while the frame still has height. After the height is
    // set to 0, the press keeps that ratio instead of dividing by zero.
    Press(50, 20);
    Release();
    frame->SetHeight(0);
    frame->SetProportional(true);
    Press(100, 0);
    EXPECT_EQ(frame->Ratio(), 2);
    // At (100,0) on a zero-height frame the right-top grip comes before right-bottom in grip
    // order. Its drag is limited by the room above the frame.
    DragTo(60, 0);
    EXPECT_TRUE(std::isfinite(frame->Height()));
    // A top grip: the room of 10 above the frame holds it to 20 x 10.
    EXPECT_EQ(Bounds(), (TsxRect{10, 0, 30, 10}));

    // A frame that has always had zero height reports a ratio of 1.
    auto* flat = MakeIn<TsxSelection>(parent, 0, 0, 40, 0);
    flat->MouseDown(mbLeft, {}, 40, 0);
    EXPECT_EQ(flat->Ratio(), 1);
}

TEST_F(SelectionTest, SettersKeepTheirRanges) {
    struct Case {
        float Set, Read;
    };
    // The grip size is held to 1..20: 50 reads 20, 0.5 reads 1, and 7 stays 7. A minimum size
    // below 1 reads 1.
    for (const Case& c : {Case{50, 20}, Case{0.5f, 1}, Case{7, 7}}) {
        frame->SetGripSize(c.Set);
        EXPECT_EQ(frame->GripSize(), c.Read) << c.Set;
    }
    frame->SetMinSize(0);
    EXPECT_EQ(frame->MinSize(), 1);
    frame->SetMinSize(-5);
    EXPECT_EQ(frame->MinSize(), 1);
}

// The outline is inset by half a unit and drawn with the frame's opacity. Each grip follows as a
// white fill and then an outline, on the square ±GripSize around its corner. Grips are drawn in
// the order left-top, right-top, left-bottom, right-bottom, which differs from the order presses
// test them.
TEST_F(SelectionTest, PaintsADashedFrameAndFourGrips) {
    frame->SetGripSize(4);
    frame->SetOpacity(0.5f);
    Paint(*frame);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"DrawRect", "FillEllipse", "DrawEllipse", "FillEllipse",
                                                          "DrawEllipse", "FillEllipse", "DrawEllipse", "FillEllipse",
                                                          "DrawEllipse"}));
    const TCanvasCall& outline = Canvas().Calls[0];
    EXPECT_EQ(outline.Rect, (TsxRect{0.5f, 0.5f, 99.5f, 49.5f}));
    EXPECT_EQ(outline.StrokeColor, 0xFF1072C5u);
    EXPECT_EQ(outline.StrokeThickness, 1);
    EXPECT_FLOAT_EQ(outline.Opacity, 0.5f);
    EXPECT_EQ(Canvas().StrokeDash(), sxDashSolid);
    const TsxRect grips[] = {{-4, -4, 4, 4}, {96, -4, 104, 4}, {-4, 46, 4, 54}, {96, 46, 104, 54}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Canvas().Calls[1 + 2 * i].Rect, grips[i]) << i;
        EXPECT_EQ(Canvas().Calls[1 + 2 * i].FillColor, 0xFFFFFFFFu) << i;
        EXPECT_EQ(Canvas().Calls[2 + 2 * i].Rect, grips[i]) << i;
    }
}

// Hovering within the right-top grip marks it hot and requests one repaint. A further move inside
// the same grip requests none. The hot grip, the second filled in drawing order, is painted red;
// moving to the middle or leaving the frame clears it.
TEST_F(SelectionTest, TheGripUnderThePointerTurnsRedUntilThePointerLeaves) {
    Scene().AddedRects.clear();
    frame->MouseMove({}, 99, 1, 0, 0);
    EXPECT_TRUE(frame->Hot(scRightTop));
    EXPECT_FALSE(frame->Hot(scLeftTop));
    EXPECT_EQ(Scene().AddedRects.size(), 1u);
    frame->MouseMove({}, 98, 2, 0, 0);
    EXPECT_EQ(Scene().AddedRects.size(), 1u) << "repainted without a change";
    Paint(*frame);
    EXPECT_EQ(Calls("FillEllipse")[1].FillColor, 0xFFFF0000u);
    EXPECT_EQ(Calls("FillEllipse")[0].FillColor, 0xFFFFFFFFu);
    frame->MouseMove({}, 50, 25, 0, 0);
    EXPECT_FALSE(frame->Hot(scRightTop));
    frame->MouseMove({}, 0, 0, 0, 0);
    ASSERT_TRUE(frame->Hot(scLeftTop));
    frame->MouseLeave();
    EXPECT_FALSE(frame->Hot(scLeftTop));
}

// HideSelection suppresses all drawing, but dragging still moves the frame.
TEST_F(SelectionTest, AHiddenSelectionIsNotDrawnButStillMoves) {
    frame->SetHideSelection(true);
    Paint(*frame);
    EXPECT_TRUE(Canvas().Calls.empty());
    Press(50, 20);
    DragTo(60, 20);
    EXPECT_EQ(frame->Position()->X(), 20);
}

TEST_F(SelectionTest, HitInsideAndOnTheGrips) {
    struct Case {
        TsxPoint Scene;
        bool Hit;
    };
    // The frame spans scene 10..110 × 10..60 with grips of 3. (8,8) and (113,63) lie 2 and 3 units
    // past corners, within the grips. (10,30) is exactly on the left edge and does not hit, nor
    // does (6,30), 4 units out beside no corner.
    for (const Case& c : {Case{{60, 30}, true}, Case{{8, 8}, true}, Case{{113, 63}, true}, Case{{10, 30}, false},
                          Case{{6, 30}, false}, Case{{114, 35}, false}})
        EXPECT_EQ(frame->PointInObject(c.Scene.X, c.Scene.Y), c.Hit) << c.Scene.X << ", " << c.Scene.Y;
}

TEST_F(SelectionTest, AreasReachPastTheFrameForTheGrips) {
    frame->SetGripSize(6);
    // With grips of 6, the absolute rectangle reaches 5 units past the 10..110 × 10..60 frame and
    // the update rectangle 8.
    EXPECT_EQ(frame->GetAbsoluteRect(), (TsxRect{5, 5, 115, 65}));
    EXPECT_EQ(frame->GetUpdateRect(), (TsxRect{2, 2, 118, 68}));
}

// For each grip size and scale, the update rectangle must contain every grip circle with its
// half-unit outline, mapped to absolute coordinates. Their union with the update rectangle must
// then equal the update rectangle.
TEST_F(SelectionTest, TheUpdateRectangleCoversTheGripsAtEveryGripSizeAndScale) {
    for (float grip : {3.0f, 20.0f})
        for (float scale : {1.0f, 2.0f}) {
            frame->SetGripSize(grip);
            frame->Scale()->SetPoint({scale, scale});
            // The grips' circles with their outline, half a unit wide.
            const float reach = grip + 0.5f;
            const TsxRect grips = frame->LocalToAbsoluteRect({-reach, -reach, 100 + reach, 50 + reach});
            const TsxRect area = frame->GetUpdateRect();
            EXPECT_EQ(sxUnionRect(area, grips), area) << "grip size " << grip << ", scale " << scale;
        }
}

TEST(SelectionStorage, PropertiesAndTheirDefaults) {
    TOwned<TsxSelection> frame(new TsxSelection(nullptr));
    const std::string fresh = SaveAsText(*frame);
    // GripSize, HideSelection and Proportional are written even at their defaults. ParentBounds
    // and MinSize are left out until changed.
    for (const char* written : {"GripSize = 3.0", "HideSelection = False", "Proportional = False"})
        EXPECT_NE(fresh.find(written), std::string::npos) << written << " missing in\n" << fresh;
    for (const char* left : {"ParentBounds", "MinSize"})
        EXPECT_EQ(fresh.find(left), std::string::npos) << left << " in\n" << fresh;
    frame->SetParentBounds(false);
    frame->SetMinSize(40);
    frame->SetGripSize(5);
    TOwned<TsxSelection> copy(new TsxSelection(nullptr));
    LoadFromText(*copy, SaveAsText(*frame));
    EXPECT_FALSE(copy->ParentBounds());
    EXPECT_EQ(copy->MinSize(), 40);
    EXPECT_EQ(copy->GripSize(), 5);
}

class SelectionPointTest : public DrawableTest {
protected:
    // The parent is 200×100 at (10,10), so the point's position (50,50) is scene (60,60).
    void SetUp() override {
        DrawableTest::SetUp();
        parent = Make<TsxVisualObject>(200, 100, 10, 10);
        point = new TsxSelectionPoint(nullptr);
        parent->AddObject(point);
        point->Position()->SetPoint({50, 50});
        point->OnTrack = Method<&TEventCounter::Notify>(&tracks);
        point->OnChange = Method<&TEventCounter::Notify>(&changes);
    }
    TsxVisualObject* parent = nullptr;
    TsxSelectionPoint* point = nullptr;
    TEventCounter tracks, changes;
};

// The point starts 6 wide, twice the default grip of 3. Setting its width or height is ignored. A
// later grip size, clamped here to 20, leaves the width at 6.
TEST_F(SelectionPointTest, KeepsItsSizeAtTwiceTheGripSize) {
    EXPECT_EQ(point->Width(), 6);
    point->SetWidth(40);
    point->SetHeight(0);
    EXPECT_EQ(point->Width(), 6);
    EXPECT_EQ(point->Height(), 6);
    point->SetGripSize(50);
    EXPECT_EQ(point->GripSize(), 20);
    EXPECT_EQ(point->Width(), 6) << "the grip size resized the point";
    EXPECT_TRUE(point->NoDesignFrame());
}

TEST_F(SelectionPointTest, APressCapturesThePointerUntilTheRelease) {
    point->MouseDown(mbLeft, {}, 1, 1);
    EXPECT_EQ(Scene().Captured, point);
    point->MouseUp(mbLeft, {}, 1, 1);
    EXPECT_EQ(Scene().Captured, nullptr);
}

TEST_F(SelectionPointTest, IsHitOnlyWithinTheGripSizeOfItsPosition) {
    struct Case {
        TsxPoint Scene;
        bool Hit;
    };
    // A hit needs both offsets from the point under 3. (62.9, 57.1) is 2.9 off on each axis and
    // hits, though more than 3 away in a straight line. (63, 60) is exactly 3 off and misses.
    for (const Case& c : {Case{{60, 60}, true}, Case{{62.9f, 57.1f}, true}, Case{{63, 60}, false},
                          Case{{65, 65}, false}, Case{{57.5f, 60}, true}})
        EXPECT_EQ(point->PointInObject(c.Scene.X, c.Scene.Y), c.Hit) << c.Scene.X << ", " << c.Scene.Y;
}

// A move before any press does nothing. After a left press, the point moves by the local pointer
// position: (50,50) + (10,−5) = (60,45). A move of (500,−500) is clamped to the parent's 200×100,
// giving (200,0). Each move counts as a track, and the release reports one change.
TEST_F(SelectionPointTest, FollowsThePointerWithinItsParentWhilePressed) {
    point->MouseMove(LeftHeld, 10, 10, 0, 0);
    EXPECT_EQ(point->Position()->Point(), (TsxPoint{50, 50}));
    point->MouseDown(mbLeft, {}, 1, 1);
    EXPECT_TRUE(point->Pressed());
    point->MouseMove(LeftHeld, 10, -5, 0, 0);
    EXPECT_EQ(point->Position()->Point(), (TsxPoint{60, 45}));
    point->MouseMove(LeftHeld, 500, -500, 0, 0);
    EXPECT_EQ(point->Position()->Point(), (TsxPoint{200, 0}));
    EXPECT_EQ(tracks.Count, 2);
    point->MouseUp(mbLeft, {}, 0, 0);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_FALSE(point->Pressed());

    // A right press does not drag. With ParentBounds off, the point can leave the parent: (200,0)
    // + (10,−20) = (210,−20).
    point->SetParentBounds(false);
    point->MouseDown(mbRight, {}, 0, 0);
    point->MouseMove(LeftHeld, 10, 10, 0, 0);
    point->MouseUp(mbRight, {}, 0, 0);
    EXPECT_EQ(changes.Count, 1) << "a right press dragged the point";
    point->MouseDown(mbLeft, {}, 0, 0);
    point->MouseMove(LeftHeld, 10, -20, 0, 0);
    EXPECT_EQ(point->Position()->Point(), (TsxPoint{210, -20}));
}

// The grip spans ±GripSize around the position, filled white and outlined. Its fill turns red
// while the scene selects the point. The selection is cleared afterwards so later paints are not
// affected.
TEST_F(SelectionPointTest, PaintsARedGripWhenSelected) {
    point->SetGripSize(5);
    Paint(*point);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"FillEllipse", "DrawEllipse"}));
    EXPECT_EQ(Canvas().Calls[0].Rect, (TsxRect{-5, -5, 5, 5}));
    EXPECT_EQ(Canvas().Calls[0].FillColor, 0xFFFFFFFFu);
    EXPECT_EQ(Canvas().Calls[1].StrokeColor, 0xFF1072C5u);
    Scene().Selected = point;
    Paint(*point);
    EXPECT_EQ(Canvas().Calls[0].FillColor, 0xFFFF0000u);
    Scene().Selected = nullptr;
}

// Entering and leaving each request one repaint.
TEST_F(SelectionPointTest, EnteringAndLeavingRepaint) {
    Scene().AddedRects.clear();
    point->MouseEnter();
    point->MouseLeave();
    EXPECT_EQ(Scene().AddedRects.size(), 2u);
}

// The design frame paints nothing, yet publishes the same OnChange and OnTrack events as the
// selection.
TEST_F(DrawableTest, DesignFrameDrawsNothing) {
    auto* frame = Make<TsxDesignFrame>(50, 50);
    Paint(*frame);
    EXPECT_TRUE(Canvas().Calls.empty());
    EXPECT_NE(TsxDesignFrame::StaticClass()->Properties().Find("OnChange"), nullptr);
    EXPECT_NE(TsxDesignFrame::StaticClass()->Properties().Find("OnTrack"), nullptr);
}

}  // namespace
