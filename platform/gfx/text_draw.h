// Drawing a text layout into a drawing context, or adding its outlines to the
// context's current path.
#pragma once

#include <cstdint>

#include "platform/gfx/text_layout.h"
#include "platform/gfx/text_types.h"

class TDrawContext;

// Draws the range of Layout as one line (placed as GetGlyphs places it) with
// the context's fill colour, alpha, clip and transformation. (X, Y) is the
// line's origin on the baseline in the current user space; the glyphs stand
// with their tops towards +y, as they do in the context's device space. With a
// line width on the layout the line is shifted by the flush factor times (line
// width - the range's width). The path and the graphics state are untouched.
void DrawTextLayout(TDrawContext& Context, const TTextLayout& Layout, std::uint32_t Start, std::uint32_t Length,
                    TFixed X, TFixed Y);
// Adds the outlines of the glyphs that DrawTextLayout would draw, placed
// alike, to the context's current path (closed contours, for the non-zero
// winding rule), so that text can be clipped to or filled like any path.
void AddTextLayoutToPath(TDrawContext& Context, const TTextLayout& Layout, std::uint32_t Start,
                         std::uint32_t Length, TFixed X, TFixed Y);
