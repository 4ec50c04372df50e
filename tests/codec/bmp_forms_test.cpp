// BMP files of every form the toolkit's "bmp" and "dib" readers take, whole
// and cut short, show no pixel the file does not hold: loaded in two
// processes whose allocators fill new memory differently, they give the same
// pixels, and only the whole ones open, whatever their name. Files too large
// to be read whole are looked at as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>

#include "platform/codec/codec.h"
#include "tests/codec/bmp_fixtures.h"
#include "tests/codec/picture_fixtures.h"
#include "tests/codec/sparse_file.h"
#include "tests/gfx/pixels_test_support.h"
#include "tests/support/temp_dir.h"

namespace bmp_forms {

const std::string Damaged = "it is cut short or damaged";
const std::string NotAPicture = "it is not a picture of any kind the program reads";

std::string FormName(const TBmpForm& F) {
    const char* codings[] = {"uncoded", "8-bit runs", "4-bit runs", "bit fields"};
    return std::to_string(F.HeaderSize) + "-byte header" + (F.LongSides ? " of 32-bit sides, " : ", ") +
           std::to_string(F.Bits) + " bits, " + codings[F.Coding] +
           (F.TopDown ? ", top first" : "") + (F.AlphaMask ? ", alpha mask" : "") + (F.Dib ? ".dib" : ".bmp");
}

// Every header size, depth and coding the reader takes, rows either way
// where the form allows, with and without the file header; and the 16-byte
// header with 32-bit sides, which it is given in the core form.
std::vector<TBmpForm> EveryForm() {
    std::vector<TBmpForm> forms;
    for (const int header : {12, 16, 40, 52, 56, 64, 108, 124})
        for (const int bits : {1, 4, 8, 16, 24, 32}) {
            std::vector<TBmpCoding> codings = {bcRgb};
            if (IsWindowsBmpHeader(header)) {
                if (bits == 16 || bits == 32) codings.push_back(bcBitFields);
                if (bits == 8) codings.push_back(bcRle8);
                if (bits == 4) codings.push_back(bcRle4);
            }
            for (const TBmpCoding coding : codings)
                for (const bool topDown : {false, true}) {
                    if (topDown && (coding == bcRle8 || coding == bcRle4)) continue;
                    for (const bool dib : {false, true}) {
                        forms.push_back({bits, coding, header, topDown, false, dib});
                        // The header's alpha mask makes the reader decode 32-bit pixels with alpha.
                        if (header >= 108 && bits >= 16 && coding == bcRgb)
                            forms.push_back({bits, coding, header, topDown, false, dib, true});
                    }
                }
        }
    for (const int bits : {1, 4, 8, 16, 24, 32})
        for (const bool topDown : {false, true})
            for (const bool dib : {false, true}) forms.push_back({bits, bcRgb, 16, topDown, false, dib, false, true});
    return forms;
}

std::uint32_t LittleEndian32(const TBytes& B, std::size_t At) {
    return B[At] | B[At + 1] << 8 | B[At + 2] << 16 | std::uint32_t(B[At + 3]) << 24;
}

// The file of Form, and where its pixels start.
TBytes FileOf(const TGfxImage& Image, const TBmpForm& Form, std::size_t& PixelsAt) {
    TBmpForm withFileHeader = Form;
    withFileHeader.Dib = false;
    const TBytes bmp = MakeBmp(Image, withFileHeader);
    PixelsAt = LittleEndian32(bmp, 10) - (Form.Dib ? 14 : 0);
    return Form.Dib ? TBytes(bmp.begin() + 14, bmp.end()) : bmp;
}

// Inside the file header, inside and right after the header size, inside the
// header (a byte short of 16 bytes of it), where the masks and palette start,
// inside them, either side of the pixels' start, in the middle of the pixels,
// and a few bytes short.
std::vector<std::size_t> Cuts(std::size_t Size, const TBmpForm& Form, std::size_t PixelsAt) {
    const std::size_t info = Form.Dib ? 0 : 14, tables = info + static_cast<std::size_t>(Form.HeaderSize);
    std::vector<std::size_t> cuts = {info + 2, info + 3, info + 4, info + 10, info + 15, tables, tables + 5,
                                     PixelsAt - 1, PixelsAt + 5, (PixelsAt + Size) / 2, Size - 3, Size - 1};
    if (!Form.Dib) cuts.push_back(2);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    cuts.erase(std::remove_if(cuts.begin(), cuts.end(), [&](std::size_t c) { return c == 0 || c >= Size; }),
               cuts.end());
    return cuts;
}

void Write(const std::string& File, const TBytes& Bytes) {
    std::ofstream(File, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// Starts the child program (decode_files.cpp) on the files List names, its
// allocator filling new memory with Fill, writing to Output.
void StartChild(QProcess& Child, const std::string& List, const std::string& Output, int Fill) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString fill = QString::number(Fill);
    environment.insert("MALLOC_PERTURB_", fill);
    // The address sanitizer's allocator fills only the first 4 KiB unless told.
    const QString asan = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "malloc_fill_byte=" + fill +
                                           ":max_malloc_fill_size=268435456");
    Child.setProcessEnvironment(environment);
    Child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Child.start(DECODE_FILES_PROGRAM, {QString::fromStdString(List), QString::fromStdString(Output)});
}

// What the child got for each file, by name, once it has ended well.
std::map<std::string, std::string> ChildRecords(QProcess& Child, const std::string& Output) {
    const bool done = Child.waitForFinished(600000);
    EXPECT_TRUE(done && Child.exitStatus() == QProcess::NormalExit && Child.exitCode() == 0)
        << "the child writing " << Output << " failed";
    std::map<std::string, std::string> records;
    std::ifstream in(Output, std::ios::binary);
    for (std::string name; std::getline(in, name, '\t');) {
        std::string length;
        std::getline(in, length);
        std::string record(std::stoul(length), '\0');
        in.read(record.data(), static_cast<std::streamsize>(record.size()));
        records[name] = record;
    }
    return records;
}

// The first lines of a record: "size ...", "picture WxH", "thumbnail WxH", "reason ...".
std::vector<std::string> Lines(const std::string& Record) {
    std::istringstream in(Record);
    std::vector<std::string> lines(4);
    for (std::string& line : lines) std::getline(in, line);
    return lines;
}

}  // namespace bmp_forms

using namespace bmp_forms;

TEST(BmpForms, EveryFormWholeOrCutShowsOnlyPixelsItsFileHolds) {
    const TTempDir dir;
    const TGfxImage picture = ColourPicture(13, 7, 16), twoColours = ColourPicture(13, 7, 2);
    std::map<std::string, bool> whole;  // by file name
    std::ofstream list(dir.File("list"));
    int index = 0;
    for (const TBmpForm& form : EveryForm()) {
        std::size_t pixelsAt = 0;
        const TBytes file = FileOf(form.Bits == 1 ? twoColours : picture, form, pixelsAt);
        std::vector<std::string> names = {FormName(form)};
        // Most programs that write ".dib" files keep the file header.
        if (!form.Dib) names.push_back(FormName(form) + " named.dib");
        std::vector<std::pair<std::string, TBytes>> files;
        for (const std::string& name : names) {
            files.push_back({name, file});
            for (const std::size_t cut : Cuts(file.size(), form, pixelsAt))
                files.push_back(
                    {"cut to " + std::to_string(cut) + ", " + name, TBytes(file.begin(), file.begin() + cut)});
        }
        for (const auto& [what, bytes] : files) {
            const std::string path = dir.File(std::to_string(index++) + " " + what);
            Write(path, bytes);
            list << path << '\n';
            whole[path] = bytes.size() == file.size();
        }
    }
    list.close();
    QProcess firstChild, secondChild;
    StartChild(firstChild, dir.File("list"), dir.File("first"), 0x5A);
    StartChild(secondChild, dir.File("list"), dir.File("second"), 0xA5);
    const auto first = ChildRecords(firstChild, dir.File("first"));
    const auto second = ChildRecords(secondChild, dir.File("second"));
    ASSERT_EQ(first.size(), whole.size());
    ASSERT_EQ(second.size(), whole.size());
    for (const auto& [path, isWhole] : whole) {
        const std::string what = path.substr(dir.Path().size() + 1);
        const std::string& record = first.at(path);
        EXPECT_TRUE(record == second.at(path)) << what << ": the two runs differ";
        const std::vector<std::string> lines = Lines(record);
        if (isWhole) {
            EXPECT_EQ(lines[0], "size 1 13x7") << what;
            EXPECT_EQ(lines[1], "picture 13x7") << what;
            EXPECT_EQ(lines[3], "reason ") << what;
        } else {
            EXPECT_EQ(lines[1], "picture 0x0") << what;
            EXPECT_EQ(lines[3].rfind("reason " + Damaged, 0), 0u) << what << ": " << lines[3];
        }
    }
}

namespace bmp_forms {

// A BMP file's headers for a picture of Width x Height, Bits a pixel, its
// pixels at PixelsAt: a 40-byte header, a palette of 256 grey levels up to
// 8 bits. ImageBytes: the size the header gives the pixels.
TBytes BmpHeaders(int Width, int Height, int Bits, TBmpCoding Coding, std::uint32_t PixelsAt, bool Dib,
                  std::uint32_t ImageBytes = 0) {
    TBytes b;
    if (!Dib) {
        b = {'B', 'M'};
        PutLE(b, 0, 4);
        PutLE(b, 0, 4);
        PutLE(b, PixelsAt, 4);
    }
    for (const std::uint32_t field : {40u, std::uint32_t(Width), std::uint32_t(Height)}) PutLE(b, field, 4);
    PutLE(b, 1, 2);
    PutLE(b, static_cast<std::uint32_t>(Bits), 2);
    for (const std::uint32_t field : {std::uint32_t(Coding), ImageBytes, 2835u, 2835u, 0u, 0u}) PutLE(b, field, 4);
    if (Bits <= 8)
        for (std::uint32_t grey = 0; grey < 256; ++grey) PutLE(b, grey * 0x010101u, 4);
    return b;
}

}  // namespace bmp_forms

// Files over 1 GiB are not read whole; their headers and run-length codes
// are read from the file where they are, a piece at a time.
TEST(BmpForms, AFileOverOneGibibyteIsLookedAtWhereItsPixelsAre) {
    const TTempDir dir;
    constexpr std::uint32_t gib = 1u << 30;
    const TBytes grey(16 * 48, 0x80), rowEnds(2 * 7, 0);
    struct TCase {
        std::string Name;
        TBytes Head, Tail;
        std::uint64_t Size;
        int Width = 0;  // 0: refused as damaged
        int Grey = 0;   // of its pixels
    } cases[] = {
        {"pixels after 1 GiB.bmp", BmpHeaders(16, 16, 24, bcRgb, gib, false), grey, gib + grey.size(), 16, 0x80},
        {"pixels after 1 GiB, cut short.bmp", BmpHeaders(1000, 1000, 24, bcRgb, gib, false), grey, gib + 4096},
        {"pixels before the end of 1 GiB.dib", BmpHeaders(16, 16, 24, bcRgb, 0, true, 16 * 48), grey,
         gib + grey.size(), 16, 0x80},
        // Runs from 1 GiB on: seven row ends, then nothing stored.
        {"run-length codes after 1 GiB.bmp", BmpHeaders(16, 7, 8, bcRle8, gib, false), rowEnds, gib + rowEnds.size(),
         16, 0},
        {"run-length codes after 1 GiB, cut short.bmp", BmpHeaders(16, 5000, 8, bcRle8, gib, false), rowEnds,
         gib + 4096},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File(c.Name);
        ASSERT_TRUE(WriteSparse(file, c.Head, c.Tail, c.Size));
        TOpenedImage opened = TImageSource::FromFile(file).Open();
        const TGfxImage image = opened.CreateImage();
        if (c.Width == 0) {
            EXPECT_TRUE(image.IsNull());
            EXPECT_TRUE(opened.CreateThumbnail(8).IsNull());
            EXPECT_EQ(opened.Failure(), Damaged);
        } else {
            ASSERT_FALSE(image.IsNull()) << opened.Failure();
            EXPECT_EQ(image.Width(), c.Width);
            EXPECT_EQ(ImagePixel(image, 0, 0), (TRgba{c.Grey, c.Grey, c.Grey, 255}));
            EXPECT_EQ(ImagePixel(image, c.Width - 1, image.Height() - 1), (TRgba{c.Grey, c.Grey, c.Grey, 255}));
            EXPECT_EQ(opened.CreateThumbnail(8).Width(), 8);
        }
        std::remove(file.c_str());
    }
}

namespace bmp_forms {

// A picture Width wide in a 16-byte header of 32-bit sides, of Rows rows
// (top first when negative).
TBytes LongSided(int Width, int Rows) {
    return MakeBmp(ColourPicture(Width, std::abs(Rows), 16), {24, bcRgb, 16, Rows < 0, false, false, false, true});
}

// A picture in a Windows header of 52 or 56 bytes, which holds the masks.
TBytes MasksInTheHeader(int HeaderSize, int Bits, TBmpCoding Coding, bool TopDown = false, bool AlphaMask = false,
                        bool Dib = false) {
    return MakeBmp(ColourPicture(13, 7, 16), {Bits, Coding, HeaderSize, TopDown, false, Dib, AlphaMask, true});
}

}  // namespace bmp_forms

// Headers the reader reads otherwise than their writer meant: it reads the
// 12-byte core form from every header whose size it does not know as a
// Windows one, and takes bit masks after a 64-byte header. Files that then
// hold fewer pixels than it reads are damaged. A 16-byte header with 32-bit
// sides is given to it in the core form, so its sides must fit in 16 bits.
// The Windows headers of 52 and 56 bytes, the 40-byte one and its masks,
// are not read, whole or cut; headers of those sizes in the core form are.
TEST(BmpForms, HeadersAreReadAsTheReaderReadsThem) {
    const TTempDir dir;
    const TGfxImage picture = ColourPicture(13, 7, 16);
    // A 52-byte header whose second 32-bit field has its top bit set: read
    // in the core form, as 16-bit sides, 13 x 32,761 pixels top first.
    TBytes headerOnly = MakeBmp(picture, {24, bcRgb, 16});
    headerOnly.resize(14 + 16);
    TBytes topBitSet = MakeBmp(picture, {24, bcRgb, 52});
    topBitSet[14 + 7] = 0x80;
    // A 64-byte header with bit masks that follow it nowhere: the reader takes
    // the first pixels for them.
    TBytes noMasks = MakeBmp(picture, {32, bcBitFields, 64});
    noMasks.erase(noMasks.begin() + 14 + 64, noMasks.begin() + 14 + 64 + 12);
    noMasks[10] -= 12;
    TBytes twoPlanes = LongSided(13, 7);
    twoPlanes[14 + 12] = 2;
    const TBytes masks52 = MasksInTheHeader(52, 32, bcBitFields), alpha56 = MasksInTheHeader(56, 32, bcRgb, false, true);
    TBytes twoPlanes52 = MasksInTheHeader(52, 24, bcRgb);
    twoPlanes52[14 + 12] = 2;
    const struct {
        std::string Name;
        TBytes Bytes;
        std::string Reason;
    } cases[] = {
        {"16-byte header and nothing after it.bmp", headerOnly, Damaged},
        {"52-byte header, a top bit set.bmp", topBitSet, Damaged},
        {"64-byte header without its masks.bmp", noMasks, Damaged},
        {"64-byte header with its masks.bmp", MakeBmp(picture, {32, bcBitFields, 64}), ""},
        {"52-byte header in the core form.bmp", MakeBmp(picture, {24, bcRgb, 52}), ""},
        {"16-byte header of 32-bit sides, 32767 wide.bmp", LongSided(32767, 2), ""},
        {"16-byte header of 32-bit sides, 32768 wide.bmp", LongSided(32768, 2), NotAPicture},
        {"16-byte header of 32-bit sides, 32767 rows.bmp", LongSided(2, 32767), ""},
        {"16-byte header of 32-bit sides, 32768 rows.bmp", LongSided(2, 32768), NotAPicture},
        {"16-byte header of 32-bit sides, 32768 rows top first.bmp", LongSided(2, -32768), ""},
        {"16-byte header of 32-bit sides, 32769 rows top first.bmp", LongSided(2, -32769), NotAPicture},
        {"16-byte header of 32-bit sides, two planes.bmp", twoPlanes, Damaged},
        {"52-byte Windows header, 24 bits.bmp", MasksInTheHeader(52, 24, bcRgb), NotAPicture},
        {"52-byte Windows header, 32 bits with masks.bmp", masks52, NotAPicture},
        {"52-byte Windows header, 8 bits top first.dib", MasksInTheHeader(52, 8, bcRgb, true, false, true), NotAPicture},
        {"56-byte Windows header, 16 bits with masks.bmp", MasksInTheHeader(56, 16, bcBitFields), NotAPicture},
        {"56-byte Windows header, 32 bits and an alpha mask.bmp", alpha56, NotAPicture},
        {"56-byte Windows header, 32 bits and an alpha mask.dib", MasksInTheHeader(56, 32, bcRgb, false, true, true),
         NotAPicture},
        {"56-byte Windows header, 4-bit runs.bmp", MasksInTheHeader(56, 4, bcRle4), NotAPicture},
        {"52-byte Windows header, cut in its pixels.bmp", Cut(masks52, masks52.size() - 3), NotAPicture},
        // Its Windows fields, all 40 bytes of them, tell its form.
        {"56-byte Windows header, cut after 40 bytes of it.bmp", Cut(alpha56, 14 + 40), NotAPicture},
        {"56-byte Windows header, cut after 39 bytes of it.bmp", Cut(alpha56, 14 + 39), Damaged},
        {"52-byte Windows header, two planes.bmp", twoPlanes52, Damaged},
        {"56-byte header in the core form.dib", MakeBmp(picture, {8, bcRgb, 56, true, false, true}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File(c.Name);
        Write(file, c.Bytes);
        TOpenedImage opened = TImageSource::FromFile(file).Open();
        const TGfxImage image = opened.CreateImage();
        EXPECT_EQ(image.IsNull(), !c.Reason.empty());
        EXPECT_EQ(opened.CreateThumbnail(8).IsNull(), !c.Reason.empty());
        EXPECT_EQ(opened.Failure(), c.Reason);
        // Bytes tell no reader that they are a DIB: only a file's name does.
        if (!c.Name.ends_with(".dib")) {
            EXPECT_EQ(TImageSource::FromData(c.Bytes).Open().Failure(), c.Reason);
        }
        // The headers of a damaged file may tell a size; a picture the
        // program does not read has none.
        if (c.Reason == Damaged) continue;
        int width = 0, height = 0;
        EXPECT_EQ(opened.GetImageSize(width, height), c.Reason.empty());
        EXPECT_EQ(width, image.Width());
        EXPECT_EQ(height, image.Height());
    }
}

// The reader refuses pictures of more than 16384 x 16384 pixels, and the
// codec those of more than its own limit (8192 x 8192 pixels), told by their
// size before anything is decoded; these files hold no pixels at all.
TEST(BmpForms, PicturesAtTheLimitsAreToldByTheirSize) {
    const TTempDir dir;
    const struct {
        std::string Name;
        int Width, Height;  // a negative height: rows top first
        bool Sized;
        std::string Reason;
    } cases[] = {
        {"the reader's largest", 16384, 16384, true, ""},
        {"the reader's largest, top first", 16384, -16384, true, ""},
        {"a row more than the reader's largest", 16384, 16385, false, Damaged},
        {"the codec's largest", 8192, 8192, true, Damaged},
        {"a column more than the codec's largest", 8193, 8192, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = dir.File("picture.bmp");
        Write(file, BmpHeaders(c.Width, c.Height, 24, bcRgb, 54, false));
        TOpenedImage opened = TImageSource::FromFile(file).Open();
        int width = 0, height = 0;
        EXPECT_EQ(opened.GetImageSize(width, height), c.Sized);
        if (c.Sized) {
            EXPECT_EQ(width, c.Width);
            EXPECT_EQ(height, std::abs(c.Height));
        }
        EXPECT_TRUE(opened.CreateImage().IsNull());
        EXPECT_EQ(opened.Failure(), c.Reason);
    }
}
