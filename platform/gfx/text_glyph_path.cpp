// Glyph outlines of a text layout, handed element by element to the caller's callbacks.
#include <QPainterPath>

#include "platform/gfx/text_layout.h"
#include "platform/gfx/text_layout_impl.h"

namespace {
// Feeds one glyph's QPainterPath to the caller's callbacks, mapping each point from layout units
// to canvas units. A callback left unset counts as success (0), so a caller may set only the ones
// it needs.
struct TOutlineWalk {
    const TGlyphPathCallbacks& Callbacks;
    void* Data;
    double Scale;
    double YOffset;

    TGfxPoint Map(const QPainterPath::Element& e) const {
        // Only y gets an offset. VerticalOffset is already in canvas units, so it is added after
        // scaling.
        return {e.x * Scale, e.y * Scale + YOffset};
    }
    int MoveTo(const QPainterPath::Element& e) const { return Callbacks.MoveTo ? Callbacks.MoveTo(Map(e), Data) : 0; }
    int LineTo(const QPainterPath::Element& e) const { return Callbacks.LineTo ? Callbacks.LineTo(Map(e), Data) : 0; }
    int CurveTo(const QPainterPath::Element& c1, const QPainterPath::Element& c2,
                const QPainterPath::Element& end) const {
        return Callbacks.CurveTo ? Callbacks.CurveTo(Map(c1), Map(c2), Map(end), Data) : 0;
    }
    int Close() const { return Callbacks.ClosePath ? Callbacks.ClosePath(Data) : 0; }

    // Glyph contours are closed shapes: each one gets its close before the next starts.
    int Walk(const QPainterPath& Path) const {
        bool open = false;
        const int count = Path.elementCount();
        for (int i = 0; i < count; ++i) {
            const QPainterPath::Element& e = Path.elementAt(i);
            int status = 0;
            if (e.isMoveTo()) {
                // Before a new contour starts, the open one is closed. A non-zero status from that
                // close ends the walk.
                if (open && (status = Close()) != 0) return status;
                open = true;
                status = MoveTo(e);
            } else if (e.isLineTo()) {
                status = LineTo(e);
            } else if (e.isCurveTo() && i + 2 < count) {
                status = CurveTo(e, Path.elementAt(i + 1), Path.elementAt(i + 2));
                i += 2;
            }
            if (status != 0) return status;
        }
        // The last contour is closed as well. A path without any MoveTo, such as a blank's, calls
        // no callback at all.
        return open ? Close() : 0;
    }
};
}  // namespace

int TTextLayout::GetGlyphCubicPaths(const TLayoutGlyph& Glyph, const TGlyphPathCallbacks& Callbacks, void* Data) const {
    // Fonts is cleared on every rebuild, so a glyph record from before a change can name an index
    // that no longer exists.
    if (Glyph.FontIndex >= FImpl->Fonts.size()) return GlyphPathNoSuchFont;
    const QPainterPath path = FImpl->Fonts[Glyph.FontIndex].pathForGlyph(Glyph.GlyphID);
    // The glyph's horizontal position is not applied: the outline stands at x = 0, and only the
    // vertical offset moves it.
    const TOutlineWalk walk{Callbacks, Data, FImpl->Scale(), Glyph.VerticalOffset / double(FixedOne)};
    return walk.Walk(path);
}
