// Visual objects: matrices and coordinates, update rectangles, absolute
// opacity, SetBoundsRect and Repaint.
#include "scene/sx_scene_visual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "scene/sx_classes_matrix.h"
#include "scene/sx_classes_rects.h"
#include "visual_scene_fixture.h"

using namespace visualfx;

namespace {

// A tolerance of 1e-3 absorbs the float error that rotation by sine and cosine leaves.
void ExpectPointNear(const TsxPoint& Actual, const TsxPoint& Expected) {
    EXPECT_NEAR(Actual.X, Expected.X, 1e-3f);
    EXPECT_NEAR(Actual.Y, Expected.Y, 1e-3f);
}

void ExpectRectNear(const TsxRect& Actual, const TsxRect& Expected) {
    EXPECT_NEAR(Actual.Left, Expected.Left, 1e-3f);
    EXPECT_NEAR(Actual.Top, Expected.Top, 1e-3f);
    EXPECT_NEAR(Actual.Right, Expected.Right, 1e-3f);
    EXPECT_NEAR(Actual.Bottom, Expected.Bottom, 1e-3f);
}

using VisualMatrixTest = VisualTest;

// Rotation is about the centre (50,25): at 90 degrees local (0,0), offset (-50,-25), turns to
// (25,-50) and lands at (75,-25); the reverse mapping must return the local point.
TEST_F(VisualMatrixTest, RotatedObjectMapsCornersAboutItsCentre) {
    struct Case {
        float Angle;
        TsxPoint Local;
        TsxPoint Parent;
    };
    const Case cases[] = {
        {90, {0, 0}, {75, -25}}, {90, {100, 50}, {25, 75}}, {180, {0, 0}, {100, 50}},
        {-90, {0, 0}, {25, 75}}, {0, {100, 50}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Angle);
        // A fresh object per case, removed and freed at the end, so no angle carries over.
        TsxVisualObject* obj = MakeVisual(nullptr, "rotated", 0, 0, 100, 50, &Scene());
        obj->SetRotateAngle(c.Angle);
        ExpectPointNear(obj->LocalToAbsolute(c.Local), c.Parent);
        ExpectPointNear(obj->AbsoluteToLocal(c.Parent), c.Local);
        Scene().RemoveObject(obj);
        obj->Free();
    }
}

TEST_F(VisualMatrixTest, AbsoluteRectOfARotatedObjectIsTheBoxAroundItsCorners) {
    TsxVisualObject* obj = MakeVisual(nullptr, "rotated", 0, 0, 100, 50, &Scene());
    obj->SetRotateAngle(90);
    // At 90 degrees the 100 by 50 box turns about (50,25) into x 25 to 75 and y -25 to 75.
    ExpectRectNear(obj->GetAbsoluteRect(), {25, -25, 75, 75});
    obj->SetRotateAngle(45);
    const TsxRect box = obj->GetAbsoluteRect();
    // At 45 degrees the box around the corners is wider and taller than the unrotated sides.
    EXPECT_GT(sxRectWidth(box), 100);
    EXPECT_GT(sxRectHeight(box), 50);
}

TEST_F(VisualMatrixTest, ChildFollowsItsParentsMoveAndScale) {
    TsxVisualObject* parent = MakeVisual(nullptr, "parent", 10, 20, 200, 200, &Scene());
    TsxVisualObject* child = MakeVisual(parent, "child", 5, 5, 10, 10);
    // Parent at (10,20) plus child at (5,5) places the child's origin at (15,25).
    ExpectPointNear(child->LocalToAbsolute({0, 0}), {15, 25});

    // The cached matrices below the parent are marked, not recomputed, and
    // the next question sees the new place.
    parent->Position()->SetPoint({100, 100});
    parent->Scale()->SetPoint({2, 3});
    // Child local (1,1) is (6,6) in the parent; scaling by (2,3) and moving to (100,100) gives
    // (112,118).
    ExpectPointNear(child->LocalToAbsolute({1, 1}), {100 + 2 * 6, 100 + 3 * 6});
    ExpectPointNear(child->AbsoluteToLocal({112, 118}), {1, 1});
    const TsxPoint scale = child->GetAbsoluteScale();
    // The absolute scale is the product of the chain's scales, here the parent's (2,3).
    EXPECT_EQ(scale.X, 2);
    EXPECT_EQ(scale.Y, 3);
}

TEST_F(VisualMatrixTest, VectorsIgnoreTranslation) {
    TsxVisualObject* obj = MakeVisual(nullptr, "moved", 40, 30, 10, 10, &Scene());
    obj->Scale()->SetPoint({2, 2});
    // Vectors take the scale but not the position (40,30), so (1,1) becomes (2,2).
    const TsxVector v = obj->LocalToAbsoluteVector({1, 1, 1});
    EXPECT_EQ(v.X, 2);
    EXPECT_EQ(v.Y, 2);
    const TsxVector back = obj->AbsoluteToLocalVector({2, 2, 1});
    EXPECT_EQ(back.X, 1);
    EXPECT_EQ(back.Y, 1);
}

// Without an inverse the mapping must stay finite, and a collapsed object
// must not claim points of the scene as its inside.
TEST_F(VisualMatrixTest, ObjectWithoutAnInverseMapsToFinitePointsOutsideIt) {
    // 1e-20 squared is 1e-40, below the normal float range, so inverting the determinant overflows
    // the float range.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* Name;
        TsxPoint Scale;
    };
    const Case cases[] = {
        {"zero width", {0, 1}},  {"both zero", {0, 0}},        {"reciprocal overflows", {1e-20f, 1e-20f}},
        {"NaN scale", {nan, 1}}, {"infinite scale", {inf, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxVisualObject* root = MakeVisual(nullptr, "root", 0, 0, 100, 100, &Scene());
        // With root's own hit testing off, any non-null ObjectAtPoint result could only be the
        // collapsed child.
        root->SetHitTest(false);
        TsxVisualObject* obj = MakeVisual(root, "collapsed", 10, 10, 50, 50);
        obj->Scale()->SetPoint(c.Scale);
        // The points span the child's unscaled area from (10,10) to (60,60).
        for (TsxPoint p : {TsxPoint{10, 10}, TsxPoint{11, 11}, TsxPoint{35, 35}, TsxPoint{59, 59}}) {
            EXPECT_TRUE(Finite(obj->AbsoluteToLocal(p)));
            EXPECT_FALSE(obj->PointInObject(p.X, p.Y));
            EXPECT_EQ(root->ObjectAtPoint(p.X, p.Y), nullptr);
        }
        Scene().RemoveObject(root);
        root->Free();
    }
}

TEST_F(VisualMatrixTest, SetBoundsRectTurnedInsideOutMirrorsTheObject) {
    TsxVisualObject* obj = MakeVisual(nullptr, "obj", 10, 10, 50, 50, &Scene());
    // Left 40 past right 10 gives width 30 and a mirrored X scale of -1.
    obj->SetBoundsRect({40, 0, 10, 30});
    EXPECT_EQ(obj->Width(), 30);
    EXPECT_EQ(obj->Height(), 30);
    EXPECT_EQ(obj->Scale()->X(), -1);
    EXPECT_EQ(obj->Scale()->Y(), 1);
    // The mirrored object covers the rectangle that was asked for.
    ExpectRectNear(obj->GetAbsoluteRect(), {20, 10, 50, 40});
}

TEST_F(VisualMatrixTest, SetBoundsRectKeepsARotatedObjectsCentreInPlace) {
    TsxVisualObject* parent = MakeVisual(nullptr, "parent", 7, 3, 400, 400, &Scene());
    TsxVisualObject* obj = MakeVisual(parent, "obj", 50, 50, 100, 50);
    obj->SetRotateAngle(30);
    // The absolute centre of the 100 by 50 object before the change.
    const TsxPoint centre = obj->LocalToAbsolute({50, 25});
    // Grow by 10 on every side: the centre stays, the size grows.
    obj->SetBoundsRect({-10, -10, 110, 60});
    // Growing 10 on each side gives 120 by 70, with the new centre at local (60,35).
    EXPECT_EQ(obj->Width(), 120);
    EXPECT_EQ(obj->Height(), 70);
    ExpectPointNear(obj->LocalToAbsolute({60, 35}), centre);
}

// Every way of moving an object to a new parent leaves no cached place behind:
// the object and its subtree are painted, hit and invalidated where they now are.
TEST_F(VisualMatrixTest, MovedSubtreeTakesItsNewPlace) {
    struct Case {
        const char* Name;
        void (*Move)(TsxVisualObject* Child, TsxVisualObject* To);
    };
    // Each case reparents child by a different route, so all three must drop the cached matrices
    // and rectangles of the moved subtree.
    const Case cases[] = {
        {"AddObject", [](TsxVisualObject* Child, TsxVisualObject* To) { To->AddObject(Child); }},
        {"SetParent", [](TsxVisualObject* Child, TsxVisualObject* To) { Child->SetParent(To); }},
        {"stream parent", [](TsxVisualObject* Child, TsxVisualObject* To) { Child->SetParentComponent(To); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxVisualObject* from = MakeVisual(nullptr, "from", 10, 10, 50, 50, &Scene());
        TsxVisualObject* to = MakeVisual(nullptr, "to", 200, 100, 50, 50, &Scene());
        TsxVisualObject* child = MakeVisual(from, "child", 5, 5, 20, 20);
        TsxVisualObject* leaf = MakeVisual(child, "leaf", 1, 1, 4, 4);
        // Everything cached at the old place.
        ExpectPointNear(leaf->LocalToAbsolute({0, 0}), {16, 16});
        ExpectRectNear(leaf->GetUpdateRect(), {16, 16, 20, 20});
        ExpectRectNear(from->GetUpdateRect(), {10, 10, 60, 60});
        ExpectRectNear(to->GetUpdateRect(), {200, 100, 250, 150});

        c.Move(child, to);

        // In to at (200,100) the same chain gives (205,105) for child and (206,106) for leaf.
        ExpectPointNear(child->LocalToAbsolute({0, 0}), {205, 105});
        ExpectPointNear(leaf->LocalToAbsolute({0, 0}), {206, 106});
        ExpectPointNear(leaf->AbsoluteToLocal({207, 107}), {1, 1});
        ExpectRectNear(leaf->GetAbsoluteRect(), {206, 106, 210, 110});
        ExpectRectNear(leaf->GetUpdateRect(), {206, 106, 210, 110});
        ExpectRectNear(child->GetUpdateRect(), {205, 105, 225, 125});
        EXPECT_EQ(to->ObjectAtPoint(208, 108), leaf);
        // With child gone, the point (18,18) that used to be child's hits from itself.
        EXPECT_EQ(from->ObjectAtPoint(18, 18), from);

        Scene().RemoveObject(from);
        Scene().RemoveObject(to);
        from->Free();
        to->Free();
    }
}

TEST_F(VisualMatrixTest, ObjectTakenOutOfItsParentStandsAtItsOwnPosition) {
    TsxVisualObject* parent = MakeVisual(nullptr, "parent", 100, 100, 50, 50, &Scene());
    TOwned<TsxVisualObject> child(MakeVisual(parent, "child", 5, 5, 20, 20));
    ExpectRectNear(child->GetAbsoluteRect(), {105, 105, 125, 125});

    // Once removed, the child has no parent and its absolute rectangle comes from its own position
    // alone.
    parent->RemoveObject(child.get());

    ExpectRectNear(child->GetAbsoluteRect(), {5, 5, 25, 25});
}

using VisualUpdateRectTest = VisualTest;

// The expected rectangles for a 50 by 40 object at (100,100): 5 on each side in the second focus
// state, 4 on each side plus 13 more on top when selected, and left -1, top -21, bottom +1 with
// the right edge at 259 as the placement target.
TEST_F(VisualUpdateRectTest, MarginsForFocusSelectionAndPlacementTarget) {
    auto* obj = MakeVisual<TFocusableVisual>(nullptr, "obj", 100, 100, 50, 40, &Scene());
    ExpectRectNear(obj->GetUpdateRect(), {100, 100, 150, 140});

    obj->SetFocusState(false, true);
    // The margin changes only after RecalcUpdateRect.
    obj->RecalcUpdateRect();
    ExpectRectNear(obj->GetUpdateRect(), {100, 100, 150, 140});
    obj->SetFocusState(true, true);
    obj->RecalcUpdateRect();
    ExpectRectNear(obj->GetUpdateRect(), {95, 95, 155, 145});

    obj->SetFocusState(false, false);
    Scene().Selected = obj;
    obj->RecalcUpdateRect();
    ExpectRectNear(obj->GetUpdateRect(), {96, 96 - 13, 154, 144});

    Scene().Selected = nullptr;
    Scene().PlaceObject = obj;
    obj->RecalcUpdateRect();
    ExpectRectNear(obj->GetUpdateRect(), {99, 79, 99 + 160, 141});
}

TEST_F(VisualUpdateRectTest, ChildOutsideAClippingParentGetsAnEmptyRect) {
    TsxVisualObject* parent = MakeVisual(nullptr, "parent", 0, 0, 100, 100, &Scene());
    parent->SetClipChildren(true);
    TsxVisualObject* inside = MakeVisual(parent, "inside", 50, 50, 100, 100);
    TsxVisualObject* outside = MakeVisual(parent, "outside", 200, 200, 10, 10);
    // Inside spans 50 to 150 but is clipped to the parent's edge at 100.
    ExpectRectNear(inside->GetUpdateRect(), {50, 50, 100, 100});
    EXPECT_TRUE(sxIsRectEmpty(outside->GetUpdateRect()));
    // The clipping parent does not grow by its children.
    ExpectRectNear(parent->GetUpdateRect(), {0, 0, 100, 100});
}

TEST_F(VisualUpdateRectTest, ParentGrowsByItsChildrenVisibleOrNot) {
    TsxVisualObject* parent = MakeVisual(nullptr, "parent", 0, 0, 10, 10, &Scene());
    TsxVisualObject* child = MakeVisual(parent, "child", 50, 60, 10, 10);
    child->SetVisible(false);
    // The 0 to 10 parent grows to cover the hidden child at 50..60 by 60..70.
    ExpectRectNear(parent->GetUpdateRect(), {0, 0, 60, 70});
}

// Children whose areas were worked out follow their parent's change; the
// others are worked out when asked. A parent of many children marks only the
// ones worked out, so each way a child can leave must take it off that list.
TEST_F(VisualUpdateRectTest, WorkedOutChildAreasFollowTheirParent) {
    struct TChange {
        const char* Name;
        void (*Change)(TsxVisualObject* Parent, TsxVisualObject* Seen);
        TsxRect Expected;
    };
    // Seen is at 50..70 in both axes: a parent width of 60 clips it to x 50..60, and a parent move
    // by 10 shifts it to x 60..80.
    const TChange cases[] = {
        {"clip shrinks", [](TsxVisualObject* Parent, TsxVisualObject*) { Parent->SetBounds(0, 0, 60, 100); },
         {50, 50, 60, 70}},
        {"parent moves", [](TsxVisualObject* Parent, TsxVisualObject*) { Parent->SetBounds(10, 0, 100, 100); },
         {60, 50, 80, 70}},
        {"taken out and put back",
         [](TsxVisualObject* Parent, TsxVisualObject* Seen) {
             Parent->RemoveObject(Seen);
             Parent->SetBounds(10, 0, 100, 100);
             Parent->AddObject(Seen);
         },
         {60, 50, 80, 70}},
        {"a sibling worked out and freed",
         [](TsxVisualObject* Parent, TsxVisualObject*) {
             TsxVisualObject* gone = MakeVisual(Parent, "gone", 0, 0, 5, 5);
             gone->GetUpdateRect();
             gone->Free();
             Parent->SetBounds(10, 0, 100, 100);
         },
         {60, 50, 80, 70}},
    };
    for (const TChange& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxVisualObject* parent = MakeVisual(nullptr, "parent", 0, 0, 100, 100, &Scene());
        parent->SetClipChildren(true);
        // Five children whose areas are never asked for, so they never join the worked-out list.
        for (int i = 0; i < 5; ++i) MakeVisual(parent, "unseen" + std::to_string(i), 0, 10.0f * i, 10, 10);
        TsxVisualObject* seen = MakeVisual(parent, "seen", 50, 50, 20, 20);
        ExpectRectNear(seen->GetUpdateRect(), {50, 50, 70, 70});
        // Working out the parent's area too means the change starts from a fully cached state.
        parent->GetUpdateRect();

        c.Change(parent, seen);

        ExpectRectNear(seen->GetUpdateRect(), c.Expected);
        Scene().RemoveObject(parent);
        parent->Free();
    }
}

TEST_F(VisualUpdateRectTest, AChildAddedWidensAParentThatDoesNotClip) {
    TsxVisualObject* parent = MakeVisual(nullptr, "parent", 0, 0, 10, 10, &Scene());
    ExpectRectNear(parent->GetUpdateRect(), {0, 0, 10, 10});
    MakeVisual(parent, "child", 50, 60, 10, 10);
    // Adding a child after the parent's area was worked out must still widen it to cover the
    // child.
    ExpectRectNear(parent->GetUpdateRect(), {0, 0, 60, 70});
}

// While updates are locked the cached rectangle omits the focus margin, and it stays so after
// unlocking until RecalcUpdateRect runs.
TEST_F(VisualUpdateRectTest, WhileUpdatesAreLockedThePlainRectIsCached) {
    auto* obj = MakeVisual<TFocusableVisual>(nullptr, "obj", 0, 0, 10, 10, &Scene());
    obj->SetFocusState(true, true);
    Scene().DisableUpdate = true;
    obj->RecalcUpdateRect();
    ExpectRectNear(obj->GetUpdateRect(), {0, 0, 10, 10});
    Scene().DisableUpdate = false;
    ExpectRectNear(obj->GetUpdateRect(), {0, 0, 10, 10});
    obj->RecalcUpdateRect();
    // The 10 by 10 object with a 5 margin on each side spans -5 to 15.
    ExpectRectNear(obj->GetUpdateRect(), {-5, -5, 15, 15});
}

TEST_F(VisualUpdateRectTest, MovingRepaintsTheOldAndTheNewArea) {
    TsxVisualObject* obj = MakeVisual(nullptr, "obj", 0, 0, 10, 10, &Scene());
    obj->GetUpdateRect();
    // Cleared after the first read, so only the rectangles the move adds are checked.
    Scene().AddedRects.clear();
    obj->Position()->SetPoint({100, 0});
    ASSERT_GE(Scene().AddedRects.size(), 2u);
    // The old area is expected first, the new one last.
    ExpectRectNear(Scene().AddedRects.front(), {0, 0, 10, 10});
    ExpectRectNear(Scene().AddedRects.back(), {100, 0, 110, 10});
}

TEST_F(VisualUpdateRectTest, RepaintRules) {
    struct Case {
        const char* Name;
        bool DesignTime;
        bool Visible;
        bool DesignHide;
        bool ParentVisible;
        bool DisableUpdate;
        bool Repaints;
    };
    // The cases show that at design time Visible and a hidden parent are ignored and DesignHide
    // blocks the repaint; at run time DesignHide is ignored; locked updates always block; a
    // repaint adds exactly one rectangle.
    const Case cases[] = {
        {"visible at run time", false, true, false, true, false, true},
        {"hidden at run time", false, false, false, true, false, false},
        {"hidden at design time", true, false, false, true, false, true},
        {"design-hidden at design time", true, true, true, true, false, false},
        {"design-hidden at run time", false, true, true, true, false, true},
        {"hidden parent at run time", false, true, false, false, false, false},
        {"hidden parent at design time", true, true, false, false, false, true},
        {"updates locked", false, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxVisualObject* parent = MakeVisual(nullptr, "parent", 0, 0, 10, 10, &Scene());
        TsxVisualObject* obj = MakeVisual(parent, "obj", 0, 0, 10, 10);
        obj->SetVisible(c.Visible);
        obj->SetDesignHide(c.DesignHide);
        parent->SetVisible(c.ParentVisible);
        Scene().DesignTime = c.DesignTime;
        Scene().DisableUpdate = c.DisableUpdate;
        Scene().AddedRects.clear();
        obj->Repaint();
        EXPECT_EQ(Scene().AddedRects.size(), c.Repaints ? 1u : 0u);
        // Reset so later cases and tests run at run time with updates on.
        Scene().DesignTime = false;
        Scene().DisableUpdate = false;
        Scene().RemoveObject(parent);
        parent->Free();
    }
}

using VisualOpacityTest = VisualTest;

// The expected values fit a factor of 0.8 per level under a disabled object: grandchild 0.5 times
// 0.8 is 0.4, and greatGrandchild 0.4 times 0.8 is 0.32.
TEST_F(VisualOpacityTest, DisabledObjectsBelowTheRootsChildrenFadeByLevel) {
    TsxVisualObject* root = MakeVisual(nullptr, "root", 0, 0, 100, 100, &Scene());
    TsxVisualObject* child = MakeVisual(root, "child", 0, 0, 10, 10);
    TsxVisualObject* grandchild = MakeVisual(child, "grandchild", 0, 0, 10, 10);
    TsxVisualObject* greatGrandchild = MakeVisual(grandchild, "greatGrandchild", 0, 0, 10, 10);
    grandchild->SetOpacity(0.5f);

    child->SetEnabled(false);
    EXPECT_FLOAT_EQ(child->GetAbsoluteOpacity(), 1);
    EXPECT_FLOAT_EQ(grandchild->GetAbsoluteOpacity(), 0.4f);
    EXPECT_FLOAT_EQ(greatGrandchild->GetAbsoluteOpacity(), 0.32f);

    child->SetEnabled(true);
    // Once enabled again, the fade goes away and greatGrandchild takes grandchild's 0.5.
    EXPECT_FLOAT_EQ(grandchild->GetAbsoluteOpacity(), 0.5f);
    EXPECT_FLOAT_EQ(greatGrandchild->GetAbsoluteOpacity(), 0.5f);

    root->SetEnabled(false);
    EXPECT_FLOAT_EQ(root->GetAbsoluteOpacity(), 1);
    // The root's children are not faded: a disabled root leaves child at 1, and the fade begins at
    // grandchild.
    EXPECT_FLOAT_EQ(child->GetAbsoluteOpacity(), 1);
    EXPECT_FLOAT_EQ(grandchild->GetAbsoluteOpacity(), 0.4f);
}

TEST_F(VisualOpacityTest, ChildAddedToAFadedParentTakesItsOpacity) {
    TsxVisualObject* root = MakeVisual(nullptr, "root", 0, 0, 100, 100, &Scene());
    root->SetOpacity(0.5f);
    TsxVisualObject* child = MakeVisual(nullptr, "child", 0, 0, 10, 10);
    // Without a parent the child's absolute opacity is its own 1, and after AddObject it is the
    // parent's 0.5.
    EXPECT_FLOAT_EQ(child->GetAbsoluteOpacity(), 1);
    root->AddObject(child);
    EXPECT_FLOAT_EQ(child->GetAbsoluteOpacity(), 0.5f);
}

TEST_F(VisualOpacityTest, DisablingDropsTheFocusOfAFocusedDescendant) {
    TsxVisualObject* root = MakeVisual(nullptr, "root", 0, 0, 100, 100, &Scene());
    TsxVisualObject* panel = MakeVisual(root, "panel", 0, 0, 50, 50);
    auto* edit = MakeVisual<TFocusableVisual>(panel, "edit", 0, 0, 10, 10);
    edit->SetFocusState(true, true);
    Scene().Focused = edit;
    // Reading enabled state once caches it before panel is disabled.
    edit->GetAbsoluteEnabled();
    panel->SetEnabled(false);
    // Disabling panel does not clear the focus; the next GetAbsoluteEnabled read on edit does.
    EXPECT_EQ(Scene().Focused, edit);
    EXPECT_FALSE(edit->GetAbsoluteEnabled());
    EXPECT_EQ(Scene().Focused, nullptr);
}

// Saves the object as text into a string stream and returns what was written.
std::string ToText(TsxObject* Obj) {
    TStringStream text("");
    Obj->SaveToTextStream(text);
    return text.DataString();
}

TEST_F(VisualMatrixTest, StreamRoundTripKeepsGeometryAndWritesOnlyWhatDiffers) {
    TsxVisualObject* obj = MakeVisual(nullptr, "obj", 10, 20, 30, 40, &Scene());
    const std::string plain = ToText(obj);
    // At default values Opacity and Scale are not written.
    EXPECT_EQ(plain.find("Opacity"), std::string::npos);
    EXPECT_EQ(plain.find("Scale"), std::string::npos);
    obj->SetOpacity(0.5f);
    obj->SetRotateAngle(90);
    obj->Scale()->SetPoint({2, 1});
    const std::string text = ToText(obj);

    TStringStream in(text);
    TMemoryStream binary;
    // The text goes to binary and is loaded into a fresh object, checking the whole round trip.
    ObjectTextToBinary(in, binary);
    // Rewound so loading reads from the start of the binary stream.
    binary.SetPosition(0);
    TOwned<TsxVisualObject> copy(new TsxVisualObject(nullptr));
    copy->LoadFromBinStream(binary);
    EXPECT_EQ(copy->Position()->Point(), (TsxPoint{10, 20}));
    EXPECT_EQ(copy->Width(), 30);
    EXPECT_EQ(copy->Height(), 40);
    EXPECT_EQ(copy->Opacity(), 0.5f);
    EXPECT_EQ(copy->Scale()->Point(), (TsxPoint{2, 1}));
    // Loading rebuilt the matrix.
    EXPECT_EQ(copy->GetAbsoluteMatrix(), obj->GetAbsoluteMatrix());
}

}  // namespace
