// NaN never becomes a value: no clamp catches it (every comparison with it is
// false), so the float setters that clamp or snap refuse it, keeping every
// value as it was and firing nothing.
#include <cmath>
#include <limits>
#include <vector>

#include "controls/sx_controls_anglebutton.h"
#include "controls/sx_controls_progressbar.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_splitter.h"
#include "controls/sx_controls_track.h"
#include "tests/controls/two_state_range_fixture.h"

namespace {


constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

class NaNValuesTest : public rangefx::ControlsTest {
protected:
    TsxTrack* Track() {
        auto* track = Make<TsxTrack>("track");
        track->SetBounds(0, 0, 100, 15);
        track->SetViewportSize(10);
        track->SetValue(20);
        track->OnChange = Changes.Handler();
        return track;
    }
    TsxScrollBar* Bar() {
        auto* bar = Make<TsxScrollBar>("bar");
        bar->SetViewportSize(10);
        bar->SetValue(20);
        bar->OnChange = Changes.Handler();
        return bar;
    }
    TsxAngleButton* Dial() {
        auto* dial = Make<TsxAngleButton>("dial");
        dial->SetValue(20);
        dial->OnChange = Changes.Handler();
        return dial;
    }
    TsxProgressBar* Progress() {
        auto* progress = Make<TsxProgressBar>("progress");
        progress->SetValue(20);
        return progress;
    }
};

// Every value a control keeps, in one list.
std::vector<float> KeptValues(TsxCustomTrack& C) { return {C.Value(), C.Min(), C.Max(), C.ViewportSize(), C.Frequency()}; }
std::vector<float> KeptValues(TsxScrollBar& C) { return {C.Value(), C.Min(), C.Max(), C.ViewportSize()}; }
std::vector<float> KeptValues(TsxAngleButton& C) { return {C.Value(), C.Frequency()}; }
std::vector<float> KeptValues(TsxProgressBar& C) { return {C.Value(), C.Min(), C.Max()}; }
std::vector<float> KeptValues(TsxSplitter& C) { return {C.MinSize()}; }

TEST_F(NaNValuesTest, EveryClampedFloatSetterRefusesNaN) {
    // One case: Control's Setter given NaN.
    auto refuses = [this](const char* Name, auto* Control, auto Setter) {
        SCOPED_TRACE(Name);
        const std::vector<float> before = KeptValues(*Control);
        (Control->*Setter)(NotANumber);
        EXPECT_EQ(KeptValues(*Control), before) << "NaN compares unequal to itself, so it shows here too";
        EXPECT_EQ(Changes.Count(), 0);
        Control->Free();
    };
    refuses("track Value", Track(), &TsxCustomTrack::SetValue);
    refuses("track Min", Track(), &TsxCustomTrack::SetMin);
    refuses("track Max", Track(), &TsxCustomTrack::SetMax);
    refuses("track ViewportSize", Track(), &TsxCustomTrack::SetViewportSize);
    refuses("track Frequency", Track(), &TsxCustomTrack::SetFrequency);
    refuses("scroll bar Value", Bar(), &TsxScrollBar::SetValue);
    refuses("scroll bar Min", Bar(), &TsxScrollBar::SetMin);
    refuses("scroll bar Max", Bar(), &TsxScrollBar::SetMax);
    refuses("scroll bar ViewportSize", Bar(), &TsxScrollBar::SetViewportSize);
    refuses("angle button Value", Dial(), &TsxAngleButton::SetValue);
    refuses("angle button Frequency", Dial(), &TsxAngleButton::SetFrequency);
    refuses("progress bar Value", Progress(), &TsxProgressBar::SetValue);
    refuses("progress bar Min", Progress(), &TsxProgressBar::SetMin);
    refuses("progress bar Max", Progress(), &TsxProgressBar::SetMax);
    refuses("splitter MinSize", Make<TsxSplitter>("splitter"), &TsxSplitter::SetMinSize);
}

}  // namespace
