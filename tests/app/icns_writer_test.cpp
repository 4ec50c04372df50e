/*
 * Checks the icns writer and the JPEG 2000 encoder it includes. Element lengths and packed bytes
 * of MakeIcns and MakeIs32 are compared with exact values. The straight colour written for
 * premultiplied pixels is checked, along with the box structure, thread independence and a failure
 * case of EncodeJpeg2000. WriteIcnsFile's output is read back with the external icns2png tool.
 * Elements and Boxes walk the two length-prefixed layouts, stopping at any length that would not
 * advance or would overrun its container.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "app/icns_writer.h"
#include "app/jp2_encoder.h"
#include "icon_test_support.h"

namespace {

using namespace icontest;
using Bytes = std::vector<std::uint8_t>;

struct Element {
    std::string Type;
    std::size_t Offset;
    std::uint32_t Length;
};

// The elements after the file header, each checked to fit in the file.
std::vector<Element> Elements(const Bytes& file) {
    std::vector<Element> out;
    // Elements start after the 8-byte file header. Each has a four-character type, then a
    // big-endian length that counts its own 8-byte head.
    for (std::size_t at = 8; at + 8 <= file.size();) {
        const std::uint32_t length = ReadBE32(file, at + 4);
        EXPECT_GE(length, 8u);
        EXPECT_LE(at + length, file.size());
        // Stopping here keeps a length below 8 from looping in place, and keeps a length that is
        // too large from reading past the file.
        if (length < 8 || at + length > file.size()) break;
        out.push_back({FourCC(file, at), at, length});
        at += length;
    }
    return out;
}

Bytes MakeFile(const TIconPixels& p16, const TIconPixels& p32, const TIconPixels& p48, const TIconPixels& p128,
               const TIconPixels& p256) {
    TMemoryStream stream;
    std::string error;
    EXPECT_TRUE(MakeIcns(p16, p32, p48, p128, p256, stream, error)) << error;
    return stream.Bytes();
}

Bytes Slice(const Bytes& b, std::size_t at, std::size_t n) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
}

TEST(IcnsWriter, TransparentImagesGiveElementsInOrderWithTheirLengths) {
    const TTestIcon i16 = FilledIcon(16, 0, 0, 0, 0), i32 = FilledIcon(32, 0, 0, 0, 0),
                    i48 = FilledIcon(48, 0, 0, 0, 0), i128 = FilledIcon(128, 0, 0, 0, 0),
                    i256 = FilledIcon(256, 0, 0, 0, 0);
    const Bytes file = MakeFile(i16.View(), i32.View(), i48.View(), i128.View(), i256.View());
    ASSERT_GE(file.size(), 8u);
    EXPECT_EQ(FourCC(file, 0), "icns");
    EXPECT_EQ(ReadBE32(file, 4), file.size());

    // Transparent planes pack to runs of 130 and a remainder: 2, 8, 18 and 127 groups.
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {
        {"is32", 8 + 3 * 4},   {"s8mk", 8 + 256},  {"il32", 8 + 3 * 16},         {"l8mk", 8 + 1024},
        {"ih32", 8 + 3 * 36},  {"h8mk", 8 + 2304}, {"it32", 8 + 4 + 3 * 254},    {"t8mk", 8 + 16384}};
    // The lengths above follow from runs of 130 plus a remainder. 256 bytes make 2 groups (4 bytes
    // per plane, 12 for three). 1024 makes 8, 2304 makes 18, and 16384 makes 127, which is 126 ×
    // 130 plus a run of 4. Masks are stored unpacked, at N × N bytes.
    const std::vector<Element> elements = Elements(file);
    // The ninth element, ic08, must be last and run exactly to the end of the file.
    ASSERT_EQ(elements.size(), 9u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(elements[i].Type, expected[i].first);
        EXPECT_EQ(elements[i].Length, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(elements[8].Type, "ic08");
    EXPECT_EQ(elements[8].Offset + elements[8].Length, file.size());
    EXPECT_GT(elements[8].Length, 8u);

    // Three planes, each 255,0 (run of 130 zeros) then 251,0 (run of 126).
    EXPECT_EQ(Slice(file, elements[0].Offset + 8, 12), Bytes({255, 0, 251, 0, 255, 0, 251, 0, 255, 0, 251, 0}));
    EXPECT_EQ(Slice(file, elements[1].Offset + 8, 256), Bytes(256, 0));
    // Only it32 has four zero bytes before its red plane.
    EXPECT_EQ(Slice(file, elements[6].Offset + 8, 6), Bytes({0, 0, 0, 0, 255, 0}));
}

struct ColourCase {
    std::string Name;
    std::array<std::uint8_t, 4> Premultiplied;
    std::array<std::uint8_t, 4> Written;  // red, green, blue and mask bytes in the file
};

class IcnsColourTest : public ::testing::TestWithParam<ColourCase> {};

// Example: premultiplied red 64 at alpha 128 is written as 128, and blue 32 as 64, which is value
// × 255 / 128 rounded. Opaque pixels pass through unchanged.
TEST_P(IcnsColourTest, PlanesHoldStraightColourAndTheMaskTheAlpha) {
    const auto& c = GetParam();
    const TTestIcon icon = FilledIcon(16, c.Premultiplied[0], c.Premultiplied[1], c.Premultiplied[2], c.Premultiplied[3]);
    TMemoryStream stream;
    std::string error;
    ASSERT_TRUE(MakeIs32(icon.View(), stream, error)) << error;
    const Bytes& b = stream.Bytes();
    // 20 is the 8-byte head plus 12 packed bytes. 264 is the s8mk head plus 256 mask bytes.
    ASSERT_EQ(b.size(), 20u + 264u);
    for (int plane = 0; plane < 3; ++plane) {
        const std::uint8_t v = c.Written[plane];
        EXPECT_EQ(Slice(b, 8 + plane * 4, 4), Bytes({255, v, 251, v})) << "plane " << plane;
    }
    EXPECT_EQ(FourCC(b, 20), "s8mk");
    EXPECT_EQ(Slice(b, 28, 256), Bytes(256, c.Written[3]));
}

INSTANTIATE_TEST_SUITE_P(Cases, IcnsColourTest,
                         ::testing::Values(ColourCase{"HalfTransparent", {64, 0, 32, 128}, {128, 0, 64, 128}},
                                           ColourCase{"Opaque", {10, 20, 30, 255}, {10, 20, 30, 255}}),
                         [](const auto& info) { return info.param.Name; });

struct Box {
    std::string Type;
    std::size_t Offset;  // of the content, after the 8-byte head
    std::uint32_t Length;
};

// JP2 boxes put the length before the type, the reverse of icns elements. The recorded Offset
// skips the 8-byte head.
std::vector<Box> Boxes(const Bytes& b, std::size_t from, std::size_t to) {
    std::vector<Box> out;
    std::size_t at = from;
    while (at + 8 <= to) {
        const std::uint32_t length = ReadBE32(b, at);
        EXPECT_GE(length, 8u);
        EXPECT_LE(at + length, to);
        if (length < 8 || at + length > to) break;
        out.push_back({FourCC(b, at + 4), at + 8, length});
        at += length;
    }
    // Boxes must fill their range exactly. Leftover bytes shorter than a head count as a failure.
    EXPECT_EQ(at, to) << "boxes do not fill their container";
    return out;
}

TEST(Jpeg2000Encoder, WritesSignatureTypeHeaderAndCodestreamBoxes) {
    const TTestIcon icon = PatternIcon(64);
    TMemoryStream stream;
    std::string error;
    ASSERT_TRUE(EncodeJpeg2000(icon.View(), stream, error)) << error;
    const Bytes& jp2 = stream.Bytes();

    const std::vector<Box> top = Boxes(jp2, 0, jp2.size());
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0].Type, "jP  ");
    EXPECT_EQ(top[0].Length, 12u);
    // The signature box holds a fixed 4-byte value after its head.
    EXPECT_EQ(ReadBE32(jp2, top[0].Offset), 0x0D0A870Au);
    EXPECT_EQ(top[1].Type, "ftyp");
    EXPECT_EQ(FourCC(jp2, top[1].Offset), "jp2 ");
    ASSERT_EQ(top[2].Type, "jp2h");
    ASSERT_EQ(top[3].Type, "jp2c");
    EXPECT_EQ(ReadBE16(jp2, top[3].Offset), 0xFF4F);  // start of codestream

    // top[2].Offset - 8 is where the jp2h box itself starts, so adding its Length gives the end of
    // its children.
    const std::vector<Box> header = Boxes(jp2, top[2].Offset, top[2].Offset - 8 + top[2].Length);
    ASSERT_EQ(header.size(), 3u);
    ASSERT_EQ(header[0].Type, "ihdr");
    EXPECT_EQ(ReadBE32(jp2, header[0].Offset), 64u);      // height
    EXPECT_EQ(ReadBE32(jp2, header[0].Offset + 4), 64u);  // width
    EXPECT_EQ(ReadBE16(jp2, header[0].Offset + 8), 4u);   // components
    EXPECT_EQ(jp2[header[0].Offset + 10], 7u);            // 8 bits, unsigned
    ASSERT_EQ(header[1].Type, "colr");
    EXPECT_EQ(jp2[header[1].Offset], 1u);                  // enumerated
    EXPECT_EQ(ReadBE32(jp2, header[1].Offset + 3), 16u);  // sRGB
    ASSERT_EQ(header[2].Type, "cdef");
    // 34 is the 8-byte head, a 2-byte count and four entries of 6 bytes each. The slice below is
    // those 26 content bytes.
    EXPECT_EQ(header[2].Length, 34u);
    // Entries of component, type, association: blue, green, red, then opacity of the whole image.
    EXPECT_EQ(Slice(jp2, header[2].Offset, 26),
              Bytes({0, 4, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0, 2, 0, 2, 0, 0, 0, 1, 0, 3, 0, 1, 0, 0}));
}

// Encodes with 1, 2 and 8 threads and with the default. All four outputs must match byte for byte.
TEST(Jpeg2000Encoder, WorkerThreadsWriteTheSameBytes) {
    const TTestIcon icon = PatternIcon(256);
    std::vector<Bytes> outputs;
    for (int threads : {1, 2, 8}) {
        TMemoryStream stream;
        std::string error;
        ASSERT_TRUE(EncodeJpeg2000(icon.View(), stream, error, threads)) << error;
        outputs.push_back(stream.Bytes());
    }
    TMemoryStream stream;
    std::string error;
    ASSERT_TRUE(EncodeJpeg2000(icon.View(), stream, error)) << error;
    outputs.push_back(stream.Bytes());
    for (std::size_t i = 1; i < outputs.size(); ++i) EXPECT_EQ(outputs[i], outputs[0]) << i;
}

// 16 pixels are too few for six decomposition levels. The call must fail, set an error and leave
// the stream empty.
TEST(Jpeg2000Encoder, ImageTooSmallForSixLevelsFailsAndWritesNothing) {
    const TTestIcon icon = PatternIcon(16);
    TMemoryStream stream;
    std::string error;
    EXPECT_FALSE(EncodeJpeg2000(icon.View(), stream, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(stream.Size(), 0);
}

TEST(IcnsWriter, IcnsToolExtractsEverySizeWithTheWrittenPixels) {
    TTempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::vector<TTestIcon> icons = {PatternIcon(16), PatternIcon(32), PatternIcon(48), PatternIcon(128),
                                          PatternIcon(256)};
    // Longer text is written first, so leftover bytes would remain if the writer did not replace
    // the file whole.
    std::ofstream(dir.File("out.icns")) << "an older, longer file that is replaced whole";
    std::string error;
    ASSERT_TRUE(WriteIcnsFile(icons[0].View(), icons[1].View(), icons[2].View(), icons[3].View(), icons[4].View(),
                              dir.File("out.icns"), error))
        << error;

    // icns2png -x writes one out_NxNx32.png per size into the working directory.
    const TToolRun run = RunTool("icns2png", {"-x", "out.icns"}, dir.Path());
    ASSERT_TRUE(run.Started) << "icns2png is missing (scripts/install-deps.sh installs icnsutils)";
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    for (const TTestIcon& icon : icons) {
        const std::string n = std::to_string(icon.Size);
        QImage png(QString::fromStdString(dir.File("out_" + n + "x" + n + "x32.png")));
        ASSERT_FALSE(png.isNull()) << "no " << n << "-pixel image extracted:\n" << run.Output;
        ASSERT_EQ(png.width(), icon.Size);
        ASSERT_EQ(png.height(), icon.Size);
        // Converting to RGBA8888 puts the scan-line bytes in R, G, B, A order, the same order as
        // StraightAlphaPixels.
        png = png.convertToFormat(QImage::Format_RGBA8888);
        const Bytes expected = StraightAlphaPixels(icon.View());
        const std::size_t rowBytes = static_cast<std::size_t>(icon.Size) * 4;
        for (int y = 0; y < icon.Size; ++y) {
            const Bytes row(png.constScanLine(y), png.constScanLine(y) + rowBytes);
            ASSERT_EQ(row, Slice(expected, y * rowBytes, rowBytes)) << n << " pixels, row " << y;
        }
    }
}

}  // namespace
