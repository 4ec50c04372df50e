// The text box unit's classes in stored forms, read from text and written
// back, and filed under their palette categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/sx_textbox_numbers.h"
#include "platform/ui/forms.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "tests/controls/registered_classes.h"
#include "tests/controls/stored_form.h"
#include "tests/scene/stream_text.h"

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
    // Counted before the form exists, so that after form.reset() an equal count shows that
    // reading, writing and rereading left no scene object alive.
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
    // Value 2.5 shown with DecimalDigits 2 gives 2.50, and the stored '2' is gone.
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
    // This box stores only its size, so only its existence is checked.
    EXPECT_NE(Find<TsxHudRoundTextBox>(*form, "hudRound"), nullptr);
    // No Text is stored for this box; its Value of 1.0 alone yields the text 1.
    EXPECT_EQ(Find<TsxHudSpinBox>(*form, "hudSpin")->Text(), u"1");

    const std::string written = WrittenText(*form);
    // Six spaces of indent put amount at its depth under form, scene and root, two spaces a level;
    // a wrong nesting or indent leaves find at npos and prints the whole text.
    EXPECT_NE(written.find("      object amount: TsxNumberBox\n"), std::string::npos) << written;
    // The written text is compared with a second writing of itself reread, not with TextBoxesForm,
    // so the writer's output may differ from the source text as long as reading and writing it
    // reproduces it exactly.
    EXPECT_EQ(WrittenText(*ReadFormText(written)), written);

    // Leaving the loaded float box keeps its value.
    amount->Change();
    // 2.5 is exact in binary floating point, so an exact comparison holds.
    EXPECT_EQ(amount->Value(), 2.5f);
    form.reset();
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

// Zero is put into the number box's Max and HorzIncrement and the spin box's Increment, the form
// is written and read into a second form, and each zero must come back as zero rather than as some
// other value.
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
    // Other units (the memo) file classes of their own under the same categories.
    const std::vector<std::string> edits = RegisteredClasses("Text Edits");
    // std::search finds the four names as one unbroken run in this order; other units' classes may
    // stand before or after the run but not inside it.
    const std::vector<std::string> boxes{"TsxTextBox", "TsxRoundTextBox", "TsxNumberBox", "TsxSpinBox"};
    EXPECT_NE(std::search(edits.begin(), edits.end(), boxes.begin(), boxes.end()), edits.end())
        << "in a row, in this order";
    const std::vector<std::string> hud = RegisteredClasses("HUD");
    const std::vector<std::string> ours{"TsxHudTextBox", "TsxHudNumberBox", "TsxHudRoundTextBox", "TsxHudSpinBox"};
    EXPECT_NE(std::search(hud.begin(), hud.end(), ours.begin(), ours.end()), hud.end())
        << "in a row, in this order";
    // Beyond their place in the HUD list, each of the four names must also resolve through
    // GetClass to a registered class.
    for (const std::string& name : ours) EXPECT_NE(GetClass(name), nullptr) << name;
}

// A root publishing a handler of each event kind a box publishes.
class TBoxEventsRoot : public TsxLayout {
    SX_CLASS(TBoxEventsRoot, TsxLayout)
public:
    using TsxLayout::TsxLayout;
    // Each handler is listed under its name; a stored line such as OnChange = Notified is bound
    // through this name, and check compares the result with MethodAddress for the same name.
    static void DeclareMethods(TMethodList& m) {
        m.Add<&TBoxEventsRoot::Notified>("Notified");
        m.Add<&TBoxEventsRoot::Painted>("Painted");
        m.Add<&TBoxEventsRoot::DraggedOver>("DraggedOver");
        m.Add<&TBoxEventsRoot::Dragged>("Dragged");
        m.Add<&TBoxEventsRoot::Pressed>("Pressed");
        m.Add<&TBoxEventsRoot::Moved>("Moved");
        m.Add<&TBoxEventsRoot::Wheeled>("Wheeled");
        m.Add<&TBoxEventsRoot::Keyed>("Keyed");
    }
    // One handler serves every event with its signature: Notified for OnChange, OnClick,
    // OnMouseEnter and the other plain notifications, Dragged for both OnDragEnter and OnDragDrop,
    // Pressed for mouse down and up.
    void Notified(TObject*) {}
    void Painted(TObject*, TsxCanvas*, const TsxRect&) {}
    void DraggedOver(TObject*, const TsxDragObject&, const TsxPoint&, bool&) {}
    void Dragged(TObject*, const TsxDragObject&, const TsxPoint&) {}
    void Pressed(TObject*, TMouseButton, TShiftState, float, float) {}
    void Moved(TObject*, TShiftState, float, float, float, float) {}
    void Wheeled(TObject*, TShiftState, int, const TsxPoint&, bool&) {}
    void Keyed(std::uint16_t&, char16_t&, TShiftState) {}

protected:
    ~TBoxEventsRoot() override = default;
};

// Each event the boxes publish, their own and those of every visual object,
// bound by name from a stored form to a handler of the form's root.
TEST(TextBoxStream, EveryPublishedEventIsBoundByNameFromAStoredForm) {
    struct Case {
        const char* Event;
        const char* Handler;
        // The box's own event of that name holds a handler.
        bool (*Bound)(TsxTextBox& Box);
    };
    // Each Bound is a captureless lambda, converted to the plain function pointer the Case field
    // holds.
    const Case cases[] = {
        {"OnChange", "Notified", [](TsxTextBox& b) { return bool(b.OnChange); }},
        {"OnChangeTracking", "Notified", [](TsxTextBox& b) { return bool(b.OnChangeTracking); }},
        {"OnTyping", "Notified", [](TsxTextBox& b) { return bool(b.OnTyping); }},
        {"OnDragEnter", "Dragged", [](TsxTextBox& b) { return bool(b.OnDragEnter); }},
        {"OnDragLeave", "Notified", [](TsxTextBox& b) { return bool(b.OnDragLeave); }},
        {"OnDragOver", "DraggedOver", [](TsxTextBox& b) { return bool(b.OnDragOver); }},
        {"OnDragDrop", "Dragged", [](TsxTextBox& b) { return bool(b.OnDragDrop); }},
        {"OnKeyDown", "Keyed", [](TsxTextBox& b) { return bool(b.OnKeyDown); }},
        {"OnKeyUp", "Keyed", [](TsxTextBox& b) { return bool(b.OnKeyUp); }},
        {"OnClick", "Notified", [](TsxTextBox& b) { return bool(b.OnClick); }},
        {"OnDblClick", "Notified", [](TsxTextBox& b) { return bool(b.OnDblClick); }},
        {"OnMouseDown", "Pressed", [](TsxTextBox& b) { return bool(b.OnMouseDown); }},
        {"OnMouseMove", "Moved", [](TsxTextBox& b) { return bool(b.OnMouseMove); }},
        {"OnMouseUp", "Pressed", [](TsxTextBox& b) { return bool(b.OnMouseUp); }},
        {"OnMouseWheel", "Wheeled", [](TsxTextBox& b) { return bool(b.OnMouseWheel); }},
        {"OnMouseEnter", "Notified", [](TsxTextBox& b) { return bool(b.OnMouseEnter); }},
        {"OnMouseLeave", "Notified", [](TsxTextBox& b) { return bool(b.OnMouseLeave); }},
        {"OnPaint", "Painted", [](TsxTextBox& b) { return bool(b.OnPaint); }},
    };
    // A failed row leaves the others to run.
    auto check = [](const std::string& BoxClass, const Case& c) {
        // A fresh root for every row, so a handler bound in an earlier row cannot make a later one
        // pass.
        TOwned<TBoxEventsRoot> root(new TBoxEventsRoot(nullptr));
        // For TsxTextBox and OnChange the text reads object TBoxEventsRoot, then object box:
        // TsxTextBox, then OnChange = Notified, each two spaces deeper, then the two end lines.
        ASSERT_NO_THROW(LoadFromText(*root, "object TBoxEventsRoot\n  object box: " + BoxClass + "\n    " + c.Event +
                                                " = " + c.Handler + "\n  end\nend\n"));
        auto* box = Find<TsxTextBox>(*root, "box");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->ClassName(), BoxClass);
        // Three checks in turn: the event is a published property of the box, the property holds
        // exactly the root's method of the handler's name, and the box's own event field of that
        // name is the one set.
        const TPropInfo* event = GetPropInfo(box, c.Event);
        ASSERT_NE(event, nullptr);
        const TMethod bound = GetMethodProp(box, *event);
        EXPECT_TRUE(bound);
        EXPECT_TRUE(bound == MethodAddress(root.get(), c.Handler));
        EXPECT_TRUE(c.Bound(*box)) << "bound to another event";
    };
    // Each row runs for the plain text box and both number box classes, all found as TsxTextBox,
    // so every class binds every event by name.
    for (const char* boxClass : {"TsxTextBox", "TsxNumberBox", "TsxSpinBox"})
        for (const Case& c : cases) {
            // The trace names class and event, so a failing row shows which pair broke.
            SCOPED_TRACE(testing::Message() << boxClass << "." << c.Event);
            check(boxClass, c);
        }
}

}  // namespace
