// The property editors as a host's inspector drives them: what they show,
// the windows their edits open and what OK and Cancel leave, the memo's word
// wrap, the trigger list, and what happens when reading or writing a value
// raises.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/sx_colors_gradient.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_listbox_strings.h"
#include "controls/sx_memo.h"
#include "controls/sx_tabcontrol.h"
#include "controls/sx_textbox.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_dsgn_bmp.h"
#include "designers/sx_dsgn_lang.h"
#include "designers/sx_dsgn_path.h"
#include "designers/sx_dsgn_styles.h"
#include "designers/sx_reg_property_editors.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_resources.h"
#include "tests/controls/controls_fixture.h"

namespace propeditfx {

// Drives each property editor the way a host's inspector does: EditorOf binds it to a property of
// TSampleValues, a TsxResources or a scene object, with TModifiedCount as its hook. The tests then
// call GetValue, SetValue or Edit. Edit opens a modal window, so the code that answers it is
// queued beforehand with WhenShown, or with WhenStyleDesignerShown, which keeps retrying until the
// style designer runs modally. Message boxes go to an answerer that records their text in Told, so
// a failure is checked by the message it shows, not by an exception. TearDown clears the answerers
// and processes pending messages so that no window or queued call outlives its test.
constexpr const char* ReadError = "the text cannot be read";
// The tests compare Told with these strings exactly, so an editor must show the exception's
// message unchanged.
constexpr const char* WriteError = "the text cannot be written";

// A component holding one value of each edited kind, and a text whose reads
// and writes can be made to fail.
class TSampleValues : public TComponent {
    SX_CLASS(TSampleValues, TComponent)
public:
    explicit TSampleValues(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    // Registers the names FindPropInfo looks up. Each object property's setter copies into the
    // object it already holds, so writing a value back never changes the pointer the getter
    // returns.
    static void DeclareProperties(TPropertyList& p) {
        p.Object("Bitmap", &TSampleValues::Bitmap, &TSampleValues::SetBitmap);
        p.Object("Data", &TSampleValues::Data, &TSampleValues::SetData);
        p.Object("Font", &TSampleValues::Font, &TSampleValues::SetFont);
        p.Object("Gradient", &TSampleValues::Gradient, &TSampleValues::SetGradient);
        p.Object("Items", &TSampleValues::Items, &TSampleValues::SetItems);
        p.String("Text", &TSampleValues::Text, &TSampleValues::SetText);
    }

    TsxBitmap* Bitmap() const { return FBitmap.get(); }
    // Assign copies Value into the owned bitmap; the argument is not kept.
    void SetBitmap(TsxBitmap* Value) { FBitmap->Assign(Value); }
    TsxPathData* Data() const { return FData.get(); }
    void SetData(TsxPathData* Value) { FData->Assign(Value); }
    TsxFont* Font() const { return FFont.get(); }
    void SetFont(TsxFont* Value) { FFont->Assign(Value); }
    TsxGradient* Gradient() const { return FGradient.get(); }
    void SetGradient(TsxGradient* Value) { FGradient->Assign(Value); }
    TsxWideStringList* Items() const { return FItems.get(); }
    void SetItems(TsxWideStringList* Value) { FItems->Assign(Value); }
    // A read raises EPropertyError and a write raises EConvertError, two different classes, so the
    // editors are checked against more than one kind of exception.
    std::string Text() const {
        if (ReadFails) throw EPropertyError(ReadError);
        return FText;
    }
    void SetText(const std::string& Value) {
        if (WriteFails) throw EConvertError(WriteError);
        FText = Value;
    }

    // Set by a test around one call and cleared right after, since the checks that follow read
    // Text themselves.
    bool ReadFails = false;
    bool WriteFails = false;

private:
    // The bitmap starts at 4 x 2, which is the size the Cancel cases expect to remain.
    TOwned<TsxBitmap> FBitmap{new TsxBitmap(4, 2)};
    TOwned<TsxPathData> FData{new TsxPathData()};
    TOwned<TsxFont> FFont{new TsxFont()};
    TOwned<TsxGradient> FGradient{new TsxGradient()};
    TOwned<TsxWideStringList> FItems{new TsxWideStringList()};
    // The starting text is both the trigger editor's shown value and the colour the brush designer
    // is expected to show.
    std::string FText = "#FF112233";
};

class TModifiedCount : public TPropertyEditorHook {
public:
    // Counts Modified calls. Tests that repeat edits reset Count themselves; the others rely on it
    // staying 0 for the whole test.
    void Modified(TPropertyEditor* Sender) override { ++Count; }
    int Count = 0;
};

// Runs Answer inside the next modal loop.
void WhenShown(std::function<void()> Answer) { QueueCall(std::move(Answer)); }

// Runs Answer on the style designer once its modal run has begun: opening it
// handles the pending events before the run. The waiting ends with the test
// that asked for it (an edit that raises before the window opens leaves it
// waiting), so that a later test's event loop does not run it.
void WhenStyleDesignerShown(std::function<void(TsxStyleDesigner&)> Answer, int Tries = 100,
                            const ::testing::TestInfo* Test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    // Each try is a separate queued call, so the check runs again on the next pass of whatever
    // loop is running.
    QueueCall([Answer, Tries, Test] {
        // A call left over from an earlier test finds a different current test and stops without
        // acting.
        if (::testing::UnitTest::GetInstance()->current_test_info() != Test) return;
        // Answers only once the designer is modal. Before that, the call is queued again with one
        // try fewer, and after 100 failed tries the assertion fails.
        if (StyleDesignerForm && StyleDesignerForm->IsModal()) return Answer(*StyleDesignerForm);
        ASSERT_GT(Tries, 0) << "the style designer did not open";
        WhenStyleDesignerShown(Answer, Tries - 1, Test);
    });
}

// A style tree of two styles, in the resources component's text form.
constexpr const char* TwoStyles = R"(object TsxLayout
  object TsxRectangle
    ResourceName = 'swatchstyle'
  end
  object TsxEllipse
    ResourceName = 'dotstyle'
  end
end
)";

// Counts every application component that inherits from Class. The tests use it to prove a window
// object was freed, not just hidden.
int ComponentsOf(TClass Class) {
    int count = 0;
    for (int i = 0; i < Application()->ComponentCount(); ++i)
        count += Application()->Components(i)->InheritsFrom(Class) ? 1 : 0;
    return count;
}

// The modal brush designer window, the shared modeless one left out.
TsxBrushDesign* ModalBrushDesign() {
    // Returns the first modal brush designer in component order, or null when none is modal.
    for (int i = 0; i < Application()->ComponentCount(); ++i)
        if (auto* design = dynamic_cast<TsxBrushDesign*>(Application()->Components(i)); design && design->IsModal())
            return design;
    return nullptr;
}

// The five tabs are checked in a fixed order, so a test can compare the result with an ordered
// vector.
std::vector<TsxTabItem*> VisibleTabs(const TsxBrushDesign& Design) {
    std::vector<TsxTabItem*> tabs;
    for (TsxTabItem* tab : {Design.tabNone, Design.tabSolid, Design.tabGradient, Design.tabBitmap, Design.tabRes})
        if (tab->Visible()) tabs.push_back(tab);
    return tabs;
}

void Type(TsxTextBox& Box, const std::u16string& Text) {
    // Change is called after SetText so the designer reacts as it would to typing.
    Box.SetText(Text);
    Box.Change();
}

class PropertyEditorsTest : public ctrlfx::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Both are owned by the fixture's form, so they are freed with it.
        Values = new TSampleValues(Form.get());
        Resources = new TsxResources(Form.get());
        Resources->Resource()->SetText(TwoStyles);
        // Each message box is answered OK at once and its text recorded, so no box blocks a test.
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Told.push_back(Request.Text);
            return mrOk;
        });
    }
    void TearDown() override {
        // The answerers are cleared because they capture this fixture, which ends with the test.
        SetMessageBoxAnswerer({});
        SetFontDialogChooser({});
        // BrushDesign is the shared modeless designer that the brush editor opens; it is freed
        // here so the next test starts without it.
        if (BrushDesign) BrushDesign->Free();
        // Runs whatever is still queued while the form still exists.
        Application()->ProcessMessages();
        ControlsTest::TearDown();
    }

    // An editor of class T bound to Property of Component, as a host makes it.
    template <class T>
    TOwned<T> EditorOf(TPersistent* Component, const char* Property) {
        // TOwned frees the editor wherever the caller drops it.
        TOwned<T> editor(new T());
        // Binds a one-element component list and the fixture's hook, as a host would.
        editor->Bind({Component}, FindPropInfo(Component, Property), &Hook);
        return editor;
    }

    TSampleValues* Values = nullptr;
    TsxResources* Resources = nullptr;
    TModifiedCount Hook;
    // The text of each message box shown, in order.
    std::vector<std::string> Told;
};

// Checks each editor's attributes and the value it shows. Object properties show their kind in
// parentheses, while colour, trigger and language editors show the property's text itself.
TEST_F(PropertyEditorsTest, EachEditorAnswersItsAttributesAndShownValue) {
    auto* shape = Add<TsxRectangle>("shape", 0, 0, 20, 20);
    auto* memo = Add<TsxMemo>("memo", 0, 0, 50, 50);
    auto* lang = new TsxLang(Form.get());
    lang->SetLang("fr");
    shape->Fill()->SetColor("#FF00FF00");
    struct Case {
        const char* What;
        std::function<TOwned<TPropertyEditor>()> Make;
        TPropertyAttributes Attributes;
        std::string Value;
    };
    // Each case makes a fresh editor, so the cases do not share state.
    const Case cases[] = {
        {"brush", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxBrushProperty>(shape, "Fill").release()); },
         {paSubProperties, paDialog, paMultiSelect, paReadOnly}, "(Brush)"},
        {"bitmap", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxBitmapProperty>(Values, "Bitmap").release()); },
         {paSubProperties, paDialog, paReadOnly}, "(Bitmap)"},
        {"path data", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxPathDataProperty>(Values, "Data").release()); },
         {paSubProperties, paDialog, paReadOnly}, "(PathData)"},
        {"resources",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxResourceProperty>(Resources, "Resource").release()); },
         {paDialog, paReadOnly}, "(Resource)"},
        {"wide strings",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxWideStringsProperty>(memo, "Lines").release()); },
         {paDialog, paReadOnly}, "(WideStrings)"},
        {"font", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxFontProperty>(Values, "Font").release()); },
         {paSubProperties, paDialog, paMultiSelect, paReadOnly}, "(Font)"},
        {"colour",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxColorProperty>(shape->Fill(), "Color").release()); },
         {paDialog, paMultiSelect, paRevertable}, "#FF00FF00"},
        {"gradient",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxGradientProperty>(Values, "Gradient").release()); },
         {paDialog, paReadOnly}, "(Gradient)"},
        {"trigger", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxTriggerProperty>(Values, "Text").release()); },
         {paValueList, paMultiSelect, paRevertable}, "#FF112233"},
        {"language", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxLangProperty>(lang, "Lang").release()); },
         {paDialog, paRevertable}, "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The editor is freed at the end of each pass.
        TOwned<TPropertyEditor> editor = c.Make();
        EXPECT_EQ(editor->GetAttributes(), c.Attributes);
        EXPECT_EQ(editor->GetValue(), c.Value);
    }
}

// The list holds exactly ten entries, true and false for each of five triggers.
TEST_F(PropertyEditorsTest, TheTriggerListOffersTheTenTriggersInOrderAndOthersCanBeTyped) {
    auto editor = EditorOf<TsxTriggerProperty>(Values, "Text");
    EXPECT_EQ(editor->GetValues(),
              (std::vector<std::string>{"IsMouseOver=true", "IsMouseOver=false", "IsFocused=true", "IsFocused=false",
                                        "IsVisible=true", "IsVisible=false", "IsDragOver=true", "IsDragOver=false",
                                        "IsOpen=true", "IsOpen=false"}));
    // A value missing from the list is still written as it is, with one Modified call and no
    // message shown.
    editor->SetValue("IsPressed=true");
    EXPECT_EQ(Values->Text(), "IsPressed=true");
    EXPECT_EQ(Hook.Count, 1);
    EXPECT_TRUE(Told.empty());
}

// Reading or writing a colour or trigger text never raises into the
// inspector: the message is shown, the property keeps its value and nothing
// is reported modified.
TEST_F(PropertyEditorsTest, AColourOrTriggerTextThatFailsIsShownAndThePropertyKeepsItsValue) {
    // Both editors are bound to the same Text property, whose reads and writes can be made to
    // fail.
    struct Case {
        const char* What;
        std::function<TOwned<TPropertyEditor>()> Make;
    };
    const Case editors[] = {
        {"colour", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxColorProperty>(Values, "Text").release()); }},
        {"trigger", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxTriggerProperty>(Values, "Text").release()); }},
    };
    for (const Case& c : editors) {
        SCOPED_TRACE(c.What);
        TOwned<TPropertyEditor> editor = c.Make();
        // Told is cleared before each phase, so each check sees only that phase's message.
        Told.clear();
        Values->ReadFails = true;
        // Starts as "?", so an empty result proves GetValue returned "" rather than leaving shown
        // untouched.
        std::string shown = "?";
        EXPECT_NO_THROW(shown = editor->GetValue());
        Values->ReadFails = false;
        EXPECT_EQ(shown, "");
        EXPECT_EQ(Told, std::vector<std::string>{ReadError});

        Told.clear();
        Values->WriteFails = true;
        // The failing write has to be caught inside SetValue for EXPECT_NO_THROW to pass.
        EXPECT_NO_THROW(editor->SetValue("#FF445566"));
        Values->WriteFails = false;
        EXPECT_EQ(Told, std::vector<std::string>{WriteError});
        EXPECT_EQ(Values->Text(), "#FF112233");
        // Hook.Count is never reset in this test, so 0 here covers every failed write in both
        // cases.
        EXPECT_EQ(Hook.Count, 0);
    }
}

TEST_F(PropertyEditorsTest, TheColourDialogThatCannotReadOrWriteTheTextTellsTheUserAndIsFreed) {
    auto editor = EditorOf<TsxColorProperty>(Values, "Text");
    Values->ReadFails = true;
    // A failed read is shown as a message, and Edit returns without raising.
    EXPECT_NO_THROW(editor->Edit());
    Values->ReadFails = false;
    EXPECT_EQ(Told, std::vector<std::string>{ReadError});

    Told.clear();
    Values->WriteFails = true;
    // Queued before Edit, because Edit blocks in its modal loop until this answer clicks OK.
    WhenShown([] {
        TsxBrushDesign* design = ModalBrushDesign();
        ASSERT_NE(design, nullptr);
        Type(*design->textSolidHex, u"#FF445566");
        design->btnOK->Click();
    });
    EXPECT_NO_THROW(editor->Edit());
    Values->WriteFails = false;
    EXPECT_EQ(Told, std::vector<std::string>{WriteError});
    EXPECT_EQ(Values->Text(), "#FF112233");
    EXPECT_EQ(Hook.Count, 0);
    // Pending messages run first, so a window whose freeing was queued is counted as gone.
    Application()->ProcessMessages();
    EXPECT_EQ(ComponentsOf(TsxBrushDesign::StaticClass()), 0);
}

// Each window editor: OK writes the value back and reports it modified;
// Cancel leaves the value as it was and reports nothing.
TEST_F(PropertyEditorsTest, OkWritesTheValueAndReportsItModifiedCancelChangesNothing) {
    // Gives the path and the list known starting values for the Cancel checks.
    Values->Data()->SetData("M 0,0 L 1,1");
    Values->Items()->SetTextStr(u"one\r\ntwo\r\n");
    // Taken from GetData after SetData, so the comparison uses the path's own text form.
    const std::string pathBefore = Values->Data()->GetData();
    // A path set from the same string the test types gives the text an OK run is expected to
    // produce.
    TsxPathData typedPath;
    typedPath.SetData("M 0,0 L 10,10 Z");
    const TsxColor stopBefore = Values->Gradient()->Points()->GetPoint(0)->IntColor();
    // Asserts the window is really modal before setting its result, which ends the modal run.
    auto closeModal = [](TCustomForm* Window, bool Ok) {
        ASSERT_NE(Window, nullptr);
        ASSERT_TRUE(Window->IsModal());
        Window->SetModalResult(Ok ? mrOk : mrCancel);
    };
    struct Case {
        const char* What;
        std::function<TOwned<TPropertyEditor>()> Make;
        // Answers the window the edit opens, before the edit.
        std::function<void(bool Ok)> Answer;
        // Checks the property after the edit has returned and messages have been processed.
        std::function<void(bool Ok)> Check;
    };
    const Case cases[] = {
        {"bitmap", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxBitmapProperty>(Values, "Bitmap").release()); },
         [&](bool Ok) {
             WhenShown([&, Ok] {
                 ASSERT_NE(BitmapEditor, nullptr);
                 // Resizes to 3 x 5, so OK gives 3 x 5 and Cancel leaves the starting 4 x 2.
                 BitmapEditor->ResizeTo(3, 5);
                 closeModal(BitmapEditor, Ok);
             });
         },
         [&](bool Ok) {
             EXPECT_EQ(Values->Bitmap()->Width(), Ok ? 3 : 4);
             EXPECT_EQ(Values->Bitmap()->Height(), Ok ? 5 : 2);
         }},
        {"path data", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxPathDataProperty>(Values, "Data").release()); },
         [&](bool Ok) {
             WhenShown([&, Ok] {
                 ASSERT_NE(PathDataDesigner, nullptr);
                 // The designer must open showing the current path, wrapped, with its preview
                 // visible.
                 EXPECT_EQ(PathDataDesigner->PathData->Text(), UTF8ToUTF16(pathBefore));
                 EXPECT_TRUE(PathDataDesigner->PathData->WordWrap());
                 EXPECT_TRUE(PathDataDesigner->previewLayout->Visible());
                 PathDataDesigner->PathData->SetText(u"M 0,0 L 10,10 Z");
                 closeModal(PathDataDesigner, Ok);
             });
         },
         [&](bool Ok) { EXPECT_EQ(Values->Data()->GetData(), Ok ? typedPath.GetData() : pathBefore); }},
        {"resources",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxResourceProperty>(Resources, "Resource").release()); },
         [&](bool Ok) {
             // Reloads both styles before every run, since an OK run removes dotstyle.
             Resources->Resource()->SetText(TwoStyles);
             WhenStyleDesignerShown([&, Ok](TsxStyleDesigner& Window) {
                 EXPECT_EQ(Window.Resources(), Resources);
                 TsxObject* dot = Window.DesignScene->GetRoot()->FindResource("dotstyle");
                 ASSERT_NE(dot, nullptr);
                 // Removing dotstyle from the design scene is the edit that OK is expected to
                 // write back.
                 dot->Free();
                 closeModal(&Window, Ok);
             });
         },
         [&](bool Ok) {
             const std::string text = Resources->Resource()->Text();
             EXPECT_NE(text.find("swatchstyle"), std::string::npos);
             EXPECT_EQ(text.find("dotstyle") == std::string::npos, Ok) << text;
             // After either button, the designer's global is cleared and no instance of it is
             // left.
             EXPECT_EQ(StyleDesignerForm, nullptr);
             EXPECT_EQ(ComponentsOf(TsxStyleDesigner::StaticClass()), 0);
         }},
        {"wide strings",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxWideStringsProperty>(Values, "Items").release()); },
         [&](bool Ok) {
             // The list editor also uses the path data designer. Three typed lines replace the two
             // set above on OK.
             WhenShown([&, Ok] {
                 ASSERT_NE(PathDataDesigner, nullptr);
                 PathDataDesigner->PathData->SetText(u"a\r\nb\r\nc");
                 closeModal(PathDataDesigner, Ok);
             });
         },
         [&](bool Ok) { EXPECT_EQ(Values->Items()->Count(), Ok ? 3 : 2); }},
        {"font", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxFontProperty>(Values, "Font").release()); },
         [&](bool Ok) {
             SetFontDialogChooser([Ok](const TFontDialog& Dialog) {
                 EXPECT_EQ(Dialog.Font()->Name(), "Tahoma");
                 // The dialog is expected to open on the font's current family, Tahoma. Chosen
                 // with size -20 is expected to leave Size at 20 and the style bold.
                 return Ok ? TFontDialogAnswer::Chosen("Serif", -20, {fsBold}) : TFontDialogAnswer::Cancelled();
             });
         },
         [&](bool Ok) {
             EXPECT_EQ(Values->Font()->Family(), Ok ? "Serif" : "Tahoma");
             EXPECT_EQ(Values->Font()->Size(), Ok ? 20 : 11);
             EXPECT_EQ(Values->Font()->Style(), Ok ? sxFontBold : sxFontRegular);
         }},
        {"colour", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxColorProperty>(Values, "Text").release()); },
         [&](bool Ok) {
             WhenShown([&, Ok] {
                 TsxBrushDesign* design = ModalBrushDesign();
                 ASSERT_NE(design, nullptr);
                 // The designer opens on the text's current colour.
                 EXPECT_EQ(design->Brush()->GetColor(), "#FF112233");
                 Type(*design->textSolidHex, u"#FF445566");
                 (Ok ? design->btnOK : design->btnCancel)->Click();
             });
         },
         [&](bool Ok) { EXPECT_EQ(Values->Text(), Ok ? "#FF445566" : "#FF112233"); }},
        {"gradient",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxGradientProperty>(Values, "Gradient").release()); },
         [&](bool Ok) {
             WhenShown([&, Ok] {
                 TsxBrushDesign* design = ModalBrushDesign();
                 ASSERT_NE(design, nullptr);
                 // Selects stop 0, so the typed hex applies to the stop that Check reads.
                 design->gradEditor->SetCurrentPoint(0);
                 Type(*design->textGradHex, u"#80FF0000");
                 (Ok ? design->btnOK : design->btnCancel)->Click();
             });
         },
         [&](bool Ok) {
             EXPECT_EQ(Values->Gradient()->Points()->GetPoint(0)->IntColor(), Ok ? 0x80FF0000u : stopBefore);
         }},
    };
    // Cancel runs before OK for each case, and both runs use the same Values.
    for (const Case& c : cases)
        for (bool ok : {false, true}) {
            SCOPED_TRACE(std::string(c.What) + (ok ? " OK" : " Cancel"));
            Hook.Count = 0;
            TOwned<TPropertyEditor> editor = c.Make();
            // The answer is queued or installed before Edit, which blocks until the window or
            // dialog closes.
            c.Answer(ok);
            editor->Edit();
            // Runs queued frees before Check, which also counts leftover designers.
            Application()->ProcessMessages();
            c.Check(ok);
            EXPECT_EQ(Hook.Count, ok ? 1 : 0);
            // The message is streamed only when the check fails, so front() is never called on an
            // empty Told.
            EXPECT_TRUE(Told.empty()) << Told.front();
        }
}
TEST_F(PropertyEditorsTest, TheColourTextOpensOnlyTheSolidPageAndTheGradientOnlyTheGradientPage) {
    struct Case {
        const char* What;
        std::function<TOwned<TPropertyEditor>()> Make;
        // A pointer to the member tab that should be the only one shown.
        TsxTabItem* TsxBrushDesign::*Page;
    };
    const Case cases[] = {
        {"colour", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxColorProperty>(Values, "Text").release()); },
         &TsxBrushDesign::tabSolid},
        {"gradient",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxGradientProperty>(Values, "Gradient").release()); },
         &TsxBrushDesign::tabGradient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<TsxTabItem*> tabs, expected;
        // Each starts at the opposite of the expected outcome, so the checks fail if the answer
        // never ran.
        bool listShown = true, selected = false;
        WhenShown([&] {
            TsxBrushDesign* design = ModalBrushDesign();
            ASSERT_NE(design, nullptr);
            tabs = VisibleTabs(*design);
            expected = {design->*c.Page};
            selected = design->brushTabControl->SelectedTab() == design->*c.Page;
            listShown = design->brushList->Visible();
            design->btnCancel->Click();
        });
        // The temporary editor is freed at the end of this statement, after the window has closed.
        c.Make()->Edit();
        EXPECT_EQ(tabs, expected);
        EXPECT_TRUE(selected);
        EXPECT_FALSE(listShown);
    }
}

TEST_F(PropertyEditorsTest, TheBrushAndLanguageEditorsOpenTheirDesignersAndReportNothing) {
    auto* shape = Add<TsxRectangle>("shape", 0, 0, 20, 20);
    // The brush editor opens the shared modeless designer, so Edit returns with that window still
    // open; TearDown frees it.
    EditorOf<TsxBrushProperty>(shape, "Stroke")->Edit();
    ASSERT_NE(BrushDesign, nullptr);
    EXPECT_TRUE(BrushDesign->Visible());
    EXPECT_EQ(BrushDesign->Brush(), shape->Stroke());
    EXPECT_EQ(BrushDesign->Component(), shape);

    auto* lang = new TsxLang(Form.get());
    TsxLang* shown = nullptr;
    WhenShown([&] {
        ASSERT_NE(LangDesigner, nullptr);
        shown = LangDesigner->Lang();
        // Closing with OK still has to leave Hook.Count at 0: the language editor reports nothing.
        LangDesigner->SetModalResult(mrOk);
    });
    EditorOf<TsxLangProperty>(lang, "Lang")->Edit();
    EXPECT_EQ(shown, lang);
    EXPECT_EQ(Hook.Count, 0);
}

TEST_F(PropertyEditorsTest, AWrappedMemosLinesAreEditedUnwrappedAndTheMemoWrapsAgainAfter) {
    auto* memo = Add<TsxMemo>("memo", 10, 10, 60, 100);
    memo->SetWordWrap(true);
    memo->SetText(u"one two three four five six\r\nend");
    const int wrappedLines = memo->Lines()->Count();
    // The 60-wide memo must wrap the first paragraph onto more than one line for this test to mean
    // anything.
    ASSERT_GT(wrappedLines, 2) << "the sample must wrap";
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        int shownLines = 0;
        // Starts true, so a designer that keeps wrap on fails the check.
        bool wrapInEditor = true;
        WhenShown([&] {
            ASSERT_NE(PathDataDesigner, nullptr);
            shownLines = PathDataDesigner->PathData->Lines()->Count();
            wrapInEditor = PathDataDesigner->PathData->WordWrap();
            // Both runs keep the first paragraph unchanged, so the wrapped line count is expected
            // to come back the same.
            PathDataDesigner->PathData->SetText(u"one two three four five six\r\nlast");
            PathDataDesigner->SetModalResult(ok ? mrOk : mrCancel);
        });
        EditorOf<TsxWideStringsProperty>(memo, "Lines")->Edit();
        // The designer gets the two paragraphs, not the memo's wrapped display lines.
        EXPECT_EQ(shownLines, 2) << "one line per paragraph";
        EXPECT_FALSE(wrapInEditor);
        EXPECT_TRUE(memo->WordWrap());
        EXPECT_EQ(memo->Lines()->Count(), wrappedLines);
        EXPECT_EQ(memo->Text(), ok ? u"one two three four five six\r\nlast" : u"one two three four five six\r\nend");
    }
}

// Lists that are not a memo's Lines are shown wrapped, under a label for items, with no preview.
TEST_F(PropertyEditorsTest, OtherWideStringsAreEditedWrappedUnderTheirOwnLabelWithoutPreview) {
    Values->Items()->SetTextStr(u"alpha\r\nbeta\r\n");
    bool wrapped = false, preview = true;
    std::u16string label, shown;
    WhenShown([&] {
        ASSERT_NE(PathDataDesigner, nullptr);
        wrapped = PathDataDesigner->PathData->WordWrap();
        preview = PathDataDesigner->previewLayout->Visible();
        label = PathDataDesigner->labelMemo->Text();
        shown = PathDataDesigner->PathData->Text();
        PathDataDesigner->SetModalResult(mrCancel);
    });
    EditorOf<TsxWideStringsProperty>(Values, "Items")->Edit();
    EXPECT_TRUE(wrapped);
    EXPECT_FALSE(preview);
    EXPECT_EQ(label, u"Type items:");
    // The trailing line break is not shown: "alpha\r\nbeta\r\n" appears as "alpha\r\nbeta".
    EXPECT_EQ(shown, u"alpha\r\nbeta");
}

// A memo that fails to lay itself out unwrapped, or to take a text.
class TFailingMemo : public TsxMemo {
    SX_CLASS(TFailingMemo, TsxMemo)
public:
    using TsxMemo::TsxMemo;
    // Raises only when the flag is set and wrap is off, so the memo fails while unwrapped for the
    // copy and works again once wrapped.
    void Realign() override {
        if (FailUnwrapped && !WordWrap()) throw Exception("the memo cannot lay out");
        TsxMemo::Realign();
    }
    // Lets a test make the write-back of the lines raise.
    void SetText(const std::u16string& Value) override {
        if (FailSetText) throw Exception("the memo refuses the text");
        TsxMemo::SetText(Value);
    }
    bool FailUnwrapped = false;
    bool FailSetText = false;

protected:
    // A protected destructor blocks delete from outside the class, so the memo is freed only
    // through its owner.
    ~TFailingMemo() override = default;
};

TEST_F(PropertyEditorsTest, TheMemoWrapsAgainWhenCopyingItsLinesFails) {
    auto* memo = Add<TFailingMemo>("memo", 10, 10, 60, 100);
    memo->SetWordWrap(true);
    memo->SetText(u"one two three four five six");
    memo->FailUnwrapped = true;
    // Unwrapping raises, and the exception leaves Edit.
    EXPECT_THROW(EditorOf<TsxWideStringsProperty>(memo, "Lines")->Edit(), Exception);
    memo->FailUnwrapped = false;
    // Despite the exception, the memo must be wrapped again, and no designer may be left behind.
    EXPECT_TRUE(memo->WordWrap());
    Application()->ProcessMessages();
    EXPECT_EQ(PathDataDesigner, nullptr);
    EXPECT_EQ(ComponentsOf(TsxPathDataDesigner::StaticClass()), 0);
}

// Raises from a value's change event.
class TRaiser : public TObject {
    SX_CLASS(TRaiser, TObject)
public:
    void Raise(TObject* Sender) { throw Exception("the value refuses the change"); }
    // A notify event bound to this object. Each handler built from it must be cleared before the
    // object goes out of scope.
    TNotifyEvent Handler() { return Method<&TRaiser::Raise>(this); }
};

// An exception while the value is written back leaves the edit: the window
// or dialog is freed all the same and nothing is reported modified.
TEST_F(PropertyEditorsTest, EveryWindowIsFreedWhenWritingTheValueBackRaises) {
    TRaiser raiser;
    auto* memo = Add<TFailingMemo>("memo", 10, 10, 60, 100);
    // Counts live instances and designer globals that are still set, so any window left behind
    // makes the total non-zero.
    auto windowsLeft = [] {
        return ComponentsOf(TsxPathDataDesigner::StaticClass()) + ComponentsOf(TsxBrushDesign::StaticClass()) +
               ComponentsOf(TFontDialog::StaticClass()) + ComponentsOf(TsxStyleDesigner::StaticClass()) +
               (BitmapEditor ? 1 : 0) + (PathDataDesigner ? 1 : 0) + (StyleDesignerForm ? 1 : 0);
    };
    // Queues an OK on whichever window the function returns once the edit has opened it.
    auto okModal = [](std::function<TCustomForm*()> Window) {
        WhenShown([Window] {
            TCustomForm* window = Window();
            ASSERT_NE(window, nullptr);
            window->SetModalResult(mrOk);
        });
    };
    struct Case {
        const char* What;
        std::function<TOwned<TPropertyEditor>()> Make;
        std::function<void()> Fail;
    };
    const Case cases[] = {
        {"bitmap", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxBitmapProperty>(Values, "Bitmap").release()); },
         [&] {
             Values->Bitmap()->OnChange = raiser.Handler();
             okModal([] { return BitmapEditor; });
         }},
        {"path data", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxPathDataProperty>(Values, "Data").release()); },
         [&] {
             Values->Data()->OnChanged = raiser.Handler();
             okModal([] { return PathDataDesigner; });
         }},
        {"resources",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxResourceProperty>(Resources, "Resource").release()); },
         [&] {
             // The dynamic_cast to a reference throws std::bad_cast unless Resource() really is a
             // TStringList.
             dynamic_cast<TStringList&>(*Resources->Resource()).OnChanging = raiser.Handler();
             WhenStyleDesignerShown([](TsxStyleDesigner& Window) { Window.SetModalResult(mrOk); });
         }},
        {"memo lines",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxWideStringsProperty>(memo, "Lines").release()); },
         [&] {
             memo->FailSetText = true;
             okModal([] { return PathDataDesigner; });
         }},
        {"font", [&] { return TOwned<TPropertyEditor>(EditorOf<TsxFontProperty>(Values, "Font").release()); },
         [&] {
             Values->Font()->OnChanged = raiser.Handler();
             // The font case has no window to answer; the chooser returns a font at once.
             SetFontDialogChooser(
                 [](const TFontDialog&) { return TFontDialogAnswer::Chosen("Serif", -20, {}); });
         }},
        {"gradient",
         [&] { return TOwned<TPropertyEditor>(EditorOf<TsxGradientProperty>(Values, "Gradient").release()); },
         [&] {
             Values->Gradient()->OnChanged = raiser.Handler();
             okModal([]() -> TCustomForm* { return ModalBrushDesign(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TOwned<TPropertyEditor> editor = c.Make();
        c.Fail();
        // The handler's exception must come out of Edit, not be swallowed into a message.
        EXPECT_THROW(editor->Edit(), Exception);
        Application()->ProcessMessages();
        EXPECT_EQ(windowsLeft(), 0);
        // Hook.Count is not reset between cases, so 0 here covers all six.
        EXPECT_EQ(Hook.Count, 0);
    }
    // The handlers point at raiser, which ends with this test while Values and the memo live on
    // until the form is freed, so they are cleared here.
    Values->Bitmap()->OnChange = {};
    Values->Data()->OnChanged = {};
    Values->Font()->OnChanged = {};
    Values->Gradient()->OnChanged = {};
    dynamic_cast<TStringList&>(*Resources->Resource()).OnChanging = {};
    memo->FailSetText = false;
}
}  // namespace propeditfx
