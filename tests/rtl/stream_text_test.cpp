// The text form of component streams: what the converter writes, that it reads
// back what it writes, and what it refuses.
#include <gtest/gtest.h>

#include "tests/rtl/stream_fixture.h"

using namespace streamfx;

namespace {

// Every value form, in the converter's own layout.
const char* const kAllValues =
    "object TAny\n"
    "  Int8 = -5\n"
    "  Int16 = 200\n"
    "  Int32 = -70000\n"
    "  Int64 = 1099511627776\n"
    "  Float = 0.20000000298023224\n"
    "  Whole = 3.0\n"
    "  Tiny = 5E-324\n"
    "  NegativeZero = -0.0\n"
    "  Specials = (\n"
    "    NaN\n"
    "    Inf\n"
    "    -Inf)\n"
    "  Empty = ''\n"
    "  Quote = 'It''s'\n"
    "  Controls = 'a'#9'b'#13#10\n"
    "  Utf8 = 'caf\xC3\xA9'\n"
    "  Wide = 'Gr'#252#223'e '#8364\n"
    "  Long = \n"
    "    'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' +\n"
    "    'bbbbbbbbbbbbbbbb'\n"
    "  Ident = sxBrushNone\n"
    "  Bools = (\n"
    "    True\n"
    "    False\n"
    "    nil)\n"
    "  NoSet = []\n"
    "  Set = [a, b]\n"
    "  Nested = (\n"
    "    (\n"
    "      1\n"
    "      'x')\n"
    "    ())\n"
    "  Items = <\n"
    "    item [3]\n"
    "      Offset = 1.0\n"
    "    end\n"
    "    item\n"
    "    end>\n"
    "  NoItems = <>\n"
    "  Small = {0102}\n"
    "  NoBytes = {}\n"
    "  Block = {\n"
    "    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n"
    "    20}\n"
    "  object Child: TChild\n"
    "    object : TGrandChild\n"
    "    end\n"
    "  end\n"
    "end\n";

TEST(StreamText, ConverterReadsBackWhatItWrites) {
    std::string binary = TextToBinary(kAllValues);
    // Binary, then text, then binary again must match byte for byte.
    std::string text = BinaryToText(binary);
    EXPECT_EQ(TextToBinary(text), binary);
    // Only the empty object name differs from the converter's layout.
    std::string expected = kAllValues;
    // "object : TGrandChild" is 20 characters; the converter writes a nameless object as "object
    // TGrandChild".
    expected.replace(expected.find("object : TGrandChild"), 20, "object TGrandChild");
    EXPECT_EQ(text, expected);
}

// The keywords object, item and end differ only in case between the two texts, which must give the
// same bytes.
TEST(StreamText, KeywordsInAnyCase) {
    std::string lower = "object a: TA\n  P = <\n    item\n    end>\n  object b: TB\n  end\nend\n";
    std::string mixed = "OBJECT a: TA\n  P = <\n    Item\n    END>\n  Object b: TB\n  eNd\nEnd\n";
    EXPECT_EQ(TextToBinary(mixed), TextToBinary(lower));
}

TEST(StreamText, AcceptsLooseLayout) {
    // Tabs, CR LF, a byte-order mark, $hex, #$hex and pieces joined across lines.
    std::string loose = "\xEF\xBB\xBFobject   a:TA\r\n\tN=$FF\r\n\tS='x'+\r\n'y'#$41\r\nend";
    // $FF is 255, and 'x' + 'y' followed by #$41 joins into 'xyA'; the loose text also has no
    // final newline.
    std::string tidy = "object a: TA\n  N = 255\n  S = 'xyA'\nend\n";
    EXPECT_EQ(TextToBinary(loose), TextToBinary(tidy));
}

TEST(StreamText, ConvertersLeaveInputAfterTheRoot) {
    std::string binary = TextToBinary("object a: TA\nend\n");
    TStringStream input("junk" + binary + "tail");
    // The binary converter starts at the current position, just past "junk", and stops right after
    // the root, leaving "tail" unread.
    input.SetPosition(4);
    TMemoryStream text;
    ObjectBinaryToText(input, text);
    EXPECT_EQ(input.Position(), static_cast<std::int64_t>(4 + binary.size()));

    TStringStream source("object a: TA\nend object b: TB end");
    TMemoryStream out;
    ObjectTextToBinary(source, out);
    EXPECT_EQ(out.DataString(), binary);
    // "object a: TA\nend" is 16 characters, so the text converter stops right after the first end
    // and leaves the second object unread.
    EXPECT_EQ(source.Position(), 16);
}

TEST(StreamText, SyntaxErrorsNameTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", "'object' expected on line 1"},
        {"thing a: TA\nend", "'object' expected on line 1"},
        {"inherited a: TA\nend", "Inherited and inline objects are not supported on line 1"},
        {"object a: TA\n  P 5\nend", "'=' expected on line 2"},
        {"object a: TA\n  P = ]\nend", "Value expected on line 2"},
        {"object a: TA\n  P = 'open\nend", "Unterminated string on line 2"},
        {"object a: TA\n  P = #70000\nend", "Invalid character code on line 2"},
        {"object a: TA\n  P = 'a' + 5\nend", "String expected on line 2"},
        {"object a: TA\n  P = [a b]\nend", "']' expected on line 2"},
        {"object a: TA\n  P = (1 2\n", "')' expected on line 3"},
        {"object a: TA\n  P = <\n    item\n      Q = 1\n  >\nend", "'end' expected on line 5"},
        {"object a: TA\n  P = {0G}\nend", "Invalid binary value on line 2"},
        {"object a: TA\n  P = {012}\nend", "Invalid binary value on line 2"},
        {"object a: TA\n  P = 99999999999999999999\nend", "Invalid integer on line 2"},
        {"object a: TA\n  P = 1E999\nend", "Invalid floating point number on line 2"},
        {"object a: TA\n  object b: TB\nend", "'end' expected on line 3"},
        {"object a: TA\n  " + std::string(256, 'P') + " = 1\nend", "Identifier too long on line 2"},
        // A record starting with a length byte of 240 or more reads as a flag byte.
        {"object a: " + std::string(240, 'T') + "\nend", "Class name too long on line 1"},
        {"object\n  " + std::string(255, 'T') + "\nend", "Class name too long on line 2"},
        {"object\n  " + std::string(240, 'n') + ":\n  " + std::string(240, 'T') + "\nend",
         "Class name too long on line 3"},
    };
    // Only EParserError is caught, so any other exception type fails the test.
    for (const Case& c : cases) {
        try {
            TextToBinary(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EParserError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.text;
        }
    }
}

TEST(StreamText, LongestClassNameReadsBack) {
    // The object name follows the class name, so it may take all 255 bytes.
    const std::string className(239, 'T');
    const std::string text = "object " + std::string(255, 'n') + ": " + className + "\nend\n";
    const std::string binary = TextToBinary(text);
    TStringStream stream(binary);
    TReader reader(stream, 4096);
    reader.ReadSignature();
    reader.ReadPrefix();
    EXPECT_EQ(reader.ReadStr(), className);
    // The 255-byte object name and the 239-byte class name also come back unchanged in the text.
    EXPECT_EQ(BinaryToText(binary), text);
}

TEST(StreamText, FailedConversionWritesNothing) {
    TStringStream source("object a: TA\n  P = (\n");
    TMemoryStream out;
    EXPECT_THROW(ObjectTextToBinary(source, out), EParserError);
    // A parse error leaves the output stream empty rather than holding a partial record.
    EXPECT_EQ(out.Size(), 0);
}

}  // namespace
