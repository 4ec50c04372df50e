// Resources embedded at build time: the sample in fixtures/ is converted by the
// resource compiler and linked into this suite (see CMakeLists.txt).
#include "platform/rtl/resources.h"

#include <gtest/gtest.h>

#include "tests/rtl/stream_fixture.h"

using namespace streamfx;

namespace {

TEST(Resources, FindsAnEmbeddedStreamByItsLowerCasedFileName) {
    // Lookup ignores case, and the embedded data begins with the same TPF0 signature that the
    // hand-built streams start with.
    const TResourceEntry* entry = FindResource("sampleform");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(FindResource("SampleForm"), entry);  // case is ignored
    EXPECT_STREQ(entry->Name, "sampleform");
    ASSERT_GE(entry->Size, 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry->Data), 4), "TPF0");
}

TEST(Resources, StreamReadsTheFormBack) {
    RegisterFixtureClasses();
    // The resource is read with a null root, so the reader returns a new root, which TOwned frees
    // at the end of the test.
    TResourceStream stream("sampleform");
    TReader reader(stream, 4096);
    TOwned<TComponent> root(reader.ReadRootComponent(nullptr));
    auto* form = dynamic_cast<TFxForm*>(root.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Count, 42);
    EXPECT_EQ(form->Caption, "embedded");
    EXPECT_EQ(form->GetLines()->Count(), 2);
    ASSERT_EQ(form->Children().size(), 1u);
    EXPECT_EQ(form->Child(0)->Align, faClient);
    // A bound handler makes the event test true, so the handler named in the stream was bound on
    // reading.
    EXPECT_TRUE(form->Child(0)->OnClick);
}

TEST(Resources, MissingResource) {
    // Lookup reports a missing name by returning null, while the stream constructor raises
    // EResNotFound with the name in its message.
    EXPECT_EQ(FindResource("nosuchresource"), nullptr);
    try {
        TResourceStream stream("nosuchresource");
        ADD_FAILURE() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Resource nosuchresource not found");
    }
}

TEST(Resources, StreamIsReadOnly) {
    TResourceStream stream("sampleform");
    EXPECT_THROW(stream.WriteByte(0), EWriteError);
}

}  // namespace
