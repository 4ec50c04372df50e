// The number box and the spin box: value and text kept in step, keys,
// dragging, the spin buttons, and the values that must not get in.
#include <cmath>
#include <limits>

#include "controls/sx_controls_button.h"
#include "controls/sx_textbox_numbers.h"
#include "platform/rtl/utf.h"
#include "tests/controls/textbox_fixture.h"

namespace {

using textfx::TextBoxTest;

// The text-box fixture with one helper added. Each test here builds its box through MakeNumber, so
// Max is set before any value is given.
class NumberBoxTest : public TextBoxTest {
protected:
    // Max defaults to 10, so a box made without an argument clamps larger values to 10. The
    // template parameter lets the same helper build a spin box, which ForBothBoxes relies on.
    template <class T = TsxNumberBox>
    T* MakeNumber(float Max = 10) {
        T* box = MakeBox<T>();
        box->SetMax(Max);
        return box;
    }
};

TEST_F(NumberBoxTest, AFloatValueShowsItsDecimalsWhenSetAndItsShortestFormWhenTyped) {
    struct Case {
        const char* Name;
        TsxValueType Type;
        bool Typed;
        std::u16string Text;
        float Value;
    };
    // In integer mode the text drops the fraction, but Value still reads 2.5 whether it was set or
    // typed. In float mode a value given through SetValue shows two decimals ("2.50"), while typed
    // text keeps its shortest form ("2.5").
    const Case cases[] = {
        {"float, set", sxValueFloat, false, u"2.50", 2.5f},
        {"float, typed and Return", sxValueFloat, true, u"2.5", 2.5f},
        {"integer, set", sxValueInteger, false, u"2", 2.5f},
        {"integer, typed and Return", sxValueInteger, true, u"2", 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxNumberBox* box = MakeNumber();
        box->SetValueType(c.Type);
        if (c.Typed) {
            // The box needs focus for Type and Stroke to reach it. Return commits the typed text
            // as the value.
            box->SetFocus();
            Type(u"2.5");
            Stroke(VK_RETURN, {}, u"\r");
        } else {
            box->SetValue(2.5f);
        }
        EXPECT_EQ(box->Text(), c.Text);
        EXPECT_EQ(box->Value(), c.Value);
        box->Free();
    }
}

TEST_F(NumberBoxTest, SetValueClampsShowsQuietlyAndIgnoresTheValueItHolds) {
    TsxNumberBox* box = MakeNumber();
    box->SetFocus();
    // Counts start from zero here, so the checks below see only what SetValue fires.
    ResetCounts();
    // 12 is above Max 10 and becomes 10. A value set from code fires no tracking event and leaves
    // Modified false.
    box->SetValue(12);
    EXPECT_EQ(box->Value(), 10);
    EXPECT_EQ(box->Text(), u"10");
    EXPECT_EQ(Tracking.Count(), 0);
    EXPECT_FALSE(box->Modified());
    // Min becomes 20, above Max 10. The held value 10 is not touched, and the next SetValue(5)
    // comes out at 20, not 10.
    box->SetMin(20);
    EXPECT_EQ(box->Value(), 10) << "a new bound alone clamps nothing";
    box->SetValue(5);
    EXPECT_EQ(box->Value(), 20) << "Min wins over a smaller Max";

    // Value 3 is set, then 7 is typed without a commit. Setting 3 again matches the held value, so
    // the uncommitted text stays.
    box->SetMin(0);
    box->SetValue(3);
    box->SelectAll();
    Type(u"7");
    box->SetValue(3);
    EXPECT_EQ(box->Text(), u"7") << "the present value is not shown again";
}

TEST_F(NumberBoxTest, CommittingATextThatIsNoNumberShowsTheValueAgain) {
    TsxNumberBox* box = MakeNumber();
    box->SetValueType(sxValueFloat);
    box->SetValue(4);
    box->SetFocus();
    // Each of these texts fails to parse. On Return the value 4 is kept and the text is written
    // again from it.
    for (const char16_t* text : {u"-", u"1,2.3", u"+", u"."}) {
        SCOPED_TRACE(UTF16ToUTF8(text));
        box->SelectAll();
        Type(text);
        Stroke(VK_RETURN, {}, u"\r");
        EXPECT_EQ(box->Value(), 4);
        EXPECT_EQ(box->Text(), u"4");
    }
    // A valid decimal afterwards shows the box still works: 0.1 commits and shows in its shortest
    // form.
    box->SelectAll();
    Type(u"0.1");
    Stroke(VK_RETURN, {}, u"\r");
    EXPECT_EQ(box->Text(), u"0.1");
    EXPECT_EQ(box->Value(), 0.1f);
}

TEST_F(NumberBoxTest, UpAndDownStepByTheHorizontalIncrementAndFireNoChange) {
    TsxNumberBox* box = MakeNumber(100);
    // Each key steps by 2 from the starting value: up, up, down ends at 2.
    box->SetHorzIncrement(2);
    box->SetFocus();
    // Counts OnKeyDown calls. Up and Down are handled before OnKeyDown would run, so only the Left
    // stroke reaches the handler.
    struct TKeyCounter : TObject {
        int Count = 0;
        void KeyDown(std::uint16_t&, char16_t&, TShiftState) { ++Count; }
    } keys;
    box->OnKeyDown = Method<&TKeyCounter::KeyDown>(&keys);
    Stroke(VK_UP);
    Stroke(VK_UP);
    Stroke(VK_DOWN);
    EXPECT_EQ(box->Value(), 2);
    EXPECT_EQ(box->Text(), u"2");
    EXPECT_EQ(Changes.Count(), 0);
    EXPECT_EQ(keys.Count, 0);
    Stroke(VK_LEFT);
    EXPECT_EQ(keys.Count, 1) << "other keys go to the text box";
}

TEST_F(NumberBoxTest, EachDragMoveStepsOnceAlongTheAxisItMovedMost) {
    TsxNumberBox* box = MakeNumber(100);
    // The press is at y 12 and each move goes up 3 pixels. Each vertical move steps 5, so three
    // moves give 15.
    Press(*box, 40, 12);
    for (float y : {9.0f, 6.0f, 3.0f}) Drag(*box, 40, y);
    EXPECT_EQ(box->Value(), 15) << "three moves up, whatever their length";
    EXPECT_TRUE(box->DragVertical());
    Drag(*box, 43, 6);  // three across, three down: across wins
    EXPECT_EQ(box->Value(), 16);
    EXPECT_FALSE(box->DragVertical());
    // Back 3 pixels left with y unchanged: one horizontal step of 1, from 16 down to 15.
    Drag(*box, 40, 6);
    EXPECT_EQ(box->Value(), 15);
    // No change fired during the moves. The release fires the single one.
    Release(*box, 40, 6);
    EXPECT_FALSE(box->DragPressed());
    EXPECT_EQ(Changes.Count(), 1) << "the release commits";
    EXPECT_EQ(box->Text(), u"15");
}

TEST_F(NumberBoxTest, WhileDraggingABarShowsTheAxisAtTheEdge) {
    TsxNumberBox* box = MakeNumber(100);
    // Renders the whole scene and reads the pixel under a point given in the box's own
    // coordinates.
    auto pixelAt = [&](float X, float Y) {
        const TRenderedImage image = RenderControl(*Scene, {{0, 0, 400, 300}});
        const TsxPoint p = box->LocalToAbsolute({X, Y});
        return image.Pixel(static_cast<int>(p.X), static_cast<int>(p.Y));
    };
    // The sample point sits 3 pixels inside the right edge, where the bar for a vertical drag is
    // drawn.
    const float right = box->Width() - 3;
    const std::uint32_t before = pixelAt(right, 10);
    Press(*box, 40, 12);
    Drag(*box, 40, 6);
    EXPECT_NE(pixelAt(right, 10), before) << "a bar along the right edge after a vertical step";
    Release(*box, 40, 6);
    EXPECT_EQ(pixelAt(right, 10), before);
}

TEST_F(NumberBoxTest, TheSpinButtonsStepFocusAndFireOnChangeOnEveryClick) {
    TsxSpinBox* box = MakeNumber<TsxSpinBox>();
    ASSERT_NE(box->MinusButton(), nullptr);
    ASSERT_NE(box->PlusButton(), nullptr);
    // A spin box centres its text.
    EXPECT_EQ(box->TextAlign(), sxTextAlignCenter);
    // Each click steps by the default increment of 1, so +1 +1 -1 leaves 1. Unlike the keys, every
    // click fires OnChange and moves focus to the box.
    box->PlusButton()->Click();
    box->PlusButton()->Click();
    box->MinusButton()->Click();
    EXPECT_EQ(box->Value(), 1);
    EXPECT_EQ(box->Text(), u"1");
    EXPECT_EQ(Changes.Count(), 3);
    EXPECT_TRUE(box->IsFocused());
    // The Down key on a spin box also steps by 1, from 1 to 0.
    Stroke(VK_DOWN);
    EXPECT_EQ(box->Value(), 0);
}

TEST_F(NumberBoxTest, ASpinBoxBecomingIntegerDropsAFractionalIncrement) {
    TsxSpinBox* spin = MakeNumber<TsxSpinBox>();
    spin->SetValueType(sxValueFloat);
    spin->SetIncrement(0.5f);
    // Switching to integer turns the increment of 0.5 into 1. A whole increment such as 2 survives
    // a round trip through float.
    spin->SetValueType(sxValueInteger);
    EXPECT_EQ(spin->Increment(), 1);
    spin->SetIncrement(2);
    spin->SetValueType(sxValueFloat);
    spin->SetValueType(sxValueInteger);
    EXPECT_EQ(spin->Increment(), 2);
    spin->Free();
    TsxNumberBox* number = MakeNumber();
    // HorzIncrement of a plain number box is kept at 0.5 across the same type switch.
    number->SetHorzIncrement(0.5f);
    number->SetValueType(sxValueFloat);
    number->SetValueType(sxValueInteger);
    EXPECT_EQ(number->HorzIncrement(), 0.5f);
}

TEST_F(NumberBoxTest, DataIsTheValue) {
    TsxNumberBox* box = MakeNumber();
    // Data reads and writes the value: 7.0 in, Value 7 and AsFloat 7.0 out.
    box->SetData(Variant(7.0));
    EXPECT_EQ(box->Value(), 7);
    EXPECT_EQ(box->GetData().AsFloat(), 7.0);
}

// Mended faults ------------------------------------------------------------------------------

TEST_F(NumberBoxTest, AShorterValueTextKeepsTheCaretInsideIt) {
    TsxNumberBox* box = MakeNumber(2000);
    box->SetValue(1000);
    box->SetFocus();
    // End after "1000" puts the caret at 4.
    Stroke(VK_END);
    EXPECT_EQ(box->CaretIndex(), 4);
    // The text "999" is one character shorter, so the caret comes back to 3. Typing then appends,
    // giving "9995".
    box->SetValue(999);
    EXPECT_EQ(box->CaretIndex(), 3);
    EXPECT_LE(box->LeftmostChar(), 3);
    Type(u"5");
    EXPECT_EQ(box->Text(), u"9995");

    // Scrolled to the end of a long value, then a short one: the first shown
    // character is inside the new text (painting starts there).
    box->SetMax(1e12f);
    // 40 pixels is too narrow for a 12-digit value, so End scrolls the view and LeftmostChar
    // passes 2.
    box->SetWidth(40);
    box->SetValue(123456789012.0f);
    Stroke(VK_END);
    ASSERT_GT(box->LeftmostChar(), 2);
    // The one-character text "7" brings LeftmostChar and the caret both to 1.
    box->SetValue(7);
    EXPECT_EQ(box->LeftmostChar(), 1);
    EXPECT_EQ(box->CaretIndex(), 1);
}

TEST_F(NumberBoxTest, NaNNeverBecomesTheValue) {
    TsxNumberBox* box = MakeNumber();
    box->SetValueType(sxValueFloat);
    box->SetValue(3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The NaN is refused, and the value stays 3.
    box->SetValue(nan);
    EXPECT_EQ(box->Value(), 3);
    // The Data path refuses NaN too.
    box->SetData(Variant(static_cast<double>(nan)));
    EXPECT_EQ(box->Value(), 3);
    // Pasting bypasses the character filter.
    Clipboard().SetAsText("nan");
    box->SetFocus();
    // Shift+Insert pastes "nan", which is shown as text. On Return it is not taken as the value,
    // and 3 is written back.
    Stroke(VK_INSERT, {ssShift});
    EXPECT_EQ(box->Text(), u"nan");
    Stroke(VK_RETURN, {}, u"\r");
    EXPECT_EQ(box->Value(), 3);
    EXPECT_EQ(box->Text(), u"3");
}

TEST_F(NumberBoxTest, ValuesBeyondAnIntegerAndNegativeDecimalsStillShowTheirValue) {
    TsxNumberBox* box = MakeNumber(1e30f);
    // 1e20 is beyond the 64-bit integer range (about 9.2e18), so the text uses the general form.
    box->SetValue(1e20f);
    EXPECT_EQ(box->Text(), u"1E20") << "too large for a 64-bit integer: general form";
    box->SetValueType(sxValueFloat);
    box->SetDecimalDigits(-1);
    // With negative decimal digits, 2.75 is rounded to a whole 3.
    box->SetValue(2.75f);
    EXPECT_EQ(box->Text(), u"3") << "negative decimals act as none";
}

// Both numeric boxes alike: Check is called with a TBoxKind of each class.
template <class T>
struct TBoxKind {
    using Box = T;
};

// Runs Check once for each numeric box class, each under its own trace. Check reads the class from
// the tag's Box alias.
template <class F>
void ForBothBoxes(F&& Check) {
    {
        SCOPED_TRACE("number box");
        Check(TBoxKind<TsxNumberBox>{});
    }
    {
        SCOPED_TRACE("spin box");
        Check(TBoxKind<TsxSpinBox>{});
    }
}

TEST_F(NumberBoxTest, ATextThatIsNoNumberLeavesTheValueClampedToANewerMinOrMax) {
    struct Case {
        const char* Name;
        float Min;
        float Max;
        float Before;
        float After;
    };
    // The value is set before the bounds change, which alone clamps nothing.
    const Case cases[] = {
        {"raised Min", 5, 10, 0, 5},
        {"lowered Max", 0, 3, 7, 3},
        {"inside", 0, 10, 7, 7},
    };
    // The bounds are set after the value: Min 5 over value 0, Max 3 under value 7. Pasting "abc"
    // and calling Change directly commits the unparsable text. The value comes out clamped to the
    // present bounds, and the text shows it as an integer.
    auto check = [&](auto Kind) {
        using Box = typename decltype(Kind)::Box;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Name);
            Box* box = MakeNumber<Box>();
            box->SetValue(c.Before);
            box->SetMin(c.Min);
            box->SetMax(c.Max);
            box->SetFocus();
            Clipboard().SetAsText("abc");
            Stroke(VK_INSERT, {ssShift});
            ASSERT_EQ(box->Text(), u"abc");
            box->Change();
            EXPECT_EQ(box->Value(), c.After);
            EXPECT_EQ(box->Text(), UTF8ToUTF16(std::to_string(static_cast<int>(c.After))));
            box->Free();
        }
    };
    ForBothBoxes(check);
}

TEST_F(NumberBoxTest, CtrlAAndCtrlCSelectAndCopyWhileTheFilterTakesOnlyTypedCharacters) {
    auto check = [&](auto Kind) {
        using Box = typename decltype(Kind)::Box;
        Box* box = MakeNumber<Box>(100);
        box->SetValue(25);
        box->SetFocus();
        // End first, so the selection must come from Ctrl+A and not from one already there.
        Stroke(VK_END);
        // Ctrl+A arrives with its control character \x01. The box selects all of "25" even though
        // the filter takes only typed characters.
        Stroke(VK_A, {ssCtrl}, u"\x01");
        EXPECT_EQ(box->SelText(), u"25");
        Stroke(VK_C, {ssCtrl}, u"\x03");
        EXPECT_EQ(Clipboard().AsText(), "25");
        Type(u"7");
        EXPECT_EQ(box->Text(), u"7") << "the digit replaces the selection";
        Stroke(VK_RETURN, {}, u"\r");
        EXPECT_EQ(box->Value(), 7);

        // Letters are still not typed; Ctrl+Insert and Shift+Insert work as before.
        Type(u"x");
        EXPECT_EQ(box->Text(), u"7");
        box->SelectAll();
        // The clipboard is cleared, so the "7" read back can only come from Ctrl+Insert.
        Clipboard().Clear();
        Stroke(VK_INSERT, {ssCtrl});
        EXPECT_EQ(Clipboard().AsText(), "7");
        // Shift+Insert pastes "42" over the selected "7", and Return commits it.
        Clipboard().SetAsText("42");
        Stroke(VK_INSERT, {ssShift});
        Stroke(VK_RETURN, {}, u"\r");
        EXPECT_EQ(box->Value(), 42);
        box->Free();
    };
    ForBothBoxes(check);
}

TEST_F(NumberBoxTest, ADragMoveThatWentNowhereStepsNothing) {
    TsxNumberBox* box = MakeNumber(100);
    box->SetValue(50);
    Press(*box, 40, 12);
    // The moves land exactly on the press point, so there is no movement to step along. 50 holds
    // through the moves and the release.
    Drag(*box, 40, 12);
    Drag(*box, 40, 12);
    EXPECT_EQ(box->Value(), 50);
    Release(*box, 40, 12);
    EXPECT_EQ(box->Value(), 50);
}

TEST_F(NumberBoxTest, ADragWhoseReleaseWasLostEndsAndHoveringStepsNothing) {
    TsxNumberBox* box = MakeNumber(100);
    Press(*box, 40, 12);
    // One vertical move of 6 pixels up gives a single step to 5.
    Drag(*box, 40, 6);
    EXPECT_EQ(box->Value(), 5);
    const TPoint p = At(*box, 40, 2);
    // A move with no button held ends the drag as a release does, firing one change. Later
    // hovering moves step nothing.
    SendMouseMove(*Scene, {}, p.X, p.Y);
    EXPECT_FALSE(box->DragPressed());
    EXPECT_EQ(Changes.Count(), 1) << "ended as a release ends it";
    SendMouseMove(*Scene, {}, p.X, p.Y - 5);
    SendMouseMove(*Scene, {}, p.X + 9, p.Y);
    EXPECT_EQ(box->Value(), 5);
}

}  // namespace
