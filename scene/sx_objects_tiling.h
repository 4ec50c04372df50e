// How many tiles a tiled drawable draws.
#pragma once

#include "platform/rtl/sysutils.h"

// The last column and row index of the tiles that cover a Width x Height area
// with tiles of TileWidth x TileHeight: Round(Width / TileWidth) and
// Round(Height / TileHeight), halves to even. A tile narrower or lower than
// one unit (or not a number) is degenerate and drawn once: both are 0.
struct TsxTileRange {
    int LastColumn = 0;
    int LastRow = 0;
};

inline TsxTileRange sxTileRange(float Width, float Height, float TileWidth, float TileHeight) {
    if (!(TileWidth >= 1 && TileHeight >= 1)) return {};
    return {Round32(static_cast<double>(Width) / TileWidth), Round32(static_cast<double>(Height) / TileHeight)};
}
