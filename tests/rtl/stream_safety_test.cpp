// Truncated and forged component streams: each raises a stream error, reads
// nothing past the end, allocates nothing from a count it has not checked and
// leaves no object behind.
#include <gtest/gtest.h>

#include "tests/rtl/stream_fixture.h"

using namespace streamfx;

namespace {

// Three components, a and b with c nested in a, plus a link, an event, a blob, a collection item
// and a defined point, so truncation cuts through every kind of value.
const char* const kSampleText =
    "object frmSample: TFxForm\n"
    "  Count = 70000\n"
    "  Width = 12.5\n"
    "  Caption = 'sample'\n"
    "  Text = 'w'#1090\n"
    "  Fill.Stops = <\n"
    "    item\n"
    "      Offset = 0.5\n"
    "    end>\n"
    "  Fill.Start.Point = '(1,2)'\n"
    "  Lines.Strings = (\n"
    "    'one')\n"
    "  object a: TFxNode\n"
    "    Corners = [fcTopLeft]\n"
    "    Link = b\n"
    "    OnClick = NodeClick\n"
    "    Blob = {0A0B}\n"
    "    object c: TFxNode\n"
    "    end\n"
    "  end\n"
    "  object b: TFxNode\n"
    "  end\n"
    "end\n";

struct HandleEverything : TObject {
    // Marks every error handled, so the reader is pushed on past errors it could skip and must
    // still raise for a damaged stream.
    void OnError(TReader*, const std::string&, bool& Handled) { Handled = true; }
};

class StreamSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFixtureClasses();
        // TearDown compares against this count, so any node that a failed read created and left
        // unfreed fails the test.
        liveBefore = LiveNodes;
    }
    void TearDown() override { EXPECT_EQ(LiveNodes, liveBefore); }

    // Reads Bytes in every way a caller can; each must raise a stream error.
    void ExpectEveryReadFails(const std::string& Bytes, const std::string& Label) {
        {
            TStringStream stream(Bytes);
            TReader reader(stream, 4096);
            // With a null root the reader creates the root itself, and it must free that root
            // again when it throws.
            EXPECT_THROW(reader.ReadRootComponent(nullptr), EStreamError) << Label;
        }
        {
            HandleEverything hook;
            TOwned<TFxForm> form(new TFxForm(nullptr));
            TStringStream stream(Bytes);
            TReader reader(stream, 4096);
            reader.OnError = Method<&HandleEverything::OnError>(&hook);
            EXPECT_THROW(reader.ReadRootComponent(form.get()), EStreamError) << Label;
            // Shows the reader never moved past the end of the data, even with errors handled.
            EXPECT_LE(stream.Position(), stream.Size());
        }
        EXPECT_THROW(BinaryToText(Bytes), EStreamError) << Label;
    }

    void ExpectMessage(const std::string& Bytes, const std::string& Message, const std::string& Label) {
        // Catching Exception rather than one subclass lets the message be compared whatever error
        // type the reader raised; TOwned frees the node either way.
        TOwned<TFxNode> node(new TFxNode(nullptr));
        try {
            LoadFromBytes(node.get(), Bytes);
            ADD_FAILURE() << "no error: " << Label;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Message) << Label;
        }
    }

    int liveBefore = 0;
};

TEST_F(StreamSafetyTest, EveryTruncationRaisesAndFreesWhatWasCreated) {
    std::string bytes = TextToBinary(kSampleText);
    {
        // The whole stream reads, so every failure below is the truncation's.
        TOwned<TFxForm> form(new TFxForm(nullptr));
        LoadFromBytes(form.get(), bytes);
        ASSERT_EQ(form->ComponentCount(), 3);
    }
    // Every proper prefix, from the empty stream up to one byte short of the whole, must fail.
    for (size_t size = 0; size < bytes.size(); ++size)
        ExpectEveryReadFails(bytes.substr(0, size), "truncated to " + std::to_string(size));
}

TEST_F(StreamSafetyTest, ForgedLengthsRaiseTheReadError) {
    struct Case {
        std::string record;
        std::string label;
    };
    // Each record claims more bytes than the three or four that follow, up to 0x7FFFFFFF, or a
    // negative count. The case labelled skipped binary names a property TFxNode lacks, so the
    // length is checked on the path that skips a value too.
    const Case cases[] = {
        {ShortStr("Blob") + "\x0A" + Int32LE(0x7FFFFFFF) + "abc", "binary"},
        {ShortStr("Blob") + "\x0A" + Int32LE(-1) + "abc", "negative binary"},
        {ShortStr("Caption") + "\x0C" + Int32LE(0x7FFFFFFF) + "abc", "long string"},
        {ShortStr("Caption") + "\x14" + Int32LE(0x7FFFFFF0) + "abc", "UTF-8 string"},
        {ShortStr("Text") + "\x12" + Int32LE(0x40000000) + "abcd", "wide string"},
        {ShortStr("Text") + "\x15" + Int32LE(3) + "abcd", "Unicode string one unit short"},
        {ShortStr("Caption") + "\x06\xFF" + "abc", "short string"},
        {ShortStr("Unknown") + "\x0A" + Int32LE(0x7FFFFFFF) + "abc", "skipped binary"},
    };
    for (const Case& c : cases) {
        std::string bytes = NodeStream(c.record);
        ExpectEveryReadFails(bytes, c.label);
        ExpectMessage(bytes, "Stream read error", c.label);
    }
}

TEST_F(StreamSafetyTest, ForgedLengthIsRefusedBeforeThePayloadIsTouched) {
    // Code and length are read, then the count is checked against what remains:
    // nothing is allocated for it and no payload byte is consumed.
    struct Case {
        std::string value;
        void (*read)(TReader&);
    };
    const std::string payload(64, 'x');
    const Case cases[] = {
        {"\x0A" + Int32LE(65), [](TReader& r) { r.ReadBinary(); }},
        {"\x0C" + Int32LE(65), [](TReader& r) { r.ReadString(); }},
        {"\x14" + Int32LE(65), [](TReader& r) { r.ReadWideString(); }},
        {"\x12" + Int32LE(33), [](TReader& r) { r.ReadWideString(); }},
        {"\x15" + Int32LE(33), [](TReader& r) { r.ReadString(); }},
        {"\x0A" + Int32LE(65), [](TReader& r) { r.SkipValue(); }},
        {"\x12" + Int32LE(33), [](TReader& r) { r.SkipValue(); }},
    };
    for (const Case& c : cases) {
        TStringStream stream(c.value + payload);
        TReader reader(stream, 4096);
        EXPECT_THROW(c.read(reader), EReadError) << static_cast<int>(c.value[0]);
        // Position 5 is the one code byte plus four length bytes. The 65-byte counts ask for one
        // byte more than the 64 bytes of payload.
        EXPECT_EQ(stream.Position(), 5) << static_cast<int>(c.value[0]);
    }
}

TEST_F(StreamSafetyTest, FormatErrorsRaiseInvalidStreamFormat) {
    // depth bytes of 1 followed by depth zero bytes: lists nested depth deep inside one property
    // value.
    auto deepLists = [](size_t depth) { return std::string(depth, '\x01') + std::string(depth, '\0'); };
    std::string deepChildren;
    // Each record ends its property list but never its children, so every record is a child of the
    // one before. The nesting check must fire before the data runs out, or the error would be a
    // read error instead of a format error.
    for (int i = 0; i < 100000; ++i) deepChildren += ShortStr("TFxNode") + ShortStr("") + std::string(1, '\0');
    struct Case {
        std::string bytes;
        std::string label;
    };
    // TPF1 changes the signature. The flagged cases start a record with a byte of 240 or more,
    // which reads as a flag byte.
    const Case cases[] = {
        {"TPF1" + NodeStream("").substr(4), "signature"},
        {"\xF0" + NodeStream("").substr(4), "flagged root"},
        {NodeStream("", "\xFF" + ShortStr("TFxNode") + ShortStr("") + std::string(2, '\0')), "flagged child"},
        {NodeStream(ShortStr("Count") + "\x16"), "unknown value code"},
        {NodeStream(ShortStr("Fill.Stops") + "\x0E\x02\x01\x06" + std::string(2, '\0')), "collection item not a list"},
        {NodeStream(ShortStr("Bogus") + deepLists(100000)), "lists nested past the limit"},
        {NodeStream("", deepChildren), "records nested past the limit"},
    };
    for (const Case& c : cases) {
        ExpectEveryReadFails(c.bytes, c.label);
        ExpectMessage(c.bytes, "Invalid stream format", c.label);
    }
}

TEST_F(StreamSafetyTest, NestingUpToTheLimitStillReads) {
    // Lists within a property count apart from the records around them.
    const size_t depth = MaxStreamNesting;
    // A Count record follows the deepest allowed lists, and Count reaching 9 shows the reader came
    // back out of them and went on. The handler deals with Bogus, which TFxNode does not declare.
    std::string bytes = NodeStream(ShortStr("Bogus") + std::string(depth, '\x01') + std::string(depth, '\0') +
                                   ShortStr("Count") + "\x02\x09");
    TOwned<TFxNode> node(new TFxNode(nullptr));
    HandleEverything hook;
    TStringStream stream(bytes);
    TReader reader(stream, 4096);
    reader.OnError = Method<&HandleEverything::OnError>(&hook);
    reader.ReadRootComponent(node.get());
    EXPECT_EQ(node->Count, 9);
    // The same bytes survive a trip through the text form, so the converters accept this depth
    // too.
    EXPECT_EQ(TextToBinary(BinaryToText(bytes)), bytes);
}

// Records nested Depth deep, each a TFxNode; the deepest holds a collection.
std::string NestedRecords(int Depth) {
    // For Depth 3: the signature, two outer TFxNode records each with an empty property list, the
    // deepest record holding one Stops item, then two zero bytes closing the outer records' child
    // lists.
    const std::string deepest = ShortStr("TFxNode") + ShortStr("") + ShortStr("Fill.Stops") + "\x0E\x01" +
                                ShortStr("Offset") + "\x02\x01" + std::string(4, '\0');
    std::string bytes = "TPF0";
    for (int i = 1; i < Depth; ++i) bytes += ShortStr("TFxNode") + ShortStr("") + std::string(1, '\0');
    bytes += deepest;
    bytes += std::string(static_cast<size_t>(Depth - 1), '\0');
    return bytes;
}

// Reader, writer and both converters count nesting alike: the deepest tree the
// reader takes is saved again and travels through the text form, and one level
// more is refused by each of them.
TEST_F(StreamSafetyTest, EveryTreeTheReaderTakesCanBeSavedAgain) {
    TOwned<TFxNode> root(new TFxNode(nullptr));
    LoadFromBytes(root.get(), NestedRecords(MaxStreamNesting));
    TFxNode* deepest = root.get();
    // The root is level 1, so MaxStreamNesting - 1 steps down the first child reach the deepest
    // record.
    for (int level = 1; level < MaxStreamNesting; ++level) deepest = deepest->Child(0);
    ASSERT_EQ(deepest->GetFill()->GetStops()->Count(), 1);

    const std::string saved = SaveToBytes(root.get());
    EXPECT_EQ(TextToBinary(BinaryToText(saved)), saved);
    TOwned<TFxNode> back(new TFxNode(nullptr));
    LoadFromBytes(back.get(), saved);
    // Loading what was saved and saving again gives the same bytes.
    EXPECT_EQ(SaveToBytes(back.get()), saved);

    ExpectMessage(NestedRecords(MaxStreamNesting + 1), "Invalid stream format", "one level too deep");
    EXPECT_THROW(BinaryToText(NestedRecords(MaxStreamNesting + 1)), EReadError);
    // Owned by root, so it is freed with it and LiveNodes balances; attached under the deepest
    // node, it makes the tree one level too deep to save.
    auto* extra = new TFxNode(root.get());
    extra->SetParentComponent(deepest);
    EXPECT_THROW(SaveToBytes(root.get()), EWriteError);
    // Wrapping the saved text in one more object makes the text form one level too deep.
    EXPECT_THROW(TextToBinary("object x: TFxNode\n" + BinaryToText(saved) + "end\n"), EParserError);
}

TEST_F(StreamSafetyTest, DeepTextRaisesAParserError) {
    // A hundred thousand opening parentheses nest lists inside one value of the text.
    std::string text = "object x: TFxNode\n  Bogus = " + std::string(100000, '(') + "\nend\n";
    EXPECT_THROW(TextToBinary(text), EParserError);
}

}  // namespace
