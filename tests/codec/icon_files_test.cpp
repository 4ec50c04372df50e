// Icon files (ICNS, ICO) hold one picture at several sizes and are read at
// the largest that decodes, whatever its place in the file; their size is
// the size they are read at.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "platform/codec/codec.h"
#include "platform/codec/ico_reader.h"
#include "tests/codec/picture_fixtures.h"
#include "tests/codec/uniform_pictures.h"
#include "tests/gfx/pixels_test_support.h"
#include "tests/support/temp_dir.h"

namespace icon_files_test {

TGfxImage Filled(int Width, int Height, TRgba Colour) {
    TPixels p(Width, Height);
    for (std::size_t i = 0; i < p.Bytes.size(); ++i) p.Bytes[i] = static_cast<std::uint8_t>(Colour[i % 4]);
    return p.Image();
}

TGfxImage Filled(int Side, TRgba Colour) { return Filled(Side, Side, Colour); }

// Quarters red, green / blue, and a half transparent grey, premultiplied.
TGfxImage TranslucentQuarters(int Side) {
    TPixels p(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const int quarter = (y >= Side / 2 ? 2 : 0) + (x >= Side / 2 ? 1 : 0);
            const TRgba colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {64, 64, 64, 128}};
            for (int c = 0; c < 4; ++c)
                p.Bytes[(std::size_t(y) * Side + x) * 4 + c] = static_cast<std::uint8_t>(colours[quarter][c]);
        }
    return p.Image();
}

TBytes Encoded(const TGfxImage& Image, TImageType Type) {
    TBytes bytes;
    EXPECT_TRUE(EncodeImage(Image, Type, std::nullopt, bytes)) << Type;
    return bytes;
}

TBytes Png(int Side, TRgba Colour) { return Encoded(Filled(Side, Colour), itPng); }

void WriteBytes(const std::string& FileName, const TBytes& Bytes) {
    std::ofstream(FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

void ExpectSameImage(const TGfxImage& Read, const TGfxImage& Expected, const std::string& What) {
    ASSERT_FALSE(Read.IsNull()) << What;
    ASSERT_EQ(Read.Width(), Expected.Width()) << What;
    ASSERT_EQ(Read.Height(), Expected.Height()) << What;
    for (int y = 0; y < Expected.Height(); ++y)
        for (int x = 0; x < Expected.Width(); ++x)
            ASSERT_TRUE(Near(ImagePixel(Read, x, y), ImagePixel(Expected, x, y), 1))
                << What << " at " << x << ", " << y;
}

// The file read from its bytes and from a file in Dir: its picture, its size,
// and a thumbnail half as large.
void ExpectOpensAt(const TTempDir& Dir, const TBytes& File, const TGfxImage& Expected, const std::string& What) {
    const std::string file = Dir.File("icon");
    WriteBytes(file, File);
    for (const TImageSource& source : {TImageSource::FromData(File), TImageSource::FromFile(file)}) {
        ExpectSameImage(source.CreateImage(), Expected, What);
        int w = 0, h = 0;
        EXPECT_TRUE(source.GetImageSize(w, h)) << What;
        EXPECT_EQ(w, Expected.Width()) << What;
        EXPECT_EQ(h, Expected.Height()) << What;
        const int half = Expected.Width() / 2;
        const TGfxImage thumb = source.CreateThumbnail(half);
        ASSERT_FALSE(thumb.IsNull()) << What;
        ASSERT_EQ(thumb.Width(), half) << What;
        EXPECT_TRUE(Near(ImagePixel(thumb, half / 8, half / 8), ImagePixel(Expected, 0, 0), 1)) << What;
    }
}

const TRgba Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// The packed colour element of a picture with its mask element behind it.
std::vector<std::pair<std::string, TBytes>> PackedElements(const char* Type, const char* MaskType,
                                                            const TGfxImage& Image, std::size_t Prefix = 0) {
    auto [colour, mask] = MakeIcnsPlanes(Image, Prefix);
    return {{Type, colour}, {MaskType, mask}};
}

TBytes IcnsOf(std::vector<std::vector<std::pair<std::string, TBytes>>> Groups) {
    std::vector<std::pair<std::string, TBytes>> elements;
    for (auto& group : Groups) elements.insert(elements.end(), group.begin(), group.end());
    return MakeIcnsFile(elements);
}

void PatchBE32(TBytes& Bytes, std::size_t At, std::uint32_t Value) {
    TBytes v;
    PutBE(v, Value, 4);
    std::copy(v.begin(), v.end(), Bytes.begin() + static_cast<std::ptrdiff_t>(At));
}

void PatchLE32(TBytes& Bytes, std::size_t At, std::uint32_t Value) {
    TBytes v;
    PutLE(v, Value, 4);
    std::copy(v.begin(), v.end(), Bytes.begin() + static_cast<std::ptrdiff_t>(At));
}

// Green, with a last row of blues that all differ: its blue plane packs into
// runs and ends in a literal group.
TGfxImage GreenWithBluesBelow(int Side) {
    TPixels p(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            std::uint8_t* q = &p.Bytes[(std::size_t(y) * Side + x) * 4];
            q[1] = q[3] = 255;
            if (y == Side - 1) q[2] = static_cast<std::uint8_t>(x * 16 + 1);
        }
    return p.Image();
}

// Quarters red, green / blue, and a transparent one.
TGfxImage QuartersWithAHole(int Side) {
    TPixels p(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const int quarter = (y >= Side / 2 ? 2 : 0) + (x >= Side / 2 ? 1 : 0);
            const TRgba colours[4] = {Red, Green, Blue, {0, 0, 0, 0}};
            for (int c = 0; c < 4; ++c)
                p.Bytes[(std::size_t(y) * Side + x) * 4 + c] = static_cast<std::uint8_t>(colours[quarter][c]);
        }
    return p.Image();
}

TBytes Cut(TBytes Bytes) {
    Bytes.resize(Bytes.size() / 2);
    return Bytes;
}

TBytes WithoutLast(TBytes Bytes, std::size_t Count) {
    Bytes.resize(Bytes.size() - Count);
    return Bytes;
}

// A PNG file whose first chunk is a text chunk, not the header: read as a
// bitmap's header, its bytes would tell a picture of 168 million pixels a row.
TBytes PngWithoutHeaderFirst() {
    const TBytes png = Png(64, Red);
    TBytes b(png.begin(), png.begin() + 8);
    PutPngChunk(b, "tEXt", {'a', 0, 'b'});
    b.insert(b.end(), png.begin() + 8, png.end());
    return b;
}

// Orange on the left, blue on the right, the top-left corner (half the
// width, half the height) Corner: every channel differs, and the corner
// tells top from bottom and left from right.
TGfxImage TwoColoursAndACorner(int Width, int Height, TRgba Corner = {0, 0, 0, 0}) {
    TPixels p(Width, Height);
    const TRgba orange{230, 120, 20, 255}, blue{30, 90, 210, 255};
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const TRgba& colour = x < Width / 2 ? (y < Height / 2 ? Corner : orange) : blue;
            for (int c = 0; c < 4; ++c)
                p.Bytes[(std::size_t(y) * Width + x) * 4 + c] = static_cast<std::uint8_t>(colour[c]);
        }
    return p.Image();
}

// The file's first directory entry telling Width x Height.
TBytes WithDirectorySize(TBytes File, std::uint8_t Width, std::uint8_t Height) {
    File[6] = Width;
    File[7] = Height;
    return File;
}

// Count directory entries of the first picture, then one of the second.
std::vector<std::size_t> ManyThenOne(std::size_t Count) {
    std::vector<std::size_t> entries(Count, 0);
    entries.push_back(1);
    return entries;
}

// One directory entry for each of Count pictures, in order.
std::vector<std::size_t> EachOnce(std::size_t Count) {
    std::vector<std::size_t> entries(Count);
    std::iota(entries.begin(), entries.end(), std::size_t(0));
    return entries;
}

// A bitmap entry of one bit a pixel and a palette of one colour, whose last
// pixel decoded (the bottom right) takes the second colour, which is not there.
TBytes BitmapWithAStrayIndex(int Width, int Height) {
    TBytes b;
    PutLE(b, 40, 4);
    PutLE(b, static_cast<std::uint32_t>(Width), 4);
    PutLE(b, static_cast<std::uint32_t>(Height * 2), 4);
    PutLE(b, 1, 2);
    PutLE(b, 1, 2);
    b.insert(b.end(), 16, 0);
    PutLE(b, 1, 4);  // colours used
    PutLE(b, 0, 4);
    PutLE(b, 0x00FFFFFF, 4);  // the palette: white
    const std::size_t row = (static_cast<std::size_t>(Width) + 31) / 32 * 4;
    const std::size_t colours = b.size();
    b.resize(b.size() + row * Height * 2, 0);  // colour rows bottom first, then the mask
    const std::size_t last = static_cast<std::size_t>(Width) - 1;
    b[colours + last / 8] |= static_cast<std::uint8_t>(0x80 >> (last % 8));
    return b;
}

TEST(IconFiles, AreReadAtTheirLargestPictureWhereverItStands) {
    const TTempDir dir;
    const TGfxImage quarters = TranslucentQuarters(128), bigQuarters = TranslucentQuarters(512);
    const TBytes ico = MakeIcoFile({{16, Png(16, Red)}, {32, Png(32, Green)}});
    TBytes icoEntryPastTheEnd = ico;
    PatchLE32(icoEntryPastTheEnd, 6 + 16 + 12, static_cast<std::uint32_t>(ico.size()));
    TBytes icoCutHeader = ico;
    PatchLE32(icoCutHeader, 6 + 8, 10);
    // An 8-bit entry whose header counts the most colours its field holds.
    TBytes mostColours = MakeIcoBitmap(TwoColoursAndACorner(32, 32), 8);
    PatchLE32(mostColours, 32, 0xFFFFFFFFu);
    TBytes icoLongestEntry = ico;
    PatchLE32(icoLongestEntry, 6 + 16 + 8, 0xFFFFFFFFu);
    struct TCase {
        const char* What;
        TBytes File;
        TGfxImage Expected;
    } cases[] = {
        {"ICNS of PNG elements, smallest first",
         MakeIcnsFile({{"icp4", Png(16, Red)}, {"icp5", Png(32, Red)}, {"ic07", Png(128, Green)}}),
         Filled(128, Green)},
        {"ICNS with a JPEG 2000 element in the middle",
         MakeIcnsFile({{"icp4", Png(16, Red)},
                       {"ic08", Encoded(Filled(256, Blue), itJpeg2000)},
                       {"icp5", Png(32, Red)}}),
         Filled(256, Blue)},
        {"ICNS of two elements of one size: the first",
         MakeIcnsFile({{"ic08", Png(256, Green)}, {"ic13", Png(256, Red)}}), Filled(256, Green)},
        {"ICNS of packed planes with masks, the largest in the middle",
         IcnsOf({PackedElements("is32", "s8mk", Filled(16, Red)), PackedElements("it32", "t8mk", quarters, 4),
                 PackedElements("il32", "l8mk", Filled(32, Red))}),
         quarters},
        {"ICNS packed planes without a mask are opaque",
         MakeIcnsFile({{"il32", MakeIcnsPlanes(Filled(32, Blue)).first}}), Filled(32, Blue)},
        {"ICNS elements of other kinds are passed over",
         MakeIcnsFile({{"icnV", {0x42, 0, 0, 0}},
                       {"TOC ", {'i', 'c', 'p', '4', 0, 0, 0, 9}},
                       {"icp4", Png(16, Green)}}),
         Filled(16, Green)},
        {"ICNS empty element, its header alone, before a sound one",
         MakeIcnsFile({{"ic09", {}}, {"icp5", Png(32, Green)}}), Filled(32, Green)},
        {"ICO of PNG entries, the largest in the middle",
         MakeIcoFile({{16, Png(16, Red)}, {48, Png(48, Green)}, {32, Png(32, Red)}}), Filled(48, Green)},
        {"ICO entry larger than its directory tells",
         MakeIcoFile({{256, Png(256, Red)}, {512, Png(512, Blue)}}), Filled(512, Blue)},
        {"ICNS packed planes whose last group is a literal run",
         IcnsOf({PackedElements("is32", "s8mk", GreenWithBluesBelow(16))}), GreenWithBluesBelow(16)},
        // The largest element that decodes, whatever is damaged above it.
        {"ICO bitmap entry of more pixels than the toolkit's reader takes",
         MakeIcoFile({{16, Png(16, Red)}, {512, MakeIcoBitmap(bigQuarters)}}), bigQuarters},
        {"ICO 24-bit bitmap entry of more pixels than the toolkit's reader takes, its mask making the hole",
         MakeIcoFile({{16, Png(16, Red)}, {300, MakeIcoBitmap(QuartersWithAHole(300), 24)}}), QuartersWithAHole(300)},
        {"ICO bitmap entry wider than tall",
         MakeIcoFile({{16, Png(16, Red)}, {300, MakeIcoBitmap(TwoColoursAndACorner(300, 200))}}),
         TwoColoursAndACorner(300, 200)},
        {"ICO bitmap entry whose rows are cut short",
         MakeIcoFile({{16, Png(16, Green)}, {512, Cut(MakeIcoBitmap(Filled(512, Blue)))}}), Filled(16, Green)},
        {"ICO bitmap entry of a size the toolkit's reader takes, an index past its palette",
         MakeIcoFile({{16, Png(16, Green)},
                      {32, MakeIcoBitmap(TwoColoursAndACorner(32, 32), {.Bits = 8, .PaletteEntries = 1})}}),
         Filled(16, Green)},
        {"ICO bitmap entry telling more colours than it holds", MakeIcoFile({{16, Png(16, Green)}, {32, mostColours}}),
         Filled(16, Green)},
        {"ICNS largest element a damaged PNG",
         IcnsOf({PackedElements("is32", "s8mk", Filled(16, Green)), {{"ic08", Cut(Png(256, Blue))}}}),
         Filled(16, Green)},
        {"ICNS largest element a damaged JPEG 2000",
         IcnsOf({PackedElements("is32", "s8mk", Filled(16, Green)),
                 {{"ic08", Cut(Encoded(Filled(256, Blue), itJpeg2000))}}}),
         Filled(16, Green)},
        {"ICO PNG entry whose first chunk is not the header",
         MakeIcoFile({{16, Png(16, Green)}, {64, PngWithoutHeaderFirst()}}), Filled(16, Green)},
        // A PNG element cut short after its image data keeps every pixel.
        {"ICO PNG entry its end chunk's checksum short", MakeIcoFile({{16, Png(16, Red)}, {32, WithoutLast(Png(32, Green), 4)}}),
         Filled(32, Green)},
        {"ICNS PNG element without its end chunk",
         MakeIcnsFile({{"icp4", Png(16, Red)}, {"ic07", WithoutLast(Png(128, Green), 12)}}), Filled(128, Green)},
        {"ICO PNG entry cut in its image data's checksum",
         MakeIcoFile({{16, Png(16, Red)}, {32, WithoutLast(Png(32, Green), 13)}}), Filled(16, Red)},
        {"ICNS PNG element a byte short", MakeIcnsFile({{"icp4", Png(16, Red)}, {"ic07", WithoutLast(Png(128, Green), 1)}}),
         Filled(128, Green)},
        {"ICO entry past the end", icoEntryPastTheEnd, Filled(16, Red)},
        {"ICO entry of the longest length the directory holds", icoLongestEntry, Filled(16, Red)},
        {"ICO entry too short for its header", icoCutHeader, Filled(32, Green)},
    };
    for (const TCase& c : cases) ExpectOpensAt(dir, c.File, c.Expected, c.What);
}

// Ranking into a vector that holds another file's entries gives this file's
// alone, most pixels first.
TEST(IconFiles, RankingGivesTheFilesOwnEntriesMostPixelsFirst) {
    const TBytes earlierFile = MakeIcoFile({{16, Png(16, Red)}, {64, Png(64, Green)}, {32, Png(32, Blue)}});
    std::vector<TIcoEntry> earlier;
    ASSERT_TRUE(RankIcoEntries(earlierFile.data(), earlierFile.size(), earlier));
    ASSERT_EQ(earlier.size(), 3u);
    TBytes secondPastTheEnd = MakeIcoFile({{20, Png(20, Red)}, {48, Png(48, Green)}});
    PatchLE32(secondPastTheEnd, 6 + 16 + 12, static_cast<std::uint32_t>(secondPastTheEnd.size()));
    TBytes noEntries = MakeIcoFile({{16, Png(16, Red)}});
    noEntries[4] = 0;
    using TRanked = std::vector<std::pair<int, std::uint64_t>>;  // directory index, pixels
    struct TCase {
        const char* What;
        TBytes File;
        TRanked Expected;
    } cases[] = {
        {"two entries, the larger second", MakeIcoFile({{24, Png(24, Red)}, {40, Png(40, Green)}}),
         {{1, 1600}, {0, 576}}},
        {"an entry wider than tall and a square one of its pixels",
         MakeIcoSharing({Encoded(Filled(64, 36, Green), itPng), Png(48, Red)}, {1, 0}), {{0, 2304}, {1, 2304}}},
        {"the second entry past the end", secondPastTheEnd, {{0, 400}}},
        {"no entries", noEntries, {}},
    };
    for (const TCase& c : cases) {
        std::vector<TIcoEntry> entries = earlier;
        ASSERT_TRUE(RankIcoEntries(c.File.data(), c.File.size(), entries)) << c.What;
        TRanked ranked;
        for (const TIcoEntry& entry : entries) ranked.push_back({entry.Index, entry.Pixels});
        EXPECT_EQ(ranked, c.Expected) << c.What;
    }
}

// Cut short as an interrupted copy leaves them, with the header's length as
// it was or set to the cut: what lies whole before the cut is read.
TEST(IconFiles, CutShortOnesOpenAtTheLargestElementBeforeTheCut) {
    const TTempDir dir;
    const TBytes icns = MakeIcnsFile({{"icp4", Png(16, Red)}, {"ic07", Png(128, Green)}, {"ic08", Png(256, Blue)}});
    const TBytes largestFirst =
        MakeIcnsFile({{"ic08", Png(256, Blue)}, {"icp4", Png(16, Red)}, {"ic07", Png(128, Green)}});
    const std::size_t lastElement = icns.size() - Png(256, Blue).size() - 8;
    // Transparency only the 32-pixel mask shows; the 128-pixel planes lose their mask to the cut.
    const TBytes planes = IcnsOf({PackedElements("is32", "s8mk", Filled(16, Red)),
                                  PackedElements("il32", "l8mk", QuartersWithAHole(32)),
                                  PackedElements("it32", "t8mk", Filled(128, Blue), 4)});
    const std::size_t largestMask = planes.size() - (8 + 128 * 128);
    // Both masks after the planes, and a PNG of the smaller size between: the
    // 16-pixel planes come first of their size, so only skipping them shows it.
    const auto [planes16, mask16] = MakeIcnsPlanes(Filled(16, Red));
    const auto [planes32, mask32] = MakeIcnsPlanes(QuartersWithAHole(32));
    const TBytes masksAfter = MakeIcnsFile(
        {{"is32", planes16}, {"il32", planes32}, {"icp4", Png(16, Green)}, {"s8mk", mask16}, {"l8mk", mask32}});
    const std::size_t firstMask = masksAfter.size() - (8 + mask32.size()) - (8 + mask16.size());
    const TBytes ico = MakeIcoFile({{16, Png(16, Red)}, {128, Png(128, Green)}, {256, Png(256, Blue)}});
    const TBytes icoLargestFirst = MakeIcoFile({{256, Png(256, Blue)}, {16, Png(16, Red)}, {128, Png(128, Green)}});
    enum THeader { hdKept, hdCut };
    struct TCase {
        const char* What;
        TBytes File;
        std::size_t CutAt;
        THeader Header;
        TGfxImage Expected;
    } cases[] = {
        {"ICNS cut 300 bytes before its end", icns, icns.size() - 300, hdKept, Filled(128, Green)},
        {"ICNS cut 300 bytes before its end, its header saying so", icns, icns.size() - 300, hdCut, Filled(128, Green)},
        {"ICNS cut in its last element's header", icns, lastElement + 5, hdKept, Filled(128, Green)},
        {"ICNS cut where its last element begins", icns, lastElement, hdKept, Filled(128, Green)},
        {"ICNS cut after its largest element", largestFirst, largestFirst.size() - 300, hdKept, Filled(256, Blue)},
        {"ICNS cut in the mask of its largest planes", planes, planes.size() - 100, hdCut, QuartersWithAHole(32)},
        {"ICNS cut where the mask of its largest planes begins", planes, largestMask, hdKept, QuartersWithAHole(32)},
        {"ICNS cut two bytes into the type of its largest planes' mask", planes, largestMask + 2, hdKept,
         QuartersWithAHole(32)},
        {"ICNS cut in the first of the masks after its planes, taking the second", masksAfter, firstMask + 100,
         hdKept, Filled(16, Green)},
        {"ICO cut 300 bytes before its end", ico, ico.size() - 300, hdKept, Filled(128, Green)},
        {"ICO cut after its largest entry", icoLargestFirst, icoLargestFirst.size() - 300, hdKept,
         Filled(256, Blue)},
    };
    for (const TCase& c : cases) {
        TBytes cut(c.File.begin(), c.File.begin() + static_cast<std::ptrdiff_t>(c.CutAt));
        if (c.Header == hdCut) PatchBE32(cut, 4, static_cast<std::uint32_t>(cut.size()));
        ExpectOpensAt(dir, cut, c.Expected, c.What);
    }
    // The header's length alone cutting the last element off a whole file.
    TBytes shortHeader = icns;
    PatchBE32(shortHeader, 4, static_cast<std::uint32_t>(icns.size() - 300));
    ExpectOpensAt(dir, shortHeader, Filled(128, Green), "ICNS whose header ends inside its last element");
    TBytes longHeader = MakeIcnsFile({{"icp4", Png(16, Red)}});
    PatchBE32(longHeader, 4, static_cast<std::uint32_t>(longHeader.size() + 1));
    ExpectOpensAt(dir, longHeader, Filled(16, Red), "ICNS longer than its bytes");
}

// Whatever a file lists, one open decodes a few of its largest elements at
// most: entries sharing their bytes are decoded once, an element refused for
// its kind is refused from its header, and smaller sizes keep their own share
// of tries, so that a small sound element is still reached. Failures that
// together cost little never stop the sound element of their size.
TEST(IconFiles, OpenInBoundedWorkWhateverTheyList) {
    const TTempDir dir;
    const TBytes damaged = MakeDamagedPng(2048, 2048, 8, 0, {200});
    std::vector<TBytes> distinct;
    for (int i = 0; i < 16; ++i) distinct.push_back(MakeDamagedPng(2048 - i, 2048, 8, 0, {200}));
    distinct.push_back(Png(16, Green));
    // Three entries of 64 x 36 pixels, two of them damaged.
    const TGfxImage wide = Filled(64, 36, Green);
    const TBytes wideDamaged = MakeDamagedPng(64, 36, 8, 2, {0, 0, 200});
    const TBytes cmyk = Jp2File(MakeBlankJ2k(2048, 2048, 4), 2048, 2048, 4, Jp2Cmyk);
    // Alike bytes, each at a place of its own: none shares another's span.
    std::vector<TBytes> manySmallDamaged(150, MakeDamagedPng(128, 128, 8, 2, {0, 0, 200}));
    manySmallDamaged.push_back(Png(16, Green));
    // Depths of one size past the floor of work: the share of their size lets
    // up to twice its largest picture fail.
    const TBytes damaged1024 = MakeDamagedPng(1024, 1024, 8, 2, {0, 0, 200});
    const std::vector<std::pair<int, TBytes>> threeDamaged1024(3, {1024, damaged1024});
    std::vector<std::pair<int, TBytes>> shareReached = threeDamaged1024, shareSpent = threeDamaged1024;
    shareReached.push_back({1024, Png(1024, Green)});
    shareSpent.push_back({1024, damaged1024});
    shareSpent.push_back({1024, Png(1024, Green)});
    shareSpent.push_back({16, Png(16, Blue)});
    // Failures that reach the floor of work exactly, in a size of their own.
    std::vector<TBytes> floorOf64Damaged(256, MakeDamagedPng(64, 64, 8, 2, {0, 0, 200}));
    floorOf64Damaged.push_back(Png(32, Green));
    struct TCase {
        const char* What;
        TBytes File;
        TGfxImage Expected;
        std::uint64_t MostDecodes;
    } cases[] = {
        {"ICO of 64 entries sharing one damaged PNG, and a sound one",
         MakeIcoSharing({damaged, Png(16, Green)}, ManyThenOne(64)), Filled(16, Green), 2},
        {"ICO of 16 damaged PNGs each of its own, and a sound one", MakeIcoSharing(distinct, EachOnce(distinct.size())),
         Filled(16, Green), 5},
        {"ICO of 64 entries sharing one 1-bit bitmap with an index past its palette, and a sound one",
         MakeIcoSharing({BitmapWithAStrayIndex(2048, 1024), Png(16, Green)}, ManyThenOne(64)), Filled(16, Green),
         2},
        {"ICO of three entries of one size, the last sound",
         MakeIcoSharing({wideDamaged, wideDamaged, Encoded(wide, itPng)}, {0, 1, 2}), wide, 3},
        // One size at several depths, the first damaged: it opens at that size.
        {"ICO of a sound 8, four damaged depths of 16, then a sound 16",
         MakeIcoFile({{8, Png(8, Red)},
                      {16, BitmapWithAStrayIndex(16, 16)},
                      {16, MakeDamagedPng(16, 16, 8, 0, {90})},
                      {16, MakeDamagedPng(16, 16, 8, 2, {0, 0, 200})},
                      {16, MakeDamagedPng(16, 16, 16, 6, {0, 0, 0, 0, 0xC8, 0, 0xFF, 0xFF})},
                      {16, Png(16, Green)}}),
         Filled(16, Green), 5},
        {"ICO of two damaged depths of 20, then a sound 20",
         MakeIcoFile({{20, MakeDamagedPng(20, 20, 8, 6, {0, 0, 200, 255})},
                      {20, MakeDamagedPng(20, 20, 8, 2, {200, 0, 0})},
                      {20, Png(20, Blue)}}),
         Filled(20, Blue), 3},
        {"ICO of three damaged depths of 48, a sound 48, then a sound 24",
         MakeIcoFile({{48, MakeDamagedPng(48, 48, 16, 2, {0, 0, 0, 0, 0xC8, 0})},
                      {48, BitmapWithAStrayIndex(48, 48)},
                      {48, MakeDamagedPng(48, 48, 8, 4, {90, 255})},
                      {48, Png(48, Blue)},
                      {24, Png(24, Red)}}),
         Filled(48, Blue), 4},
        // Failures past the floor of work: the share of their size stops them.
        {"ICO of 150 damaged 128-pixel entries each of its own, and a sound 16",
         MakeIcoSharing(manySmallDamaged, EachOnce(manySmallDamaged.size())), Filled(16, Green), 65},
        {"ICO of three damaged depths of 1024, then a sound 1024", MakeIcoFile(shareReached), Filled(1024, Green), 4},
        {"ICO of four damaged depths of 1024, a sound 1024 past its size's share, then a sound 16",
         MakeIcoFile(shareSpent), Filled(16, Blue), 5},
        {"ICO of 256 damaged 64-pixel entries each of its own, and a sound 32",
         MakeIcoSharing(floorOf64Damaged, EachOnce(floorOf64Damaged.size())), Filled(32, Green), 257},
        {"ICNS of CMYK JPEG 2000 elements, and a sound one",
         MakeIcnsFile({{"ic10", cmyk},
                       {"ic09", cmyk},
                       {"ic14", cmyk},
                       {"ic07", Jp2File(MakeBlankJ2k(160, 96, 4), 160, 96, 4, Jp2Srgb)}}),
         Filled(160, 96, {64, 64, 64, 128}), 1},
    };
    for (const TCase& c : cases) {
        ExpectOpensAt(dir, c.File, c.Expected, c.What);
        const std::uint64_t before = IconElementDecodes();
        TOpenedImage opened = TImageSource::FromData(c.File).Open();
        int w = 0, h = 0;
        EXPECT_TRUE(opened.GetImageSize(w, h)) << c.What;
        EXPECT_FALSE(opened.CreateImage().IsNull()) << c.What;
        EXPECT_FALSE(opened.CreateThumbnail(8).IsNull()) << c.What;
        EXPECT_LE(IconElementDecodes() - before, c.MostDecodes) << c.What;
    }
}

TEST(IconFiles, DamagedOnesAreRefused) {
    const TBytes good = MakeIcnsFile({{"icp4", Png(16, Red)}});
    TBytes elementBelowItsHeader = good;
    PatchBE32(elementBelowItsHeader, 12, 4);
    TBytes elementOfLengthZero = good;
    PatchBE32(elementOfLengthZero, 12, 0);
    TBytes elementPastTheEnd = good;
    PatchBE32(elementPastTheEnd, 12, 0xFFFFFFF0u);
    TBytes planes = MakeIcnsPlanes(Filled(16, Red)).first;
    const TBytes planesEndingEarly(planes.begin(), planes.end() - 1);
    // 767 of the 768 bytes, then a run of 130.
    TBytes runPastTheEnd = PackIcnsPlane(TBytes(767, 7));
    runPastTheEnd.insert(runPastTheEnd.end(), {255, 7});
    const TBytes icnsOfAnOlderKind = MakeIcnsFile({{"ICN#", TBytes(256, 0xF0)}});
    TBytes icoLongDirectory = MakeIcoFile({{16, Png(16, Red)}, {32, Png(32, Red)}});
    icoLongDirectory[4] = 200;
    // The slot left after the directory tells a size of its own.
    TBytes icoNoEntries = WithDirectorySize(MakeIcoFile({{16, Png(16, Red)}}), 96, 126);
    icoNoEntries[4] = 0;
    TBytes icoEntriesPastTheEnd = MakeIcoFile({{16, Png(16, Red)}});
    PatchLE32(icoEntriesPastTheEnd, 6 + 12, static_cast<std::uint32_t>(icoEntriesPastTheEnd.size()));
    struct TCase {
        const char* What;
        TBytes File;
    } cases[] = {
        {"ICNS cut inside its only element", TBytes(good.begin(), good.end() - 10)},
        {"ICNS cut inside its only element, of a kind the toolkit reads",
         TBytes(icnsOfAnOlderKind.begin(), icnsOfAnOlderKind.end() - 10)},
        {"ICNS element shorter than its header", elementBelowItsHeader},
        {"ICNS element of length 0", elementOfLengthZero},
        {"ICNS element past the end", elementPastTheEnd},
        {"ICNS planes that end early", MakeIcnsFile({{"is32", planesEndingEarly}})},
        {"ICNS run past the planes", MakeIcnsFile({{"is32", runPastTheEnd}})},
        {"ICNS mask shorter than a plane", MakeIcnsFile({{"is32", planes}, {"s8mk", TBytes(255, 255)}})},
        {"ICNS it32 shorter than its zero bytes", MakeIcnsFile({{"it32", {0, 0}}})},
        {"ICNS element neither PNG nor JPEG 2000", MakeIcnsFile({{"ic08", {'n', 'o', 't', ' ', 'a', ' ', 'p'}}})},
        {"ICNS every element damaged",
         MakeIcnsFile({{"is32", planesEndingEarly}, {"ic08", Cut(Png(256, Blue))}, {"ic07", Cut(Png(128, Blue))}})},
        {"ICO directory longer than the file", icoLongDirectory},
        {"ICO directory of no entries, a slot's worth of bytes after it", icoNoEntries},
        {"ICO entry past the end, and no other", icoEntriesPastTheEnd},
        {"ICO entry whose PNG has no header first, and no other", MakeIcoFile({{64, PngWithoutHeaderFirst()}})},
    };
    for (const TCase& c : cases) {
        const TImageSource source = TImageSource::FromData(c.File);
        EXPECT_TRUE(source.CreateImage().IsNull()) << c.What;
        EXPECT_TRUE(source.CreateThumbnail(8).IsNull()) << c.What;
        // No picture opens, so there is no size to tell.
        int w = 0, h = 0;
        EXPECT_FALSE(source.GetImageSize(w, h)) << c.What;
    }
}

// A bitmap entry reads alike whatever its size, its mask applied, at the
// size its header gives whatever the directory says.
TEST(IconFiles, BitmapEntriesReadAlikeAtAnySize) {
    struct TCase {
        std::string What;
        TBytes File;
        TGfxImage Expected;
    };
    std::vector<TCase> cases;
    for (int bits : {1, 4, 8, 24, 32})
        for (int side : {16, 300}) {
            const TGfxImage picture = TwoColoursAndACorner(side, side);
            cases.push_back({std::to_string(bits) + " bits at " + std::to_string(side),
                             MakeIcoFile({{side, MakeIcoBitmap(picture, bits)}}), picture});
        }
    const TGfxImage wide = TwoColoursAndACorner(300, 200), small = TwoColoursAndACorner(32, 32),
                    odd = TwoColoursAndACorner(37, 21), tall = TwoColoursAndACorner(24, 40);
    const TGfxImage blackCorner = TwoColoursAndACorner(300, 200, {0, 0, 0, 255});
    const TGfxImage square = TwoColoursAndACorner(16, 16);
    TBytes maskAByteShort = MakeIcoBitmap(TwoColoursAndACorner(300, 200), 24);
    maskAByteShort.pop_back();
    // A later kind of header, 84 bytes longer: the palette follows it.
    TBytes longerHeader = MakeIcoBitmap(odd, 8);
    longerHeader.insert(longerHeader.begin() + 40, 84, 0);
    PatchLE32(longerHeader, 0, 124);
    cases.push_back({"24 bits, 300 x 200", MakeIcoFile({{300, MakeIcoBitmap(wide, 24)}}), wide});
    cases.push_back({"4 bits, 37 x 21, padded rows",
                     WithDirectorySize(MakeIcoFile({{37, MakeIcoBitmap(odd, 4)}}), 37, 21), odd});
    cases.push_back({"1 bit, 24 x 40", WithDirectorySize(MakeIcoFile({{24, MakeIcoBitmap(tall, 1)}}), 24, 40), tall});
    cases.push_back({"32 bits, every alpha 0: the mask tells, at 16",
                     MakeIcoFile({{16, MakeIcoBitmap(square, {.Bits = 32, .AlphaZero = true})}}), square});
    cases.push_back({"32 bits, every alpha 0: the mask tells, at 300 x 200",
                     MakeIcoFile({{300, MakeIcoBitmap(wide, {.Bits = 32, .AlphaZero = true})}}), wide});
    cases.push_back({"directory 16 over a header of 32", MakeIcoFile({{16, MakeIcoBitmap(small, 24)}}), small});
    cases.push_back({"directory 48 over a header of 37 x 21", MakeIcoFile({{48, MakeIcoBitmap(odd, 8)}}), odd});
    cases.push_back({"8 bits, a palette of 2 colours told",
                     MakeIcoFile({{300, MakeIcoBitmap(wide, {.Bits = 8, .PaletteEntries = 2})}}), wide});
    cases.push_back({"4 bits, a palette of 32 colours told, more than an index reaches",
                     MakeIcoFile({{300, MakeIcoBitmap(wide, {.Bits = 4, .PaletteEntries = 32})}}), wide});
    cases.push_back({"32 bits without mask rows, at 16",
                     MakeIcoFile({{16, MakeIcoBitmap(square, {.Bits = 32, .Mask = false})}}), square});
    cases.push_back({"32 bits without mask rows, at 300 x 200",
                     MakeIcoFile({{300, MakeIcoBitmap(wide, {.Bits = 32, .Mask = false})}}), wide});
    cases.push_back({"24 bits without mask rows are opaque",
                     MakeIcoFile({{300, MakeIcoBitmap(blackCorner, {.Bits = 24, .Mask = false})}}), blackCorner});
    cases.push_back({"24 bits, the mask a byte short, are opaque", MakeIcoFile({{300, maskAByteShort}}), blackCorner});
    cases.push_back({"8 bits after a header of 124 bytes", MakeIcoFile({{37, longerHeader}}), odd});
    for (const TCase& c : cases) {
        const TImageSource source = TImageSource::FromData(c.File);
        ExpectSameImage(source.CreateImage(), c.Expected, c.What);
        int w = 0, h = 0;
        EXPECT_TRUE(source.GetImageSize(w, h)) << c.What;
        EXPECT_EQ(w, c.Expected.Width()) << c.What;
        EXPECT_EQ(h, c.Expected.Height()) << c.What;
    }
}

}  // namespace icon_files_test
