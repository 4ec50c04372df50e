// Shared by the style file and composition suites: pictures to compose from,
// style files written in memory, and layer images.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/style_file.h"
#include "platform/rtl/streams.h"
#include "sample_picture.h"
#include "scene/sx_classes_bitmap.h"
#include "style_artwork.h"
#include "style_file_writer.h"
#include "tests/canvas_quartz/canvas_test_support.h"

namespace styletest {

// A Size x Size layer of one straight colour, as PNG bytes.
inline TStyleFileLayer SolidLayer(int Size, const TRgba& C, const char* Name = "layer") {
    TsxBitmap image(Size, Size);
    image.Clear(std::uint32_t(C[0]) | std::uint32_t(C[1]) << 8 | std::uint32_t(C[2]) << 16 | std::uint32_t(C[3]) << 24);
    return {Name, artwork::EncodePng(image)};
}

inline std::unique_ptr<TIconStyle> ReadStyle(const std::vector<std::uint8_t>& Bytes) {
    TMemoryStream stream;
    stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    stream.SetPosition(0);
    return LoadStyleFile(stream);
}

inline std::unique_ptr<TIconStyle> ReadStyle(const TStyleFileContent& Content) {
    return ReadStyle(WriteStyleFile(Content));
}

// The quarters of QuartersPicture (red, green / blue, white), looked at Inset pixels in from each corner.
inline void ExpectQuarters(const TsxBitmap& B, int Inset = 2) {
    const int a = Inset, b = B.Width() - 1 - Inset;
    EXPECT_EQ(PixelAt(B, a, a), Red);
    EXPECT_EQ(PixelAt(B, b, a), Green);
    EXPECT_EQ(PixelAt(B, a, b), Blue);
    EXPECT_EQ(PixelAt(B, b, b), White);
}

inline TOwned<TsxBitmap> SolidBitmap(int W, int H, const TRgba& Premultiplied) {
    TOwned<TsxBitmap> b(new TsxBitmap(W, H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) SetPixel(*b, x, y, Premultiplied);
    return b;
}

// The largest difference of any byte between two bitmaps of the same size.
inline int MaxDifference(const TsxBitmap& A, const TsxBitmap& B) {
    int worst = 0;
    for (int y = 0; y < A.Height(); ++y)
        for (int x = 0; x < A.Width(); ++x) {
            const TRgba a = PixelAt(A, x, y), b = PixelAt(B, x, y);
            for (int i = 0; i < 4; ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
        }
    return worst;
}

}  // namespace styletest
