// Copying a component tree directly: the copy must be what writing the tree
// to a stream and reading it back with every name cleared makes of it.
#include "platform/rtl/component_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/rtl/stream_fixture.h"

using namespace streamfx;

namespace {

// A node class left out of the registry: no stream can make it.
class TFxUnlisted : public TFxNode {
    SX_CLASS(TFxUnlisted, TFxNode)
public:
    using TFxNode::TFxNode;
};

// Hears clicks with a handler that no root publishes.
struct TFxListener : TObject {
    void Heard(TObject*) {}
};

// Set as the reader's OnSetName, it empties every name read, and the direct copy must match that.
struct TNameClearer : TObject {
    void Clear(TReader*, TComponent*, std::string& Name) { Name.clear(); }
};

// The copy made through a stream, the way it was made before.
TOwned<TComponent> StreamCopy(TComponent* Source) {
    // Writes the tree to memory and rewinds so the reader starts at the first byte. It then reads
    // into a new instance of the source's class, with names cleared.
    TMemoryStream stream;
    TWriter(stream, 4096).WriteRootComponent(Source);
    stream.SetPosition(0);
    TNameClearer clearer;
    TReader reader(stream, 4096);
    reader.OnSetName = Method<&TNameClearer::Clear>(&clearer);
    TOwned<TComponent> copy(Source->ClassType()->CreateComponent(nullptr));
    reader.ReadRootComponent(copy.get());
    return copy;
}

TOwned<TComponent> DirectCopy(TComponent* Source) {
    TOwned<TComponent> copy(Source->ClassType()->CreateComponent(nullptr));
    // Made the same way as in StreamCopy, so only the copying step differs.
    CopyComponentTree(Source, copy.get());
    return copy;
}

// What a copy made and what its objects saw while they were made.
struct TCopyRecord {
    // The copy written back out with SaveToBytes.
    std::string Bytes;
    // What TLoadedListener gathered while the copy was made.
    std::vector<std::string> Loaded;
    // Per node, depth first from the root: the state seen when its caption was set, and its blob
    // stream size.
    std::vector<TComponentState> StatesWhenCaptionSet;
    std::vector<std::int64_t> BlobStreamSizes;
    bool ClickBoundToTheCopy = false;
};

// Visits a node before its children, so two copies' lists line up node by node.
void RecordNodes(TFxNode* Node, TCopyRecord& Record) {
    Record.StatesWhenCaptionSet.push_back(Node->StateWhenCaptionSet);
    Record.BlobStreamSizes.push_back(Node->BlobStreamSize);
    for (TFxNode* child : Node->Children()) RecordNodes(child, Record);
}

// The listener lives for the whole call, so it sees the Loaded calls made during Copy. The copy is
// freed on return, before TearDown counts live nodes.
TCopyRecord Record(const std::function<TOwned<TComponent>(TComponent*)>& Copy, TComponent* Source) {
    TCopyRecord record;
    TLoadedListener listener(record.Loaded);
    TOwned<TComponent> copy = Copy(Source);
    record.Bytes = SaveToBytes(copy.get());
    auto* root = dynamic_cast<TFxNode*>(copy.get());
    RecordNodes(root, record);
    for (TFxNode* child : root->Children())
        if (child->OnClick.AsMethod().Data == copy.get()) record.ClickBoundToTheCopy = true;
    return record;
}

class ComponentCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registers the fixture classes and takes the live node count before each test, so
        // TearDown can detect a leak or a double free.
        RegisterFixtureClasses();
        liveBefore = LiveNodes;
    }
    void TearDown() override { EXPECT_EQ(LiveNodes, liveBefore) << "a node leaked or was freed twice"; }
    int liveBefore = 0;
};

// The stream tests' form with a value of every kind, a third stop and a
// grandchild.
TOwned<TFxForm> FullForm() {
    TOwned<TFxForm> form(new TFxForm(nullptr));
    LoadFromBytes(form.get(), TextToBinary(kFormText));
    // Inserting at 1 puts the new stop between the two the text made.
    auto* stop = static_cast<TFxStop*>(form->GetFill()->GetStops()->Insert(1));
    stop->Color = "#80FF0000";
    stop->Offset = 0.25f;
    form->Child(0)->Count = -70000;
    // Owned by the form but parented to its second child, which makes it a grandchild.
    auto* inner = new TFxNode(form.get());
    inner->SetParentComponent(form->Child(1));
    inner->SetCaption("inner");
    return form;
}

TEST_F(ComponentCopyTest, CopyIsWhatTheStreamMakes) {
    struct Case {
        const char* What;
        std::function<void(TFxForm&, TFxNode& Outside)> Change;
    };
    // Each case changes a fresh form before both copies are made from it.
    const Case cases[] = {
        {"every kind of value", [](TFxForm&, TFxNode&) {}},
        {"values back at their defaults",
         [](TFxForm& f, TFxNode&) {
             f.Count = 0;
             f.Width = 0;
             f.Caption.clear();
             f.Text.clear();
             f.GetFill()->GetStops()->Clear();
             f.GetFill()->GetStart()->X = 0;
             f.GetFill()->GetStart()->Y = 0;
             f.GetLines()->Clear();
         }},
        {"stored-false values that a defined property stores",
         [](TFxForm& f, TFxNode&) {
             f.GetFill()->GetStart()->X = 3;
             f.GetFill()->GetStart()->Y = 0;
         }},
        {"a NaN, set bits beyond the enumeration and a long caption",
         [](TFxForm& f, TFxNode&) {
             f.Scale = std::numeric_limits<double>::signaling_NaN();
             // Sets a bit past the enumeration's members alongside all of them.
             f.Corners = TFxCorners::FromMask(AllCorners.Mask() | (std::uint64_t{1} << 9));
             f.SetCaption(std::string(300, 'x'));
         }},
        {"a child's name as long as a stream's names go",
         [](TFxForm& f, TFxNode&) { f.Child(1)->SetName(std::string(255, 'n')); }},
        {"a reference to the root", [](TFxForm& f, TFxNode&) { f.Child(0)->SetLink(&f); }},
        {"a reference to an object outside the tree", [](TFxForm& f, TFxNode& o) { f.Child(0)->SetLink(&o); }},
        {"a handler the root does not publish",
         [](TFxForm& f, TFxNode&) {
             // Static so the handler's object outlives the case.
             static TFxListener listener;
             f.Child(0)->OnClick = Method<&TFxListener::Heard>(&listener);
         }},
    };
    // A node outside the tree, named so a reference to it has a name to write.
    TOwned<TFxNode> outside(new TFxNode(nullptr));
    outside->SetName("outside");
    for (const Case& c : cases) {
        TOwned<TFxForm> source = FullForm();
        c.Change(*source, *outside);

        const TCopyRecord expected = Record(StreamCopy, source.get());
        const TCopyRecord copied = Record(DirectCopy, source.get());

        // The text forms are compared first so a mismatch reads clearly; the bytes must then match
        // exactly.
        EXPECT_EQ(BinaryToText(copied.Bytes), BinaryToText(expected.Bytes)) << c.What;
        EXPECT_EQ(copied.Bytes, expected.Bytes) << c.What;
        EXPECT_EQ(copied.Loaded, expected.Loaded) << c.What;
        EXPECT_EQ(copied.StatesWhenCaptionSet, expected.StatesWhenCaptionSet) << c.What;
        EXPECT_EQ(copied.BlobStreamSizes, expected.BlobStreamSizes) << c.What;
        EXPECT_EQ(copied.ClickBoundToTheCopy, expected.ClickBoundToTheCopy) << c.What;
        // Two cases set a link, and it is cleared before the source is freed at the end of the
        // iteration.
        source->Child(0)->SetLink(nullptr);
    }
}

// For each spoiled form the stream copy must fail. The direct copy must then raise an exception of
// the same dynamic type. Neither the copy nor anything it made may be left loading or reading.
TEST_F(ComponentCopyTest, CopyThatFailsRaisesAsTheStreamDoesAndLeavesNothingLoading) {
    struct Case {
        const char* What;
        std::function<void(TFxForm&)> Spoil;
    };
    const Case cases[] = {
        {"a class left out of the registry",
         [](TFxForm& f) {
             auto* unlisted = new TFxUnlisted(&f);
             unlisted->SetParentComponent(f.Child(1));
         }},
        {"a child's name one longer than a stream's names go",
         [](TFxForm& f) { f.Child(1)->SetName(std::string(256, 'n')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TOwned<TFxForm> source = FullForm();
        c.Spoil(*source);

        std::string expected;
        try {
            StreamCopy(source.get());
        } catch (const std::exception& e) {
            // The exception's dynamic type is what gets compared.
            expected = typeid(e).name();
        }
        ASSERT_FALSE(expected.empty()) << "the stream copy did not fail";

        TOwned<TComponent> copy(new TFxForm(nullptr));
        std::string raised;
        try {
            CopyComponentTree(source.get(), copy.get());
        } catch (const std::exception& e) {
            raised = typeid(e).name();
        }
        EXPECT_EQ(raised, expected);
        EXPECT_FALSE(copy->InState(csLoading));
        EXPECT_FALSE(copy->InState(csReading));
        // Components made before the failure are checked as well.
        for (TComponent* made : copy->ComponentList()) {
            EXPECT_FALSE(made->InState(csLoading));
            EXPECT_FALSE(made->InState(csReading));
        }
    }
}

}  // namespace
