// Picture codec: decoding files and byte buffers into images, thumbnails by
// scaled decoding, encoding images into files and bytes.
//
// Reading: JPEG, GIF, TIFF, PSD (the composite image), JPEG 2000 (JP2 file or
// bare codestream), PNG, BMP, TGA (with or without the version 2 footer) and
// ICNS and ICO, recognised by their content; TGA, which has no signature, by a
// file's ".tga" extension (where its header reads as a TGA's) or as the last
// try (where no other reader tells a size), so that the size told is always
// that of the picture given. The first image of a file is
// taken, but an icon file (ICNS, ICO), which holds one picture at several
// sizes, is read at its largest element that decodes (see icon_picture.h); a
// JPEG or TIFF as its orientation tag shows it (a camera's picture upright),
// with a tag out of range as stored. A picture its decoder reports as damaged
// (a JPEG that ends early) counts as unreadable, and so does one cut short
// whatever its format: no picture shows rows its file does not hold (a GIF's
// later frames are not needed for its first). A JPEG missing only its
// end-of-image marker reads as whole, unless it also has stray bytes that its
// decoder warned of: that decoder warns once, and then could not say whether
// the file was cut in its last scan. One cut can pass: a picture
// written as text (PBM, PGM, PPM of the P1, P2, P3 kinds) cut inside its last
// number reads as whole, that number as short as the cut left it, since
// nothing in the file tells where its numbers end. Two forms of X bitmap are
// not read, as the toolkit's reader misreads them: the older form, of 16-bit
// words, and one with a line of more than 299 characters that splits a
// number the picture needs (that reader reads such a line in pieces); nor is
// a BMP whose 16-byte header has a side that does not fit in 16 bits, as
// that reader reads such a header's sides in 16, nor one whose header of 52
// or 56 bytes is in the Windows form (the 40-byte header and its masks),
// which that reader reads in the older core form.
//
// Writing: JPEG (with a quality, alpha dropped), JPEG 2000 (lossless unless a
// quality below 1 is given), BMP (24 bits, alpha dropped), PNG, TIFF and GIF
// (up to 255 colours, pixels under half opacity transparent). Dropping alpha
// keeps the premultiplied colours, which shows a translucent picture over
// black.
//
// Every call uses only objects of its own, so worker threads may decode and
// encode while the user-interface thread paints. Pictures of more than
// 8192 x 8192 pixels are refused (PixelCountAllowed), whatever their depth;
// below that, deep ones (16 bits a channel and more) are read too.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/pixel_limit.h"
#include "platform/gfx/image.h"

enum TImageType { itUnknown, itJpeg, itJpeg2000, itBmp, itPng, itTiff, itGif };

// The writable type named by a file extension without its dot or a format
// name, in any letter case: "jpg"/"jpeg", "jp2", "bmp", "png", "tif"/"tiff",
// "gif"; itUnknown for anything else.
TImageType ImageTypeForName(std::string_view Name);

class TOpenedImage;
class TOpenedSource;

// A picture to decode: a file, read anew by each call, or bytes held by the
// source. Each call opens it anew; Open keeps one opening for several calls.
class TImageSource {
public:
    static TImageSource FromFile(std::string FileName);
    static TImageSource FromData(std::vector<std::uint8_t> Bytes);

    // The source read once, for its size, image and thumbnails together.
    TOpenedImage Open() const;

    // Size of the image taken as it shows, read from its header without
    // decoding the pixels (an icon file's elements are decoded to find the
    // one it opens at, and a cursor is decoded, as its directory need not
    // tell its bitmap's size); false when there is no readable image.
    bool GetImageSize(int& Width, int& Height) const;
    // The image taken; the null image when it cannot be read.
    TGfxImage CreateImage() const;
    // The image taken, reduced so that its longer side is MaxPixelSize (never
    // enlarged), the other side in proportion, rounded, at least 1, smoothly
    // and in colour whatever the depth it decodes at. Formats that can decode
    // at a reduced scale do so; a PNG picture is reduced by area (the pixels
    // of ScaleImageByArea, image_transform.h) as its rows are decoded, so it takes the memory of
    // its thumbnail, not of its full size (an interlaced one is decoded
    // whole). Null when unreadable or when MaxPixelSize < 1.
    TGfxImage CreateThumbnail(int MaxPixelSize) const;

private:
    std::string FFileName;
    // Shared with its openings, which may outlive it.
    std::shared_ptr<const std::vector<std::uint8_t>> FBytes;
    bool FIsFile = false;
};

// A source opened once, its calls as TImageSource's: an icon file's elements
// are decoded when it opens, and its size, image and thumbnails all come from
// that one decode. A source that did not open gives no size and null images.
// Used by one thread at a time.
class TOpenedImage {
public:
    TOpenedImage(TOpenedImage&&) noexcept;
    TOpenedImage& operator=(TOpenedImage&&) noexcept;
    ~TOpenedImage();

    bool GetImageSize(int& Width, int& Height);
    TGfxImage CreateImage();
    TGfxImage CreateThumbnail(int MaxPixelSize);
    // Why CreateImage gives the null image, as a clause for a message to the
    // user that follows "could not be read: " ("it is empty", "it is cut
    // short or damaged (IDAT: incorrect header check)"), with the system's or
    // the decoder's own words where they gave some; the decoder's words are
    // then kept off the terminal. Decodes the picture when that was not tried
    // yet. Empty when the picture decodes, or when it has more pixels than the
    // limit (its size tells that).
    std::string Failure();

private:
    friend class TImageSource;
    TOpenedImage(std::unique_ptr<TOpenedSource> Source, std::string OpenFailure);
    std::unique_ptr<TOpenedSource> FSource;  // null when it did not open
    std::string FOpenFailure;                // then why
};

// The elements of icon files whose decoding this thread has begun, counted
// from its start: the work an open took, for tests and measurements.
std::uint64_t IconElementDecodes();

// Encodes Image as Type. Quality 0 .. 1 (out-of-range values are clamped)
// applies to JPEG and JPEG 2000; NaN counts as none; without one JPEG uses
// 0.75 and JPEG 2000 is lossless. False for itUnknown, a null image or an encoder failure.
bool EncodeImage(const TGfxImage& Image, TImageType Type, std::optional<float> Quality,
                 std::vector<std::uint8_t>& Bytes);
// Encodes into FileName, saved whole or not at all by WriteFileAtomically
// (platform/rtl/atomic_file.h): a failure leaves no file behind and an
// existing file untouched. False on any failure.
bool WriteImageFile(const std::string& FileName, const TGfxImage& Image, TImageType Type,
                    std::optional<float> Quality);
