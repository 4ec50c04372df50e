// Bounds, positions and fonts inside a real component stream.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/component.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_classes_position.h"
#include "tests/scene/event_counter.h"

namespace {
// Component owning a bounds, a position and a font as object properties, so their values stream
// under dotted names such as Padding.Rect.
class THolder : public TComponent {
    SX_CLASS(THolder, TComponent)
public:
    using TComponent::TComponent;
    static void DeclareProperties(TPropertyList& p) {
        p.Object("Padding", &THolder::Padding);
        p.Object("Scale", &THolder::Scale);
        p.Object("Font", &THolder::Font);
    }
    TsxBounds* Padding() const { return FPadding.get(); }
    TsxPosition* Scale() const { return FScale.get(); }
    TsxFont* Font() const { return FFont.get(); }

private:
    TOwned<TsxBounds> FPadding{new TsxBounds()};
    // Built with (1,1), which becomes the default that Scale is compared with when writing.
    TOwned<TsxPosition> FScale{new TsxPosition({1, 1})};
    TOwned<TsxFont> FFont{new TsxFont()};
};

// Writes the holder as a binary component stream, rewinds it and converts it to the text form so
// tests can search the result.
std::string SaveAsText(THolder& holder) {
    TMemoryStream binary;
    TWriter(binary, 4096).WriteRootComponent(&holder);
    binary.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    return text.DataString();
}

// Runs the reverse path: text to binary, rewound so the reader starts at its first byte, then read
// into the existing holder.
void LoadFromText(THolder& holder, const std::string& text) {
    TStringStream source(text);
    TMemoryStream binary;
    ObjectTextToBinary(source, binary);
    binary.SetPosition(0);
    TReader(binary, 4096).ReadRootComponent(&holder);
}

TEST(StoredValues, DefaultsWriteNothing) {
    THolder holder(nullptr);
    EXPECT_EQ(SaveAsText(holder), "object THolder\nend\n");
}

TEST(StoredValues, ChangesAreWrittenAsTextAndReadBack) {
    THolder holder(nullptr);
    holder.Padding()->SetLeft(2);
    holder.Scale()->SetY(0.5f);
    holder.Font()->SetFamily("Menlo");
    const std::string text = SaveAsText(holder);
    // The point appears as one quoted string with its fraction at three places, and the unchanged
    // font size is left out.
    EXPECT_NE(text.find("Padding.Rect = '(2,0,0,0)'"), std::string::npos) << text;
    EXPECT_NE(text.find("Scale.Point = '(1,0.500)'"), std::string::npos) << text;
    EXPECT_NE(text.find("Font.Family = 'Menlo'"), std::string::npos) << text;
    EXPECT_EQ(text.find("Font.Size"), std::string::npos) << text;

    THolder copy(nullptr);
    LoadFromText(copy, text);
    EXPECT_EQ(copy.Padding()->Rect(), (TsxRect{2, 0, 0, 0}));
    EXPECT_EQ(copy.Scale()->Point(), (TsxPoint{1, 0.5f}));
    EXPECT_EQ(copy.Font()->Family(), "Menlo");
}

// Each of these four values differs from the font's default, so each is written as its own line.
TEST(StoredValues, FontWritesEachValueThatDiffers) {
    THolder holder(nullptr);
    holder.Font()->SetFamily("tahoma");  // compared with case
    holder.Font()->SetSize(0);
    holder.Font()->SetStyle(sxFontItalic);
    holder.Font()->SetClearType(false);
    const std::string text = SaveAsText(holder);
    for (const char* expected :
         {"Font.ClearType = False", "Font.Family = 'tahoma'", "Font.Size = 0", "Font.Style = sxFontItalic"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
}

// Unparsable strings do not fall back to the default. The point reads as (0,0) and notifies once,
// and rectangle text with three numbers leaves Padding all zero.
TEST(StoredValues, UnreadableTextGivesZeroNotTheDefault) {
    THolder holder(nullptr);
    TEventCounter counter;
    holder.Scale()->OnChange = Method<&TEventCounter::Notify>(&counter);
    LoadFromText(holder,
                 "object THolder\n"
                 "  Padding.Rect = '(1,2,3)'\n"
                 "  Scale.Point = 'wide'\n"
                 "end\n");
    EXPECT_EQ(holder.Scale()->Point(), (TsxPoint{0, 0}));
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(holder.Padding()->Rect(), (TsxRect{}));
}
}  // namespace
