// The drag bridge: scene objects dragged with the platform's drag of a
// control, platform controls dragged into a scene, and the current target
// shared by every drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/drag_manager.h"
#include "scene_host_fixture.h"

using namespace hostfx;

namespace {

using Lines = std::vector<std::string>;

// A box that also logs who was dropped on it.
class TDropBox : public TColourBox {
    // Logs the drop with its point and the source's name, or nil when the source is not a
    // TComponent, and then lets the base class handle the drop.
    SX_CLASS(TDropBox, TColourBox)
public:
    using TColourBox::TColourBox;
    void DragDrop(const TsxDragObject& Data, const TsxPoint& Point) override {
        auto* source = dynamic_cast<TComponent*>(Data.Source);
        Log.push_back(Name() + " DragDrop from " + (source ? source->Name() : "nil") + " " + PointText(Point.X, Point.Y));
        TsxVisualObject::DragDrop(Data, Point);
    }

protected:
    // The destructor is protected, so code outside the class hierarchy cannot delete a box
    // directly.
    ~TDropBox() override = default;
};

class SceneDragTest : public SceneHostTest {
protected:
    // The form is shown before the boxes are made. Dragged starts a drag on a press because of its
    // automatic mode, and only a and b accept drops.
    void SetUp() override {
        SceneHostTest::SetUp();
        Form->Show();
        Dragged = Box<TDropBox>(Root, "dragged", 10, 10, 50, 50);
        Dragged->SetDragMode(sxDragAutomatic);
        A = Box<TDropBox>(Root, "a", 100, 10, 50, 50);
        B = Box<TDropBox>(Root, "b", 200, 10, 50, 50);
        A->AcceptsDrags = true;
        B->AcceptsDrags = true;
    }
    // The drag target is shared by every drag, so any control drag still running is stopped and
    // the target cleared before the base teardown, which keeps one test from leaking into the
    // next.
    void TearDown() override {
        StopControlDrag(false);
        sxSetCurrentDragTarget(nullptr);
        SceneHostTest::TearDown();
    }
    void Press(int X, int Y) { SendMouseDown(*Scene, mbLeft, {}, X, Y); }
    void MoveTo(int X, int Y) { SendMouseMove(*Scene, TShiftState{ssLeft}, X, Y); }
    void Release(int X, int Y) { SendMouseUp(*Scene, mbLeft, {}, X, Y); }
    // The drag lines of the log.
    static Lines DragLog() {
        Lines lines;
        std::copy_if(Log.begin(), Log.end(), std::back_inserter(lines),
                     [](const std::string& l) { return l.find(" Drag") != std::string::npos; });
        return lines;
    }
    // Counts the components of the scene whose class is TsxDragProxy.
    int ProxyCount() const {
        return static_cast<int>(std::count_if(Scene->ComponentList().begin(), Scene->ComponentList().end(),
                                              [](TComponent* c) { return c->ClassName() == "TsxDragProxy"; }));
    }

    TDropBox* Dragged = nullptr;
    TDropBox* A = nullptr;
    TDropBox* B = nullptr;
};

// The press on dragged starts the drag, and the move over a enters it and makes it the current
// target. The drop point (112, 22) is the release point in scene coordinates. After the drop, no
// drag-over state, target or dragged object is left.
TEST_F(SceneDragTest, AnAutomaticObjectDroppedOnAnAcceptingOneIsTheDropsSource) {
    Press(20, 20);
    EXPECT_EQ(Scene->DraggedObject(), Dragged);
    MoveTo(110, 20);
    EXPECT_EQ(sxCurrentDragTarget(), A);
    EXPECT_TRUE(A->IsDragOver());
    // From the second movement on, the target's own answer lets the platform drop.
    MoveTo(111, 21);
    Release(112, 22);
    EXPECT_EQ(DragLog(), (Lines{"a DragEnter [] data=", "a DragDrop from dragged (112,22)"}));
    EXPECT_FALSE(A->IsDragOver());
    EXPECT_FALSE(Dragged->IsDragOver());
    EXPECT_EQ(sxCurrentDragTarget(), nullptr);
    EXPECT_EQ(Scene->DraggedObject(), nullptr);
}

// The first target hears DragLeave before the second hears DragEnter.
TEST_F(SceneDragTest, MovingBetweenTwoAcceptingObjectsLeavesTheFirstBeforeEnteringTheSecond) {
    Press(20, 20);
    MoveTo(110, 20);
    MoveTo(210, 20);
    EXPECT_EQ(DragLog(), (Lines{"a DragEnter [] data=", "a DragLeave", "b DragEnter [] data="}));
}

// Even though it accepts drags, the dragged object gets no enter or drop from its own drag.
TEST_F(SceneDragTest, AnObjectDraggedOverItselfIsRefusedAndHearsNothing) {
    Dragged->AcceptsDrags = true;
    Press(20, 20);
    MoveTo(25, 25);
    MoveTo(30, 30);
    Release(30, 30);
    EXPECT_TRUE(DragLog().empty());
    EXPECT_EQ(sxCurrentDragTarget(), nullptr);
    EXPECT_FALSE(Dragged->IsDragOver());
}

// The move to (170, 150) hits no box, so a hears DragLeave. The release there adds no log line and
// ends the drag.
TEST_F(SceneDragTest, LeavingATargetForEmptyAreaEndsItAndTheDropThereDoesNothing) {
    Press(20, 20);
    MoveTo(110, 20);
    MoveTo(111, 20);
    MoveTo(170, 150);
    EXPECT_EQ(DragLog(), (Lines{"a DragEnter [] data=", "a DragLeave"}));
    Release(170, 150);
    EXPECT_EQ(DragLog().size(), 2u);
    EXPECT_EQ(Scene->DraggedObject(), nullptr);
}

// Three drags in a row leave exactly one proxy in the scene, and the capture is released after
// each one.
TEST_F(SceneDragTest, EveryDragReusesOneProxyAndTheDraggedObjectsCaptureEnds) {
    Dragged->SetAutoCapture(true);
    for (int i = 0; i < 3; ++i) {
        Press(20, 20);
        MoveTo(110, 20);
        Release(110, 20);
        EXPECT_EQ(Scene->GetCaptured(), nullptr);
    }
    EXPECT_EQ(ProxyCount(), 1);
}

// The first move over a answers false, the earlier target's answer. The second answers true. Empty
// area answers false and clears the target. The drop on b names the control as its source. The
// loop checks that this holds both before and after the scene has made a proxy.
TEST_F(SceneDragTest, APlatformControlDraggedInIsTheSourceAndATargetLeftForNothingHearsDragLeave) {
    TOwned<TCustomControl> control(new TCustomControl(nullptr));
    control->SetName("native");
    // Before any scene object was dragged, and after one was: the proxy then carries nothing.
    for (bool proxyExists : {false, true}) {
        Log.clear();
        if (proxyExists) {
            Press(20, 20);
            Release(20, 20);
            ASSERT_EQ(ProxyCount(), 1);
        }
        bool accept = false;
        Scene->DragOverHandler(Scene, control.get(), 110, 20, dsDragMove, accept);
        EXPECT_FALSE(accept) << "the first movement gives the earlier target's answer";
        Scene->DragOverHandler(Scene, control.get(), 111, 20, dsDragMove, accept);
        EXPECT_TRUE(accept);
        Scene->DragOverHandler(Scene, control.get(), 170, 150, dsDragMove, accept);
        EXPECT_FALSE(accept);
        EXPECT_EQ(sxCurrentDragTarget(), nullptr);
        Scene->DragOverHandler(Scene, control.get(), 210, 20, dsDragMove, accept);
        Scene->DragDropHandler(Scene, control.get(), 211, 21);
        EXPECT_EQ(DragLog(), (Lines{"a DragEnter [] data=", "a DragLeave", "b DragEnter [] data=",
                                    "b DragDrop from native (211,21)"}))
            << (proxyExists ? "with a proxy" : "without one");
    }
}

// Once Root is freed the scene has no objects, so a drag over it is refused.
TEST_F(SceneDragTest, ASceneWithoutRootsRefusesEveryDrag) {
    Root->Free();
    Root = nullptr;
    bool accept = true;
    Scene->DragOverHandler(Scene, nullptr, 10, 10, dsDragMove, accept);
    EXPECT_FALSE(accept);
}

}  // namespace
