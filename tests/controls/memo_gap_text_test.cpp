// The memo's text buffer: edits here and there, read in pieces while the gap
// stays open and whole at the end, always equal to the same edits made on a
// plain string.
#include "controls/sx_memo_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct TEdit {
    int Offset;
    int Removed;
    std::u16string Inserted;
};

// Every character, a piece across the gap and a view of it agree with Model.
void ExpectSameText(const TsxMemoText& Text, const std::u16string& Model) {
    ASSERT_EQ(Text.Length(), static_cast<int>(Model.size()));
    for (int i = 0; i < Text.Length(); ++i) ASSERT_EQ(Text[i], Model[static_cast<size_t>(i)]) << "character " << i;
    EXPECT_EQ(Text.Substr(0, Text.Length()), Model);
    EXPECT_TRUE(Text.Equals(Model));
    if (Model.size() >= 2) {
        const int from = 1;
        const int to = Text.Length() - 1;
        EXPECT_EQ(Text.View(from, to), std::u16string_view(Model).substr(1, Model.size() - 2));
    }
}

TEST(MemoText, EditsInAnyOrderLeaveTheTextAPlainStringWouldHold) {
    struct Case {
        const char* Name;
        std::u16string Start;
        std::vector<TEdit> Edits;
    };
    const Case cases[] = {
        {"typing at one place", u"abcdef", {{3, 0, u"x"}, {4, 0, u"y"}, {5, 0, u"z"}}},
        {"then before it", u"abcdef", {{4, 0, u"x"}, {1, 0, u"y"}}},
        {"then after it", u"abcdef", {{1, 0, u"x"}, {6, 0, u"y"}}},
        {"deleting behind the gap", u"abcdef", {{3, 0, u"x"}, {2, 2, u""}}},
        {"deleting ahead of the gap", u"abcdef", {{3, 0, u"x"}, {4, 2, u""}}},
        {"replacing across the old gap", u"abcdef", {{2, 0, u"x"}, {1, 4, u"123"}}},
        {"more than the room at once", u"ab", {{1, 0, std::u16string(500, u'q')}, {250, 0, std::u16string(300, u'r')}}},
        {"into an empty text", u"", {{0, 0, u"a"}, {0, 0, u"b"}, {2, 0, u"c"}}},
        {"everything deleted", u"abc", {{1, 0, u"x"}, {0, 4, u""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TsxMemoText text;
        text.Assign(c.Start);
        std::u16string model = c.Start;
        for (const TEdit& e : c.Edits) {
            text.Replace(e.Offset, e.Removed, e.Inserted);
            model.replace(static_cast<size_t>(e.Offset), static_cast<size_t>(e.Removed), e.Inserted);
            ExpectSameText(text, model);
        }
        EXPECT_EQ(text.Whole(), model);
        // Edited again once closed.
        text.Replace(0, 0, u"<");
        model.insert(0, u"<");
        ExpectSameText(text, model);
    }
}

TEST(MemoText, APieceOfItselfCanBeInsertedAgain) {
    TsxMemoText text;
    text.Assign(u"0123456789");
    text.Replace(5, 0, u"-");
    std::u16string model = u"01234-56789";
    // Typed on until the room left is narrower than the piece below, so
    // that moving the gap writes over where the piece was.
    text.Replace(6, 0, std::u16string(63, u'.'));
    model.insert(6, std::u16string(63, u'.'));
    // The text before the gap moves when the gap does: the piece must be taken first.
    const std::u16string_view piece = text.View(0, 4);
    text.Replace(2, 0, piece);
    model.insert(2, u"0123");
    ExpectSameText(text, model);
    text.Replace(9, 0, text.Whole().substr(0, 3));
    model.insert(9, u"010");
    EXPECT_EQ(text.Whole(), model);
}

TEST(MemoText, ARandomRunOfEditsAndReadsMatchesAPlainString) {
    std::mt19937 random(5);
    TsxMemoText text;
    std::u16string model = u"start";
    text.Assign(model);
    for (int step = 0; step < 2000; ++step) {
        SCOPED_TRACE(step);
        const int length = static_cast<int>(model.size());
        const int at = std::uniform_int_distribution<int>(0, length)(random);
        const int removed = random() % 3 == 0 ? std::min(length - at, static_cast<int>(random() % 8)) : 0;
        const std::u16string inserted(random() % 12, static_cast<char16_t>(u'a' + step % 26));
        text.Replace(at, removed, inserted);
        model.replace(static_cast<size_t>(at), static_cast<size_t>(removed), inserted);
        const int from = std::uniform_int_distribution<int>(0, static_cast<int>(model.size()))(random);
        const int to = std::uniform_int_distribution<int>(from, static_cast<int>(model.size()))(random);
        ASSERT_EQ(text.View(from, to), std::u16string_view(model).substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
        ASSERT_EQ(text.Substr(to, static_cast<int>(model.size()) - to), model.substr(static_cast<size_t>(to)));
        if (step % 100 == 0) {
            ASSERT_EQ(text.Whole(), model);
        }
    }
    EXPECT_EQ(text.Whole(), model);
}

}  // namespace
