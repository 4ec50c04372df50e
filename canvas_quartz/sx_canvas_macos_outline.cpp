/*
 * Builds the outline of a rectangle with square, round, bevelled or inward-shaped corners as a
 * list of path records. One template walk then feeds records into either a context's current path
 * or a path object. RectOutline visits the four corners in turn, and TOutline turns each into
 * lines or cubic triples. TRectOutlineCache keeps the last outline as a path.
 */
#include "canvas_quartz/sx_canvas_macos_outline.h"

#include "platform/gfx/context.h"
#include "platform/gfx/path.h"

namespace {

// 1 - 0.5522847498, where 0.5522847498 places the control points of a
// quarter circle drawn as one cubic curve.
constexpr float CornerControl = 0.4477152502f;

// One corner seen from its point C: the outline arrives along In at distance
// A (the edge before it) and leaves along Out at distance B; KA and KB are the
// control offsets along In and Out.
struct TCorner {
    TsxCorner Which;
    TsxPoint C;
    TsxPoint In, Out;
    float A, B, KA, KB;

    // A point offset from C along both edges. For the top-left corner, with In (0,1) and Out
    // (1,0), Start is (Left, Top + A) on the left edge and End is (Left + B, Top) on the top edge.
    TsxPoint At(float AlongIn, float AlongOut) const {
        return {C.X + AlongIn * In.X + AlongOut * Out.X, C.Y + AlongIn * In.Y + AlongOut * Out.Y};
    }
    TsxPoint Start() const { return At(A, 0); }
    TsxPoint End() const { return At(0, B); }
};

class TOutline {
public:
    std::vector<TsxPathPoint> Points;

    void Add(TsxPathPointKind Kind, const TsxPoint& P) { Points.push_back({Kind, P}); }
    // An unshaped corner runs to C itself before leaving along Out. Round curves with control
    // points KA along In and KB along Out. The inner kinds bow towards the point A along In and B
    // along Out, inside the rectangle.
    void Corner(const TCorner& K, bool Shaped, TsxCornerType Type) {
        if (!Shaped) {
            Add(sxPathPointLineTo, K.C);
            Add(sxPathPointLineTo, K.End());
            return;
        }
        switch (Type) {
            case sxCornerRound: Curve(K.At(K.KA, 0), K.At(0, K.KB), K.End()); break;
            case sxCornerBevel: Add(sxPathPointLineTo, K.End()); break;
            case sxCornerInnerRound: Curve(K.At(K.A, K.KB), K.At(K.KA, K.B), K.End()); break;
            case sxCornerInnerLine:
                for (const TsxPoint& p : {K.At(K.A, K.KB), K.At(K.KA, K.B), K.End()}) Add(sxPathPointLineTo, p);
                break;
        }
    }

private:
    void Curve(const TsxPoint& C1, const TsxPoint& C2, const TsxPoint& P) {
        for (const TsxPoint& p : {C1, C2, P}) Add(sxPathPointCurveTo, p);
    }
};

}  // namespace

std::vector<TsxPathPoint> RectOutline(const TsxRect& R, float XRadius, float YRadius, TsxCorners ACorners,
                                      TsxCornerType ACornerType) {
    const float w = R.Right - R.Left, h = R.Bottom - R.Top;
    // For w = 10 and XRadius 8, 10 - 16 < 0 gives x = 5, while kx below stays 0.4477 * 8 = 3.58.
    const float x = w - 2 * XRadius < 0 ? w / 2 : XRadius;
    const float y = h - 2 * YRadius < 0 ? h / 2 : YRadius;
    const float kx = CornerControl * XRadius, ky = CornerControl * YRadius;
    // A is measured along the edge the outline arrives on, so the corners entered by a vertical
    // edge use y and the others use x.
    const TCorner corners[] = {
        {sxCornerTopLeft, {R.Left, R.Top}, {0, 1}, {1, 0}, y, x, ky, kx},
        {sxCornerTopRight, {R.Right, R.Top}, {-1, 0}, {0, 1}, x, y, kx, ky},
        {sxCornerBottomRight, {R.Right, R.Bottom}, {0, -1}, {-1, 0}, y, x, ky, kx},
        {sxCornerBottomLeft, {R.Left, R.Bottom}, {1, 0}, {0, -1}, x, y, kx, ky},
    };
    TOutline outline;
    // No edge line precedes the first corner; the close record supplies the left edge back to this
    // start.
    outline.Add(sxPathPointMoveTo, corners[0].Start());
    for (const TCorner& k : corners) {
        // The edge from the previous corner.
        if (&k != corners) outline.Add(sxPathPointLineTo, k.Start());
        outline.Corner(k, ACorners.Contains(k.Which), ACornerType);
    }
    outline.Add(sxPathPointClose, {});
    return std::move(outline.Points);
}

namespace {
void CloseSubpathOf(TDrawContext& C) { C.ClosePath(); }
void CloseSubpathOf(TGfxPath& P) { P.CloseSubpath(); }

// The records into a context's current path or a path value alike.
template <class TTarget>
void WalkPathPoints(TTarget& C, std::span<const TsxPathPoint> Points, const TAffineTransform& Place) {
    auto at = [&](std::size_t i) { return GfxApply({Points[i].Point.X, Points[i].Point.Y}, Place); };
    for (std::size_t i = 0; i < Points.size(); ++i) {
        switch (Points[i].Kind) {
            case sxPathPointMoveTo: {
                const TGfxPoint p = at(i);
                C.MoveToPoint(p.X, p.Y);
                break;
            }
            case sxPathPointLineTo: {
                const TGfxPoint p = at(i);
                C.AddLineToPoint(p.X, p.Y);
                break;
            }
            case sxPathPointCurveTo: {
                if (i + 2 >= Points.size()) return;
                const TGfxPoint c1 = at(i), c2 = at(i + 1), p = at(i + 2);
                C.AddCurveToPoint(c1.X, c1.Y, c2.X, c2.Y, p.X, p.Y);
                // The two records after the curve record were consumed as its second control point
                // and end point.
                i += 2;
                break;
            }
            case sxPathPointClose: CloseSubpathOf(C); break;
        }
    }
}
}  // namespace

void AddPathPoints(TDrawContext& C, std::span<const TsxPathPoint> Points, const TAffineTransform& Place) {
    WalkPathPoints(C, Points, Place);
}

void TRectOutlineCache::Add(TDrawContext& C, const TsxRect& R, float XRadius, float YRadius, TsxCorners ACorners,
                            TsxCornerType ACornerType) {
    const TKey key{R, XRadius, YRadius, ACorners, ACornerType};
    // The path is rebuilt on the first call or when any argument differs from the last call;
    // otherwise the stored path is reused.
    if (!FPath || !(key == FKey)) {
        FPath = std::make_unique<TGfxPath>();
        WalkPathPoints(*FPath, RectOutline(R, XRadius, YRadius, ACorners, ACornerType), {});
        FKey = key;
    }
    C.AddPath(*FPath);
}

TRectOutlineCache::TRectOutlineCache() = default;
TRectOutlineCache::~TRectOutlineCache() = default;
