// The data-aware text box on an in-memory table, driven by real keys through
// the scene host: what it shows, which keys it refuses, and when and how
// often it writes into its field.
#include <gtest/gtest.h>

#include "controls/sx_dbctrls.h"
#include "dbctrls_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "textbox_fixture.h"

using namespace dbctrlfx;

namespace {

// Counts the values written into one field.
class TFieldWrites : public TDataLink {
    // Declares the class to the SX_CLASS machinery, with TDataLink as its base, so it links to a
    // data source as a TDataLink does.
    SX_CLASS(TFieldWrites, TDataLink)
public:
    // Compared by exact equality with the changed field's name, so only writes to that one field
    // are counted.
    std::string FieldName;
    // Rises by one for each notification that names the field, so a test reads how often the box
    // wrote: 0 while typing, 1 after leaving, 2 after Return.
    int Count = 0;

protected:
    // A null Field is skipped, so only notifications that name a field can count as writes.
    void RecordChanged(TField* Field) override {
        if (Field && Field->FieldName() == FieldName) ++Count;
    }
};

// Each test uses the fixture's People table behind Source, and builds its own controls on the
// scene.
class DBTextBox : public DBControlsTest {
protected:
    void SetUp() override {
        DBControlsTest::SetUp();
        // Clearing here keeps a paste in one test from picking up text an earlier test left; tests
        // that paste set their own clipboard text first.
        Clipboard().Clear();
    }
    // Links the box to Source before naming the field, so the field is looked up in whatever
    // dataset Source holds at that moment; the default field is name.
    TsxDBTextBox* Box(const std::string& Field = "name") {
        auto* box = Add<TsxDBTextBox>("box", 10, 10, 150, 21);
        box->SetDataSource(Source);
        box->SetDataField(Field);
        return box;
    }
    void Type(const std::u16string& Text) { textfx::Type(*Scene, Text); }
    // A Key of 0 with Text sends only the typed character, which is how the letter cases below
    // type.
    void Stroke(std::uint16_t Key, TShiftState Shift = {}, const std::u16string& Text = {}) {
        textfx::Stroke(*Scene, Key, Shift, Text);
    }
    // Another focusable control to move the focus to.
    TsxTextBox* Elsewhere() { return Add<TsxTextBox>("other", 10, 100, 150, 21); }
    // The field's own string for score, so a typed 2.50 reads back as 2.5 once written.
    std::string Score() { return People->FieldByName("score")->AsString(); }
};

TEST_F(DBTextBox, ShowsItsFieldOfEachRecordAndNothingWithoutOne) {
    TsxDBTextBox* box = Box();
    // Nothing has been opened yet, so the box has no record to show.
    EXPECT_EQ(box->Text(), u"");
    OpenWith({"Ann", "Bob"});
    EXPECT_EQ(box->Text(), u"Ann");
    People->Next();
    EXPECT_EQ(box->Text(), u"Bob");
    EXPECT_FALSE(box->Modified()) << "the field's text is no edit";
    // A field the table lacks shows an empty text instead of failing.
    box->SetDataField("nickname");
    EXPECT_EQ(box->Text(), u"");
    // Once designing and without a field, the box shows its own name rather than an empty text.
    box->SetDesigning(true);
    box->SetDataField("");
    EXPECT_EQ(box->Text(), u"box") << "its name at design time";
}

// Each case builds its own table, so the read-only flag and the set of records differ from case to
// case. A refusal shows as unchanged text, and the set staying in browse shows that the key never
// started editing.
TEST_F(DBTextBox, KeysThatWouldChangeWhatTheRecordCannotTakeAreRefused) {
    struct TCase {
        const char* Name;
        bool ReadOnly;
        std::vector<std::string> Names;  // none: an empty set
        const char* Field;
        std::uint16_t Key;
        TShiftState Shift;
        std::u16string Typed;
        std::u16string Shown;
    };
    const TCase cases[] = {
        {"a letter, read-only set", true, {"Ann"}, "name", 0, {}, u"x", u"Ann"},
        {"backspace, read-only set", true, {"Ann"}, "name", VK_BACK, {}, u"\b", u"Ann"},
        {"delete, read-only set", true, {"Ann"}, "name", VK_DELETE, {}, u"", u"Ann"},
        {"shift+insert pastes, read-only set", true, {"Ann"}, "name", VK_INSERT, {ssShift}, u"", u"Ann"},
        {"ctrl+v pastes, read-only set", true, {"Ann"}, "name", VK_V, {ssCtrl}, u"\x16", u"Ann"},
        {"a letter, empty set", false, {}, "name", 0, {}, u"x", u""},
        {"a letter, unknown field", false, {"Ann"}, "nickname", 0, {}, u"x", u""},
        {"no field at all", false, {"Ann"}, "", 0, {}, u"x", u""},
        {"a letter into a number", false, {"Ann"}, "score", 0, {}, u"x", u"1"},
        {"a letter into a blob", false, {"Ann"}, "photo", 0, {}, u"x", u"(BLOB)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // TOwned frees the set at the end of each round, after the box has been freed at the
        // loop's end.
        TOwned<TMemoryDataSet> set(new TMemoryDataSet(nullptr));
        set->AddFieldDef("name", "text");
        set->AddFieldDef("score", "real");
        set->AddFieldDef("photo", "blob");
        // Every record has score 1.0 and a one-byte photo, which is why the number case shows 1
        // and the blob case (BLOB).
        for (const std::string& name : c.Names) set->AppendRecord({name, 1.0, TBlobBytes{'p'}});
        set->SetReadOnly(c.ReadOnly);
        set->Open();
        // Repoints the shared Source at this case's set, so the box created next binds to it.
        Source->SetDataSet(set.get());
        // Set in every case so that the paste cases have text to insert; their unchanged text then
        // comes from the refusal and not from an empty clipboard.
        Clipboard().SetAsText("pasted");
        TsxDBTextBox* box = Box(c.Field);
        box->SetFocus();
        // The caret at the end means an accepted letter would append and backspace would remove
        // the last character, so any change would show in the text.
        box->SetCaretIndex(static_cast<int>(box->Text().size()));
        Stroke(c.Key, c.Shift, c.Typed);
        EXPECT_EQ(box->Text(), c.Shown);
        EXPECT_EQ(set->State(), dsBrowse);
        // Freed in each round so that each case starts with one fresh box.
        box->Free();
    }
}

// With Shift or Alt held too, the codes of Ctrl+V and Ctrl+X neither paste nor
// cut, so they must not start editing the record either.
TEST_F(DBTextBox, ShortcutChordsEditTheRecordOnlyWhenTheyChangeItsText) {
    struct TCase {
        const char* Name;
        std::uint16_t Key;
        TShiftState Shift;
        std::u16string Typed;
        std::u16string Shown;
        // The state expected afterwards: dsEdit only for plain Ctrl+V and Ctrl+X, the two that
        // change the text.
        TDataSetState State;
    };
    const TCase cases[] = {
        {"ctrl+shift+v", VK_V, {ssCtrl, ssShift}, u"\x16", u"Ann", dsBrowse},
        {"ctrl+shift+x", VK_X, {ssCtrl, ssShift}, u"\x18", u"Ann", dsBrowse},
        {"ctrl+alt+v", VK_V, {ssCtrl, ssAlt}, u"\x16", u"Ann", dsBrowse},
        {"ctrl+alt+x", VK_X, {ssCtrl, ssAlt}, u"\x18", u"Ann", dsBrowse},
        {"ctrl+a", VK_A, {ssCtrl}, u"\x01", u"Ann", dsBrowse},
        {"ctrl+c", VK_C, {ssCtrl}, u"\x03", u"Ann", dsBrowse},
        {"ctrl+v", VK_V, {ssCtrl}, u"\x16", u"pasted", dsEdit},
        {"ctrl+x", VK_X, {ssCtrl}, u"\x18", u"", dsEdit},
    };
    OpenWith({"Ann"});
    TsxDBTextBox* box = Box();
    box->SetFocus();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Clipboard().SetAsText("pasted");
        // With everything selected, a paste replaces the whole text with pasted and a cut leaves
        // it empty.
        box->SelectAll();
        Stroke(c.Key, c.Shift, c.Typed);
        EXPECT_EQ(box->Text(), c.Shown);
        // Cancelling after each case puts back Ann and the browse state, so the next case starts
        // from the same record.
        EXPECT_EQ(People->State(), c.State);
        // Each chord on its own.
        People->Cancel();
    }
}

TEST_F(DBTextBox, TypingStartsEditingAndLeavingWritesOnceThenShowsTheFieldsText) {
    OpenWith({"Ann"});
    TsxDBTextBox* box = Box("score");
    TsxTextBox* other = Elsewhere();
    // Linked to the same Source, it counts every write of score that the box makes.
    TFieldWrites writes;
    writes.FieldName = "score";
    writes.SetDataSource(Source);
    box->SetFocus();
    // The record enters edit on the first key, but the typed text stays in the box only.
    Type(u"2.50");
    EXPECT_EQ(People->State(), dsEdit);
    EXPECT_EQ(box->Text(), u"2.50");
    EXPECT_EQ(writes.Count, 0) << "nothing written while typing";
    // Leaving writes once, and the box then shows the field's formatted text: 2.50 becomes 2.5.
    other->SetFocus();
    EXPECT_EQ(writes.Count, 1);
    EXPECT_EQ(Score(), "2.5");
    EXPECT_EQ(box->Text(), u"2.5") << "the field's own text once written";
    box->SetFocus();
    // The stored score ends as 7, not 2.57, so the text typed here replaces what the box showed.
    Type(u"7");
    Stroke(VK_RETURN, {}, u"\r");
    EXPECT_EQ(writes.Count, 2) << "Return writes";
    other->SetFocus();
    EXPECT_EQ(writes.Count, 2) << "and leaving after it writes nothing more";
    EXPECT_EQ(Score(), "7");
    // Detached from Source before writes is destroyed at the end of the test.
    writes.SetDataSource(nullptr);
}

TEST_F(DBTextBox, TypingThenTheNavigatorsPostWritesTheTextWhileTheBoxKeepsTheFocus) {
    OpenWith({"Ann", "Bob"});
    TsxDBTextBox* box = Box();
    auto* nav = Add<TsxDBNavigator>("nav", 10, 50, 241, 25);
    nav->SetDataSource(Source);
    box->SetFocus();
    Type(u"Anna");
    // Post writes the pending edit even though the focus never leaves the box.
    nav->Buttons(nbPost)->Click();
    EXPECT_EQ(People->State(), dsBrowse);
    EXPECT_EQ(Current(), "Anna");
    EXPECT_EQ(box->Text(), u"Anna");
    EXPECT_TRUE(box->IsFocused());
    nav->Buttons(nbNext)->Click();
    nav->Buttons(nbPrior)->Click();
    EXPECT_EQ(Current(), "Anna") << "stored, not only shown";
}

TEST_F(DBTextBox, EscapeShowsTheFieldsValueAgainSelectedAndTheEditIsNotWritten) {
    OpenWith({"Ann"});
    TsxDBTextBox* box = Box();
    TsxTextBox* other = Elsewhere();
    box->SetFocus();
    Type(u"Zed");
    ASSERT_EQ(box->Text(), u"Zed");
    // The scene host takes Escape for the form before any object sees it, so
    // the box hears it from code alone.
    std::uint16_t key = VK_ESCAPE;
    char16_t keyChar = 0;
    // KeyDown takes the key by reference and sets it to 0 once it has handled Escape; the box then
    // shows the field's value again with all of it selected.
    box->KeyDown(key, keyChar, {});
    EXPECT_EQ(key, 0);
    EXPECT_EQ(box->Text(), u"Ann");
    EXPECT_EQ(box->SelText(), u"Ann");
    // Leaving afterwards writes nothing, so the record keeps Ann.
    other->SetFocus();
    EXPECT_EQ(Current(), "Ann");
}

TEST_F(DBTextBox, ATextTheFieldRefusesIsReportedNamingItAndStaysInTheBox) {
    OpenWith({"Ann"});
    TsxDBTextBox* box = Box("score");
    box->SetFocus();
    Clipboard().SetAsText("abc");
    // Pasting puts letters into the number field, which typed letters could not do.
    Stroke(VK_V, {ssCtrl}, u"\x16");
    ASSERT_EQ(box->Text(), u"abc") << "pasting is not filtered";
    // Return tries to write abc into score. The application records the failure as its last
    // exception message, and that message names both the field and the text.
    Stroke(VK_RETURN, {}, u"\r");
    const std::string error = Application()->LastExceptionMessage();
    EXPECT_NE(error.find("score"), std::string::npos) << error;
    EXPECT_NE(error.find("abc"), std::string::npos) << error;
    // The stored score stays 1, the box keeps abc, and the record stays in edit.
    EXPECT_EQ(Score(), "1");
    EXPECT_EQ(box->Text(), u"abc");
    EXPECT_EQ(People->State(), dsEdit);
    EXPECT_TRUE(box->DataLink().IsModified()) << "the edit is kept for another try";
}

}  // namespace
