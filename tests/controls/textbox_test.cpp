// The text box edited as a user edits it: keys, the selection, the filter
// and the length limit, the clipboard, the edit menu, the notifications, and
// characters beyond 16 bits.
#include <functional>

#include "platform/rtl/utf.h"
#include "scene/sx_scene_variant_refs.h"
#include "tests/controls/textbox_fixture.h"
#include "tests/support/menu_chooser.h"

namespace {

using textfx::TextBoxTest;

TEST_F(TextBoxTest, DeletingNothingAtEitherEndTypesOnceAndChangesNothing) {
    struct Case {
        const char* Name;
        int Caret;
        std::uint16_t Key;
    };
    // Backspace at caret 0 and Delete at caret 3, the end of abc, are the two places where each
    // key has nothing to remove; the same box serves both rows.
    const Case cases[] = {{"Backspace at the start", 0, VK_BACK}, {"Delete at the end", 3, VK_DELETE}};
    TsxTextBox* box = MakeBox(u"abc");
    box->SetFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        box->SetSelStart(c.Caret);
        ResetCounts();
        // The third argument is the character the key types, \b for Backspace and \x7f for Delete,
        // handed in with the key.
        Stroke(c.Key, {}, c.Key == VK_BACK ? u"\b" : u"\x7f");
        EXPECT_EQ(box->Text(), u"abc");
        // Tracking stays at zero because the text did not change, yet Typing still counts the
        // keystroke once.
        EXPECT_EQ(Tracking.Count(), 0);
        EXPECT_EQ(Typing.Count(), 1);
        EXPECT_EQ(box->CaretIndex(), c.Caret);
    }
}

TEST_F(TextBoxTest, TypingInsertsAtTheCaretAndNotifiesTrackingThenTyping) {
    TsxTextBox* box = MakeBox(u"ac");
    box->SetFocus();
    box->SetSelStart(1);
    std::vector<std::string> order;
    // Each handler appends its name, so order holds the sequence in which the two notifications
    // arrived.
    Tracking.OnEach = [&] { order.push_back("tracking"); };
    Typing.OnEach = [&] { order.push_back("typing"); };
    Type(u"b");
    EXPECT_EQ(box->Text(), u"abc");
    // Caret 1 plus one inserted unit gives 2.
    EXPECT_EQ(box->CaretIndex(), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"tracking", "typing"}));
    EXPECT_EQ(Changes.Count(), 0) << "OnChange waits for Return or the focus to leave";
}

TEST_F(TextBoxTest, ADigitFilterTakesOnlyTypedCharactersNotShortcutsPastesOrADoubleClick) {
    TsxTextBox* box = MakeBox(u"123");
    box->SetAllowedChars(u"0123456789");
    box->SetFocus();
    box->SetSelStart(0);
    box->SetSelLength(2);

    // Selection 0 for 2 of 123 is 12; copying by shortcut is not held back by the digit filter.
    Stroke(VK_C, {ssCtrl}, u"\x03");
    EXPECT_EQ(Clipboard().AsText(), "12") << "Ctrl+C copies";
    // Cleared first, so the second copy, by Ctrl+Insert, shows on its own.
    Clipboard().Clear();
    Stroke(VK_INSERT, {ssCtrl});
    EXPECT_EQ(Clipboard().AsText(), "12");

    // Caret at the end with nothing selected, so the 123 seen next comes from Ctrl+A.
    box->SetSelStart(3);
    Stroke(VK_A, {ssCtrl}, u"\x01");
    EXPECT_EQ(box->SelText(), u"123") << "Ctrl+A selects all";
    Stroke(VK_END);
    // End collapses the selection; then x is dropped by the filter and 4 is taken, giving 1234.
    Type(u"x4");
    EXPECT_EQ(box->Text(), u"1234");

    // Pasting is not filtered.
    Clipboard().SetAsText("ab");
    Stroke(VK_INSERT, {ssShift});
    EXPECT_EQ(box->Text(), u"1234ab");

    // A double click selects the whole run 1234ab, letters included; the filter has no say over
    // selection.
    Press(*box, 20, 10, {ssDouble});
    Release(*box, 20, 10);
    EXPECT_EQ(box->SelText(), u"1234ab");
}

TEST_F(TextBoxTest, CtrlLettersSelectCopyCutAndPasteAndCtrlZDoesNothing) {
    TsxTextBox* box = MakeBox(u"hello world");
    box->SetFocus();
    box->SetSelStart(0);
    Stroke(VK_A, {ssCtrl}, u"\x01");
    EXPECT_EQ(box->SelText(), u"hello world");
    box->SetSelStart(6);
    box->SetSelLength(5);
    Stroke(VK_C, {ssCtrl}, u"\x03");
    EXPECT_EQ(Clipboard().AsText(), "world");
    // Cutting the selected world leaves hello with its space, and Ctrl+Z then leaves that text as
    // it is.
    Stroke(VK_X, {ssCtrl}, u"\x18");
    EXPECT_EQ(box->Text(), u"hello ");
    Stroke(VK_Z, {ssCtrl}, u"\x1a");
    EXPECT_EQ(box->Text(), u"hello ");
    ResetCounts();
    // Each Ctrl+V inserts world at the caret left by the cut, and each paste counts as one typing
    // notification, two in all.
    Stroke(VK_V, {ssCtrl}, u"\x16");
    Stroke(VK_V, {ssCtrl}, u"\x16");
    EXPECT_EQ(box->Text(), u"hello worldworld");
    EXPECT_EQ(Typing.Count(), 2);
}

TEST_F(TextBoxTest, LetterShortcutsNeedCtrlAloneNotCtrlWithShiftOrAlt) {
    struct Case {
        std::uint16_t Key;
        const char16_t* Typed;
    };
    const Case letters[] = {{VK_A, u"\x01"}, {VK_C, u"\x03"}, {VK_V, u"\x16"}, {VK_X, u"\x18"}};
    TsxTextBox* box = MakeBox(u"hello world");
    box->SetFocus();
    // Every letter shortcut is tried with Shift and with Alt beside Ctrl; each must leave text,
    // selection, clipboard and the typing count exactly as set up.
    for (const TShiftState shift : {TShiftState{ssCtrl, ssShift}, TShiftState{ssCtrl, ssAlt}})
        for (const Case& c : letters) {
            // Virtual-key codes for letters equal their uppercase character codes, so the cast
            // names the letter.
            SCOPED_TRACE(std::string(shift.Contains(ssShift) ? "Ctrl+Shift+" : "Ctrl+Alt+") +
                         static_cast<char>(c.Key));
            box->SetSelStart(6);
            box->SetSelLength(5);
            // Reset to clip in every round so any copy or cut would show.
            Clipboard().SetAsText("clip");
            ResetCounts();
            Stroke(c.Key, shift, c.Typed);
            EXPECT_EQ(box->Text(), u"hello world");
            EXPECT_EQ(box->SelStart(), 6);
            EXPECT_EQ(box->SelLength(), 5);
            EXPECT_EQ(Clipboard().AsText(), "clip");
            EXPECT_EQ(Typing.Count(), 0);
        }
}

TEST_F(TextBoxTest, AFullBoxRefusesTypingButTypingOverASelectionThatFitsReplacesIt) {
    TsxTextBox* box = MakeBox(u"abcd");
    box->SetMaxLength(4);
    box->SetFocus();
    box->SetSelStart(2);
    ResetCounts();
    Type(u"x");
    EXPECT_EQ(box->Text(), u"abcd");
    EXPECT_EQ(Typing.Count(), 1) << "a refused edit still reports typing";
    EXPECT_EQ(box->SelLength(), 0);

    box->SetSelStart(1);
    // Selection bc of two units is replaced by one x: 4 - 2 + 1 = 3 units, within the limit, and
    // the caret lands after the x at 2.
    box->SetSelLength(2);
    Type(u"x");
    EXPECT_EQ(box->Text(), u"axd");
    EXPECT_EQ(box->CaretIndex(), 2);

    // A paste that would pass the limit is refused as a whole.
    Clipboard().SetAsText("12");
    // axd plus 12 would be five units against a limit of four.
    Stroke(VK_V, {ssCtrl}, u"\x16");
    EXPECT_EQ(box->Text(), u"axd");
}

TEST_F(TextBoxTest, OnChangeFiresOnEachReturnAndEachFocusLossUntilFocusedAgain) {
    TsxTextBox* box = MakeBox(u"");
    // A second box, there only to take the focus away.
    TsxTextBox* other = Add<TsxTextBox>("other", 10, 50, 100, 21);
    box->SetFocus();
    Stroke(VK_RETURN, {}, u"\r");
    EXPECT_EQ(Changes.Count(), 0) << "nothing was modified";
    Type(u"a");
    Stroke(VK_RETURN, {}, u"\r");
    Stroke(VK_RETURN, {}, u"\r");
    // Two Returns after one edit fire two changes: Return reports without clearing Modified, which
    // is still true.
    EXPECT_EQ(Changes.Count(), 2);
    EXPECT_TRUE(box->Modified());
    other->SetFocus();
    // Losing the focus while modified fires the third change.
    EXPECT_EQ(Changes.Count(), 3);
    box->SetFocus();
    // Focusing again clears Modified, so the next focus loss fires nothing and the count stays at
    // 3.
    EXPECT_FALSE(box->Modified());
    other->SetFocus();
    EXPECT_EQ(Changes.Count(), 3);
    EXPECT_EQ(box->Text(), u"a") << "Return types nothing";
}

TEST_F(TextBoxTest, ArrowsHomeAndEndMoveTheCaretAndShiftExtendsFromTheAnchor) {
    TsxTextBox* box = MakeBox(u"one two three");
    box->SetFocus();
    box->SetSelStart(4);
    struct Step {
        std::uint16_t Key;
        TShiftState Shift;
        int Caret;
        std::u16string Selected;
    };
    // In one two three with the anchor at 4: Shift+Right selects t up to 5, Shift+Ctrl+Right jumps
    // to the next word start 8 giving two with its space, Shift+Left backs to 7, and Shift+Home
    // crosses the anchor to 0, selecting one with its space. End without Shift drops the selection
    // at 13; Ctrl+Left then stops at the word starts 8, 4 and 0, and plain Left at 0 stays.
    const Step steps[] = {
        {VK_RIGHT, {ssShift}, 5, u"t"},
        {VK_RIGHT, {ssShift, ssCtrl}, 8, u"two "},
        {VK_LEFT, {ssShift}, 7, u"two"},
        {VK_HOME, {ssShift}, 0, u"one "},
        {VK_END, {}, 13, u""},
        {VK_LEFT, {ssCtrl}, 8, u""},
        {VK_LEFT, {ssCtrl}, 4, u""},
        {VK_LEFT, {ssCtrl}, 0, u""},
        {VK_LEFT, {}, 0, u""},
    };
    for (const Step& s : steps) {
        Stroke(s.Key, s.Shift);
        EXPECT_EQ(box->CaretIndex(), s.Caret) << s.Key;
        EXPECT_EQ(box->SelText(), s.Selected) << s.Key;
    }
}

// However the caret and the selection got where they are, setting the
// selection start puts the caret there and empties the selection.
TEST_F(TextBoxTest, SettingTheSelectionStartPutsTheCaretThereAndEmptiesTheSelection) {
    struct Case {
        const char* Name;
        std::function<void(TsxTextBox&)> Move;
    };
    const Case cases[] = {
        // Focusing selected all first, with the caret at the end.
        {"a click into the unfocused box", [&](TsxTextBox& Box) {
             // One unit right of where index 1 begins, inside the text and away from its end.
             const float x = Box.CharIndexToX(1) + 1;
             Press(Box, x, 10);
             Release(Box, x, 10);
         }},
        // The selection's anchor at the end already, the caret with it.
        {"Select All", [&](TsxTextBox& Box) {
             Box.SetFocus();
             Box.SelectAll();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxTextBox* box = MakeBox(u"abcdef");
        c.Move(*box);
        // Guards that the move left some state other than caret 6 with nothing selected, or
        // setting 6 below would prove nothing.
        ASSERT_FALSE(box->CaretIndex() == 6 && box->SelLength() == 0);
        box->SetSelStart(6);
        EXPECT_EQ(box->CaretIndex(), 6);
        EXPECT_EQ(box->SelStart(), 6);
        EXPECT_EQ(box->SelLength(), 0);
        // Each case builds its own box and frees it at the end.
        box->Free();
    }
}

TEST_F(TextBoxTest, WordMovesStopAfterSpacesAndShortOfATrailingSpace) {
    TsxTextBox* box = MakeBox();
    struct Case {
        std::u16string Text;
        int From;
        int Next;
        int Prev;
    };
    // In ab cd the next start from 0 is 3, after the space, and from 3 it is 5, the end; ab  cd
    // from 1 passes both spaces to 4. From the end of ab cd the next start is 6, one past the
    // length of 5, and the previous is 3; the empty text gives 1 from 0. ab with two trailing
    // spaces gives 3 against a length of 4.
    const Case cases[] = {
        {u"ab cd", 0, 3, 0},
        {u"ab cd", 3, 5, 0},
        {u"ab  cd", 1, 4, 0},
        {u"ab cd", 5, 6, 3},
        // Before trailing spaces the move stops one short of the end.
        {u"ab  ", 0, 3, 0},
        {u"ab ", 0, 3, 0},
        {u"", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UTF16ToUTF8(c.Text) + " from " + std::to_string(c.From));
        box->SetText(c.Text);
        EXPECT_EQ(box->NextWordStart(c.From), c.Next);
        EXPECT_EQ(box->PrevWordStart(c.From), c.Prev);
    }
}

// Typing, Backspace, Ctrl+X and Ctrl+V below all leave fixed as it is; Ctrl+C and Home still work,
// and SetText from code still replaces the text.
TEST_F(TextBoxTest, ReadOnlyKeepsTheTextButLetsTheUserMoveSelectAndCopy) {
    TsxTextBox* box = MakeBox(u"fixed");
    box->SetReadOnly(true);
    box->SetFocus();
    Type(u"x");
    Stroke(VK_BACK, {}, u"\b");
    Stroke(VK_X, {ssCtrl}, u"\x18");
    Clipboard().SetAsText("pasted");
    Stroke(VK_V, {ssCtrl}, u"\x16");
    EXPECT_EQ(box->Text(), u"fixed");
    Stroke(VK_C, {ssCtrl}, u"\x03");
    EXPECT_EQ(Clipboard().AsText(), "fixed");
    Stroke(VK_HOME);
    EXPECT_EQ(box->CaretIndex(), 0);
    box->SetText(u"by code");
    EXPECT_EQ(box->Text(), u"by code");
}

// Focusing selects all, so Shift+Delete cuts the whole text; it mixes two-, three- and four-byte
// UTF-8 characters, the last a surrogate pair in UTF-16, and all must arrive whole in the target.
TEST_F(TextBoxTest, ShiftDeleteCutsTheSelectionAndNonASCIITextGoesToAnotherBoxThroughTheClipboard) {
    TsxTextBox* source = MakeBox(u"Grüße 日本 \U0001F600");
    TsxTextBox* target = Add<TsxTextBox>("target", 10, 50, 150, 21);
    source->SetFocus();
    Stroke(VK_DELETE, {ssShift});
    EXPECT_EQ(source->Text(), u"");
    target->SetFocus();
    Stroke(VK_END);
    Stroke(VK_V, {ssCtrl}, u"\x16");
    EXPECT_EQ(target->Text(), u"Grüße 日本 \U0001F600");
}

// Edit menu ---------------------------------------------------------------------------

class TextBoxMenuTest : public TextBoxTest {
protected:
    // A right click into the box, which opens its menu.
    void RightClick(TsxTextBox& Box) {
        // At turns a point in the box's own coordinates into the scene point the mouse events
        // take.
        const TPoint p = At(Box, 20, 10);
        SendMouseDown(*Scene, mbRight, {}, p.X, p.Y);
        SendMouseUp(*Scene, mbRight, {}, p.X, p.Y);
    }

    TMenuChooser Menus;
};

TEST_F(TextBoxMenuTest, ItemsAreEnabledByWhatTheBoxHoldsAndAllows) {
    struct Case {
        const char* Name;
        bool ReadOnly;
        bool Password;
        bool SelectFirst;
        const char* Clipboard;
        std::vector<bool> Expected;  // Cut, Copy, Paste, Delete, Select All
    };
    // The first row selects nothing itself: the right press focuses the box, which selects all, so
    // Select All is off. The empty clipboard turns off Paste, read-only leaves only Copy and
    // Select All, and a password turns off Copy alone.
    const Case cases[] = {
        {"everything selected", false, false, false, "x", {true, true, true, true, false}},
        {"part selected, empty clipboard", false, false, true, "", {true, true, false, true, true}},
        {"read-only", true, false, true, "x", {false, true, false, false, true}},
        {"password", false, true, true, "x", {true, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxTextBox* box = MakeBox(u"abc");
        box->SetReadOnly(c.ReadOnly);
        box->SetPassword(c.Password);
        Clipboard().SetAsText(c.Clipboard);
        if (c.SelectFirst) {
            box->SetFocus();
            box->SetSelStart(0);
            box->SetSelLength(1);
        }
        // Show runs the right click and hands back the menu it opened.
        const TMenuEntry& menu = Menus.Show([&] { RightClick(*box); });
        EXPECT_EQ(menu.Captions(), (std::vector<std::string>{"Cut", "Copy", "Paste", "Delete", "Select All"}));
        std::vector<bool> enabled;
        for (const TMenuEntry& item : menu.Items) enabled.push_back(item.Enabled);
        EXPECT_EQ(enabled, c.Expected);
        box->Free();
    }
}

TEST_F(TextBoxMenuTest, ChosenItemsCopyPasteDeleteAndSelectAll) {
    TsxTextBox* box = MakeBox(u"copy me");
    Menus.Choose({"Copy"}, [&] { RightClick(*box); });
    EXPECT_EQ(Clipboard().AsText(), "copy me") << "the right press focused the box, which selected all";
    box->SetSelStart(4);
    box->SetSelLength(3);
    // Selecting 4 for 3 takes the space and me; Delete leaves copy, while the clipboard still
    // holds copy me.
    Menus.Choose({"Delete"}, [&] { RightClick(*box); });
    EXPECT_EQ(box->Text(), u"copy");
    Menus.Choose({"Paste"}, [&] { RightClick(*box); });
    // Paste at caret 4, the end, makes copycopy me, eleven units, which Select All then covers and
    // Cut empties.
    EXPECT_EQ(box->Text(), u"copycopy me");
    Menus.Choose({"Select All"}, [&] { RightClick(*box); });
    EXPECT_EQ(box->SelLength(), 11);
    Menus.Choose({"Cut"}, [&] { RightClick(*box); });
    EXPECT_EQ(box->Text(), u"");
}

TEST_F(TextBoxMenuTest, TheContextMenuKeyOpensTheMenuOverTheBoxsCentre) {
    TsxTextBox* box = MakeBox(u"abc");
    box->SetFocus();
    Menus.Show([&] { Stroke(VK_APPS); });
    // (75, 10.5) is the box's centre in its own coordinates, taken through its absolute position
    // to the screen; the menu must open there within one unit each way.
    const TsxPoint centre = Scene->LocalToScreen(box->LocalToAbsolute({75, 10.5f}));
    EXPECT_NEAR(Menus.LastPoint().X, centre.X, 1);
    EXPECT_NEAR(Menus.LastPoint().Y, centre.Y, 1);
}

// Mended faults ------------------------------------------------------------------------------

TEST_F(TextBoxTest, AfterSelectAllShiftLeftShrinksTheSelectionFromTheEnd) {
    TsxTextBox* box = MakeBox(u"abcd");
    box->SetFocus();  // selects all
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 4);
    EXPECT_EQ(box->CaretIndex(), 4);
    // Focus left the anchor at 0 and the caret at 4, so Shift+Left moves the caret to 3 and keeps
    // abc.
    Stroke(VK_LEFT, {ssShift});
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelText(), u"abc");
    box->SelectAll();
    // At the end already, Shift+Right moves nothing and the selection stays abcd.
    Stroke(VK_RIGHT, {ssShift});
    EXPECT_EQ(box->SelText(), u"abcd");
}

TEST_F(TextBoxTest, ASelectionLeftPastTheEndOfAShorterTextIsReadAndEditedWithinIt) {
    TsxTextBox* box = MakeBox(u"hello world");
    box->SetFocus();
    std::u16string seenInTracking = u"unset";
    Tracking.OnEach = [&] { seenInTracking = box->SelText(); };
    box->SetSelStart(6);
    box->SetSelLength(5);
    // Setting hi, two units, under a selection of 6 for 5 pulls the selection start to 2 and
    // empties it before the tracking handler runs, which therefore reads an empty SelText.
    box->SetText(u"hi");
    EXPECT_EQ(seenInTracking, u"");
    EXPECT_EQ(box->SelText(), u"");
    EXPECT_EQ(box->SelStart(), 2);
    const TsxRect r = box->SelRect();
    EXPECT_LE(r.Right - r.Left, 1.0f) << "an empty selection is one unit wide";
    // Delete at the end of hi removes nothing, and ! is appended at 2.
    Stroke(VK_DELETE, {}, u"\x7f");
    Type(u"!");
    EXPECT_EQ(box->Text(), u"hi!");

    // Set by code beyond the text.
    box->SetSelStart(1);
    // Start 1 with a length of 10 reaches past the three units of hi!; reading, copying and typing
    // use only the two units that exist, so o replaces i! to give ho.
    box->SetSelLength(10);
    EXPECT_EQ(box->SelText(), u"i!");
    Stroke(VK_C, {ssCtrl}, u"\x03");
    EXPECT_EQ(Clipboard().AsText(), "i!");
    Type(u"o");
    EXPECT_EQ(box->Text(), u"ho");
}

TEST_F(TextBoxTest, APasswordNeverReachesTheClipboard) {
    TsxTextBox* box = MakeBox(u"secret");
    box->SetPassword(true);
    Clipboard().SetAsText("before");
    box->SetFocus();
    // With Password set, Ctrl+C and Ctrl+Insert leave before on the clipboard.
    Stroke(VK_C, {ssCtrl}, u"\x03");
    Stroke(VK_INSERT, {ssCtrl});
    EXPECT_EQ(Clipboard().AsText(), "before");
    Stroke(VK_X, {ssCtrl}, u"\x18");
    EXPECT_EQ(box->Text(), u"") << "cutting only deletes";
    EXPECT_EQ(Clipboard().AsText(), "before");
}

TEST_F(TextBoxTest, ACharacterBeyond16BitsMovesIsDeletedAndIsRefusedAsOne) {
    // One character written as two UTF-16 units, so a, the pair and b make four units.
    const std::u16string smile = u"\U0001F600";
    TsxTextBox* box = MakeBox(u"a" + smile + u"b");
    box->SetFocus();
    box->SetSelStart(1);
    // Right from 1 passes both units to 3, and Left returns to 1.
    Stroke(VK_RIGHT);
    EXPECT_EQ(box->CaretIndex(), 3);
    Stroke(VK_LEFT);
    EXPECT_EQ(box->CaretIndex(), 1);
    Stroke(VK_RIGHT, {ssShift});
    EXPECT_EQ(box->SelText(), smile);
    // 2 lies between the halves and is pulled back to 1.
    box->SetSelStart(2);
    EXPECT_EQ(box->CaretIndex(), 1) << "never between the halves";
    box->SetSelStart(3);
    // Backspace from 3 removes both units at once.
    Stroke(VK_BACK, {}, u"\b");
    EXPECT_EQ(box->Text(), u"ab");
    box->SetText(u"a" + smile + u"b");
    box->SetSelStart(1);
    Stroke(VK_DELETE, {}, u"\x7f");
    EXPECT_EQ(box->Text(), u"ab");

    // One unit of room left: the pair does not fit and goes nowhere.
    box->SetMaxLength(3);
    // ab is two units, so a limit of 3 leaves one unit of room against the pair's two; with 4 the
    // pair fits at the caret, 1, and the caret ends after it at 3.
    Type(smile);
    EXPECT_EQ(box->Text(), u"ab");
    box->SetMaxLength(4);
    Type(smile);
    EXPECT_EQ(box->Text(), u"a" + smile + u"b");
    EXPECT_EQ(box->CaretIndex(), 3);
}

TEST_F(TextBoxTest, TheDeleteKeysTextIsNeverInserted) {
    TsxTextBox* box = MakeBox(u"ab");
    box->SetFocus();
    Stroke(VK_END);
    // Handed over as a typed character, as the window system of some
    // platforms types it for the Delete key.
    std::uint16_t key = 0;
    char16_t typed = 0x7F;
    // Key 0 leaves only the character to act on, so 0x7F must be dropped rather than typed.
    box->KeyDown(key, typed, {});
    EXPECT_EQ(box->Text(), u"ab");
}

TEST_F(TextBoxTest, DataIsTheTextAndAHandlerBecomesOnChange) {
    TsxTextBox* box = MakeBox(u"x");
    // Data reads as the text and, set as a string, replaces it.
    EXPECT_EQ(box->GetData().AsWideString(), u"x");
    box->SetData(Variant(std::u16string(u"y")));
    EXPECT_EQ(box->Text(), u"y");
    ctrlfx::TClickRecorder handed;
    // A handler handed in as Data becomes OnChange: Return after an edit calls it once, while the
    // fixture's Changes recorder sees nothing.
    box->SetData(sxEventToVariant(handed.Handler()));
    box->SetFocus();
    Type(u"z");
    Stroke(VK_RETURN, {}, u"\r");
    EXPECT_EQ(handed.Count(), 1);
    EXPECT_EQ(Changes.Count(), 0);
}

}  // namespace
