/*
 * Builds an .icns file in memory and hands the finished bytes to WriteFileAtomically. MakeIcns
 * gathers every element, in order, in a scratch memory stream, so the outer length is known before
 * it is written and a failure leaves the caller's stream untouched. Each colour element holds
 * three packed planes taken from the straight-alpha pixels, and the element after it holds the raw
 * alpha plane as its mask. ic08 wraps the encoder's JP2 bytes. Every element starts with its
 * four-letter type and a big-endian length that counts its own 8-byte header.
 */
#include "app/icns_writer.h"

#include <array>
#include <vector>

#include "app/icns_pack.h"
#include "platform/rtl/atomic_file.h"

namespace {

// Type tag plus 32-bit length, counted in the length itself: a 16 x 16 mask of 256 bytes gets the
// length 264.
constexpr std::uint32_t ElementHeaderSize = 8;

struct TColorAndMask {
    int Size;
    const char* ColorType;
    const char* MaskType;
    bool ZeroPrefix;  // it32 has four zero bytes before its planes
};

constexpr TColorAndMask Is32{16, "is32", "s8mk", false};
constexpr TColorAndMask Il32{32, "il32", "l8mk", false};
constexpr TColorAndMask Ih32{48, "ih32", "h8mk", false};
constexpr TColorAndMask It32{128, "it32", "t8mk", true};
constexpr int Ic08Size = 256;

// Takes byte Channel of every 4-byte pixel, so a 16 x 16 image's 1024 bytes give a 256-byte plane;
// channels 0 to 2 are colour and 3 is alpha.
std::vector<std::uint8_t> Plane(const std::vector<std::uint8_t>& Pixels, int Channel) {
    std::vector<std::uint8_t> plane(Pixels.size() / 4);
    for (std::size_t i = 0; i < plane.size(); ++i) plane[i] = Pixels[i * 4 + static_cast<std::size_t>(Channel)];
    return plane;
}

void WriteElementHead(TStream& Stream, const char* Type, std::size_t ContentSize) {
    Stream.WriteString(Type);
    WriteLongBE(Stream, static_cast<std::uint32_t>(ElementHeaderSize + ContentSize));
}

void WriteBytes(TStream& Stream, const std::vector<std::uint8_t>& Bytes) {
    Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}

// The size check comes first, so a wrong image writes nothing. All three planes are packed before
// any output, because the element's length must come before them.
bool MakeColorAndMask(const TColorAndMask& Kind, const TIconPixels& Image, TStream& Stream, std::string& Error) {
    if (!CheckIconSize(Image, Kind.Size, Error)) return false;
    const std::vector<std::uint8_t> pixels = StraightAlphaPixels(Image);
    std::array<std::vector<std::uint8_t>, 3> packed;
    // For it32 the four zero bytes count toward the element length.
    std::size_t colorSize = Kind.ZeroPrefix ? 4 : 0;
    for (int c = 0; c < 3; ++c) {
        packed[c] = PackIconChannel(Plane(pixels, c));
        colorSize += packed[c].size();
    }
    WriteElementHead(Stream, Kind.ColorType, colorSize);
    if (Kind.ZeroPrefix) WriteLongBE(Stream, 0);
    for (const auto& p : packed) WriteBytes(Stream, p);

    // The mask plane goes out unpacked: Size x Size bytes, e.g. 16384 for t8mk.
    const std::vector<std::uint8_t> mask = Plane(pixels, 3);
    WriteElementHead(Stream, Kind.MaskType, mask.size());
    WriteBytes(Stream, mask);
    return true;
}

}  // namespace

void WriteLongBE(TStream& Stream, std::uint32_t Value) {
    // For example, 0x12345678 goes out as the bytes 12 34 56 78.
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(Value >> 24), static_cast<std::uint8_t>(Value >> 16),
                                   static_cast<std::uint8_t>(Value >> 8), static_cast<std::uint8_t>(Value)};
    Stream.WriteBuffer(bytes, 4);
}

bool MakeIs32(const TIconPixels& Image, TStream& Stream, std::string& Error) {
    return MakeColorAndMask(Is32, Image, Stream, Error);
}

bool MakeIl32(const TIconPixels& Image, TStream& Stream, std::string& Error) {
    return MakeColorAndMask(Il32, Image, Stream, Error);
}

bool MakeIh32(const TIconPixels& Image, TStream& Stream, std::string& Error) {
    return MakeColorAndMask(Ih32, Image, Stream, Error);
}

bool MakeIt32(const TIconPixels& Image, TStream& Stream, std::string& Error) {
    return MakeColorAndMask(It32, Image, Stream, Error);
}

bool MakeIc08(const TIconPixels& Image, TStream& Stream, std::string& Error, TJpeg2000Encoder Encode) {
    if (!CheckIconSize(Image, Ic08Size, Error)) return false;
    TMemoryStream jp2;
    if (!Encode(Image, jp2, Error)) return false;
    // An element without its picture would be a broken icon, not a smaller one.
    if (jp2.Size() == 0) {
        Error = "The 256-pixel icon image could not be encoded as JPEG 2000.";
        return false;
    }
    WriteElementHead(Stream, "ic08", jp2.Bytes().size());
    WriteBytes(Stream, jp2.Bytes());
    return true;
}

bool MakeIcns(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48, const TIconPixels& P128,
              const TIconPixels& P256, TStream& Stream, std::string& Error, TJpeg2000Encoder Encode) {
    TMemoryStream elements;
    // Stops at the first size that fails, with that step's Error; partial elements stay in the
    // scratch stream.
    if (!MakeIs32(P16, elements, Error) || !MakeIl32(P32, elements, Error) || !MakeIh32(P48, elements, Error) ||
        !MakeIt32(P128, elements, Error) || !MakeIc08(P256, elements, Error, Encode))
        return false;
    // The outer length is all element bytes plus this 8-byte header.
    WriteElementHead(Stream, "icns", elements.Bytes().size());
    WriteBytes(Stream, elements.Bytes());
    return true;
}

bool WriteIcnsFile(const TIconPixels& P16, const TIconPixels& P32, const TIconPixels& P48,
                   const TIconPixels& P128, const TIconPixels& P256, const std::string& FileName,
                   std::string& Error, TJpeg2000Encoder Encode) {
    TMemoryStream file;
    // The file system is touched only once every element has been made.
    return MakeIcns(P16, P32, P48, P128, P256, file, Error, Encode) &&
           WriteFileAtomically(FileName, file.Bytes(), Error);
}
