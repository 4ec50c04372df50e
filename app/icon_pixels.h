// The pixels an icon writer reads: a view of an N x N image, and its conversion
// to the straight alpha that icon formats store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// R,G,B,A bytes per pixel with colour premultiplied by alpha, top row first,
// Width * 4 bytes a row (the layout of a scene bitmap). The view owns nothing.
struct TIconPixels {
    int Width = 0;
    int Height = 0;
    const std::uint8_t* Data = nullptr;
};

// True when Image is Size x Size with pixels to read; otherwise false with a
// message naming the size in Error.
bool CheckIconSize(const TIconPixels& Image, int Size, std::string& Error);

// A copy of the pixels as R,G,B,A with straight alpha: each colour byte becomes
// colour * 255 / alpha rounded half up (at most 255), so opaque pixels keep
// their bytes; fully transparent pixels become all zeros.
std::vector<std::uint8_t> StraightAlphaPixels(const TIconPixels& Image);

// Count pixels of Row turned to straight alpha as StraightAlphaPixels does,
// written to Out (Count x 4 bytes) with red and blue exchanged when
// SwapRedBlue is set (B,G,R,A).
void StraightAlphaRow(const std::uint8_t* Row, std::size_t Count, std::uint8_t* Out, bool SwapRedBlue);
