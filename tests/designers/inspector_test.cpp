// The object inspector: which rows it lists, the text each shows, the editor
// each gets, what typing and choosing write, the keys, the windows "Edit..."
// opens, and rows that outlive nothing they read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/sx_memo.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_dsgn_bmp.h"
#include "designers/sx_dsgn_path.h"
#include "platform/ui/font_dialog.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_widestrings.h"
#include "platform/ui/deferred.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_objects_shapes.h"
#include "tests/designers/inspector_fixture.h"

namespace {

using inspfx::InspectorTest;
using inspfx::TInspected;

using TNames = std::vector<std::string>;

// Name and Tag, which TInspected does not declare itself, lead; Version is missing because it has
// no writer, and OnPing because events are off by default.
const TNames AllTopRows{"Name",  "Tag",   "Count", "Align", "Enabled", "Ratio", "Title", "Caption", "Aligns",
                        "Value", "Peer", "Shape", "Fill",  "Picture", "Path",  "Font"};

// A null row gives an empty list, so a row that does not exist compares equal to one with no
// children.
TNames ChildNames(TsxTreeViewItem* Row) {
    TNames names;
    for (int i = 0; Row && i < Row->Count(); ++i) names.push_back(UTF16ToUTF8(Row->Items(i)->Text()));
    return names;
}

TEST_F(InspectorTest, RowsFollowThePublishedOrderLeavingOutReadOnlyProperties) {
    Inspector->SetSelectedObject(Subject);
    EXPECT_EQ(TopRows(), AllTopRows) << "Version has no setter";
    EXPECT_EQ(ChildNames(Row("Value")), TNames{"Size"});
    // The Value row already holds its child though it starts collapsed.
    EXPECT_FALSE(Row("Value")->IsExpanded()) << "nested rows start collapsed";
}

struct RowsCase {
    const char* Name;
    bool ShowProperties;
    bool ShowEvents;
    TNames Top;
    TNames UnderValue;
};

class InspectorRows : public InspectorTest, public ::testing::WithParamInterface<RowsCase> {};

// With properties off, the Value row does not exist at all, so its child list reads empty; with
// events on, OnPing appears only at the top, never under Value.
TEST_P(InspectorRows, EventsAreListedForTheSelectedObjectOnly) {
    Inspector->SetSelectedObject(Subject);
    Inspector->SetShowProperties(GetParam().ShowProperties);
    Inspector->SetShowEvents(GetParam().ShowEvents);
    EXPECT_EQ(TopRows(), GetParam().Top);
    EXPECT_EQ(ChildNames(Row("Value")), GetParam().UnderValue);
}

// Event rows come after all property rows, so OnPing is appended at the end.
TNames WithPing(TNames Names) {
    Names.push_back("OnPing");
    return Names;
}

INSTANTIATE_TEST_SUITE_P(
    Switches, InspectorRows,
    ::testing::Values(RowsCase{"PropertiesOnly", true, false, AllTopRows, {"Size"}},
                      RowsCase{"WithEvents", true, true, WithPing(AllTopRows), {"Size"}},
                      RowsCase{"EventsOnly", false, true, {"OnPing"}, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Uses a real rectangle for its long property name DragDisableHighlight and a nested Fill row, to
// check the caption is clipped at the value column instead of overlapping it.
TEST_F(InspectorTest, ANameEndsWhereItsValueBegins) {
    TOwned<TsxRectangle> shape(new TsxRectangle(nullptr));
    Inspector->SetSelectedObject(shape.get());
    Row("Fill")->SetIsExpanded(true);
    for (const char* path : {"DragDisableHighlight", "Fill.Style"}) {
        SCOPED_TRACE(path);
        TsxTreeViewItem* row = Row(path);
        ASSERT_NE(row, nullptr);
        // The caption part is found through the row's "text" resource, which exists only once the
        // resource is applied.
        row->ApplyResource();
        auto* caption = dynamic_cast<TsxVisualObject*>(row->FindResource("text"));
        TsxLabel* value = TsxInspector::ValueLabel(row);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(value, nullptr);
        const float captionEnd = caption->LocalToAbsolute({caption->Width(), 0}).X;
        const float valueStart = value->LocalToAbsolute({0, 0}).X;
        // The caption must reach at least 19 past the row's left edge, so clipping never shrinks
        // it to nothing.
        EXPECT_GT(captionEnd, row->LocalToAbsolute({0, 0}).X + 19) << "the caption keeps its room";
        EXPECT_LE(captionEnd, valueStart) << "a longer name is cut off before its value";
    }
}

// Disabled names match regardless of case and apply at every nesting level: "size" empties the
// Value row without removing it, and "color" drops Color from Fill while Style stays.
TEST_F(InspectorTest, DisabledNamesInAnotherCaseAreLeftOutAtEveryLevel) {
    Inspector->DisabledProperties()->Add("COUNT");
    Inspector->DisabledProperties()->Add("size");
    Inspector->DisabledProperties()->Add("color");
    Inspector->SetSelectedObject(Subject);
    EXPECT_EQ(Row("Count"), nullptr);
    ASSERT_NE(Row("Value"), nullptr);
    EXPECT_EQ(Row("Value")->Count(), 0);
    const TNames fill = ChildNames(Row("Fill"));
    EXPECT_EQ(std::count(fill.begin(), fill.end(), "Color"), 0);
    EXPECT_EQ(std::count(fill.begin(), fill.end(), "Style"), 1);
}

// A set row's label reads "" although its editor shows "[sxTextAlignNear]"; a null component
// reference reads ""; a named scene object shows its name.
TEST_F(InspectorTest, EachKindShowsItsValueAsText) {
    auto* shape = new TsxRectangle(Form.get());
    shape->SetName("shape1");
    Subject->SetShape(shape);
    Inspector->SetSelectedObject(Subject);
    struct Case {
        const char* Row;
        const char* Text;
    };
    for (const Case& c : {Case{"Count", "42"}, Case{"Align", "sxTextAlignFar"}, Case{"Enabled", "True"},
                          Case{"Ratio", "1.5"}, Case{"Title", "abc"}, Case{"Caption", "wide"}, Case{"Aligns", ""},
                          Case{"Value", "TInspectedValue"}, Case{"Peer", ""}, Case{"Shape", "shape1"},
                          Case{"Value.Size", "3"}})
        EXPECT_EQ(LabelOf(c.Row), c.Text) << c.Row;
    EXPECT_EQ(Row("Shape")->Count(), 0) << "scene objects do not open";

    // Rows are built when an object is selected, so clearing and selecting Subject again makes the
    // Shape row read the renamed shape afresh.
    shape->SetName("");
    shape->SetResourceName("frame");
    Inspector->SetSelectedObject(nullptr);
    Inspector->SetSelectedObject(Subject);
    EXPECT_EQ(LabelOf("Shape"), "frame") << "a nameless scene object shows its resource name";
}

// Numbers, strings and sets get the text box, enumerations and booleans the pop-up, the five
// "Edit..." objects the button; object and component rows get no editor and keep their label
// visible.
TEST_F(InspectorTest, EditorByKind) {
    Inspector->SetSelectedObject(Subject);
    struct Case {
        const char* Row;
        TsxControl* Editor;
        const char* Text;
    };
    TsxControl* text = Inspector->TextEditor();
    TsxControl* popup = Inspector->PopupEditor();
    TsxControl* button = Inspector->ButtonEditor();
    for (const Case& c : {Case{"Count", text, "42"}, Case{"Ratio", text, "1.5"}, Case{"Title", text, "abc"},
                          Case{"Caption", text, "wide"}, Case{"Aligns", text, "[sxTextAlignNear]"},
                          Case{"Align", popup, "sxTextAlignFar"}, Case{"Enabled", popup, "True"},
                          Case{"Fill", button, "Edit..."}, Case{"Picture", button, "Edit..."},
                          Case{"Path", button, "Edit..."}, Case{"Font", button, "Edit..."},
                          Case{"Value", nullptr, ""}, Case{"Peer", nullptr, ""}}) {
        Select(c.Row);
        for (TsxControl* editor : {text, popup, button})
            EXPECT_EQ(editor->Visible(), editor == c.Editor) << c.Row << " " << editor->ClassName();
        if (!c.Editor) {
            EXPECT_TRUE(TsxInspector::ValueLabel(Row(c.Row))->Visible()) << c.Row;
            continue;
        }
        EXPECT_EQ(Inspector->CurrentEditor(), c.Editor) << c.Row;
        EXPECT_EQ(c.Editor->GetData().AsString(), c.Text) << c.Row;
        EXPECT_FALSE(TsxInspector::ValueLabel(Row(c.Row))->Visible()) << c.Row << ": covered by the editor";
        EXPECT_TRUE(c.Editor->IsFocused()) << c.Row;
        // The editor sits one unit below the row's top and starts at half the inspector's width,
        // where the value column begins, covering the value label.
        const TsxRect rect = Inspector->GetItemRect(Row(c.Row));
        EXPECT_FLOAT_EQ(c.Editor->Position()->Y(), rect.Top + 1) << c.Row;
        EXPECT_FLOAT_EQ(c.Editor->Position()->X(), Inspector->Width() / 2) << c.Row;
        EXPECT_GT(c.Editor->Width(), 0) << c.Row;
    }
}

// A gradient is no scene object, so it opens into rows and also gets the "Edit..." button, placed
// 19 further right for its one extra level.
TEST_F(InspectorTest, TheBrushRowOpensItsGradientAsRows) {
    Inspector->SetSelectedObject(Subject);
    TsxTreeViewItem* gradient = Row("Fill.Gradient");
    ASSERT_NE(gradient, nullptr);
    EXPECT_GT(gradient->Count(), 0) << "a gradient is no scene object: it opens";
    Inspector->SetSelected(gradient);
    EXPECT_TRUE(Inspector->ButtonEditor()->Visible()) << "gradients have a window of their own";
    EXPECT_FLOAT_EQ(Inspector->ButtonEditor()->Position()->X(), Inspector->Width() / 2 + 19) << "indented a level";
}

// Typing -------------------------------------------------------------------------------

struct TypedCase {
    const char* Row;
    const char16_t* Typed;
    const char* Stored;
};

class InspectorTyping : public InspectorTest, public ::testing::WithParamInterface<TypedCase> {};

// Return commits the typed text; GetPropValue follows the dotted path so "Value.Size" is read from
// the nested object.
TEST_P(InspectorTyping, ReturnWritesTheTypedTextAndTheLabelShowsIt) {
    Inspector->SetSelectedObject(Subject);
    Select(GetParam().Row);
    ASSERT_TRUE(Inspector->TextEditor()->IsFocused());
    Inspector->TextEditor()->SetText(GetParam().Typed);
    SendKeyDown(*Scene, VK_RETURN, {});
    TObject* instance = Subject;
    std::string path = GetParam().Row;
    EXPECT_EQ(GetPropValue(instance, path).AsString(), GetParam().Stored);
    EXPECT_EQ(UTF8ToUTF16(LabelOf(GetParam().Row)), GetParam().Typed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, InspectorTyping,
                         ::testing::Values(TypedCase{"Count", u"17", "17"}, TypedCase{"Ratio", u"2.25", "2.25"},
                                           TypedCase{"Title", u"xyz", "xyz"}, TypedCase{"Caption", u"wider", "wider"},
                                           TypedCase{"Aligns", u"[sxTextAlignCenter]", "[sxTextAlignCenter]"},
                                           TypedCase{"Value.Size", u"9", "9"}),
                         [](const auto& Info) {
                             // Test names may not contain a dot, so "Value.Size" becomes
                             // "ValueSize".
                             std::string name = Info.param.Row;
                             name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                             return name;
                         });

// EditorChange propagates the EConvertError raised by converting "abc"; the field stays 42 and the
// label is not updated.
TEST_F(InspectorTest, LettersInANumberRowRaiseTheConversionErrorAndKeepTheValue) {
    Inspector->SetSelectedObject(Subject);
    Select("Count");
    Inspector->TextEditor()->SetText(u"abc");
    EXPECT_THROW(Inspector->EditorChange(Inspector->TextEditor()), EConvertError);
    EXPECT_EQ(Subject->Count, 42);
    EXPECT_EQ(LabelOf("Count"), "42");
}

// A colour's setter reads any text it cannot read as transparent black.
TEST_F(InspectorTest, AColourRowRefusesTextThatIsNoColourAndTakesOneThatIs) {
    Inspector->SetSelectedObject(Subject);
    struct Case {
        const char16_t* Typed;
        const char* Refused;  // the message, or nullptr when the text is taken
        TsxColor After;
    };
    for (const Case& c : {Case{u"notacolor", "\"notacolor\" is an invalid colour", 0xFF336699},
                          Case{u"", "\"\" is an invalid colour", 0xFF336699},
                          Case{u"#FF112233", nullptr, 0xFF112233}, Case{u"Red", nullptr, 0xFFFF0000}}) {
        SCOPED_TRACE(UTF16ToUTF8(c.Typed));
        // Each case starts from the same colour and selects the row again, so a refused text from
        // the previous case cannot carry over.
        Subject->GetFill()->SetSolidColor(0xFF336699);
        Select("Fill.Color");
        ASSERT_EQ(Inspector->CurrentEditor(), Inspector->TextEditor());
        const std::string before = LabelOf("Fill.Color");
        Inspector->TextEditor()->SetText(c.Typed);
        if (c.Refused) {
            try {
                // A refused text must throw with the message quoting what was typed; "" is refused
                // just like "notacolor".
                Inspector->EditorChange(Inspector->TextEditor());
                ADD_FAILURE() << "taken";
            } catch (const EConvertError& e) {
                EXPECT_STREQ(e.what(), c.Refused);
            }
            EXPECT_EQ(LabelOf("Fill.Color"), before);
        } else {
            Inspector->EditorChange(Inspector->TextEditor());
            // The label shows the text as typed, so "Red" reads "Red" though it is stored as
            // 0xFFFF0000.
            EXPECT_EQ(LabelOf("Fill.Color"), UTF16ToUTF8(c.Typed));
        }
        EXPECT_EQ(Subject->GetFill()->GetSolidColor(), c.After);
    }
}

// Escape drops what was typed, so a refused text never holds the user in
// error boxes: leaving the editor or moving to another row writes nothing.
TEST_F(InspectorTest, EscapePutsTheCurrentValueBackAndLeavesTheEditorInEveryRow) {
    Inspector->SetSelectedObject(Subject);
    struct Case {
        const char* Row;
        const char16_t* Typed;  // into the text box; nullptr for the other editors
        const char16_t* Restored;
    };
    for (const Case& c : {Case{"Count", u"abc", u"42"}, Case{"Fill.Color", u"notacolor", u"#FF336699"},
                          Case{"Title", u"typed", u"abc"}, Case{"Align", nullptr, nullptr},
                          Case{"Fill", nullptr, nullptr}}) {
        SCOPED_TRACE(c.Row);
        Select(c.Row);
        TsxControl* editor = Inspector->CurrentEditor();
        // Selecting a row moves focus into its editor; Escape must hand focus back to the
        // inspector itself.
        ASSERT_EQ(Scene->GetFocused(), editor);
        if (c.Typed) Inspector->TextEditor()->SetText(c.Typed);
        SendKeyDown(*Scene, VK_ESCAPE, {});
        EXPECT_EQ(Scene->GetFocused(), Inspector) << "the editor is left";
        EXPECT_EQ(Inspector->Selected(), Row(c.Row));
        // A modal result other than mrNone would mean Escape reached the form and closed it.
        EXPECT_EQ(Form->ModalResult(), mrNone) << "Escape went no further";
        if (c.Restored) {
            // The text box shows the stored value again, the colour in its "#FF336699" form, so no
            // refused text remains to be written.
            EXPECT_EQ(Inspector->TextEditor()->Text(), c.Restored);
        }
        // Moving to another row commits the text box first; not throwing shows no refused text was
        // left pending.
        EXPECT_NO_THROW(Select("Ratio"));
    }
    EXPECT_EQ(Subject->Count, 42);
    EXPECT_EQ(Subject->GetFill()->GetSolidColor(), 0xFF336699u);
    EXPECT_EQ(Subject->Title, "abc");
    EXPECT_EQ(Subject->Align, sxTextAlignFar);
}

// Selecting another row writes the pending text to the row it was typed for, then shows the new
// row's value.
TEST_F(InspectorTest, ARowChangeCommitsTheTextFirst) {
    Inspector->SetSelectedObject(Subject);
    Select("Count");
    Inspector->TextEditor()->SetText(u"5");
    Select("Ratio");
    EXPECT_EQ(Subject->Count, 5);
    EXPECT_EQ(LabelOf("Count"), "5");
    EXPECT_DOUBLE_EQ(Subject->Ratio, 1.5) << "the text went to its own row only";
    EXPECT_EQ(LabelOf("Ratio"), "1.5");
    EXPECT_TRUE(TsxInspector::ValueLabel(Row("Count"))->Visible()) << "uncovered again";

    // Onto a row whose editor is "Edit...": the text goes to its own row, and
    // a change heard from an editor not on show, such as the text box left
    // behind, does nothing.
    Select("Count");
    Inspector->TextEditor()->SetText(u"6");
    Select("Fill");
    EXPECT_EQ(Subject->Count, 6);
    ASSERT_TRUE(Inspector->ButtonEditor()->Visible());
    // The text box and pop-up are hidden while the button shows, so a change reported from them is
    // ignored: nothing is written and no brush window opens.
    Inspector->EditorChange(Inspector->TextEditor());
    Inspector->EditorChange(Inspector->PopupEditor());
    // Taking BrushDesign into an owner frees a window had one opened, then checks none did.
    TOwned<TsxBrushDesign> opened(BrushDesign);
    EXPECT_EQ(opened.get(), nullptr) << "no window opens that was not asked for";
}

// A caller may put items of its own into the tree: they have no property,
// so no editor.
TEST_F(InspectorTest, AnItemThatIsNoPropertyRowGetsNoEditor) {
    Inspector->SetSelectedObject(Subject);
    // An item added by hand has no property behind it: selecting it hides all three editors, and a
    // change from the text box writes nothing.
    auto* own = new TsxTreeViewItem(Inspector);
    own->SetText(u"Own");
    Inspector->AddObject(own);
    Select("Count");
    Inspector->SetSelected(own);
    EXPECT_EQ(Inspector->Selected(), own);
    for (TsxControl* editor : std::initializer_list<TsxControl*>{Inspector->TextEditor(), Inspector->PopupEditor(),
                                                                  Inspector->ButtonEditor()})
        EXPECT_FALSE(editor->Visible()) << editor->ClassName();
    Inspector->EditorChange(Inspector->TextEditor());
    EXPECT_EQ(Subject->Count, 42);
}

// The pop-up lists the enumeration names in ordinal order, so index 2 is sxTextAlignFar; choosing
// an index writes the ordinal at once, with no Return.
TEST_F(InspectorTest, TheEnumerationPopUpListsTheNamesInOrderAndWritesTheOrdinal) {
    Inspector->SetSelectedObject(Subject);
    Select("Align");
    TsxPopupBox* popup = Inspector->PopupEditor();
    ASSERT_EQ(popup->Items()->Count(), 3);
    EXPECT_EQ(popup->Items()->Get(0), u"sxTextAlignCenter");
    EXPECT_EQ(popup->Items()->Get(2), u"sxTextAlignFar");
    EXPECT_EQ(popup->ItemIndex(), 2);
    EXPECT_EQ(Subject->Align, sxTextAlignFar) << "filling the pop-up box writes nothing";
    popup->SetItemIndex(1);
    EXPECT_EQ(Subject->Align, sxTextAlignNear);
    EXPECT_EQ(LabelOf("Align"), "sxTextAlignNear");

    // The same pop-up is refilled for a boolean with False then True, so index 0 writes false.
    Select("Enabled");
    ASSERT_EQ(popup->Items()->Count(), 2);
    EXPECT_EQ(popup->Items()->Get(0), u"False");
    popup->SetItemIndex(0);
    EXPECT_FALSE(Subject->Enabled);
    EXPECT_EQ(LabelOf("Enabled"), "False");
}

// Event rows -----------------------------------------------------------------------------

TEST_F(InspectorTest, AnEventRowBindsAKnownHandlerAndAnUnknownNameEmptiesItsLabel) {
    // Bound before selecting, so the editor shows the name GetMethodName gives for the handler.
    Subject->OnPing = Designer->Handler();
    Inspector->SetShowEvents(true);
    Inspector->SetSelectedObject(Subject);
    Select("OnPing");
    EXPECT_EQ(Inspector->TextEditor()->Text(), u"HandlePing");
    struct Case {
        const char16_t* Typed;
        bool Bound;
        const char* Label;
    };
    // An unknown name unbinds the event and empties the label; the known name binds again; the
    // empty name unbinds too.
    for (const Case& c : {Case{u"HandlePing", true, "HandlePing"}, Case{u"Nowhere", false, ""},
                          Case{u"HandlePing", true, "HandlePing"}, Case{u"", false, ""}}) {
        Inspector->TextEditor()->SetText(c.Typed);
        Inspector->EditorChange(Inspector->TextEditor());
        EXPECT_EQ(static_cast<bool>(Subject->OnPing), c.Bound) << UTF16ToUTF8(c.Typed);
        EXPECT_EQ(LabelOf("OnPing"), c.Label) << UTF16ToUTF8(c.Typed);
    }
}

// Keys ------------------------------------------------------------------------------------

struct KeyCase {
    const char* Name;
    const char* From;  // "" for the last visible row
    std::uint16_t Key;
    const char* To;
    bool Consumed;
};

class InspectorKeys : public InspectorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(InspectorKeys, MoveBetweenVisibleRows) {
    Inspector->SetSelectedObject(Subject);
    // The last row by global index is the last one visible, Font while every row is collapsed.
    TsxTreeViewItem* last = Inspector->ItemByGlobalIndex(Inspector->GlobalCount() - 1);
    auto rowOf = [&](const char* Name) { return *Name ? Row(Name) : last; };
    Inspector->SetSelected(rowOf(GetParam().From));
    ASSERT_EQ(Scene->GetFocused(), Inspector->CurrentEditor());
    std::uint16_t key = GetParam().Key;
    // DialogKey sets key to 0 when it handles it: Up on the first and Down on the last row are
    // still consumed, while Home and End in the text box are left for the caret, with the row
    // unchanged.
    Inspector->DialogKey(key, {});
    EXPECT_EQ(Inspector->Selected(), rowOf(GetParam().To));
    EXPECT_EQ(key == 0, GetParam().Consumed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InspectorKeys,
    ::testing::Values(KeyCase{"UpOnTheFirst", "Name", VK_UP, "Name", true},
                      KeyCase{"DownOnTheLast", "", VK_DOWN, "", true},
                      KeyCase{"Down", "Name", VK_DOWN, "Tag", true}, KeyCase{"Up", "Tag", VK_UP, "Name", true},
                      KeyCase{"EndFromAPopUp", "Align", VK_END, "", true},
                      KeyCase{"HomeFromAPopUp", "Align", VK_HOME, "Name", true},
                      KeyCase{"HomeInTheTextBox", "Title", VK_HOME, "Title", false},
                      KeyCase{"EndInTheTextBox", "Title", VK_END, "Title", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Home and End move the caret within "abc" (0 and 3) and keep Title selected; "+" on Fill expands
// it, so Down then lands on its first child, and "-" collapses it while Fill stays selected.
TEST_F(InspectorTest, HomeAndEndInTheTextBoxMoveTheCaretPlusOpensTheRowAndMinusClosesIt) {
    Inspector->SetSelectedObject(Subject);
    Select("Title");
    SendKeyDown(*Scene, VK_HOME, {});
    EXPECT_EQ(Inspector->TextEditor()->CaretIndex(), 0);
    SendKeyDown(*Scene, VK_END, {});
    EXPECT_EQ(Inspector->TextEditor()->CaretIndex(), 3);
    EXPECT_EQ(Inspector->Selected(), Row("Title"));

    Select("Fill");
    SendKeyDown(*Scene, VK_ADD, {}, u"+");
    EXPECT_TRUE(Row("Fill")->IsExpanded());
    SendKeyDown(*Scene, VK_DOWN, {});
    EXPECT_EQ(Inspector->Selected(), Row("Fill")->Items(0));

    Select("Fill");
    SendKeyDown(*Scene, VK_SUBTRACT, {}, u"-");
    EXPECT_FALSE(Row("Fill")->IsExpanded());
    EXPECT_EQ(Inspector->Selected(), Row("Fill"));
}

// "Edit..." -----------------------------------------------------------------------------

struct WindowCase {
    const char* Name;
    TModalResult Result;
    int WidthAfter;
};

class InspectorBitmapEditor : public InspectorTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(InspectorBitmapEditor, OkWritesTheBitmapAndCancelLeavesIt) {
    Inspector->SetSelectedObject(Subject);
    Select("Picture");
    TsxBitmapEditor* seen = nullptr;
    // The queued call runs while the editor window is modal, so EditorChange returns only after it
    // sets the result; Ok writes width 8 back, Cancel keeps 4.
    QueueCall([&] {
        seen = BitmapEditor;
        ASSERT_NE(seen, nullptr);
        EXPECT_TRUE(seen->IsModal());
        seen->ResizeTo(8, 6);
        seen->SetModalResult(GetParam().Result);
    });
    Inspector->EditorChange(Inspector->ButtonEditor());
    EXPECT_NE(seen, nullptr);
    // The window is freed and its global cleared once it closes, either way.
    EXPECT_EQ(BitmapEditor, nullptr) << "the window is freed";
    EXPECT_EQ(Subject->GetPicture()->Width(), GetParam().WidthAfter);
    EXPECT_EQ(LabelOf("Picture"), "TsxBitmap") << "the label stays";
}

INSTANTIATE_TEST_SUITE_P(Ends, InspectorBitmapEditor,
                         ::testing::Values(WindowCase{"Ok", mrOk, 8}, WindowCase{"Cancel", mrCancel, 4}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The brush window is modeless: EditorChange returns with it open, working live on Subject's own
// brush, so the test takes it over to free it.
TEST_F(InspectorTest, EditOnTheBrushRowShowsTheSharedBrushDesignerOnIt) {
    Inspector->SetSelectedObject(Subject);
    Select("Fill");
    Inspector->EditorChange(Inspector->ButtonEditor());
    ASSERT_NE(BrushDesign, nullptr);
    TOwned<TsxBrushDesign> design(BrushDesign);
    EXPECT_FALSE(design->IsModal()) << "modeless, every edit live on the brush";
    EXPECT_EQ(design->Brush(), Subject->GetFill());
    EXPECT_EQ(design->Component(), Subject);
}

class InspectorValueWindows : public InspectorTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        SetFontDialogChooser({});
        InspectorTest::TearDown();
    }
};

TEST_P(InspectorValueWindows, PathTextIsWrittenOnOkOnly) {
    const bool ok = GetParam();
    Subject->GetPath()->SetData("M 0 0 L 4 4");
    const std::string before = Subject->GetPath()->GetData();
    Inspector->SetSelectedObject(Subject);
    Select("Path");
    // Button2Click ends with Ok and Button3Click with Cancel; the window must show the path's
    // current text first.
    QueueCall([ok, before] {
        ASSERT_NE(PathDataDesigner, nullptr);
        EXPECT_EQ(UTF16ToUTF8(PathDataDesigner->PathData->Text()), before) << "the path's own text";
        PathDataDesigner->PathData->SetText(u"M 0,0 L 10,10");
        ok ? PathDataDesigner->Button2Click(nullptr) : PathDataDesigner->Button3Click(nullptr);
    });
    Inspector->EditorChange(Inspector->ButtonEditor());
    EXPECT_EQ(PathDataDesigner, nullptr) << "the window is freed";
    // The expected text goes through TsxPathData too, so it compares in the form GetData writes,
    // not as typed.
    TsxPathData typed;
    typed.SetData("M 0,0 L 10,10");
    EXPECT_EQ(Subject->GetPath()->GetData(), ok ? typed.GetData() : before);
}

TEST_P(InspectorValueWindows, TheFontDialogWorksOnACopyAndOkAssignsItBack) {
    const bool ok = GetParam();
    Subject->GetFont()->SetFamily("Serif");
    Subject->GetFont()->SetSize(12);
    std::string offered;
    // The chooser stands in for the font dialog; TearDown resets it so later tests do not see it.
    SetFontDialogChooser([&](const TFontDialog& Dialog) {
        offered = Dialog.Font()->Name();
        // The answer's size -20 ends up as a font size of 20 on Ok; Cancel leaves Serif at 12.
        return ok ? TFontDialogAnswer::Chosen("Sans", -20, {}) : TFontDialogAnswer::Cancelled();
    });
    Inspector->SetSelectedObject(Subject);
    Select("Font");
    Inspector->EditorChange(Inspector->ButtonEditor());
    EXPECT_EQ(offered, "Serif");
    EXPECT_EQ(Subject->GetFont()->Family(), ok ? "Sans" : "Serif");
    EXPECT_FLOAT_EQ(Subject->GetFont()->Size(), ok ? 20 : 12);
}

INSTANTIATE_TEST_SUITE_P(Ends, InspectorValueWindows, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? "Ok" : "Cancel"; });

// Nothing freed is touched -----------------------------------------------------------------

TEST_F(InspectorTest, AFreedSelectedObjectTakesItsRowsAndEditorsAlong) {
    Inspector->SetSelectedObject(Subject);
    Select("Count");
    Inspector->TextEditor()->SetText(u"8");
    Subject->Free();
    EXPECT_EQ(Inspector->SelectedObject(), nullptr);
    EXPECT_EQ(Inspector->ItemCount(), 0);
    EXPECT_FALSE(Inspector->TextEditor()->Visible());
    Inspector->EditorChange(Inspector->TextEditor());
    Inspector->SetSelected(nullptr);
}

// Freeing a component the rows read from drops every row but keeps Subject selected; after
// reselecting, Peer reads "" because its weak reference was cleared.
TEST_F(InspectorTest, AFreedComponentRowsReadFromTakesTheRowsAlong) {
    auto* peer = new TInspected(Form.get());
    Subject->SetPeer(peer);
    Inspector->SetSelectedObject(Subject);
    Select("Peer.Count");
    ASSERT_TRUE(Inspector->TextEditor()->Visible());
    peer->Free();
    EXPECT_EQ(Inspector->SelectedObject(), Subject);
    EXPECT_EQ(Inspector->ItemCount(), 0);
    EXPECT_FALSE(Inspector->TextEditor()->Visible());
    Inspector->SetSelectedObject(nullptr);
    Inspector->SetSelectedObject(Subject);
    EXPECT_EQ(LabelOf("Peer"), "") << "the reference was cleared with the peer";
}

// Subject and other refer to each other: Peer opens once, but its own Peer row, pointing back at
// Subject already on the path, does not open and shows the class name instead.
TEST_F(InspectorTest, ObjectsReferringToEachOtherOpenOnceAlongAPath) {
    auto* other = new TInspected(Form.get());
    Subject->SetPeer(other);
    other->SetPeer(Subject);
    Inspector->SetSelectedObject(Subject);
    TsxTreeViewItem* peer = Row("Peer");
    ASSERT_NE(peer, nullptr);
    EXPECT_GT(peer->Count(), 0);
    TsxTreeViewItem* back = nullptr;
    for (int i = 0; i < peer->Count(); ++i)
        if (peer->Items(i)->Text() == u"Peer") back = peer->Items(i);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Count(), 0) << "the selected object is already on the path";
    EXPECT_EQ(UTF16ToUTF8(TsxInspector::ValueLabel(back)->Text()), "TInspected");

    // An object referring to itself is already on the path, so its Peer row never opens.
    Subject->SetPeer(Subject);
    Inspector->SetSelectedObject(nullptr);
    Inspector->SetSelectedObject(Subject);
    EXPECT_EQ(Row("Peer")->Count(), 0) << "an object referring to itself";
}

}  // namespace
