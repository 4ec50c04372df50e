// A left press whose release went elsewhere ends at the scene host: the
// captured object gets it as a release at the pointer's last known place,
// clicks nothing and leaves the capture, before the move or the new press
// that showed it is routed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene_host_fixture.h"

using namespace hostfx;

namespace {

using Lines = std::vector<std::string>;

// Logs whether the release it receives is a lost one.
class TLostBox : public TColourBox {
    SX_CLASS(TLostBox, TColourBox)
public:
    using TColourBox::TColourBox;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override {
        if (ReleaseLost()) {
            Log.push_back(Name() + " lost");
            if (FreedByLostRelease) return Free();
        }
        TColourBox::MouseUp(Button, Shift, X, Y);
    }

    bool FreedByLostRelease = false;

protected:
    ~TLostBox() override = default;
};

class SceneLostReleaseTest : public SceneHostTest {
protected:
    void SetUp() override {
        SceneHostTest::SetUp();
        Root->SetHitTest(false);
        A = Box<TLostBox>(Root, "a", 10, 10, 50, 50);
        B = Box<TLostBox>(Root, "b", 100, 10, 50, 50);
        A->SetAutoCapture(true);
        B->SetAutoCapture(true);
    }

    TLostBox* A = nullptr;
    TLostBox* B = nullptr;
};

TEST_F(SceneLostReleaseTest, TheCapturedPressEndsBeforeWhatShowedItsReleaseWasLost) {
    struct TCase {
        const char* Name;
        std::function<void(TsxScene&)> After;
        Lines Expected;
    };
    const TCase cases[] = {
        {"a move without the left button",
         [](TsxScene& Scene) { SendMouseMove(Scene, {}, 110, 20); },
         {"a lost", "a Up (20,20)", "b Enter", "b Move (10,10)"}},
        {"a second left press",
         [](TsxScene& Scene) { SendMouseDown(Scene, mbLeft, {}, 110, 20); },
         {"a lost", "a Up (20,20)", "b Down mbLeft [] (10,10)"}},
    };
    for (const TCase& c : cases) {
        SendMouseDown(*Scene, mbLeft, {}, 20, 20);
        SendMouseMove(*Scene, {ssLeft}, 30, 30);
        Log.clear();
        c.After(*Scene);
        EXPECT_EQ(Log, c.Expected) << c.Name << ": at the last place a move gave, and no click";
        EXPECT_FALSE(A->Pressed()) << c.Name;
        EXPECT_FALSE(A->ReleaseLost()) << c.Name;
        SendMouseUp(*Scene, mbLeft, {}, 110, 20);
        SendMouseMove(*Scene, {}, 200, 150);
    }
}

TEST_F(SceneLostReleaseTest, OnlyTheLeftPressEndsAndOnlyWhenItsButtonIsUp) {
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    SendMouseMove(*Scene, {ssLeft}, 30, 30);
    EXPECT_EQ(Scene->GetCaptured(), A) << "held: an ordinary drag";
    SendMouseUp(*Scene, mbLeft, {}, 30, 30);
    Log.clear();
    SendMouseMove(*Scene, {}, 40, 40);
    EXPECT_EQ(Log, (Lines{"a Enter", "a Move (30,30)"})) << "a release that came leaves nothing to end";

    // A middle press captures too, but its drag holds no left button.
    SendMouseDown(*Scene, mbMiddle, {}, 20, 20);
    Log.clear();
    SendMouseMove(*Scene, {ssMiddle}, 30, 30);
    EXPECT_EQ(Log, Lines{"a Move (20,20)"});
    EXPECT_EQ(Scene->GetCaptured(), A);
    SendMouseUp(*Scene, mbMiddle, {}, 30, 30);
}

TEST_F(SceneLostReleaseTest, AnObjectFreedByItsLostReleaseLeavesTheMoveToTheRest) {
    A->FreedByLostRelease = true;
    SendMouseDown(*Scene, mbLeft, {}, 20, 20);
    Log.clear();
    SendMouseMove(*Scene, {}, 110, 20);
    EXPECT_EQ(Log, (Lines{"a lost", "b Enter", "b Move (10,10)"}));
    EXPECT_EQ(Scene->GetCaptured(), nullptr);
}

}  // namespace
