// The text box unit's classes in stored forms, read from text and written
// back, and filed under their palette categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/sx_textbox_numbers.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "tests/controls/registered_classes.h"
#include "tests/controls/stored_form.h"

namespace {

const char* TextBoxesForm = R"(object TextForm: TForm
  Width = 320
  Height = 240
  object scene: TsxScene
    Width = 320
    Height = 240
    Align = alClient
    object root: TsxBackground
      Width = 320.0
      Height = 240.0
      object name: TsxTextBox
        Width = 120.0
        Height = 21.0
        Font.Size = 12.0
        Password = True
        Text = 'se'#246'cret'
        TextAlign = sxTextAlignFar
        ReadOnly = True
      end
      object round: TsxRoundTextBox
        Width = 100.0
        Height = 21.0
        Text = 'round'
      end
      object amount: TsxNumberBox
        Width = 80.0
        Height = 21.0
        DecimalDigits = 2
        Max = 100.0
        Text = '2'
        Value = 2.5
        ValueType = sxValueFloat
        HorzIncrement = 0.5
        VertIncrement = 10.0
      end
      object steps: TsxSpinBox
        Width = 90.0
        Height = 21.0
        Min = -5.0
        Max = 5.0
        Text = '-3'
        Increment = 2.0
        ShowCaret = False
        Value = -3.0
      end
      object hudText: TsxHudTextBox
        Width = 100.0
        Height = 21.0
        Text = 'hud'
      end
      object hudNumber: TsxHudNumberBox
        Width = 100.0
        Height = 21.0
        Max = 10.0
        Value = 4.0
      end
      object hudRound: TsxHudRoundTextBox
        Width = 100.0
        Height = 21.0
      end
      object hudSpin: TsxHudSpinBox
        Width = 100.0
        Height = 21.0
        Max = 10.0
        Value = 1.0
      end
    end
  end
end
)";

using formfx::Find;
using formfx::ReadFormText;
using formfx::WrittenText;

TEST(TextBoxStream, EveryClassReadsFromTextAndWritesBackTheSame) {
    const int liveBefore = sxLiveObjectCount();
    TOwned<TForm> form = ReadFormText(TextBoxesForm);

    auto* name = Find<TsxTextBox>(*form, "name");
    EXPECT_TRUE(name->Password());
    EXPECT_TRUE(name->ReadOnly());
    EXPECT_EQ(name->Text(), u"se\u00f6cret");
    EXPECT_EQ(name->TextAlign(), sxTextAlignFar);
    EXPECT_EQ(name->Font()->Size(), 12);
    EXPECT_EQ(Find<TsxRoundTextBox>(*form, "round")->Text(), u"round");
    auto* amount = Find<TsxNumberBox>(*form, "amount");
    EXPECT_EQ(amount->Value(), 2.5f);
    EXPECT_EQ(amount->Text(), u"2.50") << "the type is read after the value; loading shows the value again";
    EXPECT_EQ(amount->HorzIncrement(), 0.5f);
    EXPECT_EQ(amount->VertIncrement(), 10);
    auto* steps = Find<TsxSpinBox>(*form, "steps");
    EXPECT_EQ(steps->Value(), -3);
    EXPECT_EQ(steps->Min(), -5);
    EXPECT_EQ(steps->Increment(), 2);
    EXPECT_FALSE(steps->GetShowCaret());
    EXPECT_EQ(steps->Text(), u"-3");
    EXPECT_EQ(Find<TsxHudTextBox>(*form, "hudText")->Text(), u"hud");
    EXPECT_EQ(Find<TsxHudNumberBox>(*form, "hudNumber")->Value(), 4);
    EXPECT_NE(Find<TsxHudRoundTextBox>(*form, "hudRound"), nullptr);
    EXPECT_EQ(Find<TsxHudSpinBox>(*form, "hudSpin")->Text(), u"1");

    const std::string written = WrittenText(*form);
    EXPECT_NE(written.find("      object amount: TsxNumberBox\n"), std::string::npos) << written;
    EXPECT_EQ(WrittenText(*ReadFormText(written)), written);

    // Leaving the loaded float box keeps its value.
    amount->Change();
    EXPECT_EQ(amount->Value(), 2.5f);
    form.reset();
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

TEST(TextBoxStream, AMaxAndIncrementsOfZeroAreWrittenAndReadBack) {
    TOwned<TForm> form = ReadFormText(TextBoxesForm);
    auto* amount = Find<TsxNumberBox>(*form, "amount");
    amount->SetMax(0);
    amount->SetHorzIncrement(0);
    Find<TsxSpinBox>(*form, "steps")->SetIncrement(0);
    TOwned<TForm> read = ReadFormText(WrittenText(*form));
    EXPECT_EQ(Find<TsxNumberBox>(*read, "amount")->Max(), 0);
    EXPECT_EQ(Find<TsxNumberBox>(*read, "amount")->HorzIncrement(), 0);
    EXPECT_EQ(Find<TsxSpinBox>(*read, "steps")->Increment(), 0);
}

TEST(TextBoxRegistration, TheUnitFilesItsClassesUnderTextEditsAndHudInOrder) {
    EXPECT_EQ(RegisteredClasses("Text Edits"),
              (std::vector<std::string>{"TsxTextBox", "TsxRoundTextBox", "TsxNumberBox", "TsxSpinBox"}));
    const std::vector<std::string> hud = RegisteredClasses("HUD");
    const std::vector<std::string> ours{"TsxHudTextBox", "TsxHudNumberBox", "TsxHudRoundTextBox", "TsxHudSpinBox"};
    EXPECT_NE(std::search(hud.begin(), hud.end(), ours.begin(), ours.end()), hud.end())
        << "in a row, in this order";
    for (const std::string& name : ours) EXPECT_NE(GetClass(name), nullptr) << name;
}

}  // namespace
