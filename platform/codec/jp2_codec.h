// Inside the codec: JPEG 2000 (JP2 files and bare codestreams) through OpenJPEG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QImage>

bool IsJp2Data(const std::uint8_t* Data, std::size_t Size);
bool ReadJp2Size(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height);
// ReadJp2Size, false too for a picture DecodeJp2Image refuses from its header
// alone (CMYK, more than four components, more pixels than the limit).
bool ReadDecodableJp2Size(const std::uint8_t* Data, std::size_t Size, int& Width, int& Height);
// Full resolution, or with MaxPixelSize > 0 the smallest resolution level whose
// longer side is still at least MaxPixelSize. Null on failure.
QImage DecodeJp2Image(const std::uint8_t* Data, std::size_t Size, int MaxPixelSize);
// A JP2 file; lossless without a quality or with one of 1, else irreversible
// with a compression ratio growing as the quality falls.
bool EncodeJp2Image(const QImage& Image, std::optional<float> Quality, std::vector<std::uint8_t>& Bytes);
