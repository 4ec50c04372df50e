/*
 * Reads and writes JPEG 2000 pictures held in memory through OpenJPEG. Decoding wraps the caller's
 * bytes in a TMemoryIn that ReadIn, SkipIn and SeekIn serve to the library. It reads the main
 * header first and, from the header alone, refuses pictures whose components or size cannot become
 * an 8-bit RGBA image. It may then pick a reduced resolution level, decodes, and converts every
 * pixel through TComponentReader into a premultiplied QImage. The size queries stop after the
 * header, and encoding copies a QImage into three or four 8-bit planes that are compressed into a
 * TOpjMemoryOutput stream.
 */
#include "platform/codec/jp2_codec.h"

#include <openjpeg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/codec/big_endian_reader.h"
#include "platform/codec/opj_support.h"
#include "platform/codec/pixel_limit.h"

namespace {

// ReadHeader compares the first twelve bytes with this: a match selects the JP2 file decoder, and
// any other data is decoded as a bare codestream.
const std::uint8_t Jp2Signature[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
const std::uint8_t CodestreamStart[4] = {0xFF, 0x4F, 0xFF, 0x51};


// Drops every message, so a codec given this handler prints nothing.
void Quiet(const char*, void*) {}

// Called before the codec reads or writes, so that its info, warning and error messages all go to
// Quiet.
void Silence(opj_codec_t* Codec) {
    opj_set_info_handler(Codec, Quiet, nullptr);
    opj_set_warning_handler(Codec, Quiet, nullptr);
    opj_set_error_handler(Codec, Quiet, nullptr);
}

// A read position over a buffer the caller owns. Data must outlive every stream made from it, and
// the callbacks keep Pos within 0..Size.
struct TMemoryIn {
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t Pos = 0;
};

// Copies at most Count bytes from Pos. Example: with Size 100, Pos 90 and Count 64, it copies 10
// bytes and Pos becomes 100; the next call returns (OPJ_SIZE_T)-1, which OpenJPEG takes as the end
// of the stream.
OPJ_SIZE_T ReadIn(void* Buffer, OPJ_SIZE_T Count, void* User) {
    auto& in = *static_cast<TMemoryIn*>(User);
    if (in.Pos >= in.Size) return static_cast<OPJ_SIZE_T>(-1);
    const std::size_t n = std::min<std::size_t>(Count, in.Size - in.Pos);
    std::memcpy(Buffer, in.Data + in.Pos, n);
    in.Pos += n;
    return n;
}

// A skip past either end moves Pos to Size and returns -1, so later reads see the end instead of
// stale data.
OPJ_OFF_T SkipIn(OPJ_OFF_T Count, void* User) {
    auto& in = *static_cast<TMemoryIn*>(User);
    if (Count < 0 ? static_cast<std::size_t>(-Count) > in.Pos : static_cast<std::size_t>(Count) > in.Size - in.Pos) {
        in.Pos = in.Size;
        return -1;
    }
    in.Pos = static_cast<std::size_t>(static_cast<OPJ_OFF_T>(in.Pos) + Count);
    return Count;
}

// Pos equal to Size is allowed; a negative or larger position is refused and leaves Pos unchanged.
OPJ_BOOL SeekIn(OPJ_OFF_T Pos, void* User) {
    auto& in = *static_cast<TMemoryIn*>(User);
    if (Pos < 0 || static_cast<std::size_t>(Pos) > in.Size) return OPJ_FALSE;
    in.Pos = static_cast<std::size_t>(Pos);
    return OPJ_TRUE;
}

// An input stream that borrows In through a pointer with no free function, so In must outlive it;
// the declared length gives the library the total size.
TOpjStream InputStream(TMemoryIn& In) {
    TOpjStream s(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE));
    if (!s) return s;
    opj_stream_set_user_data(s.get(), &In, nullptr);
    opj_stream_set_user_data_length(s.get(), In.Size);
    opj_stream_set_read_function(s.get(), ReadIn);
    opj_stream_set_skip_function(s.get(), SkipIn);
    opj_stream_set_seek_function(s.get(), SeekIn);
    return s;
}

// Opens the data and reads the main header.
bool ReadHeader(TMemoryIn& In, TOpjCodec& Codec, TOpjStream& Stream, TOpjImage& Image) {
    const bool jp2 = In.Size >= sizeof Jp2Signature && std::memcmp(In.Data, Jp2Signature, sizeof Jp2Signature) == 0;
    Codec.reset(opj_create_decompress(jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K));
    Stream = InputStream(In);
    // The handles are only used after a true result, so a failed creation here needs no cleanup
    // beyond the smart pointers.
    if (!Codec || !Stream) return false;
    Silence(Codec.get());
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(Codec.get(), &parameters)) return false;
    opj_image_t* image = nullptr;
    const bool ok = opj_read_header(Stream.get(), Codec.get(), &image);
    // Image takes the image even when the header read failed, so a partly built image is freed
    // with the other handles.
    Image.reset(image);
    // An empty area counts as failure, which keeps every width and height computed from x1 - x0
    // and y1 - y0 positive.
    return ok && Image && Image->x1 > Image->x0 && Image->y1 > Image->y0;
}

constexpr std::uint32_t EnumeratedCmyk = 12;

// The next box of In: its four-letter type and its content. False at the end
// or when the box does not fit.
bool NextBox(TBigEndianReader& In, const std::uint8_t*& Type, TBigEndianReader& Content) {
    std::uint32_t length = 0;
    if (!In.U32(length) || In.Remaining() < 4) return false;
    Type = In.Here();
    In.Skip(4);
    std::uint64_t contentLength = In.Remaining();  // length 0: up to the end
    // A box length includes its 8-byte length and type: 1 means a 64-bit length follows, and 0
    // means the box runs to the end of In.
    if (length == 1) {
        std::uint32_t high = 0, low = 0;
        // Only extended lengths whose high half is 0 and which cover their 16-byte header are
        // taken. Example: low 40 gives 24 bytes of content.
        if (!In.U32(high) || !In.U32(low) || high != 0 || low < 16) return false;
        contentLength = low - 16;
    } else if (length != 0) {
        if (length < 8) return false;
        // Example: length 20 gives 12 bytes of content.
        contentLength = length - 8;
    }
    // Content views the same bytes without copying them, and skipping In past them makes the next
    // call start at the following box.
    if (contentLength > In.Remaining()) return false;
    Content = TBigEndianReader(In.Here(), static_cast<std::size_t>(contentLength));
    return In.Skip(contentLength);
}

// The colour space a JP2 file's header names by number, 0 when it names
// none: the library tells it only once the picture is decoded.
std::uint32_t EnumeratedColourSpace(const std::uint8_t* Data, std::size_t Size) {
    // Walks the top-level boxes up to the first jp2h, then its child boxes up to the first colr.
    TBigEndianReader file(Data, Size), header(nullptr, 0), box(nullptr, 0);
    const std::uint8_t* type = nullptr;
    while (NextBox(file, type, header)) {
        if (std::memcmp(type, "jp2h", 4) != 0) continue;
        while (NextBox(header, type, box)) {
            std::uint32_t space = 0;
            // The enumerated method (1) comes first, before precedence and approximation.
            if (std::memcmp(type, "colr", 4) == 0)
                return box.Remaining() >= 7 && box.Here()[0] == 1 && box.Skip(3) && box.U32(space) ? space : 0;
        }
        // A jp2h without a colr box names no space, and any later jp2h box is not looked at.
        return 0;
    }
    return 0;
}

// What the headers tell is enough to refuse a picture the decoder cannot
// turn into colours, before its samples cost anything.
bool HeaderDecodable(const opj_image_t& Image, const std::uint8_t* Data, std::size_t Size) {
    // ComponentsUsable checks the same limits after decoding; refusing here avoids decoding
    // samples that would then be thrown away.
    if (Image.numcomps < 1 || Image.numcomps > 4 || EnumeratedColourSpace(Data, Size) == EnumeratedCmyk)
        return false;
    for (OPJ_UINT32 i = 0; i < Image.numcomps; ++i) {
        const opj_image_comp_t& c = Image.comps[i];
        // A zero subsampling step would divide by zero in TComponentReader::At, and the precision
        // must lie in the same 1..16 range ComponentsUsable demands.
        if (c.dx == 0 || c.dy == 0 || c.prec < 1 || c.prec > 16) return false;
    }
    // The limit is checked on the full grid size, before any reduction DecodeJp2Image may choose.
    return PixelCountAllowed(Image.x1 - Image.x0, Image.y1 - Image.y0);
}

// The size the header tells; with Decodable, only of a picture DecodeJp2Image
// does not refuse from it.
bool HeaderSize(const std::uint8_t* Data, std::size_t Size, bool Decodable, int& Width, int& Height) {
    // Each call makes its own codec and stream, reads only the main header, and frees all three
    // handles on return.
    TMemoryIn in{Data, Size};
    TOpjCodec codec;
    TOpjStream stream;
    TOpjImage image;
    if (!ReadHeader(in, codec, stream, image) || (Decodable && !HeaderDecodable(*image, Data, Size))) return false;
    const OPJ_UINT32 w = image->x1 - image->x0, h = image->y1 - image->y0;
    // Sizes that do not fit a signed int are refused rather than turned negative.
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    Width = static_cast<int>(w);
    Height = static_cast<int>(h);
    return true;
}

// Signed samples are shifted up by half their range and clamped to 0..top; deeper samples then
// drop low bits and shallower ones are stretched. Examples: prec 12 and 4095 give 255, prec 4 and
// 15 give 15 * 255 / 15 = 255, and signed prec 8 with -128 gives 0.
int To8Bits(OPJ_INT32 V, const opj_image_comp_t& C) {
    const std::int64_t top = (std::int64_t(1) << C.prec) - 1;
    std::int64_t v = V;
    if (C.sgnd) v += std::int64_t(1) << (C.prec - 1);
    v = std::clamp<std::int64_t>(v, 0, top);
    if (C.prec > 8) return static_cast<int>(v >> (C.prec - 8));
    return static_cast<int>(v * 255 / top);
}

// Samples of every component on the grid of the first one (chroma may be subsampled).
class TComponentReader {
public:
    // Holds a reference, so Image must outlive the reader.
    explicit TComponentReader(const opj_image_t& Image) : FImage(Image) {}
    int At(int Index, OPJ_UINT32 X, OPJ_UINT32 Y) const {
        const opj_image_comp_t& first = FImage.comps[0];
        const opj_image_comp_t& c = FImage.comps[Index];
        // Maps a position on the first component's grid through the subsampling steps, clamped to
        // the component's last column. Example: first dx 1, component dx 2 and X 7 give column 3.
        const OPJ_UINT32 cx = std::min<OPJ_UINT32>(X * first.dx / c.dx, c.w - 1);
        const OPJ_UINT32 cy = std::min<OPJ_UINT32>(Y * first.dy / c.dy, c.h - 1);
        return To8Bits(c.data[std::size_t(cy) * c.w + cx], c);
    }

private:
    const opj_image_t& FImage;
};

// Checks what only decoding fills in: every component has data and a nonzero size, and the output
// size stays within the pixel limit.
bool ComponentsUsable(const opj_image_t& Image) {
    if (Image.numcomps < 1 || Image.numcomps > 4 || Image.color_space == OPJ_CLRSPC_CMYK) return false;
    for (OPJ_UINT32 i = 0; i < Image.numcomps; ++i) {
        const opj_image_comp_t& c = Image.comps[i];
        if (!c.data || c.w == 0 || c.h == 0 || c.dx == 0 || c.dy == 0 || c.prec < 1 || c.prec > 16) return false;
    }
    // The first component's size is the output size, which is smaller than the header's after a
    // resolution reduction.
    return PixelCountAllowed(Image.comps[0].w, Image.comps[0].h);
}

// Rounds and saturates, so YCbCr results outside 0..255 cannot wrap.
int Clamp8(double V) { return static_cast<int>(std::clamp(std::lround(V), 0L, 255L)); }

QImage ToQImage(const opj_image_t& Image) {
    const opj_image_comp_t& first = Image.comps[0];
    QImage out(static_cast<int>(first.w), static_cast<int>(first.h), QImage::Format_RGBA8888_Premultiplied);
    if (out.isNull()) return out;
    const TComponentReader reader(Image);
    const bool colour = Image.numcomps >= 3;
    // Only two or four components carry alpha, in the last one. Example: four components give
    // index 3, and three give -1, which means full opacity.
    const int alphaIndex = Image.numcomps == 2 || Image.numcomps == 4 ? static_cast<int>(Image.numcomps) - 1 : -1;
    // With alpha type 2 the colour is already premultiplied, so it is only capped at alpha to keep
    // the premultiplied format valid.
    const bool premultiplied = alphaIndex >= 0 && Image.comps[alphaIndex].alpha == 2;
    const bool ycc = Image.color_space == OPJ_CLRSPC_SYCC;
    for (OPJ_UINT32 y = 0; y < first.h; ++y) {
        std::uint8_t* p = out.scanLine(static_cast<int>(y));
        for (OPJ_UINT32 x = 0; x < first.w; ++x, p += 4) {
            int rgb[3];
            if (!colour) {
                rgb[0] = rgb[1] = rgb[2] = reader.At(0, x, y);
            } else if (ycc) {
                const double l = reader.At(0, x, y), cb = reader.At(1, x, y) - 128.0, cr = reader.At(2, x, y) - 128.0;
                rgb[0] = Clamp8(l + 1.402 * cr);
                rgb[1] = Clamp8(l - 0.344136 * cb - 0.714136 * cr);
                rgb[2] = Clamp8(l + 1.772 * cb);
            } else {
                for (int c = 0; c < 3; ++c) rgb[c] = reader.At(c, x, y);
            }
            const int a = alphaIndex >= 0 ? reader.At(alphaIndex, x, y) : 255;
            // Straight colour is premultiplied with rounding. Example: rgb 200 and a 128 give
            // (25600 + 127) / 255 = 100.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(premultiplied ? std::min(rgb[c], a) : (rgb[c] * a + 127) / 255);
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

// Resolution levels so that the smallest one still has a side of a pixel.
int ResolutionLevels(int Width, int Height) {
    // One level plus each halving of the shorter side that stays nonzero, with a cap of 6.
    // Example: a shorter side of 3 gives 2 levels, and one of 40 gives 6.
    int levels = 1;
    while (levels < 6 && (std::min(Width, Height) >> levels) > 0) ++levels;
    return levels;
}

}  // namespace

// Only the leading bytes are checked, not the rest of the data.
bool IsJp2Data(const std::uint8_t* Data, std::size_t Size) {
    return (Size >= sizeof Jp2Signature && std::memcmp(Data, Jp2Signature, sizeof Jp2Signature) == 0) ||
           (Size >= sizeof CodestreamStart && std::memcmp(Data, CodestreamStart, sizeof CodestreamStart) == 0);
}

bool ReadJp2Size(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height) {
    return HeaderSize(Data, Size, false, Width, Height);
}

bool ReadDecodableJp2Size(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height) {
    return HeaderSize(Data, Size, true, Width, Height);
}

QImage DecodeJp2Image(const std::uint8_t* Data, std::size_t Size, int MaxPixelSize) {
    TMemoryIn in{Data, Size};
    TOpjCodec codec;
    TOpjStream stream;
    TOpjImage image;
    // Every component is decoded into 32-bit samples, four times the
    // output's bytes with four components: what the pixel limit allows.
    if (!ReadHeader(in, codec, stream, image) || !HeaderDecodable(*image, Data, Size)) return {};
    // The reduction is chosen from the header's full size, since the components are not yet sized.
    const OPJ_UINT32 w = image->x1 - image->x0, h = image->y1 - image->y0;
    if (MaxPixelSize > 0) {
        // Counts halvings while the next smaller level's longer side is still at least
        // MaxPixelSize. Example: 4000 by 3000 with 900: 2000 and 1000 qualify but 500 does not, so
        // reduce is 2.
        int reduce = 0;
        while (reduce < 30 && (std::max(w, h) >> (reduce + 1)) >= static_cast<OPJ_UINT32>(MaxPixelSize)) ++reduce;
        // Files with fewer levels refuse the larger factors, but the library
        // keeps a refused factor: the loop ends only on one it took, 0 at last.
        while (!opj_set_decoded_resolution_factor(codec.get(), static_cast<OPJ_UINT32>(reduce)) && reduce > 0)
            --reduce;
    }
    // A failure of opj_end_decompress also discards the decoded picture.
    if (!opj_decode(codec.get(), stream.get(), image.get()) || !opj_end_decompress(codec.get(), stream.get()))
        return {};
    // Sizes and sample buffers are checked again because the decoder sets them only now.
    if (!ComponentsUsable(*image)) return {};
    return ToQImage(*image);
}

bool EncodeJp2Image(const QImage& Image, std::optional<float> Quality, std::vector<std::uint8_t>& Bytes) {
    // Straight colour, because the alpha written below is marked as not premultiplied.
    const QImage straight = Image.convertToFormat(QImage::Format_RGBA8888);
    if (straight.isNull()) return false;
    const int w = straight.width(), h = straight.height();
    bool opaque = true;
    // The scan stops at the first alpha below 255; a fully opaque picture is written with three
    // components.
    for (int y = 0; y < h && opaque; ++y) {
        const std::uint8_t* p = straight.constScanLine(y);
        for (int x = 0; x < w; ++x)
            if (p[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    const int components = opaque ? 3 : 4;
    // All four parameter sets are filled, even when only three are used: full size, 8-bit
    // unsigned, no subsampling.
    opj_image_cmptparm_t parameters[4];
    std::memset(parameters, 0, sizeof parameters);
    for (auto& p : parameters) {
        p.dx = p.dy = 1;
        p.w = static_cast<OPJ_UINT32>(w);
        p.h = static_cast<OPJ_UINT32>(h);
        p.prec = 8;
    }
    TOpjImage image(opj_image_create(static_cast<OPJ_UINT32>(components), parameters, OPJ_CLRSPC_SRGB));
    if (!image) return false;
    image->x1 = static_cast<OPJ_UINT32>(w);
    image->y1 = static_cast<OPJ_UINT32>(h);
    // Alpha type 1 is straight alpha, which ToQImage premultiplies on reading; only type 2 counts
    // there as premultiplied.
    if (components == 4) image->comps[3].alpha = 1;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* p = straight.constScanLine(y);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < components; ++c) image->comps[c].data[std::size_t(y) * w + x] = p[x * 4 + c];
    }

    opj_cparameters_t settings;
    opj_set_default_encoder_parameters(&settings);
    // One quality layer sized by rate, with the colour transform applied to the first three
    // components.
    settings.tcp_numlayers = 1;
    settings.cp_disto_alloc = 1;
    settings.tcp_mct = 1;
    settings.numresolution = ResolutionLevels(w, h);
    // A missing quality or one of at least 1 selects the reversible transform with rate 0, which
    // sets no ratio.
    const bool lossless = !Quality || *Quality >= 1;
    settings.irreversible = lossless ? 0 : 1;
    // The ratio is linear in quality: 0.5 gives 1 + 0.5 * 49 = 25.5, and any value below 0 counts
    // as 0, which gives 50.
    settings.tcp_rates[0] = lossless ? 0 : 1 + (1 - std::max(*Quality, 0.0f)) * 49;  // 1:1 .. 50:1

    TOpjCodec codec(opj_create_compress(OPJ_CODEC_JP2));
    if (!codec) return false;
    Silence(codec.get());
    TOpjMemoryOutput sink;
    TOpjStream stream = OpenOpjMemoryOutput(sink);
    if (!stream || !opj_setup_encoder(codec.get(), &settings, image.get()) ||
        !opj_start_compress(codec.get(), image.get(), stream.get()) || !opj_encode(codec.get(), stream.get()) ||
        !opj_end_compress(codec.get(), stream.get()))
        return false;
    // The stream is destroyed before sink's bytes are moved out, so it no longer points at sink.
    stream.reset();
    Bytes = std::move(sink.Bytes);
    return true;
}
