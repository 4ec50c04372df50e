// Path records for the canvas: the outline of a rectangle with shaped
// corners, and the walk that puts records into a context's current path.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/gfx/geometry.h"
#include "scene/sx_classes_canvas_types.h"
#include "scene/sx_path_data.h"

class TDrawContext;
class TGfxPath;

// Clockwise from the left edge's top end; the corners in ACorners are shaped
// by ACornerType, the others square. A radius larger than half the side is
// cut to half the side for the corner's end points, while the control points
// keep the offsets of the radius given.
std::vector<TsxPathPoint> RectOutline(const TsxRect& R, float XRadius, float YRadius, TsxCorners ACorners,
                                      TsxCornerType ACornerType);

// Adds the records to C's current path, each point mapped by Place. A curve
// record and the two after it make one cubic segment; a segment cut off by
// the end of the records is left out.
void AddPathPoints(TDrawContext& C, std::span<const TsxPathPoint> Points, const TAffineTransform& Place);

// The outline of the last rectangle asked for, kept as a path: a shape filled
// and then stroked builds its outline once.
class TRectOutlineCache {
public:
    TRectOutlineCache();
    ~TRectOutlineCache();
    // The outline of RectOutline in C's current path.
    void Add(TDrawContext& C, const TsxRect& R, float XRadius, float YRadius, TsxCorners ACorners,
             TsxCornerType ACornerType);

private:
    struct TKey {
        TsxRect R;
        float XRadius = 0, YRadius = 0;
        TsxCorners Corners;
        TsxCornerType CornerType = sxCornerRound;
        bool operator==(const TKey&) const = default;
    };
    TKey FKey;
    std::unique_ptr<TGfxPath> FPath;
};
