// The text drawable: painting, stretching, sizing itself to its text and
// storage. The recording canvas measures every character 6 units wide and one
// line as high as the font size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawable_fixture.h"
#include "scene/sx_objects_text.h"
#include "stream_text.h"

using namespace drawablefx;

namespace {

// Counts its realignments.
class TRealignCounter : public TsxVisualObject {
    SX_CLASS(TRealignCounter, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    // Only counts; it does not call the base realignment.
    void Realign() override { ++Realigns; }
    int Realigns = 0;

protected:
    ~TRealignCounter() override = default;
};

class TextTest : public DrawableTest {
protected:
    // Each call makes a new 300 by 300 parent. The text is set before the counter is reset, so
    // only realignments from later changes are counted.
    TsxText* MakeText(const std::u16string& Text, float W = 100, float H = 40) {
        parent = Make<TRealignCounter>(300, 300);
        auto* text = MakeIn<TsxText>(parent, 0, 0, W, H);
        text->SetText(Text);
        parent->Realigns = 0;
        return text;
    }
    TRealignCounter* parent = nullptr;
};

TEST_F(TextTest, PaintsItsTextInItsRectangleWithItsFontAndColour) {
    TsxText* text = MakeText(u"Hello");
    text->Font()->SetFamily("Menlo");
    text->Font()->SetSize(14);
    text->SetOpacity(0.25f);
    EXPECT_EQ(text->Stroke()->Style(), sxBrushNone);
    Paint(*text);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"FillText"}));
    const TCanvasCall& drawn = Canvas().Calls[0];
    EXPECT_EQ(drawn.Rect, (TsxRect{0, 0, 100, 40}));
    EXPECT_EQ(drawn.Text, u"Hello");
    EXPECT_EQ(drawn.FillColor, 0xFF000000u);
    EXPECT_FLOAT_EQ(drawn.Opacity, 0.25f);
    EXPECT_EQ(Canvas().Font()->Family(), "Menlo");
    EXPECT_EQ(Canvas().Font()->Size(), 14);
}

// Three characters are 18 wide, plus 5.5, giving 23.5; one line at the default size is 11 high.
// Wrapping keeps the width and measures within 100 instead of 1000. The height shrinks only when
// the vertical alignment is not centre. The parent is realigned once per resize.
TEST_F(TextTest, AutoSizeTakesTheMeasuredSize) {
    struct Case {
        bool WordWrap;
        TsxTextAlign Vertical;
        float Width, Height;
    };
    for (const Case& c : {// 3 characters: right edge 18, plus half the font size.
                          Case{false, sxTextAlignCenter, 23.5f, 40}, Case{false, sxTextAlignNear, 23.5f, 11},
                          Case{true, sxTextAlignFar, 100, 11}, Case{true, sxTextAlignCenter, 100, 40}}) {
        TsxText* text = MakeText(u"abc");
        text->SetWordWrap(c.WordWrap);
        text->SetVertTextAlign(c.Vertical);
        text->SetAutoSize(true);
        EXPECT_EQ(text->Width(), c.Width) << c.WordWrap << " " << EnumName(c.Vertical);
        EXPECT_EQ(text->Height(), c.Height) << c.WordWrap << " " << EnumName(c.Vertical);
        EXPECT_EQ(Canvas().Last("MeasureText").Rect, (TsxRect{0, 0, c.WordWrap ? 100.0f : 1000.0f, 1000}));
        EXPECT_EQ(parent->Realigns, 1);
        parent->Free();
    }
}

// "abcdef" is 36 wide plus half the size: 41.5 at the default size, 46 at size 20 and 51 at size
// 30. Wrap and alignment changes leave the size alone until the next Realign. Then the height
// becomes one line at size 30.
TEST_F(TextTest, AutoSizeFollowsTheTextAndTheFontButNotWrapOrAlignment) {
    TsxText* text = MakeText(u"abc");
    text->SetWordWrap(false);
    text->SetAutoSize(true);
    text->SetText(u"abcdef");
    EXPECT_EQ(text->Width(), 41.5f);
    text->Font()->SetSize(20);
    EXPECT_EQ(text->Width(), 46);
    TsxFont larger;
    larger.SetSize(30);
    text->SetFont(&larger);
    EXPECT_EQ(text->Width(), 51);

    text->SetWordWrap(true);
    text->SetVertTextAlign(sxTextAlignNear);
    text->SetHorzTextAlign(sxTextAlignFar);
    EXPECT_EQ(text->Width(), 51);
    EXPECT_EQ(text->Height(), 40);
    text->Realign();
    EXPECT_EQ(text->Height(), 30);
}

// An empty text is not measured at all, so the width stays 100 and the parent is not disturbed.
TEST_F(TextTest, AutoSizeWithoutTextChangesNothingAndDoesNotRealignTheParent) {
    TsxText* text = MakeText(u"");
    text->SetWordWrap(false);
    text->SetAutoSize(true);
    EXPECT_EQ(text->Width(), 100);
    EXPECT_EQ(parent->Realigns, 0);
    EXPECT_TRUE(Calls("MeasureText").empty());
}

// Without a canvas nothing can be measured, so the size waits. Realign then measures four
// characters: 24 + 5.5 = 29.5.
TEST_F(TextTest, WithoutACanvasTheTextIsSizedAtItsNextRealignment) {
    Scene().Canvas = nullptr;
    TsxText* text = MakeText(u"abcd");
    text->SetWordWrap(false);
    text->SetAutoSize(true);
    EXPECT_EQ(text->Width(), 100);
    Scene().Canvas = &Canvas();
    text->Realign();
    EXPECT_EQ(text->Width(), 29.5f);
}

TEST_F(TextTest, StretchSwitchesAutoSizeOffButNotBackOn) {
    TsxText* text = MakeText(u"abc");
    text->SetAutoSize(true);
    text->SetStretch(true);
    EXPECT_FALSE(text->AutoSize());
    text->SetStretch(false);
    EXPECT_FALSE(text->AutoSize());
}

// The text is measured unbounded as 18 by 11. The object is 36 by 22, so it is scaled 2 both ways.
// In that scaled space the drawn rectangle is the measured one widened by 11/3 on every side.
TEST_F(TextTest, StretchScalesTheMeasuredTextToTheObject) {
    TsxText* text = MakeText(u"abc", 36, 22);
    text->SetStretch(true);
    Paint(*text);
    ASSERT_EQ(Canvas().Names(), (std::vector<std::string>{"MeasureText", "MultiplyMatrix", "FillText"}));
    EXPECT_EQ(Canvas().Calls[0].Rect, (TsxRect{0, 0, 1000, 1000}));
    // The text measures 18 x 11.
    const TsxMatrix& m = Canvas().Calls[1].Matrix;
    EXPECT_FLOAT_EQ(m.m11, 2);
    EXPECT_FLOAT_EQ(m.m22, 2);
    const TsxRect r = Canvas().Calls[2].Rect;
    EXPECT_FLOAT_EQ(r.Left, -11.0f / 3);
    EXPECT_FLOAT_EQ(r.Top, -11.0f / 3);
    EXPECT_FLOAT_EQ(r.Right, 18 + 11.0f / 3);
    EXPECT_FLOAT_EQ(r.Bottom, 11 + 11.0f / 3);
}

// An empty text gives no measured size to scale from, so the matrix stays the identity.
TEST_F(TextTest, StretchOfAnEmptyTextDrawsUnscaled) {
    TsxText* text = MakeText(u"", 36, 22);
    text->SetStretch(true);
    Paint(*text);
    EXPECT_EQ(Canvas().Last("MultiplyMatrix").Matrix, IdentityMatrix);
}

TEST_F(TextTest, ChangesOfThePictureMarkTheEffectPictureStale) {
    TsxText* text = MakeText(u"abc");
    // The changes run one after another on the same text. Each one must differ from what the
    // earlier ones left, and each is checked on its own after the flag is reset.
    for (auto change : {+[](TsxText& t) { t.SetText(u"x"); }, +[](TsxText& t) { t.SetWordWrap(false); },
                        +[](TsxText& t) { t.SetHorzTextAlign(sxTextAlignFar); },
                        +[](TsxText& t) { t.SetVertTextAlign(sxTextAlignNear); },
                        +[](TsxText& t) { t.Font()->SetSize(30); }, +[](TsxText& t) { t.SetStretch(true); },
                        +[](TsxText& t) { t.Fill()->SetSolidColor(0xFFFF0000); }}) {
        text->SetEffectsStale(false);
        change(*text);
        EXPECT_TRUE(text->EffectsStale());
    }
}

TEST_F(TextTest, DataIsTheText) {
    TsxText* text = MakeText(u"abc");
    EXPECT_EQ(text->GetData().AsWideString(), u"abc");
    text->SetData(Variant(std::u16string(u"\u00e9t\u00e9")));
    EXPECT_EQ(text->Text(), u"\u00e9t\u00e9");
}

// Substrings such as "Fill." and "Font." would match nested sub-properties, so a fresh text writes
// no fill or font settings at all.
TEST(TextStorage, OnlyWhatDiffersFromTheDefaultsIsWritten) {
    TOwned<TsxText> text(new TsxText(nullptr));
    const std::string fresh = SaveAsText(*text);
    for (const char* name : {"AutoSize", "Fill.", "Font.", "TextAlign", "Text =", "Stretch", "WordWrap"})
        EXPECT_EQ(fresh.find(name), std::string::npos) << name << " in\n" << fresh;

    text->SetText(u"Hi");
    text->SetWordWrap(false);
    text->SetAutoSize(true);
    text->SetHorzTextAlign(sxTextAlignNear);
    text->Fill()->SetSolidColor(0xFFFFFFFF);
    TOwned<TsxText> copy(new TsxText(nullptr));
    LoadFromText(*copy, SaveAsText(*text));
    EXPECT_EQ(copy->Text(), u"Hi");
    EXPECT_FALSE(copy->WordWrap());
    EXPECT_TRUE(copy->AutoSize());
    EXPECT_EQ(copy->HorzTextAlign(), sxTextAlignNear);
    EXPECT_EQ(copy->Fill()->GetSolidColor(), 0xFFFFFFFFu);
}

}  // namespace
