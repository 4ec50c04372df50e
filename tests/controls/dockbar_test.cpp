// The dock bar: its row of children along the bottom edge, the child under
// the mouse magnified with its neighbours by a cosine falloff, and what it
// leaves alone.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "controls/sx_extctrls_dockbar.h"
#include "scene/sx_ani_float.h"
#include "tests/controls/two_state_range_fixture.h"

namespace {

struct TSquare {
    float X, Y, W, H;
};

void PrintTo(const TSquare& S, std::ostream* Out) {
    *Out << "(" << S.X << ", " << S.Y << ", " << S.W << " x " << S.H << ")";
}

bool operator==(const TSquare& A, const TSquare& B) {
    auto near = [](float P, float Q) { return std::fabs(P - Q) < 0.01f; };
    return near(A.X, B.X) && near(A.Y, B.Y) && near(A.W, B.W) && near(A.H, B.H);
}

class DockBarTest : public rangefx::ControlsTest {
protected:
    // A 300 x 100 bar with three 32 x 32 children at X 0, 100 and 200.
    void SetUp() override {
        rangefx::ControlsTest::SetUp();
        Bar = Make<TsxDockBar>("bar");
        Bar->SetBounds(0, 0, 300, 100);
        for (int i = 0; i < 3; ++i) {
            auto* child = new TsxVisualObject(nullptr);
            child->SetName("c" + std::to_string(i));
            Bar->AddObject(child);
            child->SetBounds(100.0f * static_cast<float>(i), 0, 32, 32);
            Children.push_back(child);
        }
    }
    std::vector<TSquare> Row() const {
        std::vector<TSquare> row;
        for (TsxVisualObject* c : Children)
            row.push_back({c->Position()->X(), c->Position()->Y(), c->Width(), c->Height()});
        return row;
    }
    // The side of a neighbour whose centre lies D from the mouse.
    static float Falloff(float D) {
        return 32 + 32 * std::cos(std::numbers::pi_v<float> / 2 * D / 96);
    }

    TsxDockBar* Bar = nullptr;
    std::vector<TsxVisualObject*> Children;
};

TEST_F(DockBarTest, WithTheMouseAwayTheChildrenAreMinSizeSquaresCentredOnTheBottomEdge) {
    EXPECT_EQ(Bar->MinSize(), 32);
    EXPECT_EQ(Bar->MaxSize(), 64);
    Bar->Realign();
    EXPECT_EQ(Row(), (std::vector<TSquare>{{102, 68, 32, 32}, {134, 68, 32, 32}, {166, 68, 32, 32}}));
}

TEST_F(DockBarTest, TheChildUnderTheMouseGrowsToMaxSizeAndItsNeighboursByTheFalloff) {
    Bar->Realign();
    Bar->MouseMove({}, 150, 80, 0, 0);
    const float side = Falloff(32);
    const float total = 64 + 2 * side;
    const float left = 150 - total / 2;
    EXPECT_EQ(Row(), (std::vector<TSquare>{{left, 100 - side - 1, side, side},
                                           {left + side, 100 - 64 - 1, 64, 64},
                                           {left + side + 64, 100 - side - 1, side, side}}));
    Bar->MouseLeave();
    EXPECT_EQ(Row(), (std::vector<TSquare>{{102, 68, 32, 32}, {134, 68, 32, 32}, {166, 68, 32, 32}}))
        << "leaving puts the row back";
}

TEST_F(DockBarTest, AMouseBetweenTwoChildrenOrAtXZeroLeavesEveryChildAtMinSize) {
    // The children still stand where the test put them: X 50 meets none.
    Bar->MouseMove({}, 50, 10, 0, 0);
    EXPECT_EQ(Row(), (std::vector<TSquare>{{102, 67, 32, 32}, {134, 67, 32, 32}, {166, 67, 32, 32}}));
    Bar->MouseMove({}, 150, 80, 0, 0);
    ASSERT_EQ(Children[1]->Width(), 64);
    Bar->MouseMove({}, 0, 80, 0, 0);
    EXPECT_EQ(Row(), (std::vector<TSquare>{{102, 68, 32, 32}, {134, 68, 32, 32}, {166, 68, 32, 32}}))
        << "X 0 counts as away";
}

TEST_F(DockBarTest, HiddenAndNonVisualChildrenAreLeftAloneAndTheRowFollowsX) {
    auto* hidden = new TsxVisualObject(nullptr);
    Bar->AddObject(hidden);
    hidden->SetBounds(5, 6, 7, 8);
    hidden->SetVisible(false);
    auto* animation = new TsxFloatAnimation(nullptr);
    Bar->AddObject(animation);
    // The last child moved to the front of the row; equal X keep child order.
    Children[2]->Position()->SetX(-10);
    Children[1]->Position()->SetX(0);
    Bar->Realign();
    EXPECT_EQ(Row(), (std::vector<TSquare>{{134, 68, 32, 32}, {166, 68, 32, 32}, {102, 68, 32, 32}}));
    EXPECT_EQ(hidden->GetParentedRect(), (TsxRect{5, 6, 12, 14}));
    EXPECT_EQ(animation->Parent(), Bar);
}

}  // namespace
