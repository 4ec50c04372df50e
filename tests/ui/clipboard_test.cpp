// The clipboard as text: UTF-8 in and out, the system clipboard's own text
// in between.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <string>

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

}  // namespace
