// Image lists: pictures of one size, change links and the stored "Bitmap".
#include "platform/ui/image_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "tests/scene/stream_text.h"

namespace {

// TCounter counts OnChange calls and keeps the sender of the latest one, so a test can check both
// how often and from whom a change link was told.
class TCounter : public TObject {
public:
    void Changed(TObject* Sender) {
        ++Count;
        LastSender = Sender;
    }
    int Count = 0;
    TObject* LastSender = nullptr;
};

// Builds a pixel block of Width * Height * 4 bytes, each set to Fill; for example, Picture(16, 16,
// 1) is 1024 bytes of 1. The cast to size_t makes the product be computed in size_t rather than
// int.
TImageListPixels Picture(int Width, int Height, std::uint8_t Fill) {
    return TImageListPixels(static_cast<std::size_t>(Width) * Height * 4, Fill);
}

TEST(ImageList, HoldsPicturesOfItsOwnSizeOnly) {
    TOwned<TImageList> list(new TImageList(nullptr));
    EXPECT_EQ(list->Width(), 16);
    EXPECT_EQ(list->Height(), 16);
    // Add answers the new picture's index, so the first two pictures land at 0 and 1.
    EXPECT_EQ(list->Add(Picture(16, 16, 1)), 0);
    EXPECT_EQ(list->Add(Picture(16, 16, 2)), 1);
    // A 16x8 picture does not match the list's 16x16 size and is refused; Image(2) below still
    // throws, so nothing was added.
    EXPECT_THROW(list->Add(Picture(16, 8, 3)), EInvalidOperation);
    EXPECT_EQ(list->Image(1)[0], 2);
    EXPECT_THROW(list->Image(2), EListError);
    // Deleting index 0 moves the second picture down to index 0, whose first byte is 2.
    list->Delete(0);
    EXPECT_EQ(list->Image(0)[0], 2);

    // A new size empties the list; no size below 1.
    list->SetWidth(32);
    EXPECT_EQ(list->Count(), 0);
    // Height 0 is refused and the height stays 16, while the width is already 32.
    EXPECT_THROW(list->SetHeight(0), EInvalidOperation);
    EXPECT_EQ(list->Height(), 16);
}

TEST(ImageList, ChangeLinksHearOfChangesOncePerUpdateBracket) {
    TOwned<TImageList> list(new TImageList(nullptr));
    TCounter counter;
    TChangeLink link;
    // The link calls counter.Changed with the list as Sender each time the list reports a change.
    link.OnChange = Method<&TCounter::Changed>(&counter);
    list->RegisterChanges(&link);
    list->Add(Picture(16, 16, 0));
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(counter.LastSender, list.get());

    list->BeginUpdate();
    list->Add(Picture(16, 16, 0));
    list->Add(Picture(16, 16, 0));
    // Inside BeginUpdate the two Adds report nothing; EndUpdate then sends a single report for
    // both, so the count goes from 1 to 2, not 3.
    EXPECT_EQ(counter.Count, 1);
    list->EndUpdate();
    EXPECT_EQ(counter.Count, 2);

    // A list freed first leaves the link without a sender.
    list.reset();
    EXPECT_EQ(link.Sender(), nullptr);
}

TEST(ImageList, PicturesAreStoredAndReadBack) {
    TOwned<TImageList> empty(new TImageList(nullptr));
    // A list left at its starting size with no pictures writes no properties at all.
    EXPECT_EQ(SaveAsText(*empty), "object TImageList\nend\n");

    TOwned<TImageList> list(new TImageList(nullptr));
    list->SetWidth(2);
    list->SetHeight(1);
    list->Add(Picture(2, 1, 0xAB));
    const std::string text = SaveAsText(*list);
    // Unlike the empty list above, the 2x1 list writes Height, Width and its pixel block.
    // Picture(2, 1, 0xAB) holds 2 * 1 * 4 = 8 bytes.
    EXPECT_EQ(text,
              "object TImageList\n"
              "  Height = 1\n"
              "  Width = 2\n"
              "  Bitmap = {010000000200000001000000ABABABABABABABAB}\n"
              "end\n");

    TOwned<TImageList> copy(new TImageList(nullptr));
    // Reading the text back gives the same size and the same picture, byte for byte.
    LoadFromText(*copy, text);
    ASSERT_EQ(copy->Count(), 1);
    EXPECT_EQ(copy->Width(), 2);
    EXPECT_EQ(copy->Image(0), Picture(2, 1, 0xAB));
}

// Stored blocks whose counts or sizes the block cannot hold read nothing.
class ForgedBitmap : public ::testing::TestWithParam<const char*> {};

// Each rejected block must leave the list empty and at its starting width of 16, so a bad block
// changes nothing, not even the size.
TEST_P(ForgedBitmap, ReadsNothing) {
    TOwned<TImageList> list(new TImageList(nullptr));
    LoadFromText(*list, std::string("object TImageList\n  Bitmap = {") + GetParam() + "}\nend\n");
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->Width(), 16);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ForgedBitmap,
                         ::testing::Values("0100000002000000",                          // header cut short
                                           "020000000200000001000000ABABABABABABABAB",  // one picture missing
                                           "01000000FFFFFF7FFFFFFF7F",                  // huge size, no pixels
                                           "FFFFFFFF0200000001000000",                  // negative count
                                           "010000000000000001000000"));                // zero width

}  // namespace
