// The drag of a control inside the program: which control hears what while
// the pointer moves, the drop, the cancel and the threshold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/custom_control.h"
#include "platform/ui/drag_manager.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"

namespace {

// Shared by every control's overrides, so the expected lines show the order across controls; SetUp
// empties it.
std::vector<std::string> Log;

// "nil" stands for a null pointer or an object that is no component, such as a missing drop
// target.
std::string NameOf(TObject* Obj) {
    auto* c = dynamic_cast<TComponent*>(Obj);
    return c ? c->Name() : "nil";
}

class TDragControl : public TCustomControl {
    SX_CLASS(TDragControl, TCustomControl)
public:
    explicit TDragControl(TComponent* AOwner) : TCustomControl(AOwner) {}
    bool Accepts = false;

    // The base call runs first and its answer is then replaced by Accepts, so each test decides
    // which targets accept. Coordinates are logged in the receiving control's own space.
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override {
        TCustomControl::DragOver(Source, X, Y, State, Accept);
        Accept = Accepts;
        Log.push_back(Name() + " " + EnumName(State) + " " + NameOf(Source) + " (" + std::to_string(X) + "," +
                      std::to_string(Y) + ")");
    }
    void DragDrop(TObject* Source, int X, int Y) override {
        Log.push_back(Name() + " Drop " + NameOf(Source) + " (" + std::to_string(X) + "," + std::to_string(Y) + ")");
    }
    // The target is nil when the drag ended with no control taking the drop.
    void DoEndDrag(TObject* Target, int X, int Y) override { Log.push_back(Name() + " EndDrag " + NameOf(Target)); }

protected:
    // Logs only a release that reaches the control as its own, which shows whether a drag consumed
    // it.
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override { Log.push_back(Name() + " Up"); }
};

using Lines = std::vector<std::string>;

// Three controls side by side on a shown form: source, a and b.
class ControlDragTest : public ::testing::Test {
protected:
    // The form holds three 100-wide controls at left 0, 100 and 200, so a form x lands in the
    // control at x / 100, at local x minus that control's left. The source is at 0, so points in
    // its space equal form coordinates.
    void SetUp() override {
        Log.clear();
        Form.reset(new TForm(nullptr));
        Form->SetBounds(100, 100, 300, 100);
        Source = Add("source", 0);
        A = Add("a", 100);
        B = Add("b", 200);
        Form->Show();
    }
    void TearDown() override {
        // Ends any drag a test left running before the controls it refers to are destroyed.
        StopControlDrag(false);
        Form.reset();
    }
    TDragControl* Add(const std::string& Name, int Left) {
        auto* c = new TDragControl(Form.get());
        c->SetName(Name);
        c->SetParent(Form.get());
        c->SetBounds(Left, 0, 100, 100);
        return c;
    }
    // Moves are sent to the source's widget, which holds the pointer while its button is down.
    void MoveTo(int X, int Y) { SendMouseMove(*Source, TShiftState{ssLeft}, X, Y); }

    TOwned<TForm> Form;
    TDragControl* Source = nullptr;
    TDragControl* A = nullptr;
    TDragControl* B = nullptr;
};

TEST_F(ControlDragTest, EachControlUnderThePointerHearsEnterMoveAndLeaveAndTheAcceptingOneTakesTheDrop) {
    A->Accepts = true;
    B->Accepts = true;
    SendMouseDown(*Source, mbLeft, {}, 10, 10);
    Source->BeginDrag(true);
    EXPECT_TRUE(Source->Dragging());
    MoveTo(120, 10);
    MoveTo(130, 20);
    MoveTo(210, 30);
    SendMouseUp(*Source, mbLeft, {}, 215, 35);
    // (120,10) is a's (20,10) and (130,20) stays in a; (210,30) first leaves a, reported in a's
    // space as (110,30), then enters b as (10,30); the release at 215 is b's (15,35). The drop
    // goes to b, and the source hears b as the target.
    EXPECT_EQ(Log, (Lines{"a dsDragEnter source (20,10)", "a dsDragMove source (30,20)", "a dsDragLeave source (110,30)",
                          "b dsDragEnter source (10,30)", "b Drop source (15,35)", "source EndDrag b"}));
    EXPECT_FALSE(Source->Dragging());
    EXPECT_EQ(ControlDragSource(), nullptr);
}

TEST_F(ControlDragTest, ARefusingTargetGetsNoDropAndTheSourceHearsTheEndWithoutATarget) {
    SendMouseDown(*Source, mbLeft, {}, 10, 10);
    Source->BeginDrag(true);
    MoveTo(150, 10);
    SendMouseUp(*Source, mbLeft, {}, 150, 10);
    // a does not accept here, so the release over it gives no Drop and no DragLeave, only the
    // source's end without a target.
    EXPECT_EQ(Log, (Lines{"a dsDragEnter source (50,10)", "source EndDrag nil"}));
}

TEST_F(ControlDragTest, EscapeCancelsTheDrag) {
    A->Accepts = true;
    // The drag starts without any button pressed; Escape ends it without a drop, even though a
    // would accept.
    Source->BeginDrag(true);
    MoveTo(150, 10);
    SendKeyDown(*Source, VK_ESCAPE, {});
    EXPECT_EQ(Log, (Lines{"a dsDragEnter source (50,10)", "source EndDrag nil"}));
    EXPECT_FALSE(Source->Dragging());
}

TEST_F(ControlDragTest, ADragThatIsNotImmediateStartsOnlyPastItsThreshold) {
    A->Accepts = true;
    SendMouseDown(*Source, mbLeft, {}, 10, 10);
    Source->BeginDrag(false, 20);
    MoveTo(15, 10);
    // The move of 5 pixels stays under the threshold of 20, so no control hears anything.
    EXPECT_TRUE(Log.empty());
    // Released before it started: the release is the control's own, and the drag ends quietly.
    SendMouseUp(*Source, mbLeft, {}, 15, 10);
    // The drag ends before the control's MouseUp runs, and this release, unlike one that ends a
    // started drag, reaches MouseUp.
    EXPECT_EQ(Log, (Lines{"source EndDrag nil", "source Up"}));
    Log.clear();
    SendMouseDown(*Source, mbLeft, {}, 10, 10);
    Source->BeginDrag(false, 20);
    MoveTo(120, 10);
    SendMouseUp(*Source, mbLeft, {}, 120, 10);
    // Moving 110 pixels passes the threshold, so the first event a hears is the enter, at the
    // point of that move.
    EXPECT_EQ(Log, (Lines{"a dsDragEnter source (20,10)", "a Drop source (20,10)", "source EndDrag a"}));
}

TEST_F(ControlDragTest, AControlFreedDuringTheDragIsNeverCalled) {
    A->Accepts = true;
    Source->BeginDrag(true);
    MoveTo(150, 10);
    // Freed while the pointer is over it; the release must not call into it, so the source hears
    // no target.
    A->Free();
    A = nullptr;
    SendMouseUp(*Source, mbLeft, {}, 150, 10);
    EXPECT_EQ(Log.back(), "source EndDrag nil");
    Log.clear();
    Source->BeginDrag(true);
    // Freeing the source mid-drag clears the drag, so a later move with the button held calls no
    // one.
    Source->Free();
    Source = nullptr;
    EXPECT_EQ(ControlDragSource(), nullptr);
    SendMouseMove(*B, TShiftState{ssLeft}, 10, 10);
    EXPECT_TRUE(Log.empty()) << "a drag whose source is gone ends without a word";
}

}  // namespace
