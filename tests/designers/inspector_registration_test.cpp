// The inspector unit's classes in the palette, and an inspector stored in a
// form: its settings and its selected object read back, its rows and editors
// never written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/sx_textbox.h"
#include "designers/sx_inspector.h"
#include "platform/rtl/strings.h"
#include "scene/sx_objects_shapes.h"
#include "tests/controls/registered_classes.h"
#include "tests/controls/stored_form.h"

namespace {

// Checks the "Design" palette lists exactly these four classes in this order, and that looking the
// inspector up by its class name gives its own class.
TEST(InspectorRegistration, DesignListsTheInspectorAfterTheSelectionClasses) {
    EXPECT_EQ(RegisteredClasses("Design"),
              (std::vector<std::string>{"TsxSelection", "TsxSelectionPoint", "TsxDesignFrame", "TsxInspector"}));
    EXPECT_EQ(GetClass("TsxInspector"), TsxInspector::StaticClass());
}

// The inspector names box as its SelectedObject before box appears in the text, so reading must
// resolve that reference after the whole form is read; Name and Tag are disabled and events are
// shown.
const char* InspectorForm = R"(object InspectorForm: TForm
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  object scene: TsxScene
    Left = 0
    Top = 0
    Width = 400
    Height = 300
    Align = alClient
    object root: TsxBackground
      Width = 400.0
      Height = 300.0
      object inspector: TsxInspector
        Width = 220.0
        Height = 280.0
        TabOrder = 0
        SelectedObject = box
        DisabledProperties.Strings = (
          'Name'
          'Tag')
        ShowEvents = True
      end
      object box: TsxRectangle
        Position.Point = '(240,10)'
        Width = 50.0
        Height = 50.0
      end
    end
  end
end
)";

// Reads the form, checks the settings took effect on the rows (Name disabled, Fill kept, OnClick
// listed because ShowEvents is on), then checks the written text holds the settings and none of
// the inspector's inner rows or editors.
TEST(InspectorStream, SettingsAndTheSelectedObjectReadBackAndNoRowIsWritten) {
    TOwned<TForm> form = formfx::ReadFormText(InspectorForm);
    auto* inspector = formfx::Find<TsxInspector>(*form, "inspector");
    auto* box = formfx::Find<TsxRectangle>(*form, "box");
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->SelectedObject(), box);
    EXPECT_TRUE(inspector->ShowEvents());
    EXPECT_EQ(inspector->DisabledProperties()->Count(), 2);
    EXPECT_EQ(inspector->RowByName("Name"), nullptr);
    EXPECT_NE(inspector->RowByName("Fill"), nullptr);
    EXPECT_NE(inspector->RowByName("OnClick"), nullptr);

    const std::string written = formfx::WrittenText(*form);
    // The indentation in each expected line matches the inspector's depth in the form: eight
    // spaces for its properties, ten inside the string list.
    for (const char* expected :
         {"        SelectedObject = box\n", "        ShowEvents = True\n", "          'Tag')\n"})
        EXPECT_NE(written.find(expected), std::string::npos) << expected << "in:\n" << written;
    // Neither rows nor editors are written, also while an editor shows on a row.
    inspector->SetSelected(inspector->RowByName("Width"));
    // Selecting Width puts the text editor on show, so the second write below covers the case of a
    // visible editor.
    ASSERT_EQ(inspector->CurrentEditor(), inspector->TextEditor());
    ASSERT_TRUE(inspector->TextEditor()->Visible());
    // Both the text written before the editor showed and a fresh write are searched for the class
    // names of rows, editors and labels.
    for (const std::string& text : {written, formfx::WrittenText(*form)})
        for (const char* absent : {"TsxTreeViewItem", "TsxTextBox", "TsxPopupBox", "TsxButton", "TsxLabel"})
            EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in:\n" << text;
    // Round trip: reading the written text back and writing it again gives the same text exactly.
    TOwned<TForm> again = formfx::ReadFormText(written);
    EXPECT_EQ(formfx::WrittenText(*again), written);
}

}  // namespace
