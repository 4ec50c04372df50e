/*
 * Plain run copies and fills of 32-bit pixels, each guarded against non-positive counts. The
 * rectangle fill clips to the buffer, then fills it one row at a time.
 */
#include "scene/sx_utils_pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

void MoveLongwords(const std::uint32_t* Source, std::uint32_t* Dest, int Count) {
    if (Count <= 0) return;
    std::memmove(Dest, Source, static_cast<std::size_t>(Count) * sizeof(std::uint32_t));
}

void FillLongword(std::uint32_t* Dest, int Count, std::uint32_t Value) {
    if (Count <= 0) return;
    std::fill_n(Dest, Count, Value);
}

void FillLongwordRect(std::uint32_t* Dest, int Width, int Height, int X1, int Y1, int X2, int Y2,
                      std::uint32_t Value) {
    // Negative starts would write before the buffer.
    X1 = std::max(X1, 0);
    Y1 = std::max(Y1, 0);
    X2 = std::min(X2, Width);
    Y2 = std::min(Y2, Height);
    // A rectangle wholly off the buffer becomes empty: X1 = 10 with X2 clipped to 8 fills nothing.
    X1 = std::min(X1, X2);
    Y1 = std::min(Y1, Y2);
    for (int Y = Y1; Y < Y2; ++Y)
        FillLongword(Dest + static_cast<std::ptrdiff_t>(Y) * Width + X1, X2 - X1, Value);
}
