// NaN never becomes a value: no clamp catches it (every comparison with it is
// false), so the float setters that clamp or snap refuse it, keeping every
// value as it was and firing nothing.
#include <cmath>
#include <limits>
#include <string>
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
    // A control at value 20 (within a viewport of 10 where it has one),
    // reporting its changes.
    template <class T>
    T* AtTwenty(const std::string& Name) {
        T* control = Make<T>(Name);
        if constexpr (requires { control->SetViewportSize(10.0f); }) control->SetViewportSize(10);
        control->SetValue(20);
        if constexpr (requires { control->OnChange; }) control->OnChange = Changes.Handler();
        return control;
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
    refuses("track Value", AtTwenty<TsxTrack>("track"), &TsxCustomTrack::SetValue);
    refuses("track Min", AtTwenty<TsxTrack>("track"), &TsxCustomTrack::SetMin);
    refuses("track Max", AtTwenty<TsxTrack>("track"), &TsxCustomTrack::SetMax);
    refuses("track ViewportSize", AtTwenty<TsxTrack>("track"), &TsxCustomTrack::SetViewportSize);
    refuses("track Frequency", AtTwenty<TsxTrack>("track"), &TsxCustomTrack::SetFrequency);
    refuses("scroll bar Value", AtTwenty<TsxScrollBar>("bar"), &TsxScrollBar::SetValue);
    refuses("scroll bar Min", AtTwenty<TsxScrollBar>("bar"), &TsxScrollBar::SetMin);
    refuses("scroll bar Max", AtTwenty<TsxScrollBar>("bar"), &TsxScrollBar::SetMax);
    refuses("scroll bar ViewportSize", AtTwenty<TsxScrollBar>("bar"), &TsxScrollBar::SetViewportSize);
    refuses("angle button Value", AtTwenty<TsxAngleButton>("dial"), &TsxAngleButton::SetValue);
    refuses("angle button Frequency", AtTwenty<TsxAngleButton>("dial"), &TsxAngleButton::SetFrequency);
    refuses("progress bar Value", AtTwenty<TsxProgressBar>("progress"), &TsxProgressBar::SetValue);
    refuses("progress bar Min", AtTwenty<TsxProgressBar>("progress"), &TsxProgressBar::SetMin);
    refuses("progress bar Max", AtTwenty<TsxProgressBar>("progress"), &TsxProgressBar::SetMax);
    refuses("splitter MinSize", Make<TsxSplitter>("splitter"), &TsxSplitter::SetMinSize);
}

}  // namespace
