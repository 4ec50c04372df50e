// "Edit Default Style..." and "Edit Custom Style...": the selection's style,
// and the styles of the controls inside it, copied into the scene's style
// resources under the names they are found by, then handed to the designer.
#include <gtest/gtest.h>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_window.h"
#include "scene/sx_scene_designer_ide.h"
#include "design_menu_fixture.h"

using namespace dmenufx;

namespace {

using Strings = std::vector<std::string>;

// Each test starts from one button named "OK" in the root, at (20, 20) and 90 x 26, already
// selected, so the "Edit ... Style" choices act on it unless a test selects something else.
class EditStyleTest : public DesignMenuTest {
protected:
    void SetUp() override {
        DesignMenuTest::SetUp();
        Button = Add<TsxButton>(Root, "OK", 20, 20, 90, 26);
        Select(Button);
    }
    // Null while the scene has no style resources, so tests assert on it before looking any name
    // up in it.
    TsxObject* StyleRoot() {
        TsxResources* style = Scene->GetStyle();
        return style ? style->StyleRoot() : nullptr;
    }
    TsxButton* Button = nullptr;
};

TEST_F(EditStyleTest, DefaultStyleOfAButtonInASceneWithoutStylesIsCopiedAsButtonStyle) {
    // The scene starts without style resources, so the first choice must create them: owned by the
    // form, with a background as their style root.
    ASSERT_EQ(Scene->GetStyle(), nullptr);
    Choose({"Edit Default Style..."});
    TsxResources* style = Scene->GetStyle();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->Owner(), Form.get());
    EXPECT_EQ(style->Name(), "TsxResources1");
    ASSERT_NE(dynamic_cast<TsxBackground*>(style->StyleRoot()), nullptr);
    auto* copy = dynamic_cast<TsxVisualObject*>(style->StyleRoot()->FindResource("ButtonStyle"));
    ASSERT_NE(copy, nullptr);
    // The copy sits directly under the style root with no alignment, and the button's Resource
    // stays empty because the style is found under its default name.
    EXPECT_EQ(copy->Parent(), style->StyleRoot());
    EXPECT_EQ(copy->Align(), vaNone);
    EXPECT_EQ(Designer->Log.back(), "edit ButtonStyle");
    EXPECT_EQ(Designer->EditedStyle, style);
    EXPECT_EQ(Button->Resource(), "");

    // Asked again, the style found under that name is the one edited.
    const int copies = style->StyleRoot()->GetChildrenCount();
    // The children counted before this second choice show that no second copy is added and the one
    // already there is handed to the designer.
    Choose({"Edit Default Style..."});
    EXPECT_EQ(style->StyleRoot()->GetChildrenCount(), copies);
    EXPECT_EQ(Designer->Log.back(), "edit ButtonStyle");
}

TEST_F(EditStyleTest, AStyleNamedByTheControlIsCopiedUnderThatName) {
    // A name the control gives itself is used as it stands, in lower case, both to look the style
    // up and to name the copy.
    Button->SetResource("hudbuttonstyle");
    Choose({"Edit Default Style..."});
    ASSERT_NE(StyleRoot(), nullptr);
    EXPECT_NE(StyleRoot()->FindResource("hudbuttonstyle"), nullptr);
    EXPECT_EQ(Designer->Log.back(), "edit hudbuttonstyle");
    const int copies = StyleRoot()->GetChildrenCount();
    Choose({"Edit Default Style..."});
    EXPECT_EQ(StyleRoot()->GetChildrenCount(), copies) << "found there the second time";
}

TEST_F(EditStyleTest, ACopiedStyleStaysWhenTheControlItCameFromGoes) {
    Choose({"Edit Default Style..."});
    ASSERT_NE(StyleRoot(), nullptr);
    // The copy outlives the freed button, so it is not owned by that button.
    Button->Free();
    EXPECT_NE(StyleRoot()->FindResource("ButtonStyle"), nullptr);
}

TEST_F(EditStyleTest, TheStylesOfTheControlsInsideTheCopyAreCopiedUnderTheirOwnNames) {
    // A HUD window holds inner controls, and their styles are copied as well, each under its own
    // default name.
    auto* window = Add<TsxHudWindow>(Root, "Win", 150, 20, 200, 200);
    Select(window);
    Choose({"Edit Default Style..."});
    ASSERT_NE(StyleRoot(), nullptr);
    for (const char* name : {"HudWindowStyle", "HudCloseButtonStyle", "HudSizeGripStyle"})
        EXPECT_NE(StyleRoot()->FindResource(name), nullptr) << name;
    EXPECT_EQ(Designer->Log.back(), "edit HudWindowStyle");
}

TEST_F(EditStyleTest, CustomStyleTakesUniqueNamesFromTheDesignerForTheControlAndTheControlsInside) {
    auto* window = Add<TsxHudWindow>(Root, "Win", 150, 20, 200, 200);
    Select(window);
    Choose({"Edit Custom Style..."});
    ASSERT_NE(StyleRoot(), nullptr);
    // The first name asked for is the one looked up, the second the copy's.
    EXPECT_EQ(window->Resource(), "WinStyle2");
    auto* copy = StyleRoot()->FindResource("WinStyle2");
    ASSERT_NE(copy, nullptr);
    std::vector<TsxObject*> inner;
    copy->AddControlsToList(inner);
    Strings innerResources;
    for (TsxObject* obj : inner) innerResources.push_back(obj->AsControl()->Resource());
    // AddControlsToList gives the inner controls in this order; each takes a name the designer
    // made from the window's name and its part.
    EXPECT_EQ(innerResources, (Strings{"Winclose1", "Winsizegrip1"}));
    for (const char* name : {"Winclose1", "Winsizegrip1"}) EXPECT_NE(StyleRoot()->FindResource(name), nullptr) << name;
    EXPECT_EQ(Designer->Log.back(), "edit WinStyle2");
}

TEST_F(EditStyleTest, CustomStyleNamesTheCopyAfterTheControlWithoutADesigner) {
    // Without an active designer no unique name is asked for, so the control's own Name "OK"
    // becomes both its Resource and the copy's name.
    ActiveDesigner = nullptr;
    Choose({"Edit Custom Style..."});
    ASSERT_NE(StyleRoot(), nullptr);
    EXPECT_EQ(Button->Resource(), "OK");
    EXPECT_NE(StyleRoot()->FindResource("OK"), nullptr);
}

TEST_F(EditStyleTest, CustomStyleUnderAHookThatNamesNothingLeavesTheStyleNameEmpty) {
    InstallDesigner(new TsxIDEDesigner(nullptr));
    // Only the names matter here: the style designer it would open stays shut.
    const TsxStyleEditor editor = sxSetStyleEditor(nullptr);
    Choose({"Edit Custom Style..."});
    // The earlier editor is put back straight after the choice, so later tests run with the editor
    // they expect.
    sxSetStyleEditor(editor);
    EXPECT_EQ(Button->Resource(), "");
    ASSERT_NE(StyleRoot(), nullptr);
    // A single child means the unnamed copy was still made.
    EXPECT_EQ(StyleRoot()->GetChildrenCount(), 1) << "the copy, without a name";
}

}  // namespace
