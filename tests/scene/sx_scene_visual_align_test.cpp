// Realign: the align kinds, their order, margins and padding.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/rtl/sysutils.h"
#include "scene/sx_scene_visual.h"
#include "visual_scene_fixture.h"

using namespace visualfx;

namespace {

// Returns the object's rectangle as left, top, right, bottom, built from its position plus its
// width and height.
TsxRect Placed(TsxVisualObject* Obj) {
    const TsxPoint p = Obj->Position()->Point();
    return {p.X, p.Y, p.X + Obj->Width(), p.Y + Obj->Height()};
}

class Align : public VisualTest {
protected:
    // A parent whose last layout size is its size.
    TsxVisualObject* Parent(float W, float H) {
        TsxVisualObject* parent = MakeVisual(nullptr, "parent", 0, 0, W, H, &Scene());
        parent->SetSizeWithoutChange(W, H);
        return parent;
    }
    // R is given as left, top, right, bottom and turned into a width and height. The align kind is
    // set only after the child exists at that rectangle.
    static TsxVisualObject* Child(TsxVisualObject* Parent, const std::string& Name, TsxAlign Kind, TsxRect R) {
        TsxVisualObject* child = MakeVisual(Parent, Name, R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
        child->SetAlign(Kind);
        return child;
    }
};

// One aligned child in a parent: where it ends up.
struct TSingleCase {
    const char* Name;
    TsxAlign Kind;
    TsxPoint ParentSize;
    TsxRect Margins;
    TsxRect Padding;
    TsxRect Start;     // the child's rectangle before the layout
    TsxRect Expected;  // and after it
};

class SingleChild : public VisualTest, public ::testing::WithParamInterface<TSingleCase> {};

// The parent's Margins shrink the area its aligned children get, and the child's Padding is kept
// as space around the child inside that area.
TEST_P(SingleChild, IsPlacedWhereItsKindSays) {
    const TSingleCase& c = GetParam();
    TsxVisualObject* parent = MakeVisual(nullptr, "parent", 0, 0, c.ParentSize.X, c.ParentSize.Y, &Scene());
    parent->Margins()->SetRect(c.Margins);
    TsxVisualObject* child = MakeVisual(parent, "child", c.Start.Left, c.Start.Top, c.Start.Right - c.Start.Left,
                                        c.Start.Bottom - c.Start.Top);
    child->Padding()->SetRect(c.Padding);
    child->SetAlign(c.Kind);
    parent->Realign();
    const TsxRect r = Placed(child);
    // A tolerance of 1e-3 allows for float error in the centring and fit arithmetic.
    EXPECT_NEAR(r.Left, c.Expected.Left, 1e-3);
    EXPECT_NEAR(r.Top, c.Expected.Top, 1e-3);
    EXPECT_NEAR(r.Right, c.Expected.Right, 1e-3);
    EXPECT_NEAR(r.Bottom, c.Expected.Bottom, 1e-3);
}

// Worked cases. For a centre in a narrower area, (40 - 45) / 2 = -2.5 truncates toward zero to -2.
// For HorzCenter, (100 - 30) / 2 = 35 and the child gets the full height. A 20 x 10 child fitted
// into 200 x 200 scales by min(10, 20) = 10 to 200 x 100 and is centred at top 50. FitRight places
// 10 x 20 scaled by 10 to 100 x 200 against the right edge. Contents ignores the parent's margins
// of 10 but keeps the child's padding of 1, 2, 3, 4.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SingleChild,
    ::testing::Values(
        // Trunc((101 - 50) / 2) = 25, not 26.
        TSingleCase{"CenterTruncates", vaCenter, {101, 101}, {}, {}, {0, 0, 50, 50}, {25, 25, 75, 75}},
        TSingleCase{"CenterOfANarrowerRectangleGoesLeft", vaCenter, {40, 40}, {}, {}, {0, 0, 45, 45},
                    {-2, -2, 43, 43}},
        TSingleCase{"LeftWithPaddingInsideMargins", vaLeft, {200, 100}, {10, 0, 0, 0}, {5, 0, 2, 0},
                    {0, 0, 30, 30}, {15, 0, 45, 100}},
        TSingleCase{"ClientFillsTheMargins", vaClient, {200, 100}, {1, 2, 3, 4}, {}, {7, 7, 20, 20},
                    {1, 2, 197, 96}},
        TSingleCase{"ContentsIgnoresTheMargins", vaContents, {200, 100}, {10, 10, 10, 10}, {1, 2, 3, 4},
                    {7, 7, 20, 20}, {1, 2, 197, 96}},
        TSingleCase{"HorzCenterStretchesDown", vaHorzCenter, {100, 80}, {}, {}, {0, 0, 30, 10}, {35, 0, 65, 80}},
        TSingleCase{"VertCenterStretchesAcross", vaVertCenter, {100, 80}, {}, {}, {0, 0, 30, 10}, {0, 35, 100, 45}},
        TSingleCase{"FitGrowsOnTheLimitingAxis", vaFit, {200, 200}, {}, {}, {0, 0, 20, 10}, {0, 50, 200, 150}},
        TSingleCase{"FitLeft", vaFitLeft, {200, 400}, {}, {}, {0, 0, 10, 10}, {0, 100, 200, 300}},
        TSingleCase{"FitRightOfATallArea", vaFitRight, {400, 200}, {}, {}, {0, 0, 10, 20}, {300, 0, 400, 200}},
        // Nothing to grow: it stays a point in the middle instead of turning to NaN.
        TSingleCase{"FitOfAnEmptyChildStaysFinite", vaFit, {200, 100}, {}, {}, {0, 0, 0, 0}, {100, 50, 100, 50}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The results fit a check on the magnitude of the width: 1.5 and -1.9 skip the layout, while 2 and
// -3 lay out. A client child reaching the full height of 100 shows the layout ran.
TEST_F(Align, AParentNarrowerThanTwoUnitsLaysNothingOut) {
    struct TWidthCase {
        float Width;
        bool LaysOut;
    };
    for (TWidthCase c : {TWidthCase{1.5f, false}, TWidthCase{-1.9f, false}, TWidthCase{-3, true}, TWidthCase{2, true}}) {
        TsxVisualObject* parent = Parent(c.Width, 100);
        TsxVisualObject* child = Child(parent, "child", vaClient, {5, 5, 10, 10});
        EXPECT_EQ(child->Height() == 100, c.LaysOut) << c.Width;
        // Each parent is freed so the next width starts from a fresh parent.
        parent->Free();
    }
}

// A parent whose layout found no aligned child looks again once one may
// have come, however it came.
TEST_F(Align, AParentOfPlainChildrenAlignsOneThatComesLater) {
    // Bring adds an aligned child to Parent by one of three routes. Other is a second parent that
    // a child can be moved out of.
    struct TComing {
        const char* Name;
        void (*Bring)(TsxVisualObject* Parent, TsxVisualObject* Other);
    };
    const TComing cases[] = {
        {"its Align set", [](TsxVisualObject* Parent, TsxVisualObject*) {
             MakeVisual(Parent, "late", 5, 5, 10, 10)->SetAlign(vaClient);
         }},
        {"added aligned", [](TsxVisualObject* Parent, TsxVisualObject*) {
             TsxVisualObject* late = MakeVisual(nullptr, "late", 5, 5, 10, 10);
             late->SetAlign(vaClient);
             Parent->AddObject(late);
         }},
        {"moved in aligned", [](TsxVisualObject* Parent, TsxVisualObject* Other) {
             TsxVisualObject* late = MakeVisual(Other, "late", 5, 5, 10, 10);
             late->SetAlign(vaClient);
             late->SetParent(Parent);
         }},
    };
    for (const TComing& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxVisualObject* parent = Parent(100, 80);
        TsxVisualObject* other = Parent(50, 50);
        MakeVisual(parent, "plain", 1, 2, 3, 4);
        // This first layout sees only the plain child, so no aligned child has been found yet.
        parent->Realign();
        c.Bring(parent, other);
        parent->Realign();
        ASSERT_EQ(parent->GetChildrenCount(), 2);
        // Index 1 is the late child, and as a client child it fills the whole 100 x 80 parent.
        EXPECT_EQ(Placed(parent->GetChild(1)->AsVisual()), (TsxRect{0, 0, 100, 80}));
        EXPECT_EQ(Placed(parent->GetChild(0)->AsVisual()), (TsxRect{1, 2, 4, 6})) << "the plain child stays";
        parent->Free();
        other->Free();
    }
}

TEST_F(Align, TopStackFollowsTheStoredPositions) {
    TsxVisualObject* parent = Parent(100, 100);
    // As read from a stored form: aligned, not laid out yet.
    parent->DisableAlign();
    TsxVisualObject* first = Child(parent, "first", vaTop, {0, 50, 10, 60});
    TsxVisualObject* second = Child(parent, "second", vaTop, {0, 20, 10, 40});
    parent->EnableAlign();
    parent->Realign();
    EXPECT_EQ(Placed(second), (TsxRect{0, 0, 100, 20}));
    EXPECT_EQ(Placed(first), (TsxRect{0, 20, 100, 30}));
}

// Both children end at bottom 80. The later one goes to the edge at 90 to 100, and first, 20 high,
// stacks above it at 70 to 90.
TEST_F(Align, BottomChildrenWithEqualEdgesPutTheLaterOneLowest) {
    TsxVisualObject* parent = Parent(100, 100);
    parent->DisableAlign();
    TsxVisualObject* first = Child(parent, "first", vaBottom, {0, 60, 10, 80});
    TsxVisualObject* second = Child(parent, "second", vaBottom, {0, 70, 10, 80});
    parent->EnableAlign();
    parent->Realign();
    EXPECT_EQ(Placed(second), (TsxRect{0, 90, 100, 100}));
    EXPECT_EQ(Placed(first), (TsxRect{0, 70, 100, 90}));
}

// Top and left stacks: the child nearer the edge goes first, and of two at
// the same place the earlier child.
TEST_F(Align, TopAndLeftStacksKeepChildOrderForEqualPlaces) {
    struct TCase {
        const char* Name;
        TsxAlign Kind;
        TsxRect First, Second;                  // before the layout
        TsxRect FirstPlaced, SecondPlaced;      // after it
    };
    // When the tops are 20 and 19, second is one unit higher, so second goes first at 0 to 30 and
    // first follows at 30 to 40. When the edges are equal, the creation order decides.
    const TCase cases[] = {
        {"top, same top edge", vaTop, {0, 20, 10, 30}, {0, 20, 10, 50}, {0, 0, 100, 10}, {0, 10, 100, 40}},
        {"top, second a unit higher", vaTop, {0, 20, 10, 30}, {0, 19, 10, 49}, {0, 30, 100, 40}, {0, 0, 100, 30}},
        {"most top, same top edge", vaMostTop, {5, 60, 15, 75}, {0, 60, 10, 65}, {0, 0, 100, 15}, {0, 15, 100, 20}},
        {"left, same left edge", vaLeft, {20, 0, 30, 10}, {20, 0, 50, 10}, {0, 0, 10, 100}, {10, 0, 40, 100}},
        {"most left, same left edge", vaMostLeft, {40, 3, 45, 9}, {40, 0, 52, 10}, {0, 0, 5, 100}, {5, 0, 17, 100}},
        {"most left, second a unit further left", vaMostLeft, {20, 0, 30, 10}, {19, 0, 49, 10}, {30, 0, 40, 100},
         {0, 0, 30, 100}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxVisualObject* parent = Parent(100, 100);
        parent->DisableAlign();
        TsxVisualObject* first = Child(parent, "first", c.Kind, c.First);
        TsxVisualObject* second = Child(parent, "second", c.Kind, c.Second);
        parent->EnableAlign();
        parent->Realign();
        EXPECT_EQ(Placed(first), c.FirstPlaced);
        EXPECT_EQ(Placed(second), c.SecondPlaced);
        parent->Free();
    }
}

// With margins of 5, mostTop takes the full width 5 to 195 and its 20 rows from 5 to 25. mostLeft
// and mostRight then span 25 to 95, and top fits between them from 35 to 175.
TEST_F(Align, MostKindsComeFirstAndSpanTheWholeArea) {
    TsxVisualObject* parent = Parent(200, 100);
    parent->Margins()->SetRect({5, 5, 5, 5});
    // Created first and lower down: the order of passes still puts it below.
    TsxVisualObject* top = Child(parent, "top", vaTop, {0, 0, 10, 10});
    TsxVisualObject* mostTop = Child(parent, "mostTop", vaMostTop, {0, 80, 10, 100});
    TsxVisualObject* mostLeft = Child(parent, "mostLeft", vaMostLeft, {0, 0, 30, 10});
    TsxVisualObject* mostRight = Child(parent, "mostRight", vaMostRight, {0, 0, 20, 10});
    parent->Realign();
    EXPECT_EQ(Placed(mostTop), (TsxRect{5, 5, 195, 25}));
    EXPECT_EQ(Placed(mostLeft), (TsxRect{5, 25, 35, 95}));
    EXPECT_EQ(Placed(mostRight), (TsxRect{175, 25, 195, 95}));
    EXPECT_EQ(Placed(top), (TsxRect{35, 25, 175, 35}));
}

TEST_F(Align, LeftChildConsumesItsOuterWidth) {
    TsxVisualObject* parent = Parent(200, 100);
    parent->Margins()->SetLeft(10);
    TsxVisualObject* left = Child(parent, "left", vaNone, {0, 0, 30, 30});
    left->Padding()->SetRect({5, 0, 2, 0});
    left->SetAlign(vaLeft);
    TsxVisualObject* client = Child(parent, "client", vaClient, {0, 0, 1, 1});
    parent->Realign();
    // 15 is the parent's left margin of 10 plus the child's left padding of 5.
    EXPECT_EQ(left->Position()->X(), 15);
    // 10 of margin, then 5 + 30 + 2 taken by the left child.
    EXPECT_EQ(Placed(client), (TsxRect{47, 0, 200, 100}));
}

TEST_F(Align, AHiddenTopChildTakesNoSpaceAtRunOrDesignTime) {
    for (bool designTime : {false, true}) {
        // The same layout runs once at run time and once at design time.
        Scene().DesignTime = designTime;
        TsxVisualObject* parent = Parent(100, 100);
        TsxVisualObject* hidden = Child(parent, "hidden", vaTop, {0, 0, 10, 30});
        hidden->SetVisible(false);
        TsxVisualObject* shown = Child(parent, "shown", vaTop, {0, 50, 10, 60});
        parent->Realign();
        // The hidden child, 30 high, takes no rows, so the shown child starts at the top.
        EXPECT_EQ(Placed(shown), (TsxRect{0, 0, 100, 10})) << designTime;
        parent->Free();
    }
}

TEST_F(Align, ContentsIgnoresWhatEdgeChildrenTook) {
    TsxVisualObject* parent = Parent(100, 100);
    Child(parent, "top", vaMostTop, {0, 0, 10, 40});
    TsxVisualObject* contents = Child(parent, "contents", vaContents, {3, 3, 4, 4});
    parent->Realign();
    // The mostTop child took 40 rows, yet the contents child still covers the whole 100 x 100.
    EXPECT_EQ(Placed(contents), (TsxRect{0, 0, 100, 100}));
}

TEST_F(Align, ScaleAndCornerKindsFollowTheGrowthSinceTheLastLayout) {
    TsxVisualObject* parent = Parent(100, 100);
    TsxVisualObject* scaled = Child(parent, "scaled", vaScale, {10, 10, 40, 20});
    TsxVisualObject* corner = Child(parent, "corner", vaTopRight, {80, 0, 90, 10});
    TsxVisualObject* bottomRight = Child(parent, "bottomRight", vaBottomRight, {80, 80, 90, 90});
    parent->Realign();  // records 100 x 100
    EXPECT_EQ(Placed(scaled), (TsxRect{10, 10, 40, 20}));

    // SetBounds lays the children out again without an explicit Realign. Growing from 100 to 200
    // wide doubles the scaled child's x values (10 to 20, 40 to 80). The corner children keep
    // their 10 units from the right edge: 200 - 10 = 190.
    parent->SetBounds(0, 0, 200, 100);
    EXPECT_EQ(Placed(scaled), (TsxRect{20, 10, 80, 20}));
    EXPECT_EQ(Placed(corner), (TsxRect{180, 0, 190, 10}));
    EXPECT_EQ(Placed(bottomRight), (TsxRect{180, 80, 190, 90}));

    // Repeated layouts compound from the last size, not from the first.
    parent->SetBounds(0, 0, 400, 50);
    // From 200 x 100 to 400 x 50 the factors are 2 across and 0.5 down, so 20 becomes 40, 80
    // becomes 160, 10 becomes 5 and 20 becomes 10. bottomRight keeps its 10 units from the bottom:
    // 50 - 10 = 40.
    EXPECT_EQ(Placed(scaled), (TsxRect{40, 5, 160, 10}));
    EXPECT_EQ(Placed(corner), (TsxRect{380, 0, 390, 10}));
    EXPECT_EQ(Placed(bottomRight), (TsxRect{380, 30, 390, 40}));
}

// Horizontal spans the width inside the child's left padding of 4 and right padding of 2 (4 to
// 198) and keeps its own top and height. Three passes check that the padding is not applied again
// on each layout.
TEST_F(Align, HorizontalKeepsItsPlaceAcrossRepeatedLayouts) {
    TsxVisualObject* parent = Parent(200, 100);
    TsxVisualObject* child = Child(parent, "child", vaNone, {0, 30, 10, 50});
    child->Padding()->SetRect({4, 3, 2, 1});
    child->SetAlign(vaHorizontal);
    for (int i = 0; i < 3; ++i) {
        parent->Realign();
        EXPECT_EQ(Placed(child), (TsxRect{4, 30, 198, 50})) << i;
    }
}

TEST_F(Align, ALoadingParentOnlyRecordsItsSize) {
    TsxVisualObject* parent = Parent(100, 100);
    TsxVisualObject* child = Child(parent, "child", vaClient, {0, 0, 10, 10});
    // While loading, the size changes only update the recorded size; the child keeps the 100 width
    // it got at creation.
    parent->SetComponentStateFlag(csLoading, true);
    parent->SetSizeWithoutChange(300, 50);
    parent->SetBounds(0, 0, 200, 80);
    parent->Realign();
    EXPECT_EQ(parent->LastWidth(), 200);
    EXPECT_EQ(child->Width(), 100);
    // Loaded runs the deferred layout, so the client child fills the 200 x 80 it was not given
    // during loading.
    parent->Loaded();
    EXPECT_EQ(Placed(child), (TsxRect{0, 0, 200, 80}));
}

TEST_F(Align, AChildThatRefusesItsSizeHandsTheRestBack) {
    // A child whose own layout keeps it 10 high, whatever it is given.
    class TFixedHeight : public TsxVisualObject {
    public:
        using TsxVisualObject::TsxVisualObject;
        void Realign() override {
            // The override keeps the child 10 high whatever height the parent's layout gives it.
            if (Height() != 10) SetSizeWithoutChange(Width(), 10);
        }
    };
    TsxVisualObject* parent = Parent(100, 100);
    auto* fixed = MakeVisual<TFixedHeight>(parent, "fixed", 0, 0, 10, 40);
    fixed->SetAlign(vaClient);
    TsxVisualObject* top = Child(parent, "top", vaTop, {0, 0, 10, 20});
    parent->Realign();
    EXPECT_EQ(Placed(top), (TsxRect{0, 0, 100, 20}));
    // The top child takes rows 0 to 20, and the client child is given what remains below it but
    // stays 10 high, ending at 20 to 30.
    EXPECT_EQ(Placed(fixed), (TsxRect{0, 20, 100, 30}));
}

TEST_F(Align, AFailingChildReleasesTheLockAndPassesTheErrorOn) {
    class TFailing : public TsxVisualObject {
    public:
        using TsxVisualObject::TsxVisualObject;
        // Fail starts false, so creating the child and setting its align run without throwing;
        // only the explicit Realign below is expected to fail.
        bool Fail = false;
        void Realign() override {
            if (Fail) throw std::runtime_error("layout failed");
        }
    };
    TsxVisualObject* parent = Parent(100, 100);
    auto* failing = MakeVisual<TFailing>(parent, "failing", 0, 0, 10, 10);
    failing->SetAlign(vaClient);
    failing->Fail = true;
    parent->SetSizeWithoutChange(150, 100);
    EXPECT_THROW(parent->Realign(), std::runtime_error);
    // After the child's exception has passed through the parent's Realign, the parent's align lock
    // is no longer held.
    EXPECT_FALSE(parent->AlignLock());
}

}  // namespace
