// The text caret of visual objects.
#include "scene/sx_ani_float.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene_registry.h"
#include "tests/scene/animation_fixture.h"
#include "tests/scene/stream_text.h"

using namespace anifx;

namespace {

// Fixture helpers that reach into a caret; Root and Tick come from AnimationTest.
class CaretTest : public AnimationTest {
protected:
    // Reads the object held by the named published property and casts it to TsxBrush; dynamic_cast
    // gives nullptr when that object is not a brush.
    static TsxBrush* Brush(TsxVisualObject* Caret, const char* Name) {
        return dynamic_cast<TsxBrush*>(GetObjectProp(Caret, FindPropInfo(Caret, Name)));
    }
    // Looks up the binding stored on the caret under the key "caret"; nullptr means there is none
    // or it is not a float animation.
    static TsxFloatAnimation* Blink(TsxVisualObject* Caret) {
        return dynamic_cast<TsxFloatAnimation*>(Caret->FindBinding("caret"));
    }
};

// CreateCaret builds a hidden, locked 3 by 20 rectangle that is neither stored nor hit-tested,
// under the editor, with a looping, auto-reversing 0.1 s Opacity animation that stays disabled
// until the caret is shown.
TEST_F(CaretTest, TheCaretIsAHiddenBlueBarThatBlinksWhenTheSceneAsksForIt) {
    TsxVisualObject* editor = Root("editor");
    editor->CreateCaret();
    TsxVisualObject* caret = editor->Caret();
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->ClassName(), "TsxRectangle");
    EXPECT_EQ(caret->Parent(), editor);
    EXPECT_EQ(caret->Owner(), editor);
    EXPECT_EQ(caret->Width(), 3);
    EXPECT_EQ(caret->Height(), 20);
    EXPECT_FALSE(caret->Stored());
    EXPECT_FALSE(caret->HitTest());
    EXPECT_TRUE(caret->Locked());
    EXPECT_FALSE(caret->Visible());
    EXPECT_EQ(Brush(caret, "Fill")->GetColor(), "#FF0000FF");
    EXPECT_EQ(Brush(caret, "Stroke")->Style(), sxBrushNone);

    TsxFloatAnimation* blink = Blink(caret);
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->Owner(), editor);
    EXPECT_EQ(blink->PropertyName(), "Opacity");
    EXPECT_EQ(blink->Duration(), 0.1f);
    EXPECT_TRUE(blink->Loop());
    EXPECT_TRUE(blink->AutoReverse());
    EXPECT_FALSE(blink->Enabled());

    // A second CreateCaret must hand back the same object, so repeated calls never stack carets.
    editor->CreateCaret();
    EXPECT_EQ(editor->Caret(), caret) << "made once";
}

// A second ShowCaret while the blink runs must leave it running; three 0.05 s ticks make 0.15 s,
// one and a half durations, at which opacity is expected to be 0.5.
TEST_F(CaretTest, ShowingStartsTheBlinkOnceAndItFadesOnEveryThirdTick) {
    TsxVisualObject* editor = Root("editor");
    editor->ShowCaret();
    TsxVisualObject* caret = editor->Caret();
    ASSERT_TRUE(caret->Visible());
    TsxFloatAnimation* blink = Blink(caret);
    ASSERT_TRUE(blink->Running());
    Tick(0.05);
    Tick(0.05);
    editor->ShowCaret();
    Tick(0.05);
    EXPECT_NEAR(caret->Opacity(), 0.5f, 1e-4) << "one tick's delta after three ticks, not restarted";

    // Hiding is immediate, but the blink only reads as stopped after clock ticks, so three are
    // given first.
    editor->HideCaret();
    EXPECT_FALSE(caret->Visible());
    for (int i = 0; i < 3; ++i) Tick(0.05);
    EXPECT_FALSE(blink->Running()) << "a hidden caret's blink stops at the clock";
}

// A scene whose GetAnimatedCaret returns false still shows the caret, which is expected to have no
// children.
TEST_F(CaretTest, WithoutAnAnimatedCaretTheCaretIsSteady) {
    struct TSteadyScene : visualfx::TTestScene {
        bool GetAnimatedCaret() override { return false; }
    };
    TOwned<TSteadyScene> scene(new TSteadyScene());
    TsxVisualObject* editor = visualfx::MakeVisual(nullptr, "editor", 0, 0, 10, 10);
    scene->AddObject(editor);
    editor->ShowCaret();
    EXPECT_TRUE(editor->Caret()->Visible());
    EXPECT_EQ(editor->Caret()->GetChildrenCount(), 0);
}

// SetCaretColor alone builds the caret, still hidden, and stores the colour as a solid fill.
TEST_F(CaretTest, PositionSizeAndColour) {
    TsxVisualObject* editor = Root("editor");
    editor->SetCaretColor(0xFF112233);
    TsxVisualObject* caret = editor->Caret();
    ASSERT_NE(caret, nullptr);
    EXPECT_FALSE(caret->Visible());
    EXPECT_EQ(Brush(caret, "Fill")->Style(), sxBrushSolid);
    EXPECT_EQ(Brush(caret, "Fill")->GetSolidColor(), 0xFF112233u);

    struct Case {
        TsxPoint In, Out;
    };
    // Each coordinate is rounded, and the cases match round-half-to-even: 10.5 gives 10 but 3.5
    // gives 4, -0.5 gives 0 and 1.5 gives 2.
    for (const Case& c : {Case{{10.5f, 3.5f}, {10, 4}}, Case{{-0.5f, 2.49f}, {0, 2}}, Case{{1.5f, 7.6f}, {2, 8}}}) {
        editor->SetCaretPos(c.In);
        EXPECT_EQ(caret->Position()->Point(), c.Out) << c.In.X << "," << c.In.Y;
    }
    editor->SetCaretSize({2, 14});
    EXPECT_EQ(caret->Width(), 2);
    EXPECT_EQ(caret->Height(), 14);
}

// HideCaret with no caret must not build one, so no child appears.
TEST_F(CaretTest, HidingANeverMadeCaretMakesNothing) {
    TsxVisualObject* editor = Root("editor");
    editor->HideCaret();
    EXPECT_EQ(editor->Caret(), nullptr);
    EXPECT_EQ(editor->GetChildrenCount(), 0);
}

// The caret leaves the saved text unchanged, and its resource name is not found by
// sxFindResourceObject.
TEST_F(CaretTest, TheCaretIsNeverStoredNorFoundAsAResource) {
    TsxVisualObject* editor = Root("editor");
    const std::string before = SaveAsText(*editor);
    editor->ShowCaret();
    editor->Caret()->SetResourceName("caretPart");
    EXPECT_EQ(SaveAsText(*editor), before);
    EXPECT_EQ(sxFindResourceObject("caretPart"), nullptr);
}

// Freeing the caret must clear the editor's reference, so the next ShowCaret builds a fresh one.
TEST_F(CaretTest, AFreedCaretIsForgotten) {
    TsxVisualObject* editor = Root("editor");
    editor->CreateCaret();
    editor->Caret()->Free();
    EXPECT_EQ(editor->Caret(), nullptr);
    editor->ShowCaret();
    ASSERT_NE(editor->Caret(), nullptr);
    EXPECT_TRUE(editor->Caret()->Visible());
}

}  // namespace
