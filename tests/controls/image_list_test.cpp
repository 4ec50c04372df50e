// The image list of scene bitmaps: fitting pictures into the list's size,
// the stored "Images" (also forged), and the design-time platform images.
#include <gtest/gtest.h>

#include <cstring>

#include "controls/sx_actions.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/bitmap.h"
#include "scene/sx_classes_bitmap.h"

namespace {

// This is the alpha byte, the top 8 bits, of the pixel at X, Y, read through row Y's scanline.
std::uint32_t Alpha(TsxBitmap& Bitmap, int X, int Y) { return Bitmap.GetScanline(Y)[X] >> 24; }

TOwned<TsxBitmap> Filled(int W, int H, std::uint32_t Pixel) {
    TOwned<TsxBitmap> bitmap(new TsxBitmap(W, H));
    // Fills all W x H pixels with one value, so any pixel of the source can be predicted.
    std::fill(bitmap->Bits(), bitmap->Bits() + W * H, Pixel);
    return bitmap;
}

// One stored picture: its length, then its bytes.
std::string EncodedRecord(TsxBitmap& Bitmap) {
    TMemoryStream picture;
    Bitmap.SaveToStream(picture);
    // The 4-byte length is copied raw from an int32 and put in front of the picture's bytes.
    std::string record(4, '\0');
    const std::int32_t size = static_cast<std::int32_t>(picture.Size());
    std::memcpy(record.data(), &size, 4);
    return record + picture.DataString();
}

std::string Int32(std::int32_t V) {
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &V, 4);
    return bytes;
}

TEST(ImageList, APictureIsScaledDownIntoTheListSizeAndCentredButNeverEnlarged) {
    TOwned<TsxImageList> list(new TsxImageList(nullptr));
    // A new list is 32 x 32.
    EXPECT_EQ(list->Width(), 32);
    EXPECT_EQ(list->Height(), 32);
    TOwned<TsxBitmap> wide = Filled(64, 32, 0xFF2060C0);
    TOwned<TsxBitmap> small = Filled(16, 16, 0xFF20C060);
    EXPECT_EQ(list->AddBitmap(wide.get()), 0);
    EXPECT_EQ(list->AddBitmap(small.get()), 1);

    TsxBitmap& fitted = *list->GetBitmap(0);
    ASSERT_EQ(fitted.Width(), 32);
    ASSERT_EQ(fitted.Height(), 32);
    // The 64 x 32 picture is halved to 32 x 16 and centred with (32 - 16) / 2 = 8 rows above it.
    // Rows 8 to 23 are opaque at both edges, and the rows outside are transparent.
    for (int y = 0; y < 32; ++y) {
        const bool inside = y >= 8 && y <= 23;
        EXPECT_EQ(Alpha(fitted, 0, y) != 0, inside) << "row " << y;
        EXPECT_EQ(Alpha(fitted, 31, y) != 0, inside) << "row " << y;
    }
    TsxBitmap& centred = *list->GetBitmap(1);
    // The 16 x 16 picture is not enlarged. It sits at 8..23 on both axes, so (8, 8) and (23, 23)
    // hold its colour and their outer neighbours are clear.
    EXPECT_EQ(centred.GetScanline(8)[8], 0xFF20C060u);
    EXPECT_EQ(centred.GetScanline(23)[23], 0xFF20C060u);
    EXPECT_EQ(Alpha(centred, 7, 8), 0u);
    EXPECT_EQ(Alpha(centred, 24, 23), 0u);

    // Indexes below 0 or past the last bitmap give null.
    EXPECT_EQ(list->GetBitmap(-1), nullptr);
    EXPECT_EQ(list->GetBitmap(2), nullptr);
}

TEST(ImageList, OpaquePicturesAreStoredAsJpegAndAnyTranslucentPixelMakesAPng) {
    struct TCase {
        std::uint32_t Corner;
        const char* Magic;
    };
    const TCase cases[] = {{0xFF808080, "\xFF\xD8"}, {0xFE7F7F7F, "\x89PNG"}};
    for (const TCase& c : cases) {
        TOwned<TsxImageList> list(new TsxImageList(nullptr));
        list->SetWidth(4);
        list->SetHeight(4);
        TOwned<TsxBitmap> picture = Filled(4, 4, 0xFF808080);
        list->AddBitmap(picture.get());
        // Only the corner pixel differs between the cases. One alpha below full is enough to
        // switch the stored format.
        list->GetBitmap(0)->Bits()[0] = c.Corner;
        TMemoryStream stored;
        list->WriteImages(stored);
        const std::string bytes = stored.DataString();
        // The stream must run past 12 bytes so the checks on the count, the length and the
        // signature all read within it.
        ASSERT_GT(bytes.size(), 12u);
        EXPECT_EQ(bytes.substr(0, 4), Int32(1));
        // The layout is a count of 1, then a length equal to everything after the first 8 bytes,
        // then the picture's bytes starting with the case's signature.
        EXPECT_EQ(bytes.substr(4, 4), Int32(static_cast<std::int32_t>(bytes.size() - 8)));
        EXPECT_EQ(bytes.substr(8, std::strlen(c.Magic)), c.Magic);
    }
}

TEST(ImageList, ReadingAppendsAndKeepsTheStoredSizes) {
    TOwned<TsxImageList> source(new TsxImageList(nullptr));
    TOwned<TsxBitmap> picture = Filled(10, 6, 0xFF406080);
    source->AddBitmap(picture.get());
    TMemoryStream stored;
    // The source list is the default 32 x 32, so the 10 x 6 picture is stored fitted into 32 x 32.
    source->WriteImages(stored);

    TOwned<TsxImageList> list(new TsxImageList(nullptr));
    list->SetWidth(8);
    list->SetHeight(8);
    list->AddBitmap(picture.get());
    list->AddBitmap(picture.get());
    stored.SetPosition(0);
    // The stored picture is appended after the two 8 x 8 entries as index 2. It keeps the 32-pixel
    // width it was stored with.
    list->ReadImages(stored);
    ASSERT_EQ(list->BitmapCount(), 3);
    EXPECT_EQ(list->GetBitmap(0)->Width(), 8);
    EXPECT_EQ(list->GetBitmap(2)->Width(), 32) << "the stored size, not the list's";
    EXPECT_EQ(list->Count(), 0) << "at run time the platform images stay untouched";
}

TEST(ImageList, ForgedRecordsEndTheReadingAndKeepWhatWasRead) {
    TOwned<TsxBitmap> picture = Filled(4, 4, 0x80402010);
    // good is a full record, length and bytes, of a translucent 4 x 4 picture.
    const std::string good = EncodedRecord(*picture);
    struct TCase {
        const char* Name;
        std::string Bytes;
        int Read;
    };
    // Reading stops at the first record whose length is negative, runs past the data or is cut
    // short, and keeps what it has read. A count larger than the records yields just the records
    // there are. A record that does not decode, or is empty, still takes an index.
    const TCase cases[] = {
        {"negative length", Int32(3) + good + Int32(-5) + good, 1},
        {"length beyond the end", Int32(3) + good + Int32(0x7FFFFFFF) + good, 1},
        {"length one byte too long", Int32(2) + good + Int32(static_cast<std::int32_t>(good.size() - 4 + 1)) +
                                         good.substr(4), 1},
        {"count beyond the records", Int32(1000000000) + good + good, 2},
        {"length cut short", Int32(2) + good + std::string("\x10\x00", 2), 1},
        {"no count", std::string("\x01\x00", 2), 0},
        {"negative count", Int32(-1) + good, 0},
        {"undecodable record keeps its index", Int32(2) + Int32(3) + "abc" + good, 2},
        {"empty record keeps its index", Int32(2) + Int32(0) + good, 2},
    };
    for (const TCase& c : cases) {
        TOwned<TsxImageList> list(new TsxImageList(nullptr));
        // Each case reads into a fresh list, so the counts do not carry over.
        TStringStream stream(c.Bytes);
        list->ReadImages(stream);
        EXPECT_EQ(list->BitmapCount(), c.Read) << c.Name;
    }
}

TEST(ImageList, AnEmptyListStoresNoImagesAndAFullOneReadsBack) {
    TOwned<TsxImageList> list(new TsxImageList(nullptr));
    list->SetName("images");
    {
        TMemoryStream binary;
        TWriter(binary, 4096).WriteRootComponent(list.get());
        binary.SetPosition(0);
        TStringStream text("");
        ObjectBinaryToText(binary, text);
        // With no bitmaps, the written form has no "Images" property, as checked in its text
        // conversion.
        EXPECT_EQ(text.DataString().find("Images"), std::string::npos) << text.DataString();
    }
    TOwned<TsxBitmap> picture = Filled(32, 32, 0xFF102030);
    list->AddBitmap(picture.get());
    TMemoryStream binary;
    TWriter(binary, 4096).WriteRootComponent(list.get());
    binary.SetPosition(0);
    TOwned<TsxImageList> read(new TsxImageList(nullptr));
    // One 32 x 32 bitmap written through TWriter and read back through TReader gives one bitmap
    // with the same pixel.
    TReader(binary, 4096).ReadRootComponent(read.get());
    ASSERT_EQ(read->BitmapCount(), 1);
    EXPECT_EQ(read->GetBitmap(0)->GetScanline(5)[5], 0xFF102030u);
}

TEST(ImageList, AtDesignTimeThePlatformImagesCopyTheBitmapsOfTheListSize) {
    TOwned<TsxImageList> list(new TsxImageList(nullptr));
    list->SetDesigning(true);
    list->SetWidth(4);
    list->SetHeight(4);
    TOwned<TsxBitmap> picture = Filled(4, 4, 0xFF0000FF);
    list->AddBitmap(picture.get());
    ASSERT_EQ(list->Count(), 1);
    // While designing, adding a bitmap of the list's size also fills a platform image. Its first
    // and fourth bytes carry the picture's bytes.
    EXPECT_EQ(list->Image(0)[0], 0xFF);
    EXPECT_EQ(list->Image(0)[3], 0xFF);

    // A stored bitmap of another size is left out of the platform images.
    TOwned<TsxBitmap> other = Filled(6, 6, 0xFF00FF00);
    TMemoryStream stored;
    // The hand-built stream holds a count of 1 and one record of a 6 x 6 bitmap.
    stored.WriteInt32LE(1);
    const std::string record = EncodedRecord(*other);
    stored.WriteBuffer(record.data(), static_cast<std::int64_t>(record.size()));
    stored.SetPosition(0);
    list->ReadImages(stored);
    EXPECT_EQ(list->BitmapCount(), 2);
    // The 6 x 6 bitmap is appended to the bitmaps but, being off the 4 x 4 size, not to the
    // platform images.
    EXPECT_EQ(list->Count(), 1);

    // ClearBitmaps empties the bitmaps and the platform images alike.
    list->ClearBitmaps();
    EXPECT_EQ(list->BitmapCount(), 0);
    EXPECT_EQ(list->Count(), 0);
}

TEST(PlatformBitmap, ASceneBitmapAndAPlatformBitmapCopyEachOther) {
    TOwned<TsxBitmap> scene = Filled(3, 2, 0x80102030);
    TBitmap platform;
    platform.Assign(scene.get());
    ASSERT_EQ(platform.Width(), 3);
    ASSERT_EQ(platform.Height(), 2);
    // The pixel's low byte comes first in the platform bytes and its top byte fourth.
    EXPECT_EQ(platform.Pixels()[0], 0x30);
    EXPECT_EQ(platform.Pixels()[3], 0x80);
    // Byte 4 is the first byte of the second pixel, so after copying back the second pixel's low
    // byte is 0x7F.
    platform.Pixels()[4] = 0x7F;
    TsxBitmap back(1, 1);
    back.Assign(&platform);
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Bits()[1] & 0xFF, 0x7Fu);
}

// A scene bitmap is never smaller than 1 x 1: a platform bitmap without
// pixels leaves it that minimum, transparent, whatever it held before (its
// block comes from an allocator that does not clear it).
TEST(PlatformBitmap, APlatformBitmapWithoutPixelsLeavesASceneBitmapTransparentAndAtLeastOneByOne) {
    const struct {
        std::string Name;
        int Width, Height;              // of the platform bitmap, its pixels R 10, G 20, B 30, A 80 (hex)
        int HeldWidth, HeldHeight;      // of the scene bitmap before, its pixels 0xFF102030
        int WantedWidth, WantedHeight;  // of the scene bitmap after
        std::uint32_t Wanted;           // each of its pixels
    } cases[] = {
        {"0 x 0 into a bitmap of that minimum", 0, 0, 1, 1, 1, 1, 0},
        {"0 x 0 into a larger bitmap", 0, 0, 3, 2, 1, 1, 0},
        {"no columns", 0, 3, 1, 3, 1, 3, 0},
        {"no rows", 2, 0, 2, 1, 2, 1, 0},
        {"1 x 1", 1, 1, 1, 1, 1, 1, 0x80302010},
    };
    for (const auto& c : cases) {
        TBitmap platform;
        platform.SetSize(c.Width, c.Height);
        // Only platform bitmaps with both sides above zero have pixels to fill. The others give
        // the scene bitmap nothing to copy.
        for (std::size_t i = 0; i < platform.Pixels().size(); i += 4)
            std::memcpy(&platform.Pixels()[i], "\x10\x20\x30\x80", 4);
        TOwned<TsxBitmap> scene = Filled(c.HeldWidth, c.HeldHeight, 0xFF102030);
        scene->Assign(&platform);
        ASSERT_EQ(scene->Width(), c.WantedWidth) << c.Name;
        ASSERT_EQ(scene->Height(), c.WantedHeight) << c.Name;
        // A side of 0 becomes 1, and a side above 0 is kept: 0 x 3 gives 1 x 3, and 2 x 0 gives 2
        // x 1.
        for (int i = 0; i < c.WantedWidth * c.WantedHeight; ++i)
            EXPECT_EQ(scene->Bits()[i], c.Wanted) << c.Name << ", pixel " << i;
    }
}

}  // namespace
