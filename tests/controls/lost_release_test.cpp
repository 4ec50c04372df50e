// Pressing controls whose release went to another window: the first move that
// comes without the left button ends the press, as a release outside them
// would, and leaves the capture; the move itself changes nothing.
#include <functional>
#include <string>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_splitter.h"
#include "controls/sx_controls_track.h"
#include "controls/sx_scrollbox.h"
#include "tests/controls/controls_fixture.h"

namespace {


// What a case presses, where, and how it shows the press.
struct TPressed {
    TsxVisualObject* Object = nullptr;
    TsxPoint At{};
    // The value the drag changes; a move after the press ended keeps it.
    std::function<float()> Value;
    std::function<bool()> Ended;
};

class LostReleaseTest : public ctrlfx::ControlsTest {
public:
    TPressed ScrollBox() {
        auto* box = Add<TsxScrollBox>("box", 0, 0, 200, 150);
        box->SetMouseTracking(true);
        box->SetAnimated(false);
        auto* block = new TsxVisualObject(nullptr);
        box->AddObject(block);
        block->SetBounds(0, 0, 500, 400);
        // The press goes through to the box.
        block->SetHitTest(false);
        return {box, {100, 100}, [box] { return box->VScrollBar()->Value(); }, [box] { return !box->Dragging(); }};
    }
    TPressed Splitter() {
        auto* panel = Add<TsxPanel>("panel", 0, 0, 100, 100);
        panel->SetAlign(vaLeft);
        auto* splitter = Add<TsxSplitter>("splitter", 100, 0, 5, 5);
        return {splitter,
                {2, 20},
                [panel] { return panel->Width(); },
                [splitter] { return splitter->Neighbour() == nullptr; }};
    }
    TPressed Thumb() {
        auto* track = Add<TsxTrack>("track", 10, 10, 200, 15);
        auto* thumb = dynamic_cast<TsxThumb*>(track->FindResource("thumb"));
        // Nothing to press: the caller stops at the missing object.
        if (!thumb) return {};
        return {thumb, {2, 2}, [track] { return track->Value(); }, [thumb] { return !thumb->Pressing(); }};
    }
    TPressed CheckBox() {
        auto* check = Add<TsxCheckBox>("check", 10, 10, 120, 19);
        return {check,
                {5, 5},
                [check] { return check->IsChecked() ? 1.0f : 0.0f; },
                [check] { return !check->IsPressed(); }};
    }
    TPressed Button() {
        auto* button = Add<TsxButton>("button", 10, 10, 80, 22);
        button->OnClick = Clicks.Handler();
        return {button,
                {5, 5},
                [this] { return static_cast<float>(Clicks.Count()); },
                [button] { return !button->IsPressed(); }};
    }

protected:
    ctrlfx::TClickRecorder Clicks;
};

TEST_F(LostReleaseTest, AMoveWithoutTheLeftButtonEndsThePressOfEveryPressingControl) {
    struct TCase {
        const char* Name;
        TPressed (LostReleaseTest::*Make)();
    };
    const TCase cases[] = {
        {"scroll box", &LostReleaseTest::ScrollBox}, {"splitter", &LostReleaseTest::Splitter},
        {"thumb", &LostReleaseTest::Thumb},          {"check box", &LostReleaseTest::CheckBox},
        {"button", &LostReleaseTest::Button},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPressed pressed = (this->*c.Make)();
        ASSERT_NE(pressed.Object, nullptr) << "the style has no part to press";
        TsxVisualObject& obj = *pressed.Object;
        const TsxPoint at = pressed.At;
        Press(obj, at.X, at.Y);
        ASSERT_EQ(Scene->GetCaptured(), &obj);
        // Up and right, staying on the buttons.
        Drag(obj, at.X + 3, at.Y - 3);
        ASSERT_FALSE(pressed.Ended());
        const float value = pressed.Value();

        // The release went to another window; the pointer comes back.
        const TPoint back = At(obj, at.X + 30, at.Y - 6);
        SendMouseMove(*Scene, {}, back.X, back.Y);
        EXPECT_TRUE(pressed.Ended());
        EXPECT_EQ(Scene->GetCaptured(), nullptr);
        EXPECT_FLOAT_EQ(pressed.Value(), value) << "the move after the lost release";
        const TPoint further = At(obj, at.X + 40, at.Y - 12);
        SendMouseMove(*Scene, {}, further.X, further.Y);
        EXPECT_FLOAT_EQ(pressed.Value(), value) << "a later move";
        Root->DeleteChildren();
    }
}

}  // namespace
