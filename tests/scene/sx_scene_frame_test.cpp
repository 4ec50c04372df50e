// Frames: a scene's root shown inside another scene, given back, copied for a
// second frame, and pictured at design time.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/application.h"
#include "platform/ui/forms.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_frame.h"
#include "tests/scene/recording_canvas.h"
#include "tests/scene/visual_scene_fixture.h"

namespace {

// rootA fills sceneA at 200 by 100 and holds one child, inner, so the tests can look for either
// name in what a frame saves and check where the subtree ends up.
const char* const SourceForm =
    "object frmSource: TForm\n"
    "  Left = 0\n"
    "  Top = 0\n"
    "  Width = 200\n"
    "  Height = 100\n"
    "  object sceneA: TsxScene\n"
    "    Left = 0\n"
    "    Top = 0\n"
    "    Width = 200\n"
    "    Height = 100\n"
    "    object rootA: TsxLayout\n"
    "      Width = 200.0\n"
    "      Height = 100.0\n"
    "      object inner: TsxLayout\n"
    "        Width = 20.0\n"
    "        Height = 10.0\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n";

// Turns form text into a loaded form with no owner: the text goes to binary, is read into a new
// TForm, and the caller owns the result.
TForm* ReadForm(const std::string& Text) {
    TStringStream source(Text);
    TMemoryStream binary;
    ObjectTextToBinary(source, binary);
    // Writing the binary leaves its position at the end, so it is rewound before LoadFromStream
    // reads it.
    binary.SetPosition(0);
    TOwned<TForm> form(new TForm(nullptr));
    form->LoadFromStream(binary);
    // The form leaves TOwned only after loading succeeds, so a load that throws still frees it;
    // callers wrap the result in a TOwned again.
    return form.release();
}

// Source holds the loaded form with sceneA and rootA; Shown holds SceneB, whose root RootB holds
// FrameOne.
class Frames : public ::testing::Test {
protected:
    void SetUp() override {
        Source.reset(ReadForm(SourceForm));
        SceneA = dynamic_cast<TsxCustomScene*>(Source->FindComponent("sceneA"));
        ASSERT_NE(SceneA, nullptr);
        RootA = SceneA->GetRoot();
        ASSERT_NE(RootA, nullptr);
        Shown.reset(new TForm(nullptr));
        SceneB = new TsxScene(Shown.get());
        SceneB->SetParent(Shown.get());
        RootB = new TsxLayout(Shown.get());
        SceneB->AddObject(RootB);
        // FrameOne is made last so it sits inside RootB with the 120 by 80 bounds that the tests
        // expect the adopted root to take on.
        FrameOne = NewFrame("frameOne");
    }
    // Shown is freed first, so the frames it owns go while the scene they may hold still exists.
    void TearDown() override {
        Shown.reset();
        Source.reset();
    }
    // Each frame is owned by Shown, placed under RootB, and set to 120 by 80 at the origin.
    TsxFrame* NewFrame(const std::string& Name) {
        auto* frame = new TsxFrame(Shown.get());
        frame->SetName(Name);
        RootB->AddObject(frame);
        frame->SetBounds(0, 0, 120, 80);
        return frame;
    }

    TOwned<TForm> Source;
    TOwned<TForm> Shown;
    TsxCustomScene* SceneA = nullptr;
    TsxObject* RootA = nullptr;
    TsxScene* SceneB = nullptr;
    TsxLayout* RootB = nullptr;
    TsxFrame* FrameOne = nullptr;
};

// While a frame holds sceneA, rootA moves into the frame, sceneA reports no root, and the frame's
// 120 width reaches rootA through client alignment.
TEST_F(Frames, TheRootIsAdoptedClientAlignedNotStoredWithTheFrameAndGivenBack) {
    FrameOne->SetSceneObject(SceneA);
    EXPECT_EQ(RootA->Parent(), FrameOne);
    EXPECT_EQ(SceneA->HostFrame(), FrameOne);
    EXPECT_EQ(SceneA->GetRoot(), nullptr);
    EXPECT_EQ(RootA->AsVisual()->Align(), vaClient);
    EXPECT_EQ(RootA->AsVisual()->Width(), 120);
    EXPECT_EQ(RootA->GetChild(0)->Scene(), static_cast<IsxScene*>(SceneB)) << "the whole subtree lives in the frame's scene";
    TMemoryStream text;
    FrameOne->SaveToTextStream(text);
    // Neither name appears in the frame's text, so the adopted objects are not streamed with it.
    EXPECT_EQ(text.DataString().find("rootA"), std::string::npos) << text.DataString();
    EXPECT_EQ(text.DataString().find("inner"), std::string::npos);

    // Passing nullptr returns rootA and its whole subtree to sceneA and empties the frame.
    FrameOne->SetSceneObject(nullptr);
    EXPECT_EQ(SceneA->GetRoot(), RootA);
    EXPECT_EQ(SceneA->HostFrame(), nullptr);
    EXPECT_EQ(FrameOne->GetChildrenCount(), 0);
    EXPECT_EQ(RootA->GetChild(0)->Scene(), static_cast<IsxScene*>(SceneA));
}

// SceneB holds the frame, so taking it is refused; freeing the form that owns sceneA later clears
// the frame's reference and removes the adopted root.
TEST_F(Frames, TheFramesOwnSceneIsRefusedAndAFreedSceneIsLetGo) {
    FrameOne->SetSceneObject(SceneB);
    EXPECT_EQ(FrameOne->SceneObject(), nullptr);
    FrameOne->SetSceneObject(SceneA);
    // Source owns sceneA and rootA, so this frees both while FrameOne still holds them.
    Source.reset();
    EXPECT_EQ(FrameOne->SceneObject(), nullptr);
    EXPECT_EQ(FrameOne->GetChildrenCount(), 0);
}

// A second frame on a scene that is already shown only marks a pending copy; its first Paint
// builds a copy scene in a new form that the Application owns, so the Application's component
// count rises by one and falls back when the frame is freed.
TEST_F(Frames, TwoFramesOnOneSceneTheSecondShowsACopyOfTheFormFreedWithIt) {
    const int applicationComponents = Application()->ComponentCount();
    FrameOne->SetSceneObject(SceneA);
    TsxFrame* frameTwo = NewFrame("frameTwo");
    frameTwo->SetSceneObject(SceneA);
    EXPECT_TRUE(frameTwo->PendingCopy());
    EXPECT_EQ(frameTwo->GetChildrenCount(), 0);
    // The copy is built here, not in SetSceneObject; before this the frame has no children.
    frameTwo->Paint();
    TsxCustomScene* copyScene = frameTwo->SceneObject();
    ASSERT_NE(copyScene, nullptr);
    EXPECT_NE(copyScene, SceneA);
    ASSERT_EQ(frameTwo->GetChildrenCount(), 1);
    EXPECT_EQ(frameTwo->GetChild(0)->Name(), "rootA");
    EXPECT_NE(frameTwo->GetChild(0), RootA);
    EXPECT_EQ(copyScene->HostFrame(), frameTwo);
    // The weak reference turns false once the copy form is freed, which lets the test see it go.
    TWeakRef<TComponent> copyForm(copyScene->HostFrameForm());
    ASSERT_TRUE(copyForm);
    EXPECT_EQ(Application()->ComponentCount(), applicationComponents + 1);
    frameTwo->Free();
    EXPECT_FALSE(copyForm) << "freeing the second frame frees the copy";
    EXPECT_EQ(Application()->ComponentCount(), applicationComponents);
    EXPECT_EQ(RootA->Parent(), FrameOne) << "the first frame keeps the original";
}

// When the copy yields no scene, Paint frees whatever it made and leaves the second frame empty
// with the component count unchanged.
TEST_F(Frames, ACopyThatHoldsNoSceneIsFreedAndTheFrameStaysEmpty) {
    // A form made in code has no stored form to copy.
    TOwned<TForm> plain(new TForm(nullptr));
    auto* scene = new TsxScene(plain.get());
    scene->SetName("sceneC");
    scene->AddObject(new TsxLayout(plain.get()));
    FrameOne->SetSceneObject(scene);
    TsxFrame* frameTwo = NewFrame("frameTwo");
    frameTwo->SetSceneObject(scene);
    // The count is taken after all setup, so anything Paint creates must also be freed by Paint
    // for the count to match.
    const int applicationComponents = Application()->ComponentCount();
    frameTwo->Paint();
    EXPECT_EQ(frameTwo->SceneObject(), nullptr);
    EXPECT_EQ(frameTwo->GetChildrenCount(), 0);
    EXPECT_EQ(Application()->ComponentCount(), applicationComponents);
    // The layout goes back to sceneC before plain, which owns both, is freed at the end of the
    // test.
    FrameOne->SetSceneObject(nullptr);
}

// Design time ------------------------------------------------------------------------

class DesignFrames : public visualfx::VisualTest {};

TEST_F(DesignFrames, TheFramePaintsAPictureOfTheRootWhichKeepsItsOwnBounds) {
    TRecordingCanvasScope scope;
    TOwned<TRecordingCanvas> canvas = NewRecordingCanvas(400, 400);
    Scene().Canvas = canvas.get();
    Scene().DesignTime = true;
    TOwned<TForm> source(ReadForm(SourceForm));
    auto* sceneA = dynamic_cast<TsxCustomScene*>(source->FindComponent("sceneA"));
    auto* rootA = sceneA->GetRoot()->AsVisual();
    // Moving rootA to (5, 6) makes its parented rect 5, 6, 205, 106, which is checked after the
    // paint to show the snapshot left the bounds alone.
    rootA->SetBounds(5, 6, 200, 100);
    auto* frame = visualfx::MakeVisual<TsxFrame>(nullptr, "frame", 0, 0, 120.7f, 80.2f, &Scene());
    frame->SetSceneObject(sceneA);
    EXPECT_EQ(rootA->Parent(), nullptr) << "the root stays in its scene at design time";
    EXPECT_EQ(sceneA->HostFrame(), nullptr);
    frame->Paint();
    ASSERT_NE(frame->Snapshot(), nullptr);
    EXPECT_EQ(frame->Snapshot()->Width(), 120);
    EXPECT_EQ(frame->Snapshot()->Height(), 80);
    EXPECT_EQ(rootA->GetParentedRect(), (TsxRect{5, 6, 205, 106}));
    bool drawn = false;
    // drawn is overwritten at each DrawBitmap, so only the last such call decides the result.
    for (const TCanvasCall& call : canvas->Calls)
        if (call.Name == "DrawBitmap") drawn = call.Rect == TsxRect{0, 0, 119, 79};
    EXPECT_TRUE(drawn);
    // The scene is released before source, which owns it, is freed at the end of the test.
    frame->SetSceneObject(nullptr);
}

}  // namespace
