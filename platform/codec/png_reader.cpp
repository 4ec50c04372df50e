#include "platform/codec/png_reader.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <QList>
#include <QLoggingCategory>

#include "platform/codec/big_endian_reader.h"
#include "platform/codec/pixel_limit.h"
#include "platform/codec/png_header.h"
#include "platform/codec/qt_reading.h"
#include "platform/gfx/image_reduce.h"

namespace {

// Warnings are logged where the toolkit's reader logged them.
Q_LOGGING_CATEGORY(PngWarnings, "qt.gui.imageio")

constexpr const char* EndedEarly = "the data ends early";
constexpr std::size_t NoImageDataEnd = SIZE_MAX;
// What every decoded picture becomes to be shown (qt_bridge.h): thumbnails
// are reduced in it.
constexpr QImage::Format ShownFormat = QImage::Format_RGBA8888_Premultiplied;

// Where the image data ends: just past the checksum of the last chunk of its
// first run. NoImageDataEnd when the data ends before that.
std::size_t ImageDataEnd(const std::uint8_t* Data, std::size_t Size) {
    TBigEndianReader in(Data, Size);
    std::size_t end = NoImageDataEnd;
    std::uint32_t length = 0;
    if (!in.Skip(sizeof PngSignature)) return end;
    while (in.U32(length) && in.Remaining() >= 4) {
        const bool imageData = std::memcmp(in.Here(), "IDAT", 4) == 0;
        if (!imageData && end != NoImageDataEnd) break;
        if (!in.Skip(4 + std::uint64_t(length) + 4)) return NoImageDataEnd;
        if (imageData) end = static_cast<std::size_t>(in.Here() - Data);
    }
    return end;
}

// Everything a read changes lives here, outside the frames libpng's errors
// jump over.
struct TPngRead {
    TPngRead(const std::uint8_t* AData, std::size_t ASize) : Data(AData), Size(ASize) {}
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Position = 0;
    std::string Error;
    // Above 0, a thumbnail's longest side: the rows of a picture that is
    // not interlaced are reduced as they come.
    int MaxPixelSize = 0;
    // The whole picture, or the one row decoded at a time.
    QImage Image;
    std::vector<png_bytep> Rows;
    std::optional<TAreaReduction> Reduction;
    // Set once every row is decoded: the data ending past ImageDataEnd then
    // takes nothing from the picture.
    bool RowsDecoded = false;
    std::size_t ImageDataEnd = NoImageDataEnd;
    bool EndedAfterImageData = false;
};

void ReadBytes(png_structp Png, png_bytep Out, png_size_t Count) {
    auto& read = *static_cast<TPngRead*>(png_get_io_ptr(Png));
    if (Count > read.Size - read.Position) {
        read.EndedAfterImageData = read.RowsDecoded && read.Position >= read.ImageDataEnd;
        png_error(Png, EndedEarly);
    }
    std::memcpy(Out, read.Data + read.Position, Count);
    read.Position += Count;
}

[[noreturn]] void OnError(png_structp Png, png_const_charp Message) {
    static_cast<TPngRead*>(png_get_error_ptr(Png))->Error = Message;
    png_longjmp(Png, 1);
}

void OnWarning(png_structp, png_const_charp Message) { qCWarning(PngWarnings, "libpng warning: %s", Message); }

// The colours of an indexed picture: the palette, or the grey levels of the
// bit depth, with the transparency chunk's alpha.
QList<QRgb> ColourTable(png_structp Png, png_infop Info, int ColourType, int BitDepth) {
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_color_16p transparentGrey = nullptr;
    png_get_tRNS(Png, Info, &alphas, &alphaCount, &transparentGrey);
    QList<QRgb> table;
    if (ColourType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp palette = nullptr;
        int count = 0;
        png_get_PLTE(Png, Info, &palette, &count);
        for (int i = 0; i < count; ++i)
            table.append(qRgba(palette[i].red, palette[i].green, palette[i].blue,
                               alphas && i < alphaCount ? alphas[i] : 255));
        return table;
    }
    const int count = 1 << BitDepth;
    for (int i = 0; i < count; ++i) {
        const int grey = i * 255 / (count - 1);
        table.append(qRgb(grey, grey, grey));
    }
    if (png_get_valid(Png, Info, PNG_INFO_tRNS) && transparentGrey && transparentGrey->gray < count)
        table[transparentGrey->gray] &= RGB_MASK;
    return table;
}

// An index past the palette shows its first colour.
void ShowIndexesPastThePaletteAsItsFirstColour(QImage& Image) {
    const int colours = Image.colorCount();
    if (Image.format() != QImage::Format_Indexed8 || colours >= 256) return;
    for (int y = 0; y < Image.height(); ++y) {
        uchar* row = Image.scanLine(y);
        for (int x = 0; x < Image.width(); ++x)
            if (row[x] >= colours) row[x] = 0;
    }
}

void StartReduction(TPngRead& Read, QSize Size) {
    const QSize fit = FitInto(Size, Read.MaxPixelSize);
    Read.Reduction.emplace(Size, fit, QRect(QPoint(0, 0), fit), ShownFormat);
}

// Row (a picture of one row) into the reduction, as the whole picture would
// be shown.
void ReduceRow(QImage& Row, TAreaReduction& Reduction) {
    ShowIndexesPastThePaletteAsItsFirstColour(Row);
    Reduction.AddRow(Row.convertToFormat(ShownFormat).constScanLine(0));
}

// Called with the error jump set: every error of libpng lands there.
void ReadPicture(png_structp Png, png_infop Info, TPngRead& Read) {
    png_read_info(Png, Info);
    const png_uint_32 width = png_get_image_width(Png, Info), height = png_get_image_height(Png, Info);
    if (!PixelCountAllowed(width, height)) return;
    const int depth = png_get_bit_depth(Png, Info), type = png_get_color_type(Png, Info);
    const bool transparentColour = png_get_valid(Png, Info, PNG_INFO_tRNS) != 0;
    const bool alpha = (type & PNG_COLOR_MASK_ALPHA) || transparentColour;
    const bool indexed = type == PNG_COLOR_TYPE_PALETTE ||
                         (type == PNG_COLOR_TYPE_GRAY && (depth < 8 || (depth == 8 && transparentColour)));
    QImage::Format format;
    if (indexed) {
        format = depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
        if (depth > 1 && depth < 8) png_set_packing(Png);
    } else if (type == PNG_COLOR_TYPE_GRAY && !transparentColour) {
        format = depth == 16 ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8;
    } else {
        png_set_expand(Png);
        png_set_gray_to_rgb(Png);
        if (!alpha) png_set_filler(Png, 0xFFFF, PNG_FILLER_AFTER);
        format = depth == 16 ? (alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                             : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    }
    if (depth == 16) png_set_swap(Png);  // the image keeps its samples in the machine's order
    png_set_interlace_handling(Png);
    png_read_update_info(Png, Info);
    const bool reduced = Read.MaxPixelSize > 0 && png_get_interlace_type(Png, Info) == PNG_INTERLACE_NONE;
    Read.Image = QImage(static_cast<int>(width), reduced ? 1 : static_cast<int>(height), format);
    if (Read.Image.isNull()) png_error(Png, "not enough memory for the picture");
    if (indexed) Read.Image.setColorTable(ColourTable(Png, Info, type, depth));
    if (reduced) {
        StartReduction(Read, QSize(static_cast<int>(width), static_cast<int>(height)));
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(Png, Read.Image.scanLine(0), nullptr);
            ReduceRow(Read.Image, *Read.Reduction);
        }
    } else {
        Read.Rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y) Read.Rows[y] = Read.Image.scanLine(static_cast<int>(y));
        png_read_image(Png, Read.Rows.data());
    }
    Read.RowsDecoded = true;
    // Checks the image data's own checksums, then reads what follows it.
    png_read_end(Png, nullptr);
}

// Runs Step on a new reader of Read's data, its errors caught; false when
// one occurred (Read.Error tells it).
template <class TStep>
bool WithReader(TPngRead& Read, TStep Step) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &Read, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &Read, ReadBytes);
    // Pictures whose compressed data claims a smaller window than it uses
    // decode, as with the toolkit's reader.
    png_set_option(png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
    // Every ancillary chunk but the transparency one is passed over as it is
    // read: nothing else changes the pixels, and a chunk then costs no memory
    // whatever length it claims (a claim past the data's end ends the read
    // there). libpng's own limit on what a chunk may allocate only warns, and
    // its limit on kept chunks leaves out some that allocate their length.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // Sizes are the codec's pixel limit to refuse, told by their size: not
    // libpng's default limit on a side, which refuses long strips within it.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    Step(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Read decoded; false when it cannot be (Failure then holds why).
bool Decode(TPngRead& Read, std::string& Failure) {
    Read.ImageDataEnd = ImageDataEnd(Read.Data, Read.Size);
    const bool whole = WithReader(Read, [&](png_structp Png, png_infop Info) { ReadPicture(Png, Info, Read); });
    // A copy cut short after the image data (its end chunk missing) keeps
    // every pixel.
    if (!whole && !Read.EndedAfterImageData) {
        Failure = Read.Error;
        return false;
    }
    return true;
}

}  // namespace

bool ReadPngImageSize(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height) {
    TPngRead read{Data, Size};
    png_uint_32 width = 0, height = 0;
    const bool readable = WithReader(read, [&](png_structp Png, png_infop Info) {
        png_read_info(Png, Info);
        width = png_get_image_width(Png, Info);
        height = png_get_image_height(Png, Info);
    });
    if (!readable || width == 0 || height == 0) return false;
    Width = static_cast<int>(width);
    Height = static_cast<int>(height);
    return true;
}

QImage DecodePngImage(const std::uint8_t* Data, std::size_t Size, std::string& Failure) {
    TPngRead read{Data, Size};
    if (!Decode(read, Failure)) return {};
    ShowIndexesPastThePaletteAsItsFirstColour(read.Image);
    return std::move(read.Image);
}

QImage DecodePngThumbnail(const std::uint8_t* Data, std::size_t Size, int MaxPixelSize, std::string& Failure) {
    TPngRead read{Data, Size};
    read.MaxPixelSize = MaxPixelSize;
    if (!Decode(read, Failure)) return {};
    if (read.Reduction) return read.Reduction->Result();
    // Interlaced: its rows are whole only once the whole picture is decoded.
    if (read.Image.isNull()) return {};
    StartReduction(read, read.Image.size());
    for (int y = 0; y < read.Image.height(); ++y) {
        QImage row = read.Image.copy(0, y, read.Image.width(), 1);
        ReduceRow(row, *read.Reduction);
    }
    return read.Reduction->Result();
}
