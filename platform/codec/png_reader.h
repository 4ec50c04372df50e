// Inside the codec: PNG pictures, read through libpng with its errors caught,
// so that a damaged file says why instead of writing to the terminal. The
// pictures come out as the toolkit's own reader makes them (indexed and grey
// ones in their own formats, 16-bit ones deep), so that what is shown from
// them stays as it was; thumbnails come reduced as their rows are decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QImage>

// The size from the file's header chunks, as libpng reads them; false when
// they cannot be read.
bool ReadPngImageSize(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height);
// Null when the data is no PNG, is damaged or ends before the end of its
// image data (Failure then holds libpng's words for it, or that the data ends
// early), or when the picture has more pixels than the codec's limit (Failure
// empty). What follows the image data may be missing.
QImage DecodePngImage(const std::uint8_t* Data, std::size_t Size, std::string& Failure);
// The picture of DecodePngImage reduced to FitInto(MaxPixelSize) by area, in
// the codec's premultiplied RGBA (the pixels AreaAveragedPart gives of that
// picture shown), null and Failure as there. The rows of a picture that is
// not interlaced are reduced as libpng decodes them, so the memory taken
// grows with the thumbnail and a row, not with the picture; an interlaced
// one is decoded whole first.
QImage DecodePngThumbnail(const std::uint8_t* Data, std::size_t Size, int MaxPixelSize, std::string& Failure);
