// Pictures cut short are refused, as a whole and as thumbnails, with the
// reason the user is told; whole files of every kind the cut checks look at
// still open as the toolkit's readers open them, and pixels a file passes
// over show what it tells rather than what memory held.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "platform/codec/codec.h"
#include "tests/codec/bmp_fixtures.h"
#include "tests/codec/gif_fixtures.h"
#include "tests/codec/picture_fixtures.h"
#include "tests/codec/sparse_file.h"
#include "tests/gfx/pixels_test_support.h"
#include "tests/support/temp_dir.h"

namespace cut_pictures {

const std::string Damaged = "it is cut short or damaged";
const std::string NotAPicture = "it is not a picture of any kind the program reads";

QImage QtImage(const TGfxImage& Image) {
    return QImage(Image.Bits(), Image.Width(), Image.Height(), Image.BytesPerRow(),
                  QImage::Format_RGBA8888_Premultiplied)
        .copy();
}

// The file the toolkit's writer makes of Image in Format ("webp", "ppm"), a
// JPEG in progressive scans when asked.
TBytes QtWritten(const QImage& Image, const char* Format, bool Progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, Format);
    writer.setProgressiveScanWrite(Progressive);
    EXPECT_TRUE(writer.write(Image)) << Format;
    return TBytes(bytes.begin(), bytes.end());
}

TBytes QtWritten(const TGfxImage& Image, const char* Format) { return QtWritten(QtImage(Image), Format); }

// The first picture as the toolkit's reader gives it on its own, in the
// codec's pixel layout.
// Format: the reader's, for bytes that do not tell it ("dib").
TGfxImage QtRead(const TBytes& Bytes, const char* Format = "") {
    QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(Bytes.data()), qsizetype(Bytes.size()));
    QBuffer buffer(&view);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = QImageReader(&buffer, Format).read().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return image.isNull() ? TGfxImage() : TGfxImage::FromPixels(image.constBits(), image.width(), image.height(),
                                                                 int(image.bytesPerLine()));
}

std::string Written(const TTempDir& Dir, const std::string& Name, const TBytes& Bytes) {
    const std::string file = Dir.File(Name);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
    return file;
}

void ExpectSamePixels(const TGfxImage& Got, const TGfxImage& Wanted, int Tolerance, const std::string& What) {
    ASSERT_FALSE(Got.IsNull()) << What;
    ASSERT_FALSE(Wanted.IsNull()) << What;
    ASSERT_EQ(Got.Width(), Wanted.Width()) << What;
    ASSERT_EQ(Got.Height(), Wanted.Height()) << What;
    for (int y = 0; y < Got.Height(); ++y)
        for (int x = 0; x < Got.Width(); ++x)
            ASSERT_TRUE(Near(ImagePixel(Got, x, y), ImagePixel(Wanted, x, y), Tolerance))
                << What << " at " << x << ", " << y;
}

std::size_t BmpPixelsAt(const TBytes& Bmp) { return Bmp[10] | Bmp[11] << 8 | Bmp[12] << 16 | Bmp[13] << 24; }

// Inside the headers (inside the header size, right after it), in the tables
// before the pixels, in the first rows, in the middle, and a few bytes short:
// the last byte is the padding of the last row (or the second byte of the
// end-of-bitmap code).
std::vector<std::size_t> BmpCuts(const TBytes& Bmp) {
    const std::size_t pixels = BmpPixelsAt(Bmp), size = Bmp.size();
    return {2, 17, 18, 30, pixels - 1, pixels + 5, (pixels + size) / 2, size - 3, size - 1};
}

TBytes Bmp(const TBmpForm& Form) {
    const int colours = Form.Bits == 1 ? 2 : Form.Bits == 16 ? 8 : 16;
    return MakeBmp(ColourPicture(13, 7, colours), Form);
}

TBytes Bmp(int Bits, TBmpCoding Coding, int HeaderSize = 40, bool TopDown = false, bool Moves = false) {
    return Bmp({Bits, Coding, HeaderSize, TopDown, Moves});
}

// In a 16-byte header of 32-bit sides.
TBytes LongSidedBmp(int Bits, bool TopDown = false) { return Bmp({Bits, bcRgb, 16, TopDown, false, false, false, true}); }

TBytes WithoutFileHeader(const TBytes& Bmp) { return TBytes(Bmp.begin() + 14, Bmp.end()); }

// The same without its file header, as a ".dib" file.
TBytes Dib(int Bits, TBmpCoding Coding, int HeaderSize = 40, bool TopDown = false) {
    return WithoutFileHeader(Bmp(Bits, Coding, HeaderSize, TopDown));
}

// Cuts of a DIB made of Bmp, as BmpCuts places them in its pixels.
std::vector<std::size_t> DibCuts(const TBytes& Bmp) {
    const std::size_t pixels = BmpPixelsAt(Bmp) - 14, size = Bmp.size() - 14;
    return {3, 4, 16, pixels - 1, pixels + 5, (pixels + size) / 2, size - 3, size - 1};
}

// A GIF cut in its screen descriptor, in its first frame's colour table, in
// its coded data, and a few bytes short: without its trailer, the end of the
// data blocks and one byte of data.
std::vector<std::size_t> GifCuts(const TBytes& Gif) { return {8, 40, Gif.size() / 2, Gif.size() - 3}; }

TGfxImage WithClearCorner(const TGfxImage& Image) {
    TPixels p(Image.Width(), Image.Height());
    for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x) {
            const std::uint8_t* q = PixelOf(Image, x, y);
            std::copy_n(q, 4, &p.Bytes[(std::size_t(y) * p.Width + x) * 4]);
            if (x < 3 && y < 3) std::fill_n(&p.Bytes[(std::size_t(y) * p.Width + x) * 4], 4, 0);
        }
    return p.Image();
}

// Frames: the picture, then its mirror image, then its colours turned.
TBytes ThreeFrameGif(const TGfxImage& Image) {
    const QImage picture = QtImage(Image);
    auto frame = [](const QImage& Q) {
        const QImage q = Q.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        return TGfxImage::FromPixels(q.constBits(), q.width(), q.height(), int(q.bytesPerLine()));
    };
    QImage inverted = picture;
    inverted.invertPixels(QImage::InvertRgb);
    return MakeGif({{Image}, {frame(picture.mirrored(true, false))}, {frame(inverted)}}, Image.Width(), Image.Height());
}

// Where the first frame of a GIF written by MakeGif ends: after its graphic
// control (8 bytes), its descriptor (10), its colour table, the code size and
// the data blocks up to the empty one.
std::size_t GifFirstFrameEnd(const TBytes& Gif) {
    std::size_t at = 13 + 8;
    const int flags = Gif[at + 9];
    at += 10 + ((flags & 0x80) ? 3u << ((flags & 7) + 1) : 0) + 1;
    while (Gif[at] != 0) at += Gif[at] + 1u;
    return at + 1;
}

// A GIF whose screen (the picture) and first frame are given new sizes: the
// frame's data stays as it was written.
TBytes WithSizes(TBytes Gif, int ScreenWidth, int ScreenHeight, int FrameWidth, int FrameHeight) {
    const std::size_t descriptor = 13 + 8;  // after the header and the frame's graphic control
    EXPECT_EQ(Gif[descriptor], 0x2C);
    const std::pair<std::size_t, int> sizes[] = {
        {6, ScreenWidth}, {8, ScreenHeight}, {descriptor + 5, FrameWidth}, {descriptor + 7, FrameHeight}};
    for (const auto& [at, value] : sizes) {
        Gif[at] = static_cast<std::uint8_t>(value);
        Gif[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    return Gif;
}

// An X bitmap as people write them by hand: a comment, the size and a hot
// spot, then the numbers of its bits.
struct TXbmText {
    std::string Width, Height;  // as written
    int Numbers;                // how many are written
    int Digits = 2;             // hex digits a number: 2 a byte, 4 a 16-bit word of the older form
    std::string Eol = "\n";     // what ends every line
    std::string Comment = "/* a mark */";
    // When not 0: the numbers' first line is that long, a number at its very
    // end; the comma after that number starts the next line.
    std::size_t LongLine = 0;
};

// Numbers From to To (not included) of an X bitmap, PerLine to a line.
std::string XbmNumbers(int From, int To, int Digits, const std::string& Eol, int PerLine = 12) {
    std::string text;
    for (int i = From; i < To; ++i) {
        char hex[8];
        const int value = Digits == 2 ? (i * 37) & 0xFF : (i * 0x2F1D + 0x1234) & 0xFFFF;
        std::snprintf(hex, sizeof hex, "0x%0*x", Digits, value);
        text += std::string(hex) + (i + 1 < To ? ", " : "") + ((i - From) % PerLine == PerLine - 1 ? Eol : "");
    }
    return text;
}

TBytes XbmFile(const TXbmText& X) {
    std::string text = X.Comment + X.Eol + "#define mark_width " + X.Width + X.Eol + "#define mark_height " +
                       X.Height + X.Eol + "#define mark_x_hot 1" + X.Eol + "static unsigned " +
                       (X.Digits == 2 ? "char" : "short") + " mark_bits[] = {" + X.Eol;
    int first = 0;
    if (X.LongLine > 0) {
        const std::size_t numberLength = X.Digits + 2, separator = 2;
        first = static_cast<int>((X.LongLine + separator) / (numberLength + separator));
        text += std::string(X.LongLine - (first * (numberLength + separator) - separator), ' ') +
                XbmNumbers(0, first, X.Digits, X.Eol, first) + ", ";
    }
    text += XbmNumbers(first, X.Numbers, X.Digits, X.Eol) + "};" + X.Eol;
    return TBytes(text.begin(), text.end());
}

// Width x Height in bytes, twelve to a line.
TBytes HandWrittenXbm(int Width, int Height, const std::string& Eol) {
    return XbmFile({std::to_string(Width), std::to_string(Height), (Width + 7) / 8 * Height, 2, Eol});
}

// Where the number of index N of an X bitmap's bits is written.
std::size_t XbmByteAt(const TBytes& Xbm, int N) {
    const std::string text(Xbm.begin(), Xbm.end());
    std::size_t at = text.find("0x");
    for (int i = 0; i < N; ++i) at = text.find("0x", at + 2);
    return at;
}

// X bitmaps the toolkit's reader reads its own way. Its size comes from the
// first line that starts with "#", not from a "#define" in a comment, and is
// read with a sign allowed.
TBytes XbmWithDefineInAComment() { return XbmFile({"20", "5", 15, 2, "\r\n", "/* #define mark_width 99 */"}); }
TBytes XbmOfSignedWidth() { return XbmFile({"+16", "5", 10}); }
// The reader reads lines in pieces of 299 characters: a line of 299 ends with
// its last number, one of 300, 301 or 302 splits it between two pieces
// ("0x1|2", "0x|12", "0|x12"), and the reader drops it; one of 303 starts it
// in the second piece. 90 numbers are all a picture of 20 x 30 needs.
TBytes XbmOfLongLine(std::size_t Length, int Numbers) {
    return XbmFile({"20", "30", Numbers, 2, "\n", "/* a mark */", Length});
}
// All its numbers on one line of 1,798 characters, which splits five of them.
TBytes XbmOfOneLine() { return XbmFile({"80", "30", 300, 2, "\n", "/* a mark */", 1798}); }
// The older form, of 16-bit words: the reader takes a byte of each.
TBytes XbmOfWords(int Numbers = 10) { return XbmFile({"20", "5", Numbers, 4}); }

// Comment lines of Length characters, the ends of all but the last
// included, none longer than Longest.
std::string CommentLines(std::size_t Length, std::size_t Longest) {
    std::string text;
    while (Length - text.size() > Longest) text += "/*" + std::string(Longest - 4, '-') + "*/\n";
    return text + "/*" + std::string(Length - text.size() - 4, '-') + "*/";
}

// As far as the reader reaches for the size: a line before it that just fits
// its buffer (297 characters and the end of the line), the size's line ending
// 4095 bytes into the file, and the widest picture it reads.
TBytes XbmAfterALongComment() { return XbmFile({"20", "5", 15, 2, "\n", CommentLines(297, 297)}); }
TBytes XbmOfSizeAtItsReach() {
    const std::size_t widthLine = std::string("#define mark_width 20\n").size();
    return XbmFile({"20", "5", 15, 2, "\n", CommentLines(4095 - widthLine - 1, 200)});
}
TBytes XbmOfWidestSide() { return XbmFile({"32767", "1", 4096}); }

// A palette TIFF as the toolkit's writer makes it of Image (16 colours or
// fewer): its colour table comes last, after the pixels and the tags.
TBytes PaletteTiff(const TGfxImage& Image) {
    // From its premultiplied format the toolkit would quantize the colours.
    return QtWritten(QtImage(Image).convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8),
                     "tiff");
}

// Tiff, little-endian, with its planar configuration tag (284, which the
// toolkit's writer gives its default) renumbered to 295, a tag libtiff does
// not know and warns of.
TBytes WithUnknownTag(TBytes Tiff) {
    const auto u16 = [&](std::size_t At) { return At + 2 <= Tiff.size() ? Tiff[At] | Tiff[At + 1] << 8 : 0; };
    const std::size_t directory = u16(4) | std::size_t(u16(6)) << 16;
    for (int i = 0; i < u16(directory); ++i) {
        const std::size_t entry = directory + 2 + 12 * std::size_t(i);
        if (u16(entry) != 284) continue;
        Tiff[entry] = 295 & 0xFF;
        Tiff[entry + 1] = 295 >> 8;
        return Tiff;
    }
    ADD_FAILURE() << "no planar configuration tag";
    return Tiff;
}

TBytes ProgressiveJpeg(const TGfxImage& Image) { return QtWritten(QtImage(Image), "jpeg", true); }

// Opaque colours, Colours of them in equal steps of grey, picked by a fixed
// sequence of pseudo-random numbers, which no coder packs small: its files
// are larger than the pieces the checks read files in (64 KiB).
TGfxImage NoisePicture(int Width, int Height, int Colours) {
    TPixels p(Width, Height);
    std::uint32_t state = 2463534242u;
    for (std::size_t i = 0; i < p.Bytes.size(); i += 4) {
        state = state * 1664525u + 1013904223u;
        const auto grey = static_cast<std::uint8_t>((state >> 24) % Colours * 255 / (Colours - 1));
        std::fill_n(&p.Bytes[i], 3, grey);
        p.Bytes[i + 3] = 255;
    }
    return p.Image();
}

// Jpeg with a comment segment of Length (its length field's value) right
// after its start: what follows the comment starts 4 + Length bytes in.
TBytes WithComment(const TBytes& Jpeg, std::size_t Length) {
    TBytes b(Jpeg.begin(), Jpeg.begin() + 2);
    b.insert(b.end(), {0xFF, 0xFE});
    PutBE(b, static_cast<std::uint32_t>(Length), 2);
    b.insert(b.end(), Length - 2, 'c');
    b.insert(b.end(), Jpeg.begin() + 2, Jpeg.end());
    return b;
}

// Where the last scan of a JPEG starts: its marker.
std::size_t LastScanAt(const TBytes& Jpeg) {
    for (std::size_t at = Jpeg.size() - 2; at > 0; --at)
        if (Jpeg[at] == 0xFF && Jpeg[at + 1] == 0xDA) return at;
    ADD_FAILURE() << "no scan";
    return 0;
}

// Jpeg with a segment right after its start that holds another JPEG, as a
// camera's EXIF segment holds its thumbnail (after tags that say nothing
// here): that one's markers are not the picture's.
TBytes WithThumbnail(const TBytes& Jpeg, const TBytes& Thumbnail) {
    const TBytes exif = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    TBytes b(Jpeg.begin(), Jpeg.begin() + 2);
    b.insert(b.end(), {0xFF, 0xE1});
    PutBE(b, static_cast<std::uint32_t>(2 + exif.size() + Thumbnail.size()), 2);
    b.insert(b.end(), exif.begin(), exif.end());
    b.insert(b.end(), Thumbnail.begin(), Thumbnail.end());
    b.insert(b.end(), Jpeg.begin() + 2, Jpeg.end());
    return b;
}

// Count cuts spread evenly over Bytes.
std::vector<std::size_t> EvenCuts(const TBytes& Bytes, std::size_t Count) {
    std::vector<std::size_t> cuts;
    for (std::size_t i = 1; i <= Count; ++i) cuts.push_back(Bytes.size() * i / (Count + 1));
    return cuts;
}

// 43 cuts spread evenly, and a cut before every marker after the start of
// the image (a scan's coded data is followed by one) and after its first
// byte; but for the end-of-image marker, which only ends what is whole.
std::vector<std::size_t> JpegCuts(const TBytes& Jpeg) {
    std::vector<std::size_t> cuts = EvenCuts(Jpeg, 43);
    for (std::size_t at = 2; at + 1 < Jpeg.size(); ++at) {
        const std::uint8_t next = Jpeg[at + 1];
        if (Jpeg[at] == 0xFF && next != 0x00 && next != 0xFF && next != 0xD9 && (next < 0xD0 || next > 0xD7))
            cuts.insert(cuts.end(), {at, at + 1});
    }
    return cuts;
}

// Jpeg with Count stray bytes at At. libjpeg passes over those that stand
// before a marker with a warning, and says only its first warning.
TBytes WithStrayBytes(TBytes Jpeg, std::size_t At, std::size_t Count) {
    Jpeg.insert(Jpeg.begin() + static_cast<std::ptrdiff_t>(At), Count, 0x5A);
    return Jpeg;
}

// Where the coded data of a JPEG's first scan ends: at the first marker after
// its header that is no restart (nor a stuffed 0xFF).
std::size_t FirstScanEnd(const TBytes& Jpeg) {
    std::size_t at = 2;
    while (at + 3 < Jpeg.size() && !(Jpeg[at] == 0xFF && Jpeg[at + 1] == 0xDA)) ++at;
    for (at += 2 + (Jpeg[at + 2] << 8 | Jpeg[at + 3]); at + 1 < Jpeg.size(); ++at)
        if (Jpeg[at] == 0xFF && Jpeg[at + 1] != 0x00 && (Jpeg[at + 1] < 0xD0 || Jpeg[at + 1] > 0xD7)) return at;
    ADD_FAILURE() << "no scan";
    return 0;
}

// A BMP whose pixels' offset points inside the masks or the palette after its
// 40-byte header: the reader reads them from where those end.
TBytes BmpOffsetInside(int Bits, TBmpCoding Coding) {
    TBytes bmp = Bmp(Bits, Coding);
    bmp[10] = 14 + 40 + 6;
    return bmp;
}

}  // namespace cut_pictures

using namespace cut_pictures;

// Every format the program opens, cut inside its header, inside its pixel
// data and a few bytes short: no picture, no thumbnail, and the reason. The
// BMP, GIF and XBM readers of the toolkit would show each of these, with
// rows the file never held.
TEST(CutPictures, APictureCutShortIsRefusedWholeAndAsAThumbnailAndSaysSo) {
    const TTempDir dir;
    const TGfxImage picture = ColourPicture(40, 30, 16);
    const TGfxImage twoColours = ColourPicture(40, 30, 2);
    const TBytes gif = MakeGif(picture);
    const TBytes xbm = QtWritten(twoColours, "xbm");
    const TBytes byHand = HandWrittenXbm(20, 5, "\r\n");
    const TBytes png = QtWritten(picture, "png");
    const TBytes webp = QtWritten(picture, "webp");
    const TBytes ppm = QtWritten(picture, "ppm");
    const TBytes xpm = QtWritten(picture, "xpm");
    const TBytes paletteTiff = PaletteTiff(picture);
    const TBytes progressive = ProgressiveJpeg(picture);
    const TBytes withThumbnail = WithThumbnail(progressive, QtWritten(ColourPicture(8, 6, 8), "jpeg"));
    const TBytes longLine = XbmOfLongLine(299, 90), lineOf303 = XbmOfLongLine(303, 90);
    // Larger than a piece the checks read (64 KiB), cut at its end and next to it.
    const TBytes noiseGif = MakeGif(NoisePicture(512, 384, 16));
    const TBytes noiseJpeg = ProgressiveJpeg(NoisePicture(512, 384, 256));
    const TBytes noiseXbm = QtWritten(NoisePicture(512, 384, 2), "xbm");
    // A comment that ends where the first piece does, and a byte later.
    const TBytes pieceLongComment = WithComment(progressive, 65532), longerComment = WithComment(progressive, 65533);
    // libjpeg's one warning goes to the stray bytes: the toolkit's reader
    // would show any cut in a scan's coded data without a word. Stray bytes
    // a marker walk can tell from coded data, and some it cannot.
    const TBytes baseline = QtWritten(picture, "jpeg");
    const TBytes strayAfterStart = WithStrayBytes(baseline, 2, 2);
    const TBytes strayBeforeScan = WithStrayBytes(baseline, LastScanAt(baseline), 1);
    const TBytes progressiveStray = WithStrayBytes(progressive, 2, 2);
    const TBytes strayAfterAScan = WithStrayBytes(progressive, FirstScanEnd(progressive), 20);
    struct TCase {
        std::string Name;
        TBytes Whole;
        std::vector<std::size_t> Cuts;
        std::string Reason = Damaged;  // what the reason starts with
    };
    const TCase cases[] = {
        {"1 bit.bmp", Bmp(1, bcRgb), BmpCuts(Bmp(1, bcRgb))},
        {"4 bits.bmp", Bmp(4, bcRgb), BmpCuts(Bmp(4, bcRgb))},
        {"8 bits.bmp", Bmp(8, bcRgb), BmpCuts(Bmp(8, bcRgb))},
        {"16 bits.bmp", Bmp(16, bcRgb), BmpCuts(Bmp(16, bcRgb))},
        {"16 bits with masks.bmp", Bmp(16, bcBitFields), BmpCuts(Bmp(16, bcBitFields))},
        {"24 bits.bmp", Bmp(24, bcRgb), BmpCuts(Bmp(24, bcRgb))},
        {"32 bits.bmp", Bmp(32, bcRgb), BmpCuts(Bmp(32, bcRgb))},
        {"32 bits with masks.bmp", Bmp(32, bcBitFields), BmpCuts(Bmp(32, bcBitFields))},
        {"top first.bmp", Bmp(24, bcRgb, 40, true), BmpCuts(Bmp(24, bcRgb, 40, true))},
        {"4-bit runs.bmp", Bmp(4, bcRle4), BmpCuts(Bmp(4, bcRle4))},
        {"8-bit runs.bmp", Bmp(8, bcRle8), BmpCuts(Bmp(8, bcRle8))},
        // Without the end-of-bitmap code, or the move that ends the last row.
        {"runs without their end.bmp", Bmp(8, bcRle8), {Bmp(8, bcRle8).size() - 2}},
        {"runs with moves.bmp", Bmp(8, bcRle8, 40, false, true), BmpCuts(Bmp(8, bcRle8, 40, false, true))},
        {"version 4 header.bmp", Bmp(32, bcBitFields, 108), BmpCuts(Bmp(32, bcBitFields, 108))},
        {"offset inside its masks.bmp", BmpOffsetInside(32, bcBitFields),
         {BmpOffsetInside(32, bcBitFields).size() - 3, BmpOffsetInside(32, bcBitFields).size() - 1}},
        {"offset inside its palette.bmp", BmpOffsetInside(8, bcRgb), {BmpOffsetInside(8, bcRgb).size() - 3}},
        {"version 5 header.bmp", Bmp(8, bcRgb, 124), BmpCuts(Bmp(8, bcRgb, 124))},
        {"core header.bmp", Bmp(8, bcRgb, 12), BmpCuts(Bmp(8, bcRgb, 12))},
        // Read in the core form, as every size the reader does not know.
        {"16-byte header.bmp", Bmp(24, bcRgb, 16), BmpCuts(Bmp(24, bcRgb, 16))},
        {"52-byte header.bmp", Bmp(8, bcRgb, 52, true), BmpCuts(Bmp(8, bcRgb, 52, true))},
        {"56-byte header.bmp", Bmp(4, bcRgb, 56), BmpCuts(Bmp(4, bcRgb, 56))},
        {"64-byte header with masks.bmp", Bmp(16, bcBitFields, 64), BmpCuts(Bmp(16, bcBitFields, 64))},
        // Given to the reader in the core form.
        {"16-byte header of 32-bit sides.bmp", LongSidedBmp(8), BmpCuts(LongSidedBmp(8))},
        {"16-byte header of 32-bit sides.dib", WithoutFileHeader(LongSidedBmp(24, true)),
         DibCuts(LongSidedBmp(24, true))},
        // Read as a BMP, whatever its name.
        {"bmp with its file header.dib", Bmp(8, bcRle8), BmpCuts(Bmp(8, bcRle8))},
        {"picture.dib", Dib(24, bcRgb), DibCuts(Bmp(24, bcRgb))},
        {"8-bit runs.dib", Dib(8, bcRle8), DibCuts(Bmp(8, bcRle8))},
        {"core header.dib", Dib(8, bcRgb, 12), DibCuts(Bmp(8, bcRgb, 12))},
        {"masks.dib", Dib(32, bcBitFields), DibCuts(Bmp(32, bcBitFields))},
        {"picture.gif", gif, GifCuts(gif)},
        {"interlaced.gif", MakeGif(picture, true), GifCuts(MakeGif(picture, true))},
        {"transparent corner.gif", MakeGif(WithClearCorner(picture)), GifCuts(MakeGif(WithClearCorner(picture)))},
        // Cut in the first of three frames: the frame shown is not whole.
        {"animated.gif", ThreeFrameGif(picture), {GifFirstFrameEnd(ThreeFrameGif(picture)) - 3}},
        {"bits.xbm", xbm, {xbm.size() / 3, xbm.size() * 2 / 3, xbm.size() - 12}},
        // All bytes but the last, and the last without its second digit.
        {"by hand.xbm", byHand, {XbmByteAt(byHand, 14), XbmByteAt(byHand, 14) + 3, XbmByteAt(byHand, 8)}},
        {"a #define in a comment.xbm", XbmWithDefineInAComment(),
         {XbmByteAt(XbmWithDefineInAComment(), 14), XbmByteAt(XbmWithDefineInAComment(), 14) + 3,
          XbmByteAt(XbmWithDefineInAComment(), 3)}},
        {"signed width.xbm", XbmOfSignedWidth(), {XbmByteAt(XbmOfSignedWidth(), 9), XbmByteAt(XbmOfSignedWidth(), 5)}},
        // Without the last number, after the long line's last number (its end of line missing), in the middle.
        {"line of 299.xbm", longLine, {XbmByteAt(longLine, 89), XbmByteAt(longLine, 49) + 4, XbmByteAt(longLine, 30)}},
        // Without the last number, in the long line's last number (in its
        // second piece), in the long line's first piece.
        {"line of 303.xbm", lineOf303, {XbmByteAt(lineOf303, 89), XbmByteAt(lineOf303, 49) + 2, XbmByteAt(lineOf303, 30)}},
        {"long comment.xbm", XbmAfterALongComment(), {XbmByteAt(XbmAfterALongComment(), 14)}},
        {"size at its reach.xbm", XbmOfSizeAtItsReach(), {XbmByteAt(XbmOfSizeAtItsReach(), 14)}},
        {"widest.xbm", XbmOfWidestSide(), {XbmByteAt(XbmOfWidestSide(), 4095)}},
        // Only the first lines tell the kind of this text.
        {"bits cut in its size.xbm", xbm, {20}, NotAPicture},
        // A PNG missing only what follows its image data opens: cut in the
        // checksum of its last image data chunk, the end chunk's 12 bytes after it.
        {"picture.png", png, {8, 40, png.size() / 2, png.size() - 13}},
        {"picture.jpg", QtWritten(picture, "jpeg"), {20, QtWritten(picture, "jpeg").size() - 10}},
        {"picture.tif", QtWritten(picture, "tiff"), {10, QtWritten(picture, "tiff").size() / 2}},
        // libtiff goes on without a colour table it cannot read, and libjpeg
        // with the scans it got: the toolkit's readers show either.
        {"palette.tif", paletteTiff, EvenCuts(paletteTiff, 43)},
        {"progressive.jpg", progressive, JpegCuts(progressive)},
        {"progressive with a thumbnail.jpg", withThumbnail, JpegCuts(withThumbnail)},
        {"noise.gif", noiseGif, {65535, 65536, 65537, noiseGif.size() - 3}},
        {"noise.jpg", noiseJpeg, {65536, LastScanAt(noiseJpeg), noiseJpeg.size() - 3}},
        {"noise.xbm", noiseXbm, {65536, noiseXbm.size() - 12}},
        {"a comment to the end of a piece.jpg", pieceLongComment, {65536, LastScanAt(pieceLongComment)}},
        {"a comment past the end of a piece.jpg", longerComment, {65535, 65537, LastScanAt(longerComment)}},
        {"stray bytes after its start.jpg", strayAfterStart, JpegCuts(strayAfterStart)},
        // Cut in its scan's header, its first byte of coded data, a byte short of its end marker.
        {"a stray byte before its scan.jpg", strayBeforeScan,
         {LastScanAt(strayBeforeScan) + 5, LastScanAt(strayBeforeScan) + 15, strayBeforeScan.size() - 3}},
        {"progressive, stray bytes after its start.jpg", progressiveStray, JpegCuts(progressiveStray)},
        {"progressive, stray bytes after a scan's data.jpg", strayAfterAScan, JpegCuts(strayAfterAScan)},
        // Whole but for its end marker, which only libjpeg can tell from a
        // cut in its scan's coded data; what it says of that is lost.
        {"stray bytes, without its end marker.jpg", strayAfterStart, {strayAfterStart.size() - 2}},
        {"progressive, stray bytes after a scan's data, without its end marker.jpg", strayAfterAScan,
         {strayAfterAScan.size() - 2}},
        {"picture.webp", webp, {16, webp.size() / 2, webp.size() - 3}},
        {"picture.ppm", ppm, {8, ppm.size() / 2, ppm.size() - 3}},
        {"picture.pgm", QtWritten(picture, "pgm"), {QtWritten(picture, "pgm").size() - 3}},
        {"picture.pbm", QtWritten(twoColours, "pbm"), {QtWritten(twoColours, "pbm").size() - 3}},
        {"picture.xpm", xpm, {100, xpm.size() / 2, xpm.size() - 30}},
        {"picture.tga", MakeTga(picture, true), {20, MakeTga(picture, true).size() / 2, MakeTga(picture, true).size() - 3}},
        // The format has no signature: its header is all there is to tell it by.
        {"cut in its header.tga", MakeTga(picture, true), {10}, NotAPicture},
        {"picture.psd", MakePsd(picture, true, true), {10, MakePsd(picture, true, true).size() - 3}},
        {"picture.ico", MakeIcoFile({{40, png}}), {10, 30, MakeIcoFile({{40, png}}).size() - 13}},
        {"picture.icns", MakeIcns(png, "icp6"), {10, MakeIcns(png, "icp6").size() - 13}},
    };
    for (const TCase& c : cases) {
        // Bytes tell no reader that they are a DIB: only a file's name does.
        const bool dib = c.Name.ends_with(".dib");
        if (!dib) {
            ASSERT_FALSE(TImageSource::FromData(c.Whole).CreateImage().IsNull()) << c.Name << " whole";
        }
        const std::string wholeFile = Written(dir, c.Name, c.Whole);
        ASSERT_FALSE(TImageSource::FromFile(wholeFile).CreateImage().IsNull()) << c.Name << " whole";
        for (const std::size_t cut : c.Cuts) {
            const std::string what = c.Name + " cut to " + std::to_string(cut) + " of " + std::to_string(c.Whole.size());
            ASSERT_LT(cut, c.Whole.size()) << what;
            const TBytes bytes = Cut(c.Whole, cut);
            const std::string file = Written(dir, c.Name, bytes);
            TOpenedImage opened = TImageSource::FromFile(file).Open();
            EXPECT_TRUE(opened.CreateImage().IsNull()) << what;
            EXPECT_TRUE(opened.CreateThumbnail(16).IsNull()) << what;
            EXPECT_EQ(opened.Failure().rfind(c.Reason, 0), 0u) << what << ": " << opened.Failure();
            EXPECT_TRUE(TImageSource::FromData(bytes).CreateThumbnail(16).IsNull()) << what << " from bytes";
            // A reader reads its header once: one asked for the size first decodes without reading it again.
            TOpenedImage sized = TImageSource::FromFile(file).Open();
            int width = 0, height = 0;
            sized.GetImageSize(width, height);
            EXPECT_TRUE(sized.CreateImage().IsNull()) << what << ", its size asked first";
        }
    }
}

// Whole files of every variant the cut checks read open as the toolkit's
// reader opens them on its own, and as they were written. What follows a
// GIF's first frame is not part of the picture shown: a cut there, or a
// missing trailer, leaves every pixel shown read from the file.
TEST(CutPictures, WholeFilesOfEveryVariantOpenAsTheToolkitsReaderOpensThem) {
    const TTempDir dir;
    const TGfxImage sixteen = ColourPicture(13, 7, 16), eight = ColourPicture(13, 7, 8);
    const TGfxImage picture = ColourPicture(40, 30, 16);
    const TBytes animated = ThreeFrameGif(picture);
    const TBytes gif = MakeGif(picture);
    const TBytes baseline = QtWritten(picture, "jpeg"), progressive = ProgressiveJpeg(picture);
    TBytes trailing = Bmp(24, bcRgb);
    trailing.insert(trailing.end(), {1, 2, 3});
    // Pixels that start later than the tables end, as the header's offset tells.
    TBytes gap = Bmp(24, bcRgb);
    gap.insert(gap.begin() + 54, 6, 0xEE);
    gap[10] += 6;
    // An offset inside the headers, which the reader does not go back to.
    TBytes earlyOffset = Bmp(8, bcRgb);
    earlyOffset[10] = 20;
    struct TCase {
        std::string Name;
        TBytes Bytes;
        TGfxImage Written;  // what was written, where the file holds it exactly
        TGfxImage AsRead = {};  // what the toolkit's reader shows; null: the reader on these bytes
        const char* Format = "";  // the reader's when the bytes do not tell it
    };
    const TCase cases[] = {
        {"1 bit", Bmp(1, bcRgb), ColourPicture(13, 7, 2)},
        {"4 bits", Bmp(4, bcRgb), sixteen},
        {"8 bits", Bmp(8, bcRgb), sixteen},
        {"16 bits", Bmp(16, bcRgb), {}},
        {"16 bits with masks", Bmp(16, bcBitFields), {}},
        {"16 bits with masks in a version 4 header", Bmp(16, bcBitFields, 108), {}},
        {"24 bits", Bmp(24, bcRgb), sixteen},
        {"32 bits", Bmp(32, bcRgb), sixteen},
        {"32 bits with masks", Bmp(32, bcBitFields), sixteen},
        {"4-bit runs", Bmp(4, bcRle4), sixteen},
        {"8-bit runs", Bmp(8, bcRle8), sixteen},
        {"8-bit runs with moves", Bmp(8, bcRle8, 40, false, true), sixteen},
        {"4-bit runs with moves", Bmp(4, bcRle4, 40, false, true), sixteen},
        {"8 bits top first", Bmp(8, bcRgb, 40, true), sixteen},
        {"24 bits top first", Bmp(24, bcRgb, 40, true), sixteen},
        {"32 bits top first", Bmp(32, bcRgb, 40, true), sixteen},
        {"version 4 header", Bmp(32, bcBitFields, 108), sixteen},
        {"version 5 header", Bmp(32, bcBitFields, 124), sixteen},
        {"version 5 header, 8 bits", Bmp(8, bcRgb, 124), sixteen},
        {"8-bit runs in a version 5 header", Bmp(8, bcRle8, 124), sixteen},
        {"core header", Bmp(8, bcRgb, 12), sixteen},
        {"core header, 24 bits", Bmp(24, bcRgb, 12), sixteen},
        {"core header, top first", Bmp(24, bcRgb, 12, true), sixteen},
        {"core header, 8 bits top first", Bmp(8, bcRgb, 12, true), sixteen},
        // Sizes the reader reads in the core form, colours of 4 bytes.
        {"16-byte header", Bmp(24, bcRgb, 16), sixteen},
        {"16-byte header, 8 bits", Bmp(8, bcRgb, 16), sixteen},
        {"52-byte header, 1 bit top first", Bmp(1, bcRgb, 52, true), ColourPicture(13, 7, 2)},
        {"56-byte header, 4 bits", Bmp(4, bcRgb, 56), sixteen},
        {"64-byte header", Bmp(24, bcRgb, 64), sixteen},
        {"64-byte header, 32 bits with masks", Bmp(32, bcBitFields, 64), sixteen},
        {"64-byte header, 16 bits with masks", Bmp(16, bcBitFields, 64), {}},
        {"64-byte header, 8-bit runs", Bmp(8, bcRle8, 64), sixteen},
        {"32 bits with an alpha mask", MakeBmp(sixteen, {32, bcRgb, 108, false, false, false, true}), sixteen},
        // Only 32-bit pixels take alpha from the mask.
        {"24 bits with an alpha mask", MakeBmp(sixteen, {24, bcRgb, 124, false, false, false, true}), sixteen},
        {"dib", Dib(24, bcRgb), sixteen, {}, "dib"},
        {"dib, 1 bit", Dib(1, bcRgb), ColourPicture(13, 7, 2), {}, "dib"},
        {"dib, core header top first", Dib(8, bcRgb, 12, true), sixteen, {}, "dib"},
        {"dib, 16-byte header", Dib(24, bcRgb, 16), sixteen, {}, "dib"},
        {"dib, 32 bits with masks", Dib(32, bcBitFields), sixteen, {}, "dib"},
        {"dib, 8-bit runs", Dib(8, bcRle8), sixteen, {}, "dib"},
        {"dib, version 5 header with masks", Dib(32, bcBitFields, 124), sixteen, {}, "dib"},
        // As the reader reads the same picture in the core form.
        {"16-byte header of 32-bit sides", LongSidedBmp(24), sixteen, QtRead(Bmp(24, bcRgb, 16))},
        {"16-byte header of 32-bit sides, 8 bits top first", LongSidedBmp(8, true), sixteen,
         QtRead(Bmp(8, bcRgb, 16, true))},
        {"16-byte header of 32-bit sides, 1 bit", LongSidedBmp(1), ColourPicture(13, 7, 2), QtRead(Bmp(1, bcRgb, 16))},
        {"16-byte header of 32-bit sides, 32 bits", LongSidedBmp(32), sixteen, QtRead(Bmp(32, bcRgb, 16))},
        {"dib, 16-byte header of 32-bit sides", WithoutFileHeader(LongSidedBmp(4)), sixteen,
         QtRead(Dib(4, bcRgb, 16), "dib"), "dib"},
        // Named ".dib", with the file header most programs keep there.
        {"bmp named .dib", Bmp(24, bcRgb), sixteen, QtRead(Bmp(24, bcRgb)), "dib"},
        {"bmp of 8-bit runs named .dib", Bmp(8, bcRle8), sixteen, QtRead(Bmp(8, bcRle8)), "dib"},
        {"bmp of 16 bits named .dib", Bmp(16, bcRgb), {}, QtRead(Bmp(16, bcRgb)), "dib"},
        {"bytes after the pixels", trailing, sixteen},
        {"a gap before the pixels", gap, sixteen},
        {"an offset inside the headers", earlyOffset, sixteen},
        {"an offset inside the palette", BmpOffsetInside(8, bcRgb), sixteen},
        {"an offset inside the masks", BmpOffsetInside(32, bcBitFields), sixteen},
        {"gif", gif, picture},
        {"gif without its trailer", Cut(gif, gif.size() - 1), picture, QtRead(gif)},
        {"interlaced gif", MakeGif(picture, true), picture},
        {"gif with a transparent corner", MakeGif(WithClearCorner(picture)), WithClearCorner(picture)},
        {"gif of three frames", animated, picture},
        {"gif cut in its second frame", Cut(animated, GifFirstFrameEnd(animated) + 30), picture, QtRead(animated)},
        {"gif cut after its first frame", Cut(animated, GifFirstFrameEnd(animated)), picture, QtRead(animated)},
        {"gif frame smaller than its screen",
         MakeGif({{eight, 5, 4, true}}, 20, 12), {}},
        {"xbm", QtWritten(ColourPicture(40, 30, 2), "xbm"), {}},
        {"xbm written by hand", HandWrittenXbm(20, 5, "\r\n"), {}},
        {"xbm of a width that leaves bits spare", HandWrittenXbm(17, 4, "\n"), {}},
        {"xbm with a #define in a comment before its size", XbmWithDefineInAComment(), {}},
        {"xbm of a width written with its sign", XbmOfSignedWidth(), {}},
        {"xbm with a line of 299 characters", XbmOfLongLine(299, 90), {}},
        {"xbm with a line of 303 characters", XbmOfLongLine(303, 90), {}},
        // The reader reads the height line in two pieces, and numbers from the second on.
        {"xbm whose height line fills a piece", XbmFile({"20", "5" + std::string(278, ' '), 15}), {}},
        {"xbm after a comment line of 297 characters", XbmAfterALongComment(), {}},
        {"xbm whose size ends 4095 bytes in", XbmOfSizeAtItsReach(), {}},
        {"xbm of the widest side", XbmOfWidestSide(), {}},
        {"palette tiff", PaletteTiff(sixteen), sixteen},
        {"palette tiff with a tag libtiff does not know", WithUnknownTag(PaletteTiff(sixteen)), sixteen},
        {"progressive jpeg", ProgressiveJpeg(picture), {}},
        {"progressive jpeg with a thumbnail", WithThumbnail(ProgressiveJpeg(picture), QtWritten(eight, "jpeg")), {}},
        // Larger than a piece the checks read (64 KiB); comments that end
        // a byte before it ends, where it ends, and a byte or three after.
        {"gif of noise", MakeGif(NoisePicture(512, 384, 16)), NoisePicture(512, 384, 16)},
        {"progressive jpeg of noise", ProgressiveJpeg(NoisePicture(512, 384, 256)), {}},
        {"xbm of noise", QtWritten(NoisePicture(512, 384, 2), "xbm"), NoisePicture(512, 384, 2)},
        {"progressive jpeg after a comment of 65531", WithComment(ProgressiveJpeg(picture), 65531), {}},
        {"progressive jpeg after a comment of 65532", WithComment(ProgressiveJpeg(picture), 65532), {}},
        {"progressive jpeg after a comment of 65533", WithComment(ProgressiveJpeg(picture), 65533), {}},
        {"progressive jpeg after a comment of 65535", WithComment(ProgressiveJpeg(picture), 65535), {}},
        // Every scan is there.
        {"progressive jpeg without its end marker", Cut(ProgressiveJpeg(picture), ProgressiveJpeg(picture).size() - 2),
         {}, QtRead(ProgressiveJpeg(picture))},
        {"jpeg without its end marker", Cut(QtWritten(picture, "jpeg"), QtWritten(picture, "jpeg").size() - 2), {},
         QtRead(QtWritten(picture, "jpeg"))},
        // Stray bytes after its start, and before a marker after a scan's
        // coded data (libjpeg takes the first few of those twenty into its
        // coded data and warns of the rest); bytes after its end marker.
        {"jpeg with stray bytes after its start", WithStrayBytes(baseline, 2, 2), {}, QtRead(baseline)},
        {"jpeg with stray bytes before its end marker", WithStrayBytes(baseline, baseline.size() - 2, 20), {},
         QtRead(baseline)},
        {"jpeg with bytes after its end marker", WithStrayBytes(baseline, baseline.size(), 3), {}, QtRead(baseline)},
        {"progressive jpeg with stray bytes after its start", WithStrayBytes(progressive, 2, 2), {}, QtRead(progressive)},
        {"progressive jpeg with stray bytes after a scan's data",
         WithStrayBytes(progressive, FirstScanEnd(progressive), 20), {}, QtRead(progressive)},
    };
    for (const TCase& c : cases) {
        const TGfxImage asRead = c.AsRead.IsNull() ? QtRead(c.Bytes, c.Format) : c.AsRead;
        const std::string name = *c.Format ? std::string("picture.") + c.Format : "picture";
        TOpenedImage opened = TImageSource::FromFile(Written(dir, name, c.Bytes)).Open();
        ExpectSamePixels(opened.CreateImage(), asRead, 0, c.Name + ", as the toolkit reads it");
        if (!c.Written.IsNull()) ExpectSamePixels(opened.CreateImage(), c.Written, 0, c.Name + ", as written");
        EXPECT_EQ(opened.Failure(), "") << c.Name;
        // The size it tells before decoding is the picture's.
        int width = 0, height = 0;
        EXPECT_TRUE(opened.GetImageSize(width, height)) << c.Name;
        EXPECT_EQ(width, asRead.Width()) << c.Name;
        EXPECT_EQ(height, asRead.Height()) << c.Name;
        const TGfxImage thumbnail = opened.CreateThumbnail(6);
        ASSERT_FALSE(thumbnail.IsNull()) << c.Name;
        EXPECT_EQ(std::max(thumbnail.Width(), thumbnail.Height()), 6) << c.Name;
    }
}

// The toolkit's reader shows the part of the first frame that lies on the
// picture and makes up what its data does not hold: a frame larger than its
// data, or than the codec decodes, is damaged. A picture over the pixel limit
// is refused by its size, which tells why.
TEST(CutPictures, AGifWhoseFirstFrameOutgrowsItsDataIsDamaged) {
    const TTempDir dir;
    const TBytes gif = MakeGif(ColourPicture(40, 30, 16));
    const struct {
        std::string Name;
        TBytes Bytes;
        std::string Reason;
    } cases[] = {
        {"a frame taller than its data", WithSizes(gif, 40, 30, 40, 31), Damaged},
        {"a frame of no rows", WithSizes(gif, 40, 30, 40, 0), Damaged},
        {"a frame over the pixel limit", WithSizes(gif, 40, 30, 8193, 8192), Damaged},
        {"a frame over the pixel limit in a picture just within it", WithSizes(gif, 8192, 8192, 8193, 8192), Damaged},
        {"a picture over the pixel limit", WithSizes(gif, 8193, 8192, 8193, 8192), ""},
    };
    for (const auto& c : cases) {
        TOpenedImage opened = TImageSource::FromFile(Written(dir, "picture.gif", c.Bytes)).Open();
        EXPECT_TRUE(opened.CreateImage().IsNull()) << c.Name;
        EXPECT_TRUE(opened.CreateThumbnail(16).IsNull()) << c.Name;
        EXPECT_EQ(opened.Failure(), c.Reason) << c.Name;
    }
}

// libtiff reads a file's tags twice and says what it finds each time: the
// reason tells it once.
TEST(CutPictures, APaletteTiffWhoseColourTableIsCutShortSaysWhyOnce) {
    const TBytes tiff = PaletteTiff(ColourPicture(40, 30, 16));
    TOpenedImage opened = TImageSource::FromData(Cut(tiff, tiff.size() - 100)).Open();
    EXPECT_TRUE(opened.CreateImage().IsNull());
    EXPECT_EQ(opened.Failure(), Damaged + " (Warning, IO error during reading of \"ColorMap\"; tag ignored)");
}

namespace cut_pictures {

// A run-length BMP of Width x Height with the palette red, green, blue, its
// codes as given (4 or 8 bits an index).
TBytes RunLengthBmp(int Width, int Height, int Bits, const TBytes& Codes) {
    const std::uint32_t pixelsAt = 14 + 40 + 3 * 4;
    TBytes b = {'B', 'M'};
    PutLE(b, pixelsAt + static_cast<std::uint32_t>(Codes.size()), 4);
    PutLE(b, 0, 4);
    PutLE(b, pixelsAt, 4);
    PutLE(b, 40, 4);
    PutLE(b, static_cast<std::uint32_t>(Width), 4);
    PutLE(b, static_cast<std::uint32_t>(Height), 4);
    PutLE(b, 1, 2);
    PutLE(b, static_cast<std::uint32_t>(Bits), 2);
    PutLE(b, Bits == 8 ? 1 : 2, 4);
    PutLE(b, static_cast<std::uint32_t>(Codes.size()), 4);
    PutLE(b, 0, 4);
    PutLE(b, 0, 4);
    PutLE(b, 3, 4);
    PutLE(b, 0, 4);
    for (const std::uint32_t bgr : {0x00FF0000u, 0x0000FF00u, 0x000000FFu}) PutLE(b, bgr, 4);  // stored as B, G, R, 0
    b.insert(b.end(), Codes.begin(), Codes.end());
    return b;
}

// Rows top first, a letter a pixel: r, g or b.
void ExpectColours(const TGfxImage& Image, const std::vector<std::string>& Rows, const std::string& What) {
    ASSERT_FALSE(Image.IsNull()) << What;
    ASSERT_EQ(Image.Height(), static_cast<int>(Rows.size())) << What;
    for (int y = 0; y < Image.Height(); ++y) {
        const std::string& row = Rows[static_cast<std::size_t>(y)];
        ASSERT_EQ(Image.Width(), static_cast<int>(row.size())) << What;
        for (int x = 0; x < Image.Width(); ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            const TRgba wanted = {c == 'r' ? 255 : 0, c == 'g' ? 255 : 0, c == 'b' ? 255 : 0, 255};
            EXPECT_EQ(ImagePixel(Image, x, y), wanted) << What << " at " << x << ", " << y;
        }
    }
}

}  // namespace cut_pictures

// Run-length codes may end a row or the picture early, or move on past
// pixels; the toolkit's reader leaves those pixels as it finds them in
// memory. They show the first colour, whatever memory held (made to hold
// something else here).
TEST(CutPictures, PixelsRunLengthCodesPassOverShowTheFirstColour) {
    const TTempDir dir;
    const struct {
        std::string Name;
        TBytes Bmp;
        std::vector<std::string> Rows;
    } cases[] = {
        {"the picture ended at once", RunLengthBmp(5, 3, 8, {0, 1}), {"rrrrr", "rrrrr", "rrrrr"}},
        {"rows ended early", RunLengthBmp(5, 3, 8, {2, 1, 0, 0, 5, 2, 0, 0, 3, 1, 0, 1}),
         {"gggrr", "bbbbb", "ggrrr"}},
        {"a move past the end of a row and up one",
         RunLengthBmp(6, 3, 8, {2, 2, 0, 2, 2, 1, 2, 1, 0, 0, 6, 2, 0, 1}), {"bbbbbb", "rrrrgg", "bbrrrr"}},
        {"4 bits, a move on by one and up one", RunLengthBmp(5, 2, 4, {3, 0x11, 0, 2, 1, 1, 1, 0x22, 0, 1}),
         {"rrrrb", "gggrr"}},
        {"every pixel coded", RunLengthBmp(3, 2, 8, {3, 1, 0, 0, 3, 2, 0, 1}), {"bbb", "ggg"}},
        // Six indices in a row of four: the reader takes four, and the next
        // bytes as codes (here the end of the bitmap).
        {"a literal past the end of the first row", RunLengthBmp(4, 2, 8, {0, 6, 1, 0, 0, 2, 0, 1}),
         {"rrrr", "grrb"}},
        // A move by nothing starts where the row's end left off, at column 0:
        // the literal fills the top row, its padding and the first row whole.
        {"a move by nothing after a row's end, then a literal up to the first row's end",
         RunLengthBmp(3, 2, 8, {0, 0, 0, 2, 0, 0, 0, 7, 1, 1, 1, 2, 2, 2, 0, 2, 0, 0}), {"ggg", "bbr"}},
    };
    // Memory the reader takes comes filled with something other than zeros.
    mallopt(M_PERTURB, 0x5A);
    for (const auto& c : cases) {
        ExpectColours(TImageSource::FromData(c.Bmp).CreateImage(), c.Rows, c.Name + ", as bytes");
        TOpenedImage opened = TImageSource::FromFile(Written(dir, "picture.bmp", c.Bmp)).Open();
        ExpectColours(opened.CreateImage(), c.Rows, c.Name);
        EXPECT_EQ(opened.Failure(), "") << c.Name;
    }
    mallopt(M_PERTURB, 0);
}

// The toolkit's reader misreads two forms of X bitmap, whole file or not. It
// keeps the first two hex digits of each 16-bit word of the older form and
// needs twice as many numbers: a scrambled top half over white rows. It reads
// a line longer than 299 characters in pieces and loses a number split
// between two: every byte after it a place early, white rows where they run
// out. The program says it does not read those forms; a long line that splits
// no number it reads, and the bytes of the newer form. A file short of
// numbers even so is cut short.
TEST(CutPictures, AnXbmTheToolkitsReaderMisreadsIsNotAPictureTheProgramReads) {
    const TTempDir dir;
    const TBytes words = XbmOfWords();
    const struct {
        std::string Name;
        TBytes Bytes;
        std::string Reason;
    } cases[] = {
        {"whole", words, NotAPicture},
        {"twice the words it needs", XbmOfWords(20), NotAPicture},
        {"without its last word", Cut(words, XbmByteAt(words, 9)), NotAPicture},
        {"with only 0x1 of its last word", Cut(words, XbmByteAt(words, 9) + 3), NotAPicture},
        // Bytes of the newer form, as many as words the whole file above holds: half its rows.
        {"bytes cut to half", XbmFile({"20", "5", 10, 2}), Damaged},
        {"bytes", XbmFile({"20", "5", 15, 2}), ""},
        {"a line of 300 splitting 0x1|2", XbmOfLongLine(300, 90), NotAPicture},
        {"a line of 300 and a number to spare", XbmOfLongLine(300, 91), NotAPicture},
        {"a line of 300 and a number short", XbmOfLongLine(300, 89), Damaged},
        {"a line of 301 splitting 0x|12", XbmOfLongLine(301, 90), NotAPicture},
        {"a line of 302 splitting 0|x12", XbmOfLongLine(302, 90), NotAPicture},
        {"a line of 302 and a number short", XbmOfLongLine(302, 89), Damaged},
        {"a line of 299", XbmOfLongLine(299, 90), ""},
        {"a line of 303", XbmOfLongLine(303, 90), ""},
        {"every number on one line", XbmOfOneLine(), NotAPicture},
        {"every number on one line, cut", Cut(XbmOfOneLine(), XbmByteAt(XbmOfOneLine(), 296)), Damaged},
        // The picture needs one number, the first.
        {"a number split after all it needs", XbmFile({"8", "1", 50, 2, "\n", "/* a mark */", 300}), ""},
    };
    for (const auto& c : cases) {
        TOpenedImage opened = TImageSource::FromFile(Written(dir, "mark.xbm", c.Bytes)).Open();
        EXPECT_EQ(opened.CreateImage().IsNull(), !c.Reason.empty()) << c.Name;
        EXPECT_EQ(opened.Failure(), c.Reason) << c.Name;
        EXPECT_EQ(TImageSource::FromData(c.Bytes).CreateThumbnail(4).IsNull(), !c.Reason.empty()) << c.Name;
    }
}

// A file cut short and then grown with zeros past 1 GiB, as a download that
// reserved the whole size first leaves it, is refused as its bytes are: the
// checks read a file in pieces, whatever its size, and stop where they have
// seen enough. Whole files grown so open as their bytes do, and so does a GIF
// whose zeros end its data blocks where it was cut.
TEST(CutPictures, AFileGrownWithZerosPastOneGibibyteIsLookedAtAsItsBytesAre) {
    const TTempDir dir;
    constexpr std::uint64_t gib = std::uint64_t{1} << 30;
    const TGfxImage picture = ColourPicture(40, 30, 16);
    const TBytes gif = MakeGif(picture), progressive = ProgressiveJpeg(picture);
    const TBytes xbm = QtWritten(ColourPicture(40, 30, 2), "xbm");
    const struct {
        std::string Name;
        TBytes Bytes, Whole;
        std::string Reason;
    } cases[] = {
        {"picture.gif", Cut(gif, gif.size() / 2), gif, Damaged},
        {"picture.gif", gif, gif, ""},
        {"picture.gif", Cut(gif, GifFirstFrameEnd(gif) - 1), gif, ""},
        {"progressive.jpg", Cut(progressive, LastScanAt(progressive)), progressive, Damaged},
        {"progressive.jpg", progressive, progressive, ""},
        {"bits.xbm", Cut(xbm, xbm.size() / 2), xbm, Damaged},
        {"bits.xbm", xbm, xbm, ""},
    };
    for (const auto& c : cases) {
        for (const std::uint64_t size : {std::uint64_t{64} << 10, gib + 1}) {
            const std::string what = c.Name + " of " + std::to_string(c.Bytes.size()) + " bytes grown to " +
                                     std::to_string(size);
            const std::string file = dir.File(c.Name);
            ASSERT_TRUE(WriteGrownWithZeros(file, c.Bytes, size)) << what;
            // Decoded once: the toolkit's X bitmap reader, asked whether it
            // knows the file, reads it to its end (about 5 s past 1 GiB).
            TOpenedImage opened = TImageSource::FromFile(file).Open();
            const TGfxImage image = opened.CreateImage();
            EXPECT_EQ(opened.Failure(), c.Reason) << what;
            if (c.Reason.empty())
                ExpectSamePixels(image, TImageSource::FromData(c.Whole).CreateImage(), 0, what);
            else
                EXPECT_TRUE(image.IsNull()) << what;
            std::remove(file.c_str());
        }
    }
}
