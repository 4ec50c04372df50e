// The clipboard as text: UTF-8 in and out, the system clipboard's own text
// in between; and as a picture.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/ui/bitmap.h"
#include "platform/ui/clipboard.h"
#include "tests/ui/platform_application_gone.h"

namespace {

// Each case puts UTF-8 bytes on the clipboard, checks that the system clipboard holds the same
// characters, then reads back the very same bytes. The emoji takes four UTF-8 bytes and two 16-bit
// units, so a surrogate pair must survive both conversions; the empty case expects a null string
// on the system side.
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
    // Text placed by the toolkit directly: é comes back as the two bytes C3 A9 when read as UTF-8.
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"caf\u00e9"));
    EXPECT_EQ(Clipboard().AsText(), "caf\xC3\xA9");
    // 0xFF cannot start a UTF-8 sequence, so it reaches the system clipboard as U+FFFD and reads
    // back as that character's three bytes EF BF BD, with the letters around it kept.
    Clipboard().SetAsText("a\xFF" "b");
    EXPECT_EQ(Clipboard().AsText(), "a\xEF\xBF\xBD" "b");
    Clipboard().Clear();
    EXPECT_EQ(Clipboard().AsText(), "");
}

TEST(Clipboard, APictureMakesTheRoundTripAndTextReplacesIt) {
    TBitmap picture;
    // Three pixels by two; the loop below makes every fourth byte 255, so the first pixel's bytes
    // come out 20, 61, 102, 255.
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
    // The pasted bytes must equal the originals exactly, which holds only because full alpha makes
    // premultiplied and straight colour the same.
    EXPECT_EQ(pasted.Pixels(), picture.Pixels());

    Clipboard().SetAsText("no picture");
    EXPECT_FALSE(Clipboard().HasPicture());
    // Setting text must replace the picture rather than sit beside it, and a failed GetPicture
    // leaves its target as it was, which the width still being 3 shows.
    EXPECT_FALSE(Clipboard().GetPicture(pasted));
    EXPECT_EQ(pasted.Width(), 3) << "left as it was";
}

// Where no graphical application runs (none at all, or a toolkit application
// without a display of its own), the process keeps one clipboard of its own:
// it too holds one thing at a time, text or a picture.
TEST(Clipboard, WithoutAGraphicalApplicationItHoldsTextOrAPicture) {
    // The threadsafe style runs each death-test child as a fresh run of the test binary rather
    // than a fork of this process, and whatever EndPlatformApplication does happens only in that
    // child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool coreApplication : {false, true}) {
        SCOPED_TRACE(coreApplication ? "a toolkit application without a display" : "no application");
        const auto useTheClipboard = [coreApplication] {
            std::optional<QCoreApplication> core;
            EndPlatformApplication(core, coreApplication);
            bool held = true;
            // Assertions inside the child cannot fail the test, so each broken expectation is
            // written to stderr and folded into the exit code instead.
            const auto expect = [&held](bool Holds, const char* What) {
                if (!Holds) std::fprintf(stderr, "%s\n", What);
                held = held && Holds;
            };
            TBitmap picture;
            picture.SetSize(2, 1);
            picture.Pixels() = {10, 20, 30, 255, 0, 0, 0, 0};
            Clipboard().SetAsText("words");
            Clipboard().SetPicture(picture);
            expect(Clipboard().AsText().empty(), "a picture put there leaves the text there");
            TBitmap pasted;
            expect(Clipboard().GetPicture(pasted) && pasted.Pixels() == picture.Pixels(), "the picture does not come back");
            Clipboard().SetAsText("again");
            expect(!Clipboard().HasPicture(), "text put there leaves the picture there");
            expect(Clipboard().AsText() == "again", "the text does not come back");
            Clipboard().Clear();
            expect(Clipboard().AsText().empty() && !Clipboard().HasPicture(), "a cleared clipboard still holds something");
            std::exit(held ? 0 : 1);
        };
        // Only exit code 0 passes; the empty pattern matches any output, so the stderr lines only
        // explain a failure.
        EXPECT_EXIT(useTheClipboard(), ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
