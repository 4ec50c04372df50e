// Icon files written by the program and by outside tools open again at their
// largest picture: the bitmap's load, the codec's size and the thumbnail.
#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <string>
#include <vector>

#include "app/icns_writer.h"
#include "app/ico_writer.h"
#include "icon_test_support.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_filter.h"

namespace icon_files_reopened_test {

using namespace icontest;
using Bytes = std::vector<std::uint8_t>;

// An opaque icon of one colour, for the sizes that are not the largest of a
// file; the largest is a pattern, told apart from them.
TTestIcon Plain(int Size) { return FilledIcon(Size, 200, 30, 30, 255); }

// Every pixel of Bitmap against Icon, both premultiplied: a lossless store of
// straight colour brings them back within a step of rounding.
void ExpectIconPixels(const TsxBitmap& Bitmap, const TTestIcon& Icon, const std::string& What) {
    // Asserting the size first stops the test before the loop indexes Bits() with Icon.Size, so a
    // smaller bitmap is never read past its end.
    ASSERT_EQ(Bitmap.Width(), Icon.Size) << What;
    ASSERT_EQ(Bitmap.Height(), Icon.Size) << What;
    for (int y = 0; y < Icon.Size; ++y)
        for (int x = 0; x < Icon.Size; ++x) {
            // Bits() is read as packed 32-bit words, row by row, with no padding between rows.
            const std::uint32_t pixel = Bitmap.Bits()[std::size_t(y) * Icon.Size + x];
            // The word's bytes are taken from the least significant up and compared in that order
            // with the icon's R, G, B, A bytes.
            const std::uint8_t read[4] = {std::uint8_t(pixel), std::uint8_t(pixel >> 8), std::uint8_t(pixel >> 16),
                                          std::uint8_t(pixel >> 24)};
            const std::uint8_t* expected = Icon.Bytes.data() + (std::size_t(y) * Icon.Size + x) * 4;
            // A tolerance of one per channel absorbs rounding from premultiplied to straight
            // colour and back.
            for (int c = 0; c < 4; ++c)
                ASSERT_NEAR(read[c], expected[c], 1) << What << " at " << x << ", " << y << " channel " << c;
        }
}

void WritePng(const TTestIcon& Icon, const std::string& FileName) {
    // This QImage constructor wraps the icon's buffer without copying it. Converting to straight
    // RGBA before saving makes the PNG hold straight colour, as an outside file would.
    QImage image(Icon.Bytes.data(), Icon.Size, Icon.Size, Icon.Size * 4, QImage::Format_RGBA8888_Premultiplied);
    ASSERT_TRUE(image.convertToFormat(QImage::Format_RGBA8888).save(QString::fromStdString(FileName)));
}

using TElementMaker = bool (*)(const TIconPixels&, TStream&, std::string&);

// An ICNS file of the program's own elements in the order given.
Bytes IcnsOfElements(const std::vector<std::pair<TElementMaker, const TTestIcon*>>& Elements) {
    // Elements are gathered first so the header can carry the file's total length: 8 bytes for the
    // tag and the length, plus the elements. For example, 1000 bytes of elements give 1008.
    TMemoryStream elements;
    std::string error;
    // A maker that fails records a test failure, but the file is still assembled from whatever was
    // written.
    for (const auto& [make, icon] : Elements) EXPECT_TRUE(make(icon->View(), elements, error)) << error;
    TMemoryStream file;
    file.WriteString("icns");
    WriteLongBE(file, static_cast<std::uint32_t>(8 + elements.Size()));
    file.WriteBuffer(elements.Bytes().data(), elements.Size());
    return file.Bytes();
}

// A plain function with TElementMaker's exact signature that forwards to MakeIc08, so it can sit
// in the element list beside MakeIs32 and the others.
bool MakeIc08WithItsEncoder(const TIconPixels& Image, TStream& Stream, std::string& Error) {
    return MakeIc08(Image, Stream, Error);
}

void WriteFile(const std::string& FileName, const Bytes& Content) {
    // Binary mode keeps the bytes exactly as given, with no newline translation.
    std::ofstream(FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(Content.data()), static_cast<std::streamsize>(Content.size()));
}

class IconFilesReopened : public ::testing::Test {
protected:
    // The file's picture through every way the program reads one: whole, its
    // size, and a thumbnail half as large.
    void ExpectOpensAt(const std::string& FileName, const TTestIcon& Largest, const std::string& What) {
        // Starts at 1 x 1, so a load that succeeds has to resize the bitmap to the file's picture.
        TsxBitmap loaded(1, 1);
        ASSERT_TRUE(loaded.LoadFromFile(FileName)) << What;
        ExpectIconPixels(loaded, Largest, What);
        // The codec is made from DefaultFilterClass and held by TOwned for the rest of this check.
        TOwned<TsxFilter> codec(DefaultFilterClass->Create());
        const TsxPoint size = codec->GetImageSize(FileName);
        EXPECT_EQ(size.X, Largest.Size) << What;
        EXPECT_EQ(size.Y, Largest.Size) << What;
        TsxBitmap thumb(1, 1);
        // Integer halving: 256 gives 128 and 128 gives 64. The thumbnail is asked for that box and
        // must come out exactly that size, which holds for the square pictures used here.
        const float half = static_cast<float>(Largest.Size / 2);
        ASSERT_TRUE(thumb.LoadThumbnailFromFile(FileName, half, half, false)) << What;
        EXPECT_EQ(thumb.Width(), Largest.Size / 2) << What;
        EXPECT_EQ(thumb.Height(), Largest.Size / 2) << What;
    }

    // Per-test temporary folder. Each test asserts its Path is not empty before writing into it.
    TTempDir Dir;
};

TEST_F(IconFilesReopened, FilesWrittenByTheProgram) {
    ASSERT_FALSE(Dir.Path().empty());
    // i128 is a pattern, used as the largest of packed-between.icns. The program's own files get
    // Plain(128), so at 128 pixels only the 256 pattern can match.
    const TTestIcon i16 = Plain(16), i32 = Plain(32), i48 = Plain(48), i64 = Plain(64), i128 = PatternIcon(128),
                    i256 = PatternIcon(256);
    std::string error;
    ASSERT_TRUE(WriteIcnsFile(i16.View(), i32.View(), i48.View(), Plain(128).View(), i256.View(),
                              Dir.File("program.icns"), error))
        << error;
    // Directory order 32, 48, 64, 128, 256, 16: the largest in the middle.
    ASSERT_TRUE(WriteIcoFile(i16.View(), i32.View(), i48.View(), i64.View(), Plain(128).View(), i256.View(),
                             Dir.File("program.ico"), error))
        << error;
    // The elements are 16, 256 and 32 pixels, with the largest in the middle, so the reader has to
    // choose by size, not by position.
    WriteFile(Dir.File("jpeg2000-between.icns"),
              IcnsOfElements({{MakeIs32, &i16}, {MakeIc08WithItsEncoder, &i256}, {MakeIl32, &i32}}));
    // Same layout, but the largest is the 128-pixel element made by MakeIt32.
    WriteFile(Dir.File("packed-between.icns"), IcnsOfElements({{MakeIs32, &i16}, {MakeIt32, &i128}, {MakeIl32, &i32}}));
    ExpectOpensAt(Dir.File("program.icns"), i256, "the program's ICNS");
    ExpectOpensAt(Dir.File("program.ico"), i256, "the program's ICO");
    ExpectOpensAt(Dir.File("jpeg2000-between.icns"), i256, "the JPEG 2000 element between two others");
    ExpectOpensAt(Dir.File("packed-between.icns"), i128, "the packed 128-pixel element between two others");
}

TEST_F(IconFilesReopened, FilesWrittenByOutsideTools) {
    ASSERT_FALSE(Dir.Path().empty());
    // Opaque pictures: outside tools need not keep a translucent pixel's colour.
    auto opaque = [](int Size) {
        TTestIcon icon = PatternIcon(Size);
        // Alpha is forced to 255 with the colour bytes kept. The same lambda builds both the PNG
        // and the expected picture, so both sides agree.
        for (std::size_t i = 0; i < icon.Bytes.size(); i += 4) icon.Bytes[i + 3] = 255;
        return icon;
    };
    for (int size : {16, 32, 48, 128, 256})
        WritePng(size >= 48 ? opaque(size) : Plain(size), Dir.File(std::to_string(size) + ".png"));
    struct TCase {
        const char* What;
        std::string Program;
        std::vector<std::string> Args;
        int Largest;
    } cases[] = {
        {"png2icns, smallest first", "png2icns", {"first.icns", "16.png", "32.png", "256.png"}, 256},
        {"png2icns, the largest in the middle", "png2icns", {"middle.icns", "16.png", "256.png", "32.png"}, 256},
        {"png2icns, packed 128 pixels in the middle", "png2icns", {"packed.icns", "16.png", "128.png", "32.png"}, 128},
        {"convert, a PNG entry in the middle", "convert", {"16.png", "256.png", "32.png", "middle.ico"}, 256},
        {"convert, bitmap entries, the largest in the middle", "convert", {"16.png", "48.png", "32.png", "bitmaps.ico"},
         48},
    };
    // png2icns takes its output file first and convert takes it last, which is why the file name
    // below depends on the program.
    for (const TCase& c : cases) {
        const TToolRun run = RunTool(c.Program, c.Args, Dir.Path());
        // Started is false when the program could not be launched at all.
        ASSERT_TRUE(run.Started) << c.Program
                                 << " is missing (scripts/install-deps.sh installs icnsutils and imagemagick)";
        ASSERT_EQ(run.ExitCode, 0) << c.What << "\n" << run.Output;
        const std::string file = Dir.File(c.Program == "convert" ? c.Args.back() : c.Args.front());
        // The expected picture is rebuilt with opaque(c.Largest), which is the same picture that
        // was saved as that PNG.
        ExpectOpensAt(file, opaque(c.Largest), c.What);
    }
}

}  // namespace icon_files_reopened_test
