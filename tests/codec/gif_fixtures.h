// GIF files of one or more frames written through giflib: frames placed on
// the logical screen, rows interlaced or in order, pixels under half opacity
// transparent.
#pragma once

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/image.h"
#include "tests/codec/picture_fixtures.h"

struct TGifFrame {
    TGfxImage Image;  // at most 255 opaque colours
    int Left = 0, Top = 0;
    bool Interlaced = false;
};

namespace gif_fixture {

constexpr int TransparentIndex = 255;

inline int WriteTo(GifFileType* Gif, const GifByteType* Data, int Count) {
    auto& out = *static_cast<TBytes*>(Gif->UserData);
    out.insert(out.end(), Data, Data + Count);
    return Count;
}

// Rows in the order a frame stores them: interlaced in four passes.
inline std::vector<int> StoredRows(int Height, bool Interlaced) {
    std::vector<int> rows;
    if (!Interlaced) {
        for (int y = 0; y < Height; ++y) rows.push_back(y);
        return rows;
    }
    const std::array<std::array<int, 2>, 4> passes = {{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const auto& [start, step] : passes)
        for (int y = start; y < Height; y += step) rows.push_back(y);
    return rows;
}

inline void PutFrame(GifFileType* Gif, const TGifFrame& Frame) {
    const int w = Frame.Image.Width(), h = Frame.Image.Height();
    std::vector<std::array<std::uint8_t, 3>> colours;
    std::vector<GifPixelType> indices;
    bool transparent = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = PixelOf(Frame.Image, x, y);
            if (p[3] < 128) {
                indices.push_back(TransparentIndex);
                transparent = true;
                continue;
            }
            const std::array<std::uint8_t, 3> c = {p[0], p[1], p[2]};
            auto at = std::find(colours.begin(), colours.end(), c);
            if (at == colours.end()) at = colours.insert(colours.end(), c);
            indices.push_back(static_cast<GifPixelType>(at - colours.begin()));
        }
    GifColorType table[256] = {};
    for (std::size_t i = 0; i < colours.size(); ++i) table[i] = {colours[i][0], colours[i][1], colours[i][2]};
    ColorMapObject* map = GifMakeMapObject(256, table);
    // Graphic control: no disposal, a delay of 10 hundredths, the transparent index.
    const GifByteType control[4] = {static_cast<GifByteType>(transparent ? 1 : 0), 10, 0, TransparentIndex};
    EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
    EGifPutImageDesc(Gif, Frame.Left, Frame.Top, w, h, Frame.Interlaced, map);
    for (const int y : StoredRows(h, Frame.Interlaced)) EGifPutLine(Gif, &indices[std::size_t(y) * w], w);
    GifFreeMapObject(map);
}

}  // namespace gif_fixture

inline TBytes MakeGif(const std::vector<TGifFrame>& Frames, int ScreenWidth, int ScreenHeight) {
    TBytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, &gif_fixture::WriteTo, &error);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, ScreenWidth, ScreenHeight, 8, 0, nullptr);
    for (const TGifFrame& frame : Frames) gif_fixture::PutFrame(gif, frame);
    EGifCloseFile(gif, &error);
    return out;
}

// A GIF of one frame filling the screen.
inline TBytes MakeGif(const TGfxImage& Image, bool Interlaced = false) {
    return MakeGif({{Image, 0, 0, Interlaced}}, Image.Width(), Image.Height());
}
