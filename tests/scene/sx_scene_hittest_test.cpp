// Hit testing: ObjectAtPoint and FindDragTarget at run time and at design time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/sx_scene_visual.h"
#include "visual_scene_fixture.h"

using namespace visualfx;

namespace {

using HitTestTest = VisualTest;

// obj spans 10 to 110 across and 20 to 70 down; points on any edge or corner are outside, and
// points just inside, such as 10.01, are inside.
TEST_F(HitTestTest, BorderPointsLieOutside) {
    TsxVisualObject* obj = MakeVisual(nullptr, "obj", 10, 20, 100, 50, &Scene());
    struct Case {
        TsxPoint P;
        bool Inside;
    };
    // Each case is checked twice: PointInObject gives the flag, and ObjectAtPoint gives obj when
    // inside and nullptr when outside.
    const Case cases[] = {
        {{10, 40}, false},  {{110, 40}, false},   {{50, 20}, false},         {{50, 70}, false}, {{10, 20}, false},
        {{110, 70}, false}, {{10.01f, 40}, true}, {{109.99f, 69.99f}, true}, {{60, 45}, true},  {{9, 40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.P.X << ", " << c.P.Y);
        EXPECT_EQ(obj->PointInObject(c.P.X, c.P.Y), c.Inside);
        EXPECT_EQ(obj->ObjectAtPoint(c.P.X, c.P.Y), c.Inside ? obj : nullptr);
    }
}

// below and above overlap from 30 to 60; above was added later and wins at (40, 40).
TEST_F(HitTestTest, TopMostChildWinsAndClippingRejectsOutsidePoints) {
    TsxVisualObject* root = MakeVisual(nullptr, "root", 0, 0, 100, 100, &Scene());
    TsxVisualObject* below = MakeVisual(root, "below", 10, 10, 50, 50);
    TsxVisualObject* above = MakeVisual(root, "above", 30, 30, 50, 50);
    // sticking spans 90 to 140 and reaches past root's 100 edge, so (120, 120) hits it until root
    // clips its children.
    TsxVisualObject* sticking = MakeVisual(root, "sticking", 90, 90, 50, 50);
    EXPECT_EQ(root->ObjectAtPoint(40, 40), above);
    EXPECT_EQ(root->ObjectAtPoint(20, 20), below);
    EXPECT_EQ(root->ObjectAtPoint(120, 120), sticking);
    root->SetClipChildren(true);
    EXPECT_EQ(root->ObjectAtPoint(120, 120), nullptr);
    // (95, 95) lies inside both root and sticking, so clipping still lets it through.
    EXPECT_EQ(root->ObjectAtPoint(95, 95), sticking);
}

// At run time a disabled control hides itself and its enabled child, so the hit falls back to
// root; at design time the child is hit.
TEST_F(HitTestTest, DisabledControlIsNeverHitAtRunTimeEvenThroughAnEnabledChild) {
    TsxVisualObject* root = MakeVisual(nullptr, "root", 0, 0, 100, 100, &Scene());
    auto* control = MakeVisual<TControlVisual>(root, "control", 0, 0, 50, 50);
    TsxVisualObject* part = MakeVisual(control, "part", 0, 0, 50, 50);
    control->SetEnabled(false);
    EXPECT_EQ(root->ObjectAtPoint(25, 25), root);
    Scene().DesignTime = true;
    EXPECT_EQ(root->ObjectAtPoint(25, 25), part);

    // A disabled plain object still passes points to its children.
    Scene().DesignTime = false;
    control->SetEnabled(true);
    TsxVisualObject* panel = MakeVisual(root, "panel", 60, 60, 30, 30);
    TsxVisualObject* inner = MakeVisual(panel, "inner", 0, 0, 30, 30);
    panel->SetEnabled(false);
    // panel is a plain object, so its disabled state still lets (70, 70) reach inner.
    EXPECT_EQ(root->ObjectAtPoint(70, 70), inner);
}

// Each row sets obj's flags and the design-time switch, then reads what (15, 15) hits.
TEST_F(HitTestTest, HitTestLockedAndHiddenObjects) {
    struct Case {
        const char* Name;
        bool DesignTime;
        bool HitTest;
        bool Locked;
        bool DesignHide;
        bool Visible;
        const char* Expected;
    };
    const Case cases[] = {
        {"plain at run time", false, true, false, false, true, "obj"},
        {"no hit test at run time: its child is hit", false, false, false, false, true, "child"},
        {"no hit test at design time", true, false, false, false, true, "child"},
        {"locked at design time: its child is hit", true, true, true, false, true, "child"},
        {"design-hidden at design time: nothing of it", true, true, false, true, true, "root"},
        {"design-hidden at run time", false, true, false, true, true, "child"},
        {"hidden at run time", false, true, false, false, false, "root"},
        {"hidden at design time", true, true, false, false, false, "child"},
    };
    // Each case builds a fresh root, obj and child, so no flag carries over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxVisualObject* root = MakeVisual(nullptr, "root", 0, 0, 100, 100, &Scene());
        TsxVisualObject* obj = MakeVisual(root, "obj", 0, 0, 50, 50);
        // child spans 10 to 20 inside obj, which puts (15, 15) on both child and obj.
        MakeVisual(obj, "child", 10, 10, 10, 10);
        obj->SetHitTest(c.HitTest);
        obj->SetLocked(c.Locked);
        obj->SetDesignHide(c.DesignHide);
        obj->SetVisible(c.Visible);
        Scene().DesignTime = c.DesignTime;
        // (5, 5) lies on obj only, (15, 15) on its child as well.
        TsxVisualObject* hit = root->ObjectAtPoint(15, 15);
        ASSERT_NE(hit, nullptr);
        const std::string expected = c.Expected;
        // When obj itself is expected, (5, 5) is checked because obj's child would take (15, 15).
        if (expected == "obj") {
            EXPECT_EQ(root->ObjectAtPoint(5, 5), obj);
        } else {
            EXPECT_EQ(hit->Name(), expected);
        }
        // Design time is reset and the root is removed and freed, so the next case's root is the
        // only one in the scene.
        Scene().DesignTime = false;
        Scene().RemoveObject(root);
        root->Free();
    }
}

// Records every object asked by DragOver and accepts on the named one.
class TDragJudge : public TObject {
    SX_CLASS(TDragJudge, TObject)
public:
    // The sender is cast to TComponent for its name; every name asked is logged, and Accept is
    // true only for the name in Accepting.
    void DragOver(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point, bool& Accept) {
        const std::string name = static_cast<TComponent*>(Sender)->Name();
        Asked.push_back(name);
        Accept = name == Accepting;
    }
    std::string Accepting;
    std::vector<std::string> Asked;
};

// Children are asked last-added first, then the parent; a child that accepts away from the point
// is not returned, and asking stops at the first acceptor under the point.
TEST_F(HitTestTest, FindDragTargetAsksEveryObjectItReachesAndReturnsOnlyOneUnderThePoint) {
    TDragJudge judge;
    TsxVisualObject* root = MakeVisual(nullptr, "root", 0, 0, 100, 100, &Scene());
    TsxVisualObject* left = MakeVisual(root, "left", 0, 0, 40, 40);
    TsxVisualObject* right = MakeVisual(root, "right", 50, 0, 40, 40);
    for (TsxVisualObject* obj : {root, left, right}) obj->OnDragOver = Method<&TDragJudge::DragOver>(&judge);
    const TsxDragObject data;

    judge.Accepting = "left";
    // (60, 10) lies on right only; left accepts but is not under the point, so the walk goes on to
    // root and the result is nullptr.
    EXPECT_EQ(root->FindDragTarget({60, 10}, data), nullptr);
    EXPECT_EQ(judge.Asked, (std::vector<std::string>{"right", "left", "root"}));

    judge.Asked.clear();
    EXPECT_EQ(root->FindDragTarget({10, 10}, data), left);
    EXPECT_EQ(judge.Asked, (std::vector<std::string>{"right", "left"}));

    // A clipping parent passes its children over for points outside it.
    judge.Asked.clear();
    judge.Accepting = "root";
    // right now spans 150 to 190 and sits outside root's 0 to 100.
    right->Position()->SetPoint({150, 0});
    root->SetClipChildren(true);
    // The clipping root skips its children for (160, 10); root itself accepts, but the point is
    // outside it, so the result is nullptr.
    EXPECT_EQ(root->FindDragTarget({160, 10}, data), nullptr);
    EXPECT_EQ(judge.Asked, (std::vector<std::string>{"root"}));
}

}  // namespace
