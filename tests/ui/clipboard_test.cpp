// The clipboard as text: UTF-8 in and out, the system clipboard's own text
// in between; and as a picture.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <string>

#include "platform/ui/bitmap.h"
#include "platform/ui/clipboard.h"

namespace {

TEST(Clipboard, TextMakesTheRoundTripThroughTheSystemClipboard) {
    struct Case {
        const char* Name;
        std::string Text;
        QString System;
    };
    const Case cases[] = {
        {"plain", "Save as PNG", QStringLiteral("Save as PNG")},
        {"beyond ASCII", "Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5\xE6\x9C\xAC", QString::fromUtf16(u"Grüße 日本")},
        {"beyond 16 bits", "icon \xF0\x9F\x98\x80", QString::fromUtf16(u"icon \U0001F600")},
        {"empty", "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Clipboard().SetAsText(c.Text);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.System);
        EXPECT_EQ(Clipboard().AsText(), c.Text);
    }
}

TEST(Clipboard, TextPutThereByAnotherProgramIsReadAsUTF8AndABadSequenceAsAReplacement) {
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"caf\u00e9"));
    EXPECT_EQ(Clipboard().AsText(), "caf\xC3\xA9");
    Clipboard().SetAsText("a\xFF" "b");
    EXPECT_EQ(Clipboard().AsText(), "a\xEF\xBF\xBD" "b");
    Clipboard().Clear();
    EXPECT_EQ(Clipboard().AsText(), "");
}

TEST(Clipboard, APictureMakesTheRoundTripAndTextReplacesIt) {
    TBitmap picture;
    picture.SetSize(3, 2);
    // Opaque, so that premultiplying changes nothing.
    for (std::size_t i = 0; i < picture.Pixels().size(); ++i)
        picture.Pixels()[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(40 * (i % 4) + 20 + i);
    Clipboard().SetPicture(picture);
    EXPECT_TRUE(Clipboard().HasPicture());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(3, 2));
    TBitmap pasted;
    ASSERT_TRUE(Clipboard().GetPicture(pasted));
    ASSERT_EQ(pasted.Width(), 3);
    ASSERT_EQ(pasted.Height(), 2);
    EXPECT_EQ(pasted.Pixels(), picture.Pixels());

    Clipboard().SetAsText("no picture");
    EXPECT_FALSE(Clipboard().HasPicture());
    EXPECT_FALSE(Clipboard().GetPicture(pasted));
    EXPECT_EQ(pasted.Width(), 3) << "left as it was";
}

}  // namespace
