// The angle button's dial (angles from the pointer, snapping, OnChange with
// and without Tracking, the value texts) and the activity indicator's
// spinning state and painting.
#include <cmath>
#include <numbers>

#include "controls/sx_controls_aniindicator.h"
#include "controls/sx_controls_anglebutton.h"
#include "scene/sx_ani_float.h"
#include "scene/sx_objects_text.h"
#include "tests/controls/controls_fixture.h"
#include "tests/scene/recording_canvas.h"

namespace {

using ctrlfx::ControlsTest;

// Each dial is 30 by 30 at (10, 10), so its local centre is (15, 15), the point DragThrough
// presses and Towards measures from, and every OnChange lands in Changes.
class AngleButtonTest : public ControlsTest {
protected:
    TsxAngleButton* MakeDial() {
        TsxAngleButton* dial = Add<TsxAngleButton>("dial", 10, 10, 30, 30);
        dial->OnChange = Changes.Handler();
        return dial;
    }
    // A drag from the centre through the points, released at the last one.
    static void DragThrough(TsxAngleButton& Dial, std::initializer_list<TsxPoint> Points, bool Release = true) {
        Dial.MouseDown(mbLeft, {}, 15, 15);
        TsxPoint at{15, 15};
        for (TsxPoint p : Points) {
            Dial.MouseMove({ssLeft}, p.X, p.Y, 0, 0);
            at = p;
        }
        // With Release false the drag is left held, so a test can check the dial mid-drag and send
        // its own MouseUp.
        if (Release) Dial.MouseUp(mbLeft, {}, at.X, at.Y);
    }
    // The point 10 units from the dial's centre in the direction of Degrees.
    static TsxPoint Towards(float Degrees) {
        const double radians = Degrees * std::numbers::pi / 180;
        // Screen y grows downward, so the sine is subtracted: Towards(90) is (15, 5), straight
        // above the centre, matching the 90 degree case below.
        return {15 + 10 * static_cast<float>(std::cos(radians)), 15 - 10 * static_cast<float>(std::sin(radians))};
    }

    ctrlfx::TClickRecorder Changes;
};

TEST_F(AngleButtonTest, ThePointerSeenFromTheCentreGivesTheValue) {
    struct Case {
        TsxPoint At;
        float Value;
    };
    // Angles run counterclockwise from the right: (15, 5) above the centre is 90, (5, 15) to the
    // left is -180 rather than 180, and a pointer exactly on the centre gives -90.
    for (Case c : {Case{{25, 15}, 0}, Case{{15, 5}, 90}, Case{{5, 15}, -180}, Case{{15, 25}, -90}, Case{{15, 15}, -90},
                   Case{{25, 5}, 45}, Case{{5, 25}, -135}}) {
        TsxAngleButton* dial = MakeDial();
        // Starting from 30 makes every expected value differ from the starting one, so an angle
        // that was never written fails the check.
        dial->SetValue(30);
        DragThrough(*dial, {c.At});
        EXPECT_FLOAT_EQ(dial->Value(), c.Value) << "pointer at " << c.At.X << ", " << c.At.Y;
        // Each case frees its dial so the next MakeDial starts from a fresh one.
        dial->Free();
    }
}

TEST_F(AngleButtonTest, NoPointerPositionGivesAnAngleOutsideTheHalfTurns) {
    TsxAngleButton* dial = MakeDial();
    // Far out, and a hair from the centre or from the axis, where the cosine
    // rounds to its limits.
    for (float x : {-1e30f, -1e-30f, 0.0f, 1e-30f, 7.0f, 1e30f})
        for (float y : {-1e30f, -1e-30f, 0.0f, 3e-7f, 1e30f}) {
            // AngleAt takes dial-local coordinates; offsets near 1e30 or 1e-30 lie beyond what a
            // float can square, yet each result must stay a number within one half turn either
            // way.
            const float angle = dial->AngleAt(15 + x, 15 + y);
            EXPECT_FALSE(std::isnan(angle)) << x << ", " << y;
            EXPECT_GE(angle, -180);
            EXPECT_LE(angle, 180);
        }
}

TEST_F(AngleButtonTest, FrequencySnapsTheAngleToTheNearestStep) {
    struct Case {
        float Pointer, Value;
    };
    // With Frequency 15 the angle snaps to the nearest multiple of 15, the halfway points being
    // 52.5 and -7.5: 52 goes to 45, 53 to 60, -7 to 0 and -8 to -15.
    for (Case c : {Case{52, 45}, Case{53, 60}, Case{-7, 0}, Case{-8, -15}}) {
        TsxAngleButton* dial = MakeDial();
        dial->SetFrequency(15);
        DragThrough(*dial, {Towards(c.Pointer)});
        EXPECT_FLOAT_EQ(dial->Value(), c.Value) << "pointer at " << c.Pointer << " degrees";
        dial->Free();
    }
}

TEST_F(AngleButtonTest, WithTrackingEveryChangeReportsAndTheReleaseOnceMore) {
    TsxAngleButton* dial = MakeDial();
    // The third move repeats 20 degrees and changes nothing, so it reports nothing; the release
    // reports once more, giving 3.
    DragThrough(*dial, {Towards(10), Towards(20), Towards(20)});
    EXPECT_EQ(Changes.Count(), 3) << "two changes and the release";
}

TEST_F(AngleButtonTest, WithoutTrackingOnlyAChangingReleaseReports) {
    TsxAngleButton* dial = MakeDial();
    dial->SetTracking(false);
    // Left held so the test can see that moves alone report nothing while the value still follows
    // the pointer.
    DragThrough(*dial, {Towards(10), Towards(20)}, false);
    EXPECT_EQ(Changes.Count(), 0);
    // Rounded because the cosine and sine in Towards leave the computed angle a hair off 20.
    EXPECT_FLOAT_EQ(std::round(dial->Value()), 20);
    // This release reports the change made during the drag, once.
    dial->MouseUp(mbLeft, {}, 25, 15);
    EXPECT_EQ(Changes.Count(), 1);

    // A drag that ends where it began reports nothing.
    dial->SetFrequency(5);
    dial->SetValue(20);
    const int reported = Changes.Count();
    // The drag goes to 60 and back to 20 and releases there; the value at release equals the one
    // at the press, so nothing is reported.
    DragThrough(*dial, {Towards(60), Towards(20)});
    EXPECT_EQ(Changes.Count(), reported);
}

TEST_F(AngleButtonTest, TheValueTextShowsWholeDegreesWhereTheStyleAsks) {
    TsxAngleButton* dial = MakeDial();
    auto* text = dynamic_cast<TsxText*>(dial->FindResource("text"));
    auto* trackText = dynamic_cast<TsxText*>(dial->FindResource("tracktext"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(trackText, nullptr);
    dial->SetValue(44.6f);
    // 44.6 rounds to whole degrees, 45, followed by a degree sign.
    EXPECT_EQ(dial->ValueText(), u"45\u00B0");
    EXPECT_FALSE(text->Visible());
    dial->SetShowValue(true);
    EXPECT_TRUE(text->Visible());
    EXPECT_FLOAT_EQ(text->Opacity(), 1);
    EXPECT_EQ(text->Text(), u"45\u00B0");
    // -0.4 rounds to a plain 0, shown without a minus sign.
    dial->SetValue(-0.4f);
    EXPECT_EQ(text->Text(), u"0\u00B0");

    // The drag-time text shows while a drag without tracking runs, from the
    // press on.
    dial->SetTracking(false);
    dial->SetValue(30);
    dial->MouseDown(mbLeft, {}, 25, 15);
    EXPECT_TRUE(trackText->Visible()) << "pressed without moving";
    EXPECT_EQ(trackText->Text(), u"30\u00B0");
    dial->MouseUp(mbLeft, {}, 25, 15);
    // The release hides the drag-time text again.
    EXPECT_FALSE(trackText->Visible());
    DragThrough(*dial, {Towards(90)}, false);
    EXPECT_TRUE(trackText->Visible());
    EXPECT_EQ(trackText->Text(), u"90\u00B0");
    // DragThrough left the dial held at Towards(90), which is (15, 5); this release at that same
    // point ends the drag.
    dial->MouseUp(mbLeft, {}, 15, 5);
    EXPECT_FALSE(trackText->Visible());
}

TEST_F(AngleButtonTest, TheTickTurnsAgainstTheValue) {
    TsxAngleButton* dial = MakeDial();
    TsxObject* tick = dial->FindResource("tick");
    ASSERT_NE(tick, nullptr);
    dial->SetValue(90);
    // The tick's rotation is the value negated: a value of 90 turns it to -90.
    EXPECT_FLOAT_EQ(tick->AsVisual()->RotateAngle(), -90);
    // A double in Data sets the value, here -45, so the tick turns to 45.
    dial->SetData(Variant(-45.0));
    EXPECT_FLOAT_EQ(tick->AsVisual()->RotateAngle(), 45);
}

class AniIndicatorTest : public ControlsTest {
protected:
    // Paints the indicator on a recording canvas and answers the calls of Name.
    static std::vector<TCanvasCall> Painted(TsxAniIndicator& Indicator, const std::string& Name) {
        // The canvas lives only for this call; the temporary canvas is set back to null before the
        // canvas is freed on return.
        TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(100, 100);
        Indicator.SetTempCanvas(canvas.get());
        Indicator.Paint();
        Indicator.SetTempCanvas(nullptr);
        std::vector<TCanvasCall> found;
        for (const TCanvasCall& c : canvas->Calls)
            if (c.Name == Name) found.push_back(c);
        return found;
    }
};

TEST_F(AniIndicatorTest, SpinningRunsTheAnimationAndLeavesTheObjectEnabled) {
    auto* indicator = Add<TsxAniIndicator>("busy", 0, 0, 40, 40);
    // A new indicator starts disabled and not spinning; Enabled on the indicator is the switch for
    // its animation.
    EXPECT_FALSE(indicator->Enabled());
    EXPECT_FALSE(indicator->Animation()->Running());
    indicator->SetEnabled(true);
    EXPECT_TRUE(indicator->Animation()->Running());
    indicator->SetEnabled(false);
    EXPECT_FALSE(indicator->Animation()->Running());
    // The visual object's own state is untouched: a stopped indicator is not dimmed.
    const TsxVisualObject& visual = *indicator;
    // Read through a TsxVisualObject reference, Enabled is the visual object's own state, which
    // stays true after SetEnabled(false).
    EXPECT_TRUE(visual.Enabled());
    EXPECT_FLOAT_EQ(indicator->GetAbsoluteOpacity(), 1);
}

TEST_F(AniIndicatorTest, AnIndicatorSwitchedOnOutsideASceneSpinsOnceItIsPainted) {
    // Created with the form as owner but no parent, so it is not yet in the scene.
    auto* indicator = new TsxAniIndicator(Form.get());
    indicator->SetEnabled(true);
    EXPECT_FALSE(indicator->Animation()->Running()) << "no clock without a scene";
    Root->AddObject(indicator);
    indicator->SetBounds(0, 0, 40, 40);
    // Painting once inside the scene is what the test relies on to start the animation; the drawn
    // lines are not checked here.
    Painted(*indicator, "DrawLine");
    EXPECT_TRUE(indicator->Animation()->Running());
}

TEST_F(AniIndicatorTest, SpokesRunBetweenTheOuterRadiusAndItsHalf) {
    // At 40 by 20 the size comes from the shorter side: outer radius 10 around the centre (20,
    // 10).
    auto* indicator = Add<TsxAniIndicator>("busy", 0, 0, 40, 20);
    const std::vector<TCanvasCall> lines = Painted(*indicator, "DrawLine");
    ASSERT_EQ(lines.size(), 12u) << "light grey only while stopped";
    // Worked: 10 / 3.7 is about 2.70, so spokes start about 7.30 from the centre and end at half
    // that, about 3.65, each about 1.35 thick.
    const float radius = 10 - 10 / 3.7f;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TCanvasCall& c = lines[i];
        EXPECT_EQ(c.StrokeColor, 0xFFBABABAu);
        EXPECT_NEAR(std::hypot(c.P1.X - 20, c.P1.Y - 10), radius, 1e-4) << "spoke " << i;
        EXPECT_NEAR(std::hypot(c.P2.X - 20, c.P2.Y - 10), radius / 2, 1e-4) << "spoke " << i;
        EXPECT_NEAR(c.StrokeThickness, 10 / 3.7f / 2, 1e-5);
    }
    // Twelve spokes lie 30 degrees apart; index 3 starting straight below the centre means index 0
    // points right and the order runs clockwise on screen.
    EXPECT_NEAR(lines[3].P1.Y, 10 + radius, 1e-4) << "clockwise on screen: the fourth spoke points down";
}

TEST_F(AniIndicatorTest, WhileSpinningEachElementIsDrawnAgainDarkByItsPlaceBehindTheHighlight) {
    auto* indicator = Add<TsxAniIndicator>("busy", 0, 0, 40, 40);
    indicator->SetStyle(sxAniIndicatorCircle);
    indicator->SetEnabled(true);
    const std::vector<TCanvasCall> dots = Painted(*indicator, "FillEllipse");
    // Eight dots, each filled twice: first in grey, then in black at an opacity set by its place.
    ASSERT_EQ(dots.size(), 16u);
    const int phase = indicator->Phase();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(dots[2 * i].FillColor, 0xFFBABABAu);
        EXPECT_EQ(dots[2 * i + 1].FillColor, 0xFF000000u);
        // k counts steps behind the highlight out of 30: with phase 0, dot 0 has k 0 and full
        // opacity, and dot 2 has 7.5 cut to 7, k 23 and opacity about 0.23.
        const int k = (30 - static_cast<int>(i * 30.0 / 8) + phase) % 30;
        EXPECT_NEAR(dots[2 * i + 1].Opacity, 1 - k / 30.0f, 1e-6) << "dot " << i;
    }
}

}  // namespace
