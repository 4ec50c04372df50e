// Tracks and thumbs: snapping, clamping, the thumb's rectangle, dragging with
// and without Tracking, clicks and keys.
#include <cmath>

#include "controls/sx_controls_track.h"
#include "tests/controls/two_state_range_fixture.h"

namespace {

using rangefx::ControlsTest;

// Each test builds its tracks through MakeTrack, so every OnChange lands in the fixture's Changes
// log, which the tests read with Count and reset by clearing Senders.
class TrackTest : public ControlsTest {
protected:
    // The default 100 x 15 size makes one unit along the track one value unit over the 0 to 100
    // range the tests rely on.
    TsxTrack* MakeTrack(float Width = 100, float Height = 15) {
        TsxTrack* track = Make<TsxTrack>("track");
        track->SetBounds(0, 0, Width, Height);
        track->OnChange = Changes.Handler();
        return track;
    }
    // The thumb comes from the track's style resources rather than from a field, so it is looked
    // up again each time.
    static TsxThumb& ThumbOf(TsxTrack& Track) {
        auto* thumb = dynamic_cast<TsxThumb*>(Track.FindResource("thumb"));
        EXPECT_NE(thumb, nullptr) << "the default track style has no thumb";
        return *thumb;
    }
    // Drags the thumb through points given in the track's coordinates.
    static void DragThumb(TsxTrack& Track, TsxPoint From, const std::vector<TsxPoint>& Through, bool Release = true) {
        TsxThumb& thumb = ThumbOf(Track);
        // Mouse handlers take thumb-local coordinates, and the thumb moves while dragged, so each
        // point is converted afresh from track coordinates through absolute ones.
        auto local = [&](TsxPoint P) { return thumb.AbsoluteToLocal(Track.LocalToAbsolute(P)); };
        TsxPoint at = local(From);
        thumb.MouseDown(mbLeft, {}, at.X, at.Y);
        for (const TsxPoint& p : Through) {
            at = local(p);
            thumb.MouseMove({ssLeft}, at.X, at.Y, 0, 0);
        }
        // Passing Release as false leaves the button down, so a test can check events mid-drag and
        // then release the thumb itself.
        if (Release) thumb.MouseUp(mbLeft, {}, at.X, at.Y);
    }
};

TEST_F(TrackTest, FrequencySnapsToTheNearestStepWithTiesToEven) {
    struct Case {
        float Request, Expected;
    };
    // With frequency 5, 12.5 lies between 10 and 15 and goes to 10, the even multiple (2 x 5),
    // while 17.5 goes to 20 (4 x 5); -2.4 snaps to 0 and stays inside the range.
    for (Case c : {Case{12.4f, 10}, Case{12.6f, 15}, Case{12.5f, 10}, Case{17.5f, 20}, Case{-2.4f, 0}}) {
        TsxTrack* track = MakeTrack();
        track->SetFrequency(5);
        // Starting from 30 makes every request an actual move away from the current value.
        track->SetValue(30);
        track->SetValue(c.Request);
        EXPECT_FLOAT_EQ(track->Value(), c.Expected) << "request " << c.Request;
        track->Free();
    }
}

TEST_F(TrackTest, SettingAFrequencySnapsTheCurrentValue) {
    TsxTrack* track = MakeTrack();
    track->SetValue(23);
    track->SetFrequency(10);
    EXPECT_FLOAT_EQ(track->Value(), 20);
}

// The value's upper limit is Max minus the viewport: 100 - 30 = 70, and after SetMax(50) it is 50
// - 30 = 20.
TEST_F(TrackTest, ValueStaysWithinTheViewportAndSetMaxCutsItSilently) {
    TsxTrack* track = MakeTrack();
    track->SetViewportSize(30);
    track->SetValue(90);
    EXPECT_FLOAT_EQ(track->Value(), 70);
    const int before = Changes.Count();
    track->SetMax(50);
    EXPECT_FLOAT_EQ(track->Value(), 20);
    EXPECT_EQ(Changes.Count(), before) << "SetMax moves the value without an event";
}

// Min 10 with a requested Max of 5 gives Max = Min + 0.001.
TEST_F(TrackTest, MaxBelowMinIsKeptJustAboveIt) {
    TsxTrack* track = MakeTrack();
    track->SetMin(10);
    track->SetMax(5);
    EXPECT_FLOAT_EQ(track->Max(), 10.001f);
}

TEST_F(TrackTest, AViewportLargerThanTheRangeFillsTheTrackAndPinsTheValueToMin) {
    TsxTrack* track = MakeTrack();
    // The viewport is cut to the 100-unit range, so Max minus viewport is 0, the only value left,
    // and the thumb spans the whole track.
    track->SetViewportSize(500);
    EXPECT_FLOAT_EQ(track->ViewportSize(), 100);
    track->SetValue(40);
    EXPECT_FLOAT_EQ(track->Value(), 0);
    const TsxRect r = track->GetThumbRect();
    EXPECT_FLOAT_EQ(r.Left, 0);
    EXPECT_FLOAT_EQ(r.Right, 100);
}

TEST_F(TrackTest, AThumbShorterThanTheTrackIsThickIsASquareKnobCentredOnTheValueAndKeptOnTheTrack) {
    struct Case {
        TsxOrientation Orientation;
        float Long, Thick, Viewport, Value, Lead, Trail;  // along the track
    };
    // A slider 15 thick: Trunc(7.5) = 7 on each side of the value's position.
    // A scroll thumb exactly as long as its track is thick stays a thumb.
    const Case cases[] = {{sxHorizontal, 100, 15, 0, 0, 0, 14},    {sxHorizontal, 100, 15, 0, 50, 43, 57},
                          {sxHorizontal, 100, 15, 0, 100, 86, 100}, {sxHorizontal, 100, 15, 0, 3, 0, 14},
                          {sxVertical, 100, 15, 0, 50, 43, 57},     {sxVertical, 100, 15, 0, 100, 86, 100},
                          {sxVertical, 128, 16, 12.5f, 50, 64, 80}, {sxHorizontal, 128, 16, 12.5f, 50, 64, 80}};
    // For the slider cases, value 50 gives 50 ± 7 = 43..57, while value 0 (-7..7) and value 3
    // (-4..10) are pushed to 0..14, and value 100 is pulled back to 86..100, so the thumb keeps
    // its 14-unit length. With viewport 12.5 on a 128-long track, the thumb is 12.5% of 128 = 16
    // long and starts at 50% of 128 = 64.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Orientation == sxVertical ? "vertical" : "horizontal") << ", viewport "
                                        << c.Viewport << ", value " << c.Value);
        const bool vertical = c.Orientation == sxVertical;
        TsxTrack* track = vertical ? MakeTrack(c.Thick, c.Long) : MakeTrack(c.Long, c.Thick);
        track->SetOrientation(c.Orientation);
        track->SetViewportSize(c.Viewport);
        track->SetValue(c.Value);
        const TsxRect r = track->GetThumbRect();
        const TsxRect expected =
            vertical ? TsxRect{0, c.Lead, c.Thick, c.Trail} : TsxRect{c.Lead, 0, c.Trail, c.Thick};
        EXPECT_EQ(r, expected);
        TsxThumb& thumb = ThumbOf(*track);
        EXPECT_FLOAT_EQ(vertical ? thumb.Position()->Y() : thumb.Position()->X(), c.Lead);
        EXPECT_FLOAT_EQ(vertical ? thumb.Height() : thumb.Width(), c.Trail - c.Lead);
        track->Free();
    }
}

// The thumb is 25% of 200 = 50 long and starts at 50% of 200 = 100.
TEST_F(TrackTest, AVerticalScrollThumbCoversTheViewportShare) {
    TsxTrack* track = MakeTrack(15, 200);
    track->SetOrientation(sxVertical);
    track->SetViewportSize(25);
    track->SetValue(50);
    const TsxRect r = track->GetThumbRect();
    EXPECT_FLOAT_EQ(r.Top, 100);
    EXPECT_FLOAT_EQ(r.Bottom, 150);
    EXPECT_FLOAT_EQ(ThumbOf(*track).Height(), 50);
}

// Top is margin 3 plus padding 1 = 4, and Bottom is 20 minus margin 5 minus padding 1 = 14. Left
// is margin 2 plus padding 1 = 3.
TEST_F(TrackTest, TheThumbRectangleKeepsInsideItsHoldersMarginsAndItsPadding) {
    TsxTrack* track = MakeTrack(200, 20);
    track->SetViewportSize(50);
    TsxThumb& thumb = ThumbOf(*track);
    thumb.VisualParent()->Margins()->SetRect({2, 3, 4, 5});
    thumb.Padding()->SetRect({1, 1, 1, 1});
    const TsxRect r = track->GetThumbRect();
    EXPECT_FLOAT_EQ(r.Left, 3);
    EXPECT_FLOAT_EQ(r.Right, 95);
    EXPECT_FLOAT_EQ(r.Top, 4);
    EXPECT_FLOAT_EQ(r.Bottom, 14);
}

TEST_F(TrackTest, WithTrackingOffADragReportsExactlyOnceOnRelease) {
    TsxTrack* track = MakeTrack();
    track->SetTracking(false);
    rangefx::TChangeLog drags;
    track->OnDragChange = drags.Handler();
    // The thumb is gripped at its centre 7 (value 0), so a pointer at 60 puts the value at 60;
    // each move fires OnDragChange but no OnChange.
    DragThumb(*track, {7, 7}, {{30, 7}, {60, 7}}, false);
    EXPECT_EQ(Changes.Count(), 0) << "no OnChange while dragging without tracking";
    EXPECT_EQ(drags.Count(), 2);
    EXPECT_FLOAT_EQ(track->Value(), 60);
    // Only the release reports, once, and it keeps the dragged value.
    ThumbOf(*track).MouseUp(mbLeft, {}, 7, 7);
    EXPECT_EQ(Changes.Count(), 1);
    EXPECT_FLOAT_EQ(track->Value(), 60);
}

TEST_F(TrackTest, WithTrackingOnEveryDragStepReports) {
    for (const TsxOrientation orientation : {sxHorizontal, sxVertical}) {
        SCOPED_TRACE(orientation == sxVertical ? "vertical" : "horizontal");
        const bool vertical = orientation == sxVertical;
        TsxTrack* track = vertical ? MakeTrack(15, 100) : MakeTrack();
        track->SetOrientation(orientation);
        Changes.Senders.clear();
        // Along the track, and a little across it.
        auto at = [vertical](float Along, float Across) { return vertical ? TsxPoint{Across, Along} : TsxPoint{Along, Across}; };
        // Both moves report and the release adds nothing. The 9 and 5 across the track do not
        // change the value.
        DragThumb(*track, at(7, 7), {at(30, 9), at(60, 5)});
        EXPECT_EQ(Changes.Count(), 2);
        EXPECT_FLOAT_EQ(track->Value(), 60);
        track->Free();
    }
}

TEST_F(TrackTest, AReleasedValueOf65535IsReportedToo) {
    TsxTrack* track = MakeTrack(100, 15);
    track->SetMax(100000);
    track->SetTracking(false);
    // 65.535 units along a 100-unit track of 0 to 100000 is 65535.
    DragThumb(*track, {7, 7}, {{65.535f, 7}});
    // The release still has to produce exactly one OnChange at this value.
    EXPECT_NEAR(track->Value(), 65535, 1);
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(TrackTest, AScrollThumbKeepsThePointWhereItWasGripped) {
    TsxTrack* track = MakeTrack(200, 15);
    // Each unit along the 200-unit track is half a value unit here, so the grip offset of 10
    // inside the thumb must be kept for the value to come out at 25.
    track->SetViewportSize(20);  // thumb 40 wide
    DragThumb(*track, {10, 7}, {{60, 7}});
    // The thumb's leading edge moved from 0 to 50: value 25.
    EXPECT_FLOAT_EQ(track->Value(), 25);
}

TEST_F(TrackTest, ATrackWithoutLengthKeepsItsValueWhenDraggedOrClicked) {
    TsxTrack* track = MakeTrack();
    track->SetValue(40);
    Changes.Senders.clear();
    // With no length, turning a pointer position into a value must neither move the value nor make
    // it non-finite, and must not report.
    track->SetSizeWithoutChange(0, 15);
    DragThumb(*track, {7, 7}, {{30, 7}});
    Click(*track, 5, 5);
    EXPECT_FLOAT_EQ(track->Value(), 40);
    EXPECT_TRUE(std::isfinite(track->Value()));
    EXPECT_EQ(Changes.Count(), 0);
}

// A slider jumps to the clicked point. A scroll track instead pages by its viewport toward the
// click: the thumb sits at 40..50, a click at 90 gives 40 + 10 = 50, and a click at 5 gives 50 -
// 10 = 40.
TEST_F(TrackTest, AClickJumpsOnASliderAndPagesOnAScrollTrack) {
    TsxTrack* slider = MakeTrack();
    Click(*slider, 25, 7);
    EXPECT_FLOAT_EQ(slider->Value(), 25);
    slider->Free();

    TsxTrack* scroll = MakeTrack(100, 15);
    scroll->SetViewportSize(10);
    scroll->SetValue(40);
    Click(*scroll, 90, 7);
    EXPECT_FLOAT_EQ(scroll->Value(), 50);
    Click(*scroll, 5, 7);
    EXPECT_FLOAT_EQ(scroll->Value(), 40);
}

TEST_F(TrackTest, KeysStepByFrequencyAndReportTwiceWithoutTracking) {
    struct Case {
        std::uint16_t Key;
        bool Tracking;
        float Expected;
        int Changes;
    };
    // From 10 with frequency 5 and viewport 10, Right gives 15 and Up gives 5. End goes to 100 -
    // 10 = 90 and Home to 0. Without tracking, each key reports twice.
    for (Case c : {Case{VK_RIGHT, true, 15, 1}, Case{VK_RIGHT, false, 15, 2}, Case{VK_UP, true, 5, 1},
                   Case{VK_END, true, 90, 1}, Case{VK_HOME, false, 0, 2}}) {
        TsxTrack* track = MakeTrack();
        track->SetViewportSize(10);
        track->SetFrequency(5);
        track->SetValue(10);
        track->SetTracking(c.Tracking);
        Changes.Senders.clear();
        std::uint16_t key = c.Key;
        char16_t none = 0;
        track->KeyDown(key, none, {});
        EXPECT_FLOAT_EQ(track->Value(), c.Expected) << "key " << c.Key;
        EXPECT_EQ(Changes.Count(), c.Changes) << "key " << c.Key << " tracking " << c.Tracking;
        // KeyDown zeroes the key it handles.
        EXPECT_EQ(key, 0) << "the key is consumed";
        track->Free();
    }
}

// At Min, Home changes nothing, so with tracking there is no event, yet without tracking one event
// is still fired.
TEST_F(TrackTest, HomeAtMinReportsOnlyWithoutTracking) {
    TsxTrack* track = MakeTrack();
    Key(*track, VK_HOME);
    EXPECT_EQ(Changes.Count(), 0);
    track->SetTracking(false);
    Key(*track, VK_HOME);
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(TrackTest, ARequestOutsideTheRangeReportsAlthoughTheValueStays) {
    TsxTrack* track = MakeTrack();
    track->SetValue(100);
    Changes.Senders.clear();
    // 150 is cut to Max 100, the value already held, but the request still fires OnChange.
    track->SetValue(150);
    EXPECT_FLOAT_EQ(track->Value(), 100);
    EXPECT_EQ(Changes.Count(), 1);
}

TEST_F(TrackTest, DataIsTheValueAndAHandlerBecomesOnChange) {
    TsxTrack* track = MakeTrack();
    track->OnChange = nullptr;
    // A handler given as data replaces OnChange. The number that follows sets the value and is
    // reported through that handler.
    track->SetData(sxEventToVariant(Changes.Handler()));
    track->SetData(Variant(42.0));
    EXPECT_FLOAT_EQ(track->Value(), 42);
    EXPECT_EQ(Changes.Count(), 1);
    EXPECT_DOUBLE_EQ(track->GetData().AsFloat(), 42);
}

// While the source does not track, SetValue no longer reaches the follower; the drag's release
// does.
TEST_F(TrackTest, BoundControlsFollowOnlyWhileTracking) {
    TsxTrack* source = MakeTrack();
    TsxTrack* follower = Make<TsxTrack>("follower");
    follower->SetBindingSource(source);
    source->SetValue(30);
    EXPECT_FLOAT_EQ(follower->Value(), 30);
    source->SetTracking(false);
    source->SetValue(60);
    EXPECT_FLOAT_EQ(follower->Value(), 30);
    DragThumb(*source, {60, 7}, {{80, 7}});
    EXPECT_FLOAT_EQ(follower->Value(), 80) << "the release reports to the bound controls";
}

}  // namespace
