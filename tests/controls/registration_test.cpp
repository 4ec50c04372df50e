// The controls unit makes its classes known by name: stored forms naming them
// read, and the design tools list them under their palette categories in
// order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_image.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_state_button.h"
#include "controls/sx_controls_track.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_registry.h"
#include "tests/controls/registered_classes.h"
#include "tests/scene/stream_text.h"

namespace {

// Every class the category lists, in the order it is registered in.
const std::vector<std::pair<std::string, std::vector<std::string>>> Categories = {
    {"Windows", {"TsxBackground", "TsxSizeGrip", "TsxCloseButton"}},
    {"Boxes", {"TsxCheckBox", "TsxPathCheckBox", "TsxRadioButton", "TsxGroupBox", "TsxPopupBox"}},
    {"Controls",
     {"TsxPanel", "TsxLabel", "TsxValueLabel", "TsxImageControl", "TsxProgressBar", "TsxTrack", "TsxScrollBar",
      "TsxSmallScrollBar", "TsxAniIndicator", "TsxExpander", "TsxTrackBar", "TsxSplitter",
      // Handed to the layouts unit, which files them after the unit's own.
      "TsxScrollBox", "TsxVertScrollBox", "TsxFramedScrollBox", "TsxFramedVertScrollBox",
      // The tab control unit, after the list box unit.
      "TsxTabControl"}},
    {"Tool and Status", {"TsxStatusBar", "TsxToolBar", "TsxToolButton", "TsxToolPathButton"}},
    {"Buttons",
     {"TsxButton", "TsxRoundButton", "TsxCircleButton", "TsxBitmapButton", "TsxPathButton", "TsxSpeedButton",
      "TsxCornerButton", "TsxColorButton", "TsxAngleButton", "TsxBitmapStateButton", "TsxPopupButton"}},
    {"HUD",
     {"TsxHudPanel", "TsxHudWindow", "TsxHudButton", "TsxHudSpeedButton", "TsxHudAngleButton", "TsxHudTrack",
      "TsxHudTrackBar", "TsxHudScrollBar", "TsxHudPopupBox", "TsxHudLabel", "TsxHudCheckBox", "TsxHudRadioButton",
      "TsxHudGroupBox", "TsxHudCloseButton", "TsxHudStatusBar", "TsxHudSizeGrip", "TsxHudRoundButton",
      "TsxHudCornerButton", "TsxHudCircleButton",
      // The list box unit, after this one: its own classes, then the variants.
      "TsxHudListBox", "TsxHudHorzListBox", "TsxHudComboBox", "TsxHudStringListBox", "TsxHudStringComboBox",
      // The tab control unit.
      "TsxHudTabControl"}},
};

// Of those, the ones Classes names: units with registration tests of their
// own file further classes under the same categories.
std::vector<std::string> RegisteredOf(const std::string& Category, const std::vector<std::string>& Classes) {
    std::vector<std::string> names = RegisteredClasses(Category);
    std::erase_if(names,
                  [&](const std::string& n) { return std::find(Classes.begin(), Classes.end(), n) == Classes.end(); });
    return names;
}

TEST(ControlsRegistration, ListsEachCategorysClassesInOrder) {
    for (const auto& [category, classes] : Categories) {
        SCOPED_TRACE(category);
        // Literally: a class left out of its registration shows here. The
        // classes of units with registration tests of their own are theirs.
        EXPECT_EQ(RegisteredOf(category, classes), classes);
    }
    // The classes of this library are all there.
    const std::vector<std::string> buttons = RegisteredClasses("Buttons");
    for (const char* name : {"TsxButton", "TsxRoundButton", "TsxCircleButton", "TsxBitmapButton", "TsxPathButton",
                             "TsxSpeedButton", "TsxCornerButton", "TsxColorButton", "TsxBitmapStateButton",
                             "TsxPopupButton"})
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), name), buttons.end()) << name;
    const std::vector<std::string> controls = RegisteredClasses("Controls");
    EXPECT_NE(std::find(controls.begin(), controls.end(), "TsxImageControl"), controls.end());
}

TEST(ControlsRegistration, AStoredFormNamingUncategorisedAndHudClassesReads) {
    const char* text = R"(object Stored: TForm
  object scene: TsxScene
    object root: TsxBackground
      Width = 300.0
      Height = 200.0
      object hudCheck: TsxHudCheckBox
        Width = 120.0
        Height = 20.0
        IsChecked = True
      end
      object thumb: TsxThumb
        Width = 10.0
        Height = 10.0
      end
      object item: TsxSelectionItem
        Width = 80.0
        Height = 20.0
      end
      object picture: TsxImageControl
        Width = 100.0
        Height = 100.0
      end
      object state: TsxBitmapStateButton
        Width = 48.0
        Height = 48.0
      end
    end
  end
end
)";
    const int liveBefore = sxLiveObjectCount();
    RegisterClass(TForm::StaticClass());
    {
        TOwned<TForm> form(new TForm(nullptr));
        LoadFromText(*form, text);
        auto* check = dynamic_cast<TsxHudCheckBox*>(form->FindComponent("hudCheck"));
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->IsChecked());
        EXPECT_NE(dynamic_cast<TsxThumb*>(form->FindComponent("thumb")), nullptr);
        EXPECT_NE(dynamic_cast<TsxSelectionItem*>(form->FindComponent("item")), nullptr);
        EXPECT_NE(dynamic_cast<TsxImageControl*>(form->FindComponent("picture")), nullptr);
        auto* state = dynamic_cast<TsxBitmapStateButton*>(form->FindComponent("state"));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->Width(), 48);
    }
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

TEST(ControlsRegistration, StoredPicturesOfTheBitmapControlsReadBackIntoTheirObjects) {
    RegisterClass(TForm::StaticClass());
    auto roundTrip = [](TForm& Form) {
        TOwned<TForm> read(new TForm(nullptr));
        LoadFromText(*read, SaveAsText(Form));
        return read;
    };
    TOwned<TForm> form(new TForm(nullptr));
    auto* root = new TsxBackground(form.get());
    root->SetName("root");
    auto* scene = new TsxScene(form.get());
    scene->SetName("scene");
    scene->SetParent(form.get());
    scene->AddObject(root);
    auto* state = new TsxBitmapStateButton(form.get());
    state->SetName("state");
    root->AddObject(state);
    state->BitmapHot()->SetSize(12, 8);
    state->BitmapDown()->SetSize(5, 6);
    auto* picture = new TsxImageControl(form.get());
    picture->SetName("picture");
    root->AddObject(picture);
    picture->Bitmap()->SetSize(30, 20);

    TOwned<TForm> read = roundTrip(*form);
    auto* stateRead = dynamic_cast<TsxBitmapStateButton*>(read->FindComponent("state"));
    ASSERT_NE(stateRead, nullptr);
    EXPECT_EQ(stateRead->Bitmap()->Width(), 1);
    EXPECT_EQ(stateRead->BitmapHot()->Width(), 12);
    EXPECT_EQ(stateRead->BitmapDown()->Height(), 6);
    auto* pictureRead = dynamic_cast<TsxImageControl*>(read->FindComponent("picture"));
    ASSERT_NE(pictureRead, nullptr);
    EXPECT_EQ(pictureRead->Bitmap()->Width(), 30);
}

}  // namespace
