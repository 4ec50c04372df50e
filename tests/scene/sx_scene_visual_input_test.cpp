// The default input reactions of visual objects on their own: the state
// triggers their styles animate, focus and its ancestors, the context-menu
// key, dialog keys and the tab order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/menus.h"
#include "visual_scene_fixture.h"

using namespace visualfx;
using scenefx::Log;
using Lines = std::vector<std::string>;

namespace {

// Records ChildFocused and DialogKey calls in the shared Log, and can act as the one object that
// consumes a dialog key.
class TLoggingVisual : public TsxVisualObject {
    SX_CLASS(TLoggingVisual, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    void ChildFocused(TsxVisualObject* Child) override { Log.push_back(Name() + " ChildFocused " + Child->Name()); }
    void DialogKey(std::uint16_t& Key, TShiftState Shift) override {
        Log.push_back(Name() + " DialogKey");
        // Zeroing the key before the base call is what the dialog-key test relies on to end the
        // search at this object.
        if (Name() == ConsumesIn) Key = 0;
        TsxVisualObject::DialogKey(Key, Shift);
    }
    // Shared by every instance and cleared in SetUp, so one test's consumer does not leak into the
    // next.
    inline static std::string ConsumesIn;

protected:
    // A protected destructor rules out stack instances and outside delete, so these objects are
    // ended through Free.
    ~TLoggingVisual() override = default;
};

class VisualInputTest : public VisualTest {
protected:
    // Builds obj in the scene with one fake animation and one fake effect attached; Log is cleared
    // again afterwards so tests see only lines from their own actions.
    void SetUp() override {
        VisualTest::SetUp();
        scenefx::RegisterFakeClasses();
        Log.clear();
        TLoggingVisual::ConsumesIn.clear();
        Obj = MakeVisual<TLoggingVisual>(nullptr, "obj", 0, 0, 40, 20, &Scene());
        Animation = scenefx::Make<scenefx::TFakeAnimation>(nullptr, "anim", Obj);
        scenefx::Make<scenefx::TFakeEffect>(nullptr, "effect", Obj);
        Log.clear();
    }
    TLoggingVisual* Obj = nullptr;
    scenefx::TFakeAnimation* Animation = nullptr;
};

// Each state change is expected to log a StartTrigger from the animation and an ApplyTrigger from
// the effect, both naming the trigger; hiding logs nothing, and showing reaches animations only.
TEST_F(VisualInputTest, StateChangesRaiseTheirTriggersOnTheObjectItself) {
    struct Case {
        const char* Name;
        void (*Act)(TsxVisualObject&);
        Lines Expected;
    };
    // Static so the captureless lambdas below, which must convert to plain function pointers, can
    // still refer to it.
    static const TsxDragObject data;
    const Case cases[] = {
        {"enter", [](TsxVisualObject& o) { o.MouseEnter(); },
         {"StartTrigger anim obj IsMouseOver", "ApplyTrigger effect obj IsMouseOver"}},
        {"leave", [](TsxVisualObject& o) { o.MouseLeave(); },
         {"StartTrigger anim obj IsMouseOver", "ApplyTrigger effect obj IsMouseOver"}},
        {"drag enter", [](TsxVisualObject& o) { o.DragEnter(data, {}); },
         {"StartTrigger anim obj IsDragOver", "ApplyTrigger effect obj IsDragOver"}},
        {"drag leave", [](TsxVisualObject& o) { o.DragLeave(); },
         {"StartTrigger anim obj IsDragOver", "ApplyTrigger effect obj IsDragOver"}},
        {"hidden: nothing", [](TsxVisualObject& o) { o.SetVisible(false); }, {}},
        {"shown: animations only", [](TsxVisualObject& o) { o.SetVisible(true); },
         {"StartTrigger anim obj IsVisible"}},
    };
    // The cases share one Obj and run in order, so enter precedes leave and hide precedes show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Log.clear();
        c.Act(*Obj);
        EXPECT_EQ(Log, c.Expected);
    }
    Obj->MouseEnter();
    EXPECT_TRUE(Obj->IsMouseOver());
    Obj->DragEnter(data, {});
    EXPECT_TRUE(Obj->IsDragOver());
    Obj->DragDrop(data, {});
    EXPECT_FALSE(Obj->IsDragOver());
}

// SetFocus sets Scene().Focused, and EnterFocus then tells the parent and raises IsFocused on the
// child.
TEST_F(VisualInputTest, FocusTellsTheAncestorsAndRaisesIsFocusedUnlessDisabled) {
    TLoggingVisual* child = MakeVisual<TLoggingVisual>(Obj, "child", 0, 0, 10, 10);
    child->SetCanFocused(true);
    child->SetFocus();
    EXPECT_EQ(Scene().Focused, child);
    child->EnterFocus();  // the fake scene does not call it
    EXPECT_EQ(Log, (Lines{"obj ChildFocused child"}));
    EXPECT_TRUE(child->IsFocused());

    scenefx::Make<scenefx::TFakeAnimation>(nullptr, "childAnim", child);
    Log.clear();
    child->KillFocus();
    // Only the child's own animation fires on KillFocus; the animation on obj is not triggered.
    EXPECT_EQ(Log, (Lines{"StartTrigger childAnim child IsFocused"}));
    EXPECT_FALSE(child->IsFocused());

    Log.clear();
    child->SetDisableFocusEffect(true);
    child->EnterFocus();
    // With the focus effect disabled the parent is still told, but childAnim starts nothing.
    EXPECT_EQ(Log, (Lines{"obj ChildFocused child"}));

    // An object that cannot take the focus ignores all of it.
    Log.clear();
    Obj->SetFocus();
    Obj->EnterFocus();
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(Scene().Focused, child);
}

// The chooser sees the object's centre in its parent: position (100,50) plus half of 40 by 20
// gives (120,60).
TEST_F(VisualInputTest, TheContextMenuKeyOpensTheMenuAtTheCentreInsteadOfOnKeyDown) {
    struct THandlers : TObject {
        int KeyDowns = 0;
        void Key(std::uint16_t&, char16_t&, TShiftState) { ++KeyDowns; }
    } handlers;
    Obj->OnKeyDown = Method<&THandlers::Key>(&handlers);
    Obj->Position()->SetPoint({100, 50});
    TOwned<TPopupMenu> menu(new TPopupMenu(nullptr));
    TPoint shownAt{-1, -1};
    // Replaces the menu display with a recorder, and is reset to the default right after use so
    // later tests are unaffected.
    SetPopupMenuChooser([&](TPopupMenu&, const TPoint& P) -> TMenuItem* {
        shownAt = P;
        return nullptr;
    });
    std::uint16_t key = VK_APPS;
    char16_t ch = 0;
    Obj->KeyDown(key, ch, {});
    // With no popup menu set, VK_APPS shows nothing.
    EXPECT_EQ(shownAt, (TPoint{-1, -1})) << "no menu, nothing happens";
    Obj->SetPopupMenu(menu.get());
    Obj->KeyDown(key, ch, {});
    SetPopupMenuChooser({});
    EXPECT_EQ(shownAt, (TPoint{120, 60}));
    // Opening the menu leaves the key unchanged and skips OnKeyDown; any other key still reaches
    // the handler.
    EXPECT_EQ(key, VK_APPS);
    EXPECT_EQ(handlers.KeyDowns, 0);
    key = VK_A;
    Obj->KeyDown(key, ch, {});
    EXPECT_EQ(handlers.KeyDowns, 1);
}

// Expected order: obj, a, then a's child a1 before sibling b, with the hidden and disabled
// children skipped.
TEST_F(VisualInputTest, DialogKeysSearchTheVisibleEnabledTreeDepthFirstUntilConsumed) {
    TLoggingVisual* a = MakeVisual<TLoggingVisual>(Obj, "a", 0, 0, 1, 1);
    MakeVisual<TLoggingVisual>(a, "a1", 0, 0, 1, 1);
    MakeVisual<TLoggingVisual>(Obj, "hidden", 0, 0, 1, 1)->SetVisible(false);
    MakeVisual<TLoggingVisual>(Obj, "disabled", 0, 0, 1, 1)->SetEnabled(false);
    MakeVisual<TLoggingVisual>(Obj, "b", 0, 0, 1, 1);
    std::uint16_t key = VK_RETURN;
    Obj->DialogKey(key, {});
    EXPECT_EQ(Log, (Lines{"obj DialogKey", "a DialogKey", "a1 DialogKey", "b DialogKey"}));

    Log.clear();
    TLoggingVisual::ConsumesIn = "a1";
    Obj->DialogKey(key, {});
    // Once a1 zeroes the key the search ends: b is never asked and the caller sees 0.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Log, (Lines{"obj DialogKey", "a DialogKey", "a1 DialogKey"}));
}

// The tab index is clamped: 99 moves b to the end, -1 to the front.
TEST_F(VisualInputTest, TabOrderMovesWithinTheParentsListAndClampsItsIndex) {
    TsxVisualObject* a = MakeVisual(Obj, "a", 0, 0, 1, 1);
    TsxVisualObject* b = MakeVisual(Obj, "b", 0, 0, 1, 1);
    TsxVisualObject* c = MakeVisual(Obj, "c", 0, 0, 1, 1);
    EXPECT_EQ(b->GetTabOrder(), 1);
    b->SetTabOrder(99);
    EXPECT_EQ(Obj->TabList(), (std::vector<TsxVisualObject*>{a, c, b}));
    b->SetTabOrder(-1);
    EXPECT_EQ(Obj->TabList(), (std::vector<TsxVisualObject*>{b, a, c}));
    // An object with no parent reports -1.
    EXPECT_EQ(Obj->GetTabOrder(), -1) << "a root is in no tab list";

    std::vector<TsxVisualObject*> order;
    MakeVisual(a, "a1", 0, 0, 1, 1);
    // The full list is b, a, a1, c, so index 2 is a1, right after a.
    Obj->GetTabOrderList(order, true);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[2]->Name(), "a1") << "each entry is followed by its own children";
}

}  // namespace
