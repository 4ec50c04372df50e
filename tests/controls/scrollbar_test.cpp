// Scroll bars: clamping and reporting, the track and step buttons bound from
// the style, orientation.
#include "controls/sx_controls_button.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_track.h"
#include "tests/controls/two_state_range_fixture.h"

namespace {

using rangefx::ControlsTest;

// Each test gets a fresh bar from MakeBar, whose OnChange feeds Changes, so Count and Senders
// record every report the bar makes.
class ScrollBarTest : public ControlsTest {
protected:
    TsxScrollBar* MakeBar(TsxOrientation Orientation = sxHorizontal) {
        TsxScrollBar* bar = Make<TsxScrollBar>("bar");
        bar->SetOrientation(Orientation);
        // Only the vertical form gets explicit bounds, 18 wide and 150 high, because turning a bar
        // outside design time keeps its width and height as they were.
        if (Orientation == sxVertical) bar->SetBounds(0, 0, 18, 150);
        bar->OnChange = Changes.Handler();
        return bar;
    }
    template <class T>
    static T* Part(TsxScrollBar& Bar, const char* Name) {
        // FindResource looks up a part of the bar's style by name. The cast gives nullptr for a
        // part of another class, and the nonfatal check names the part in its message.
        auto* part = dynamic_cast<T*>(Bar.FindResource(Name));
        EXPECT_NE(part, nullptr) << Name;
        return part;
    }
};

TEST_F(ScrollBarTest, ValueIsClampedToTheViewportThenToMin) {
    TsxScrollBar* bar = MakeBar();
    bar->SetViewportSize(20);
    bar->SetValue(95);
    // 95 is held to the top of the range less the 20 of viewport, so 80 is the largest value the
    // bar takes.
    EXPECT_FLOAT_EQ(bar->Value(), 80);
    bar->SetValue(-5);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    // Both clamped settings count as changes, one report each.
    EXPECT_EQ(Changes.Count(), 2);
}

TEST_F(ScrollBarTest, SteppingPastTheStartStaysButReports) {
    TsxScrollBar* bar = MakeBar();
    // The bar starts at 0, so the step leaves the value there, yet the click still reports once.
    Click(*Part<TsxCustomButton>(*bar, "leftbutton"), 3, 3);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(ScrollBarTest, StepButtonsMoveBySmallChange) {
    TsxScrollBar* bar = MakeBar();
    bar->SetSmallChange(7);
    Click(*Part<TsxCustomButton>(*bar, "rightbutton"), 3, 3);
    Click(*Part<TsxCustomButton>(*bar, "rightbutton"), 3, 3);
    // Two steps of 7 make 14, and one step back makes 7.
    EXPECT_FLOAT_EQ(bar->Value(), 14);
    Click(*Part<TsxCustomButton>(*bar, "leftbutton"), 3, 3);
    EXPECT_FLOAT_EQ(bar->Value(), 7);
}

TEST_F(ScrollBarTest, OnlyThePartsOfTheOrientationShowAndNoneTakesTheFocus) {
    TsxScrollBar* bar = MakeBar();
    EXPECT_TRUE(Part<TsxCustomTrack>(*bar, "htrack")->Visible());
    EXPECT_FALSE(Part<TsxCustomTrack>(*bar, "vtrack")->Visible());
    EXPECT_TRUE(Part<TsxCustomButton>(*bar, "leftbutton")->Visible());
    EXPECT_FALSE(Part<TsxCustomButton>(*bar, "topbutton")->Visible());
    // Neither the track nor the buttons take the focus, so clicking them leaves it where it was.
    EXPECT_FALSE(Part<TsxCustomTrack>(*bar, "htrack")->CanFocused());
    EXPECT_FALSE(Part<TsxCustomButton>(*bar, "rightbutton")->CanFocused());

    bar->SetOrientation(sxVertical);
    EXPECT_FALSE(Part<TsxCustomTrack>(*bar, "htrack")->Visible());
    EXPECT_TRUE(Part<TsxCustomTrack>(*bar, "vtrack")->Visible());
    EXPECT_EQ(Part<TsxCustomTrack>(*bar, "vtrack")->Orientation(), sxVertical);
    EXPECT_TRUE(Part<TsxCustomButton>(*bar, "bottombutton")->Visible());
    EXPECT_FALSE(Part<TsxCustomButton>(*bar, "rightbutton")->Visible());
}

TEST_F(ScrollBarTest, TheTrackFollowsTheBarAndReportsBackIntoIt) {
    TsxScrollBar* bar = MakeBar();
    bar->SetMax(200);
    bar->SetViewportSize(50);
    bar->SetValue(100);
    TsxCustomTrack* track = Part<TsxCustomTrack>(*bar, "htrack");
    EXPECT_FLOAT_EQ(track->Max(), 200);
    EXPECT_FLOAT_EQ(track->ViewportSize(), 50);
    EXPECT_FLOAT_EQ(track->Value(), 100);

    // Clearing the earlier reports leaves only the one the track causes, which arrives under the
    // bar's name, not the track's.
    Changes.Senders.clear();
    track->SetValue(120);
    EXPECT_FLOAT_EQ(bar->Value(), 120);
    EXPECT_EQ(Changes.Senders, (std::vector<std::string>{"bar"}));
}

TEST_F(ScrollBarTest, SetMaxBelowTheValueMovesItWithAReport) {
    TsxScrollBar* bar = MakeBar();
    bar->SetValue(90);
    Changes.Senders.clear();
    bar->SetMax(50);
    EXPECT_FLOAT_EQ(bar->Value(), 50);
    EXPECT_EQ(Changes.Count(), 1);
    // Raising Min above the value lifts the value to 60 in the same way.
    bar->SetMin(60);
    EXPECT_FLOAT_EQ(bar->Value(), 60);
}

TEST_F(ScrollBarTest, TurningTheBarAtDesignTimeExchangesItsSides) {
    TsxScrollBar* bar = MakeBar();
    // At design time, turning the bar swaps its width and height. After design time ends, turning
    // it back keeps the 18 width.
    Scene().DesignTime = true;
    bar->SetOrientation(sxVertical);
    EXPECT_FLOAT_EQ(bar->Width(), 18);
    EXPECT_FLOAT_EQ(bar->Height(), 150);
    Scene().DesignTime = false;
    bar->SetOrientation(sxHorizontal);
    EXPECT_FLOAT_EQ(bar->Width(), 18);
}

TEST_F(ScrollBarTest, TheSmallBarIsEightHighAndHasNoStepButtons) {
    // The small bar keeps its track but has no step buttons at all, not merely hidden ones.
    TsxSmallScrollBar* bar = Make<TsxSmallScrollBar>("small");
    EXPECT_FLOAT_EQ(bar->Height(), 8);
    EXPECT_EQ(bar->FindResource("leftbutton"), nullptr);
    EXPECT_NE(dynamic_cast<TsxCustomTrack*>(bar->FindResource("htrack")), nullptr);
}

}  // namespace
