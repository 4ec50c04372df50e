// Polygons, arcs and rectangle sides, drawn as paths through FillPath and DrawPath.
#include "scene/sx_classes_canvas.h"
#include "scene/sx_path_data.h"

namespace {
TsxRect BoundsOf(const TsxPathData& Path) {
    TsxRect bounds;
    Path.GetBounds(bounds);
    return bounds;
}

TsxPoint Half(const TsxPoint& D) { return {D.X / 2, D.Y / 2}; }

void GoTo(TsxPathData& Path, const TsxPoint& P, bool Drawn) {
    if (Drawn)
        Path.LineTo(P);
    else
        Path.MoveTo(P);
}

// A corner of DrawRectSides, walked clockwise: it starts at Corner + ToStart,
// on the side Before, and ends at Corner + ToEnd, on the side After.
struct TRectCorner {
    TsxCorner Kind;
    TsxPoint Corner;
    TsxPoint ToStart;
    TsxPoint ToEnd;
    TsxSide Before;
    TsxSide After;
};

void AddCorner(TsxPathData& Path, const TRectCorner& C, TsxCorners ACorners, TsxSides ASides,
               TsxCornerType ACornerType) {
    const TsxPoint end = sxAddPoint(C.Corner, C.ToEnd);
    if (!ACorners.Contains(C.Kind)) {
        GoTo(Path, C.Corner, ASides.Contains(C.Before));
        GoTo(Path, end, ASides.Contains(C.After));
        return;
    }
    // The inner kinds bend around the point opposite the corner.
    const TsxPoint innerFromStart = sxAddPoint(sxAddPoint(C.Corner, C.ToStart), Half(C.ToEnd));
    const TsxPoint innerToEnd = sxAddPoint(end, Half(C.ToStart));
    switch (ACornerType) {
        case sxCornerRound:
            // Control points at half the radius.
            Path.CurveTo(sxAddPoint(C.Corner, Half(C.ToStart)), sxAddPoint(C.Corner, Half(C.ToEnd)), end);
            break;
        case sxCornerBevel:
            Path.LineTo(end);
            break;
        case sxCornerInnerRound:
            Path.CurveTo(innerFromStart, innerToEnd, end);
            break;
        case sxCornerInnerLine:
            Path.LineTo(innerFromStart);
            Path.LineTo(innerToEnd);
            Path.LineTo(end);
            break;
    }
}
}  // namespace

void TsxCanvas::PolygonToPath(const TsxPolygon& APolygon, TsxPathData& APath) const {
    bool figureStart = true;
    for (size_t i = 0; i < APolygon.size(); ++i) {
        const TsxPoint& point = APolygon[i];
        if (point == ClosePolygon) {
            APath.ClosePath();
            figureStart = true;
            continue;
        }
        GoTo(APath, point, !figureStart);
        figureStart = false;
        // Without the end marker the last vertex is still drawn, then its figure closed.
        if (i + 1 == APolygon.size()) APath.ClosePath();
    }
}

void TsxCanvas::FillPolygon(const TsxPolygon& APolygon, float AOpacity) {
    TsxPathData path;
    PolygonToPath(APolygon, path);
    FillPath(path, BoundsOf(path), AOpacity);
}

void TsxCanvas::DrawPolygon(const TsxPolygon& APolygon, float AOpacity) {
    TsxPathData path;
    PolygonToPath(APolygon, path);
    DrawPath(path, BoundsOf(path), AOpacity);
}

void TsxCanvas::FillArc(const TsxPoint& Center, const TsxPoint& Radius, float StartAngle, float SweepAngle,
                        float AOpacity) {
    TsxPathData path;
    path.AddArc(Center, Radius, StartAngle, SweepAngle);
    FillPath(path, BoundsOf(path), AOpacity);
}

void TsxCanvas::DrawArc(const TsxPoint& Center, const TsxPoint& Radius, float StartAngle, float SweepAngle,
                        float AOpacity) {
    TsxPathData path;
    path.AddArc(Center, Radius, StartAngle, SweepAngle);
    DrawPath(path, BoundsOf(path), AOpacity);
}

void TsxCanvas::DrawRectSides(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners,
                              float AOpacity, TsxSides ASides, TsxCornerType ACornerType) {
    const float l = ARect.Left, t = ARect.Top, r = ARect.Right, b = ARect.Bottom;
    const float width = sxRectWidth(ARect), height = sxRectHeight(ARect);
    // Radii too large for the size become half of it.
    const float x = width - 2 * XRadius < 0 ? width / (2 * XRadius) * XRadius : XRadius;
    const float y = height - 2 * YRadius < 0 ? height / (2 * YRadius) * YRadius : YRadius;
    const TRectCorner corners[] = {
        {sxCornerTopLeft, {l, t}, {0, y}, {x, 0}, sxSideLeft, sxSideTop},
        {sxCornerTopRight, {r, t}, {-x, 0}, {0, y}, sxSideTop, sxSideRight},
        {sxCornerBottomRight, {r, b}, {0, -y}, {-x, 0}, sxSideRight, sxSideBottom},
        {sxCornerBottomLeft, {l, b}, {x, 0}, {0, -y}, sxSideBottom, sxSideLeft},
    };
    // Where the side after each of the first three corners ends.
    const TsxPoint sideEnds[] = {{r - x, t}, {r, b - y}, {l + x, b}};

    TsxPathData path;
    path.MoveTo({l, t + y});
    for (int i = 0; i < 4; ++i) {
        AddCorner(path, corners[i], ACorners, ASides, ACornerType);
        if (i < 3) GoTo(path, sideEnds[i], ASides.Contains(corners[i].After));
    }
    if (ASides.Contains(sxSideLeft)) path.LineTo({l, t + y});
    DrawPath(path, ARect, AOpacity);
}
