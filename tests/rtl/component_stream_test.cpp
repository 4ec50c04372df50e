// The component writer and reader: what a tree of objects turns into, and how
// reading brings it back (creation, owners, parents, loading states, fix-ups,
// handlers and hooks).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/rtl/extended80.h"
#include "tests/rtl/stream_fixture.h"

using namespace streamfx;

namespace {

// Fixture for the stream tests. It registers the fixture classes before each test and checks at
// teardown that the live node count is back where it started.
class ComponentStreamTest : public ::testing::Test {
protected:
    // Registration comes first because reading creates each child record's object from the class
    // name in the stream. The live count is taken after registration, so only nodes made by the
    // test itself are measured.
    void SetUp() override {
        RegisterFixtureClasses();
        liveBefore = LiveNodes;
    }
    // A higher count than at start means a node created during the test was never freed, and a
    // lower count means one was destroyed twice.
    void TearDown() override { EXPECT_EQ(LiveNodes, liveBefore) << "a node leaked or was freed twice"; }

    // The form of kFormText, built by hand.
    TOwned<TFxForm> BuildForm() {
        // The form has no owner and is held by TOwned. Both nodes below take it as owner, so they
        // are freed with it and the live count balances.
        TOwned<TFxForm> form(new TFxForm(nullptr));
        form->SetName("frmMain");
        form->Count = 200;
        form->Width = 0.2f;
        form->Caption = "It's";
        form->Text = u"Gr\u00FC\u00DFe";
        form->GetFill()->Color = "#FF2B2B2B";
        // Each Add must come before the matching Stop(i) call, since a stop can only be reached by
        // index once it exists.
        form->GetFill()->GetStops()->Add();
        form->GetFill()->GetStops()->Stop(0)->Color = "#FF000000";
        form->GetFill()->GetStops()->Add();
        form->GetFill()->GetStops()->Stop(1)->Color = "#FFFFFFFF";
        form->GetFill()->GetStops()->Stop(1)->Offset = 1.0f;
        form->GetFill()->GetStart()->X = 2;
        form->GetFill()->GetStart()->Y = 0.5f;
        form->GetLines()->Add("alpha");
        form->GetLines()->Add("beta");
        // Owner and parent are set separately. The owner frees the node, and the parent places it
        // in Children(), which reading restores in stream order.
        auto* ok = new TFxNode(form.get());
        ok->SetName("btnOk");
        ok->SetParentComponent(form.get());
        ok->Count = -5;
        ok->Visible = false;
        ok->Align = faClient;
        ok->Corners = {fcTopLeft, fcBottomRight};
        ok->Caption = "ok";
        // The handler is bound to a method of the root, so the writer can store it by method name
        // and the reader can bind it back to the new root's method.
        ok->OnClick = Method<&TFxForm::NodeClick>(form.get());
        ok->Blob = {1, 2, 3};
        auto* title = new TFxNode(form.get());
        title->SetName("lblTitle");
        title->SetParentComponent(form.get());
        title->Scale = 2.5;
        title->Caption = "title";
        // The link points to a later sibling, so while reading, the target does not exist yet when
        // the link is met.
        ok->SetLink(title);
        return form;
    }

    // Live node count taken in SetUp, compared in TearDown.
    int liveBefore = 0;
};

// The writer's bytes, turned into text, must equal kFormText exactly: the same properties in the
// same order, with default values left out.
TEST_F(ComponentStreamTest, WritesPublishedPropertiesInOrderAsTheirStorageRulesSay) {
    TOwned<TFxForm> form = BuildForm();
    std::string bytes = SaveToBytes(form.get());
    // Every binary form starts with this four-byte signature. A stream whose signature differs is
    // rejected with "Invalid stream format".
    EXPECT_EQ(bytes.substr(0, 4), "TPF0");
    EXPECT_EQ(BinaryToText(bytes), kFormText);
}

// Reading and then writing again must give identical bytes, so nothing is lost, reordered or added
// between the two.
TEST_F(ComponentStreamTest, BinaryReadAndWrittenAgainGivesTheSameBytes) {
    std::string bytes = TextToBinary(kFormText);
    TOwned<TFxForm> form(new TFxForm(nullptr));
    LoadFromBytes(form.get(), bytes);
    EXPECT_EQ(SaveToBytes(form.get()), bytes);
}

// Each field that BuildForm sets is checked after a read of the same text.
TEST_F(ComponentStreamTest, ReadingBringsBackEveryValue) {
    TOwned<TFxForm> form(new TFxForm(nullptr));
    LoadFromBytes(form.get(), TextToBinary(kFormText));

    EXPECT_EQ(form->Name(), "frmMain");
    EXPECT_EQ(form->Count, 200);
    EXPECT_EQ(form->Width, 0.2f);
    EXPECT_EQ(form->Caption, "It's");
    EXPECT_EQ(form->Text, u"Gr\u00FC\u00DFe");
    EXPECT_EQ(form->GetFill()->GetStart()->Y, 0.5f);
    EXPECT_EQ(form->GetLines()->Text(), "alpha\nbeta\n");
    // Children come back in stream order, so index 0 is the first child record and index 1 the
    // second.
    ASSERT_EQ(form->Children().size(), 2u);
    TFxNode* ok = form->Child(0);
    TFxNode* title = form->Child(1);
    EXPECT_EQ(ok->Name(), "btnOk");
    EXPECT_EQ(ok->Owner(), form.get());
    EXPECT_EQ(ok->Parent(), form.get());
    EXPECT_FALSE(ok->Visible);
    EXPECT_EQ(ok->Align, faClient);
    EXPECT_EQ(ok->Corners, (TFxCorners{fcTopLeft, fcBottomRight}));
    EXPECT_EQ(ok->Blob, (std::vector<std::uint8_t>{1, 2, 3}));
    // The binary handler saw a stream exactly as long as the block, three bytes here.
    EXPECT_EQ(ok->BlobStreamSize, 3);
    EXPECT_EQ(title->Scale, 2.5);
    // A reference to a later sibling, fixed up after the whole root was read.
    EXPECT_EQ(ok->GetLink(), title);
    // The handler is bound to the root's published method.
    ASSERT_TRUE(ok->OnClick);
    // Calling the restored handler must reach TFxForm::NodeClick on the new form, which records
    // the sender in LastClicked.
    ok->OnClick(ok);
    EXPECT_EQ(form->LastClicked, ok);
}

// A stream that is no memory stream: the reader takes its bytes through Read
// and Seek, where it reads a memory stream's bytes in place.
class TStringReadStream : public TStream {
public:
    // Read-only stream over a string, used so the reader cannot take the bytes directly from
    // memory.
    explicit TStringReadStream(std::string Bytes) : FBytes(std::move(Bytes)) {}
    std::int64_t Read(void* Buffer, std::int64_t Count) override {
        // Copies at most the bytes left after FPos, never fewer than zero. With 10 bytes, FPos 8
        // and Count 4, it copies 2; at or past the end it copies 0, so the reader sees a short
        // read.
        const std::int64_t n = std::clamp<std::int64_t>(static_cast<std::int64_t>(FBytes.size()) - FPos, 0, Count);
        std::memcpy(Buffer, FBytes.data() + FPos, static_cast<std::size_t>(n));
        FPos += n;
        return n;
    }
    // Writes are refused by reporting zero bytes written.
    std::int64_t Write(const void*, std::int64_t) override { return 0; }
    // Computes the new position from the origin. It is clamped at zero but may pass the end, and
    // Read then returns 0.
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override {
        std::int64_t base = 0;
        if (Origin == soCurrent) base = FPos;
        if (Origin == soEnd) base = static_cast<std::int64_t>(FBytes.size());
        FPos = std::max<std::int64_t>(0, base + Offset);
        return FPos;
    }

private:
    std::string FBytes;
    std::int64_t FPos = 0;
};

// Whatever the stream, reading starts at its position and leaves it right
// after the root, the bytes around the root untouched; a stream that ends
// inside the root raises a read error.
TEST_F(ComponentStreamTest, ReadsFromTheStreamsPositionToJustAfterTheRoot) {
    // The root's bytes are placed between "head" and "tail" so the test can check the reader
    // neither starts at offset 0 nor reads past the root.
    const std::string root = TextToBinary(kFormText);
    const std::string before = "head", after = "tail";
    // The same checks run on a memory stream and on the read-only string stream.
    for (bool inMemory : {true, false}) {
        SCOPED_TRACE(inMemory ? "memory stream" : "other stream");
        const auto read = [&](const std::string& Bytes, TOwned<TFxForm>& Form) {
            std::unique_ptr<TStream> stream(inMemory ? static_cast<TStream*>(new TStringStream(Bytes))
                                                     : new TStringReadStream(Bytes));
            // The read starts after "head", so a reader that rewound to the start would meet the
            // wrong signature.
            stream->SetPosition(static_cast<std::int64_t>(before.size()));
            // The 4096-byte buffer can take in "tail" along with the root. On the non-memory
            // stream, the position ends at the root's end only if the reader gives back the bytes
            // it read ahead.
            TReader(*stream, 4096).ReadRootComponent(Form.get());
            return stream->Position();
        };
        TOwned<TFxForm> form(new TFxForm(nullptr));
        // Expected position is 4 + root size: just past the root, before "tail".
        EXPECT_EQ(read(before + root + after, form), static_cast<std::int64_t>((before + root).size()));
        EXPECT_EQ(SaveToBytes(form.get()), root);
        TOwned<TFxForm> cut(new TFxForm(nullptr));
        // Dropping the last three bytes leaves the root unfinished. That must raise EReadError
        // rather than return a partly read form.
        EXPECT_THROW(read(before + root.substr(0, root.size() - 3), cut), EReadError);
    }
}

TEST_F(ComponentStreamTest, GradientStopsReadBackAsCollection) {
    TOwned<TFxForm> form(new TFxForm(nullptr));
    LoadFromBytes(form.get(), TextToBinary(kFormText));
    TFxStops* stops = form->GetFill()->GetStops();
    ASSERT_EQ(stops->Count(), 2);
    EXPECT_EQ(stops->Stop(0)->Offset, 0.0f);  // left out of the stream: the default
    EXPECT_EQ(stops->Stop(1)->Offset, 1.0f);
    EXPECT_EQ(stops->Stop(1)->Color, "#FFFFFFFF");
}

// Each value must be written with the tag and little-endian bytes of the narrowest width that
// holds it, and read back unchanged.
TEST_F(ComponentStreamTest, IntegersTakeTheSmallestCode) {
    struct Case {
        std::int64_t value;
        std::string bytes;
    };
    // Pairs sit on each side of a width limit: 127 and -128 take one byte, while 128 and -129 take
    // two. Likewise, 32768 and -32769 take four, and 2^40 takes eight.
    const Case cases[] = {
        {-5, "\x02\xFB"},
        {127, "\x02\x7F"},
        {-128, std::string("\x02\x80", 2)},
        {128, std::string("\x03\x80\x00", 3)},
        {200, std::string("\x03\xC8\x00", 3)},
        {-129, "\x03\x7F\xFF"},
        {32768, std::string("\x04\x00\x80\x00\x00", 5)},
        {-32769, "\x04\xFF\x7F\xFF\xFF"},
        {std::int64_t{1} << 40, std::string("\x13\x00\x00\x00\x00\x00\x01\x00\x00", 9)},
    };
    for (const Case& c : cases) {
        TMemoryStream stream;
        // Each case gets a fresh stream, so the bytes compared are that value's alone.
        TWriter(stream, 16).WriteInteger(c.value);
        EXPECT_EQ(stream.DataString(), c.bytes) << c.value;
        stream.SetPosition(0);
        // Rewinding to 0 lets a new reader decode exactly what was written.
        EXPECT_EQ(TReader(stream, 16).ReadInteger(), c.value);
    }
}

// A single-precision property is stored as an 80-bit extended value.
TEST_F(ComponentStreamTest, SingleIsWidenedToExtendedAndNarrowsBackExactly) {
    TOwned<TFxNode> node(new TFxNode(nullptr));
    node->Width = 0.2f;
    std::string bytes = SaveToBytes(node.get());
    // The property name is followed by a one-byte value tag. The ten bytes after it hold the
    // extended value.
    std::string marker = ShortStr("Width") + "\x05";
    auto at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    TExtended80 extended;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at + marker.size()), 10, extended.begin());
    // 0.2f widened exactly is 0.20000000298023224, not 0.2. So the writer widened the float
    // itself, with no decimal rounding in between.
    EXPECT_EQ(ExtendedToDouble(extended), 0.20000000298023224);

    TOwned<TFxNode> back(new TFxNode(nullptr));
    LoadFromBytes(back.get(), bytes);
    // Narrowing that extended value back gives the original float bit for bit.
    EXPECT_EQ(back->Width, 0.2f);
}

TEST_F(ComponentStreamTest, AsciiWideStringIsAShortStringAndReadsFromEitherCode) {
    TOwned<TFxNode> node(new TFxNode(nullptr));
    node->Text = u"Hello";
    // Pure ASCII wide text is written in the narrow short-string form.
    EXPECT_NE(SaveToBytes(node.get()).find(ShortStr("Text") + "\x06" + ShortStr("Hello")), std::string::npos);

    // A hand-built wide record: a 32-bit count of 5 characters followed by two bytes per
    // character.
    std::string wide = std::string("\x12") + Int32LE(5) + std::string("H\0e\0l\0l\0o\0", 10);
    TOwned<TFxNode> back(new TFxNode(nullptr));
    LoadFromBytes(back.get(), NodeStream(ShortStr("Text") + wide));
    EXPECT_EQ(back->Text, u"Hello");
}

// Five encodings of the same word. The byte forms carry the é as two UTF-8 bytes, length 5, and
// the two-byte forms carry it as one UTF-16 unit, length 4.
TEST_F(ComponentStreamTest, StringPropertyReadsEveryStringCode) {
    const std::string cases[] = {
        "\x06" + ShortStr("caf\xC3\xA9"),
        "\x0C" + Int32LE(5) + "caf\xC3\xA9",
        "\x14" + Int32LE(5) + "caf\xC3\xA9",
        "\x12" + Int32LE(4) + std::string("c\0a\0f\0\xE9\0", 8),
        "\x15" + Int32LE(4) + std::string("c\0a\0f\0\xE9\0", 8),
    };
    for (const std::string& value : cases) {
        TOwned<TFxNode> node(new TFxNode(nullptr));
        // Each encoding is fed to both a narrow and a wide property, so every code must convert
        // into either kind.
        LoadFromBytes(node.get(), NodeStream(ShortStr("Caption") + value + ShortStr("Text") + value));
        // The tag byte is printed as a number to show which case failed.
        EXPECT_EQ(node->Caption, "caf\xC3\xA9") << static_cast<int>(value[0]);
        EXPECT_EQ(node->Text, u"caf\u00E9") << static_cast<int>(value[0]);
    }
}

TEST_F(ComponentStreamTest, ChildrenAreCreatedFromTheRegistryOwnedByTheRootAndLoadedAfterTheWholeRoot) {
    std::vector<std::string> log;
    TOwned<TFxForm> form(new TFxForm(nullptr));
    {
        // The listener records loaded calls only while it is alive. Its scope closes before the
        // log is checked.
        const TLoadedListener listening(log);
        LoadFromBytes(form.get(), TextToBinary(kFormText));
    }

    // Reading order, each after the whole root, references already fixed up.
    EXPECT_EQ(log, (std::vector<std::string>{"It's", "ok linked", "title"}));
    // After the read, no component that was read keeps the loading or reading state.
    for (TComponent* c : {static_cast<TComponent*>(form.get()), static_cast<TComponent*>(form->Child(0))}) {
        EXPECT_FALSE(c->InState(csLoading)) << c->Name();
        EXPECT_FALSE(c->InState(csReading)) << c->Name();
    }
    // While its properties were set, each object was loading and reading.
    EXPECT_TRUE(form->StateWhenCaptionSet.Contains(csLoading));
    EXPECT_TRUE(form->StateWhenCaptionSet.Contains(csReading));
    EXPECT_TRUE(form->Child(1)->StateWhenCaptionSet.Contains(csLoading));
    EXPECT_TRUE(form->Child(1)->StateWhenCaptionSet.Contains(csReading));
    // Both children are owned by the root, not merely parented to it.
    EXPECT_EQ(form->ComponentCount(), 2);
}

// With a null root, the reader creates the root from the class in the record and gives it no
// owner. It then consumes the stream to its very end.
TEST_F(ComponentStreamTest, ReadingWithoutRootCreatesTheRecordsClass) {
    TStringStream stream(TextToBinary(kFormText));
    TReader reader(stream, 4096);
    // The caller owns the returned root, so TOwned takes it.
    TOwned<TComponent> root(reader.ReadRootComponent(nullptr));
    ASSERT_NE(dynamic_cast<TFxForm*>(root.get()), nullptr);
    EXPECT_EQ(root->Owner(), nullptr);
    EXPECT_EQ(root->ComponentCount(), 2);
    EXPECT_EQ(stream.Position(), stream.Size());
}

// The name hook gets each name by reference before it is set. Clearing it empties the root's name
// too, replacing "keepMe".
TEST_F(ComponentStreamTest, NameHookCanClearEveryName) {
    TOwned<TFxForm> form(new TFxForm(nullptr));
    form->SetName("keepMe");
    struct Hooks : TObject {
        void ClearName(TReader*, TComponent*, std::string& Name) { Name.clear(); }
    } hooks;
    TStringStream stream(TextToBinary(kFormText));
    TReader reader(stream, 4096);
    // The hook applies only to this reader instance.
    reader.OnSetName = Method<&Hooks::ClearName>(&hooks);
    reader.ReadRootComponent(form.get());
    EXPECT_EQ(form->Name(), "");
    EXPECT_EQ(form->Child(0)->Name(), "");
    // Without names the reference cannot be found; it stays empty.
    EXPECT_EQ(form->Child(0)->GetLink(), nullptr);
}

// Records a reader's errors and marks each handled or not.
struct ErrorSink : TObject {
    // Records the message and reports it handled or not according to Handle, which decides whether
    // the reader skips the value or raises.
    void OnError(TReader*, const std::string& Message, bool& Handled) {
        Messages.push_back(Message);
        Handled = Handle;
    }
    bool Handle = true;
    std::vector<std::string> Messages;
};

// Each bad record is followed by a valid Caption. Handled, the reader skips only the bad value and
// still sets Caption to "after". Unhandled, it raises with the same message.
TEST_F(ComponentStreamTest, ErrorHookSkipsABadPropertyOrLetsItRaise) {
    const std::string after = ShortStr("Caption") + "\x06" + ShortStr("after");
    struct Case {
        std::string record;
        std::string message;
    };
    const Case cases[] = {
        {ShortStr("Bogus") + "\x02\x01", "Unknown property: \"Bogus\""},
        {ShortStr("Fill.Bogus.Color") + "\x06" + ShortStr("x"), "Unknown property: \"Fill.Bogus.Color\""},
        {ShortStr("Count") + "\x06" + ShortStr("ten"), "Invalid value for property"},
        {ShortStr("Caption") + "\x02\x01", "Invalid value for property"},
        {ShortStr("Caption") + "\x07" + ShortStr("ident"), "Invalid value for property"},
        {ShortStr("Align") + "\x07" + ShortStr("faNowhere"), "Invalid value for property"},
        {ShortStr("Corners") + "\x0B" + ShortStr("fcTopLeft") + ShortStr("fcNowhere") + std::string(1, '\0'),
         "Invalid value for property"},
        {ShortStr("Fill.Stops") + std::string("\x01\x00", 2), "Invalid value for property"},
        {ShortStr("Blob") + "\x06" + ShortStr("text"), "Invalid value for property"},
        {ShortStr("OnClick") + "\x07" + ShortStr("NoSuchMethod"), "Invalid value for property"},
        {ShortStr("OnClick") + "\x07" + ShortStr("NodeMoved"), "Invalid value for property"},
        // A defined text property whose handler raises.
        {ShortStr("Fill.Start.Point") + "\x06" + ShortStr("nonsense"), "Invalid point \"nonsense\""},
        // A collection item with a bad property; the rest of the collection is stepped over.
        {ShortStr("Fill.Stops") + "\x0E\x01" + ShortStr("Bogus") + "\x08" + std::string(2, '\0'),
         "Unknown property: \"Bogus\""},
    };
    // Both halves run on the same bytes, first with the sink handling errors and then refusing
    // them.
    for (const Case& c : cases) {
        std::string bytes = NodeStream(c.record + after);
        ErrorSink sink;
        {
            TOwned<TFxForm> form(new TFxForm(nullptr));
            TStringStream stream(bytes);
            TReader reader(stream, 4096);
            reader.OnError = Method<&ErrorSink::OnError>(&sink);
            reader.ReadRootComponent(form.get());
            EXPECT_EQ(form->Caption, "after") << c.message;
            EXPECT_EQ(sink.Messages, std::vector<std::string>{c.message});
        }
        sink.Handle = false;
        sink.Messages.clear();
        TOwned<TFxForm> form(new TFxForm(nullptr));
        TStringStream stream(bytes);
        TReader reader(stream, 4096);
        reader.OnError = Method<&ErrorSink::OnError>(&sink);
        try {
            reader.ReadRootComponent(form.get());
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // However deep the error arose, for instance inside a collection item, the hook is asked
        // exactly once.
        EXPECT_EQ(sink.Messages.size(), 1u) << "offered once, however deep it happened";
    }
}

// Errors in the record structure raise even when the hook marks everything handled.
TEST_F(ComponentStreamTest, RecordErrorsRaiseAndLeaveCreatedObjectsWithTheOwner) {
    struct Case {
        std::string bytes;
        std::string message;
    };
    // The second case creates child "a" before the unknown class is met. At teardown the live
    // count shows "a" was freed along with its owning form.
    const Case cases[] = {
        {"TPF1" + NodeStream("").substr(4), "Invalid stream format"},
        {NodeStream("", ShortStr("TFxNode") + ShortStr("a") + std::string(2, '\0') + ShortStr("TNoSuchClass") +
                            ShortStr("b") + std::string(2, '\0')),
         "Class \"TNoSuchClass\" not found"},
        {NodeStream("", "\xF1" + ShortStr("TFxNode") + ShortStr("") + std::string(2, '\0')), "Invalid stream format"},
    };
    for (const Case& c : cases) {
        TOwned<TFxForm> form(new TFxForm(nullptr));
        try {
            LoadFromBytes(form.get(), c.bytes);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // Raised also with an error hook that handles everything, and without a root.
        ErrorSink sink;
        TStringStream stream(c.bytes);
        TReader reader(stream, 4096);
        reader.OnError = Method<&ErrorSink::OnError>(&sink);
        // With a null root, nothing outside the reader holds the objects it made, so they must be
        // freed during the throw for the live count to balance.
        EXPECT_THROW(reader.ReadRootComponent(nullptr), EFilerError);
    }
}

// A read into an existing root that fails part-way leaves no object it set the
// loading and reading states on in them, so nothing stays half-loaded.
TEST_F(ComponentStreamTest, FailedReadClearsTheLoadingStatesItSet) {
    // A minimal child record with an empty name and no properties or children.
    const std::string child = ShortStr("TFxNode") + ShortStr("") + std::string(2, '\0');
    const std::string twoChildren = NodeStream("", child + child);
    struct Case {
        const char* What;
        std::string Bytes;
    };
    const Case cases[] = {
        {"unknown class after a child",
         NodeStream("", child + ShortStr("TNoSuchClass") + ShortStr("") + std::string(2, '\0'))},
        {"bad property inside a grandchild",
         NodeStream("", ShortStr("TFxNode") + ShortStr("") + std::string(1, '\0') + ShortStr("TFxNode") + ShortStr("") +
                            ShortStr("Count") + "\x06" + ShortStr("ten") + std::string(4, '\0'))},
        {"truncated inside a child", twoChildren.substr(0, twoChildren.size() - 2)},
    };
    // Each case fails after at least one object was put into the loading and reading states.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TOwned<TFxNode> root(new TFxNode(nullptr));
        EXPECT_THROW(LoadFromBytes(root.get(), c.Bytes), EFilerError);
        std::vector<TComponent*> objects{root.get()};
        // The objects checked are the root and everything it came to own before the failure.
        for (TComponent* owned : root->ComponentList()) objects.push_back(owned);
        // At least one child was read before the failure and must still be owned by the root.
        EXPECT_GE(objects.size(), 2u) << "the child read before the failure stays with its owner";
        for (TComponent* obj : objects) {
            EXPECT_FALSE(obj->InState(csLoading));
            EXPECT_FALSE(obj->InState(csReading));
        }
    }
}

// After the binary value the reader must land exactly on the next property, so Count is still read
// as 7.
TEST_F(ComponentStreamTest, BinaryHandlerGetsTheBlockAsAStreamOfItsOwn) {
    std::string block = "\x0A" + Int32LE(4) + "wxyz";
    TOwned<TFxNode> node(new TFxNode(nullptr));
    // The block is a four-byte binary value followed by an ordinary integer property.
    LoadFromBytes(node.get(), NodeStream(ShortStr("Blob") + block + ShortStr("Count") + "\x02\x07"));
    EXPECT_EQ(node->BlobStreamSize, 4);
    EXPECT_EQ(std::string(node->Blob.begin(), node->Blob.end()), "wxyz");
    EXPECT_EQ(node->Count, 7);
}

// A link to the root itself is written as "Owner", not by name. Reading resolves it to whatever
// root the stream is loaded into.
TEST_F(ComponentStreamTest, ReferenceToTheRootIsWrittenAsOwner) {
    TOwned<TFxForm> form = BuildForm();
    // The second child now points to the form instead of to a sibling.
    form->Child(1)->SetLink(form.get());
    std::string bytes = SaveToBytes(form.get());
    EXPECT_NE(BinaryToText(bytes).find("Link = Owner"), std::string::npos);
    TOwned<TFxForm> back(new TFxForm(nullptr));
    LoadFromBytes(back.get(), bytes);
    // The link resolves to the new root, not to the form that was written.
    EXPECT_EQ(back->Child(1)->GetLink(), back.get());
}

}  // namespace
