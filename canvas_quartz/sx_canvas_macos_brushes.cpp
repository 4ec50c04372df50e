// Brushes become paints (colours, gradient shadings, bitmap patterns), and
// the stages that paint the context's current path with them.
#include <algorithm>
#include <array>
#include <cmath>

#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_gfx.h"
#include "platform/gfx/context.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_colors.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_stroke_reach.h"

namespace {

using TComponents = std::array<double, 4>;

// Straight red, green, blue and alpha, each 0 .. 1, of the colour at the opacity.
TComponents ColorToCGComponents(TsxColor Color, float Opacity) {
    const TsxColor c = sxColorWithOpacity(Color, Opacity);
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, ((c >> 24) & 0xFF) / 255.0};
}

// The shading's colour at T: the gradient's colour with the opacity.
void GradientEvaluate(const TsxGradient& Gradient, float Opacity, double T, double Out[4]) {
    const TComponents c = ColorToCGComponents(Gradient.InterpolateColor(static_cast<float>(T)), Opacity);
    std::copy(c.begin(), c.end(), Out);
}

// Fractions of R (0 at the left or top edge, 1 at the right or bottom) to canvas space.
TAffineTransform FractionsOf(const TsxRect& R) {
    return {sxRectWidth(R), 0, 0, sxRectHeight(R), R.Left, R.Top};
}

// The radial transform turns, scales and moves the gradient about its rotation centre.
TAffineTransform RadialPlacement(const TsxTransform& T) {
    const float cx = T.RotateCenter()->X(), cy = T.RotateCenter()->Y();
    return GfxConcat(GfxConcat(TAffineTransform::Translation(-cx, -cy), AffineFromMatrix(T.Matrix())),
                     TAffineTransform::Translation(cx, cy));
}

}  // namespace

void TsxCanvasQuartz::ResolveResource(TsxBrush& ABrush) {
    if (ABrush.Style() != sxBrushResource) return;
    TsxBrush* resolved = ABrush.Resource()->GetBrush();
    if (resolved && resolved != &ABrush) ABrush.Assign(resolved);
}

TsxCanvasQuartz::TPreparedPaint TsxCanvasQuartz::PrepareGradient(const TsxBrush& ABrush, const TsxRect& ARect,
                                                                 float AOpacity) {
    TPreparedPaint paint;
    paint.Kind = pkShading;
    const TsxGradient& gradient = *ABrush.Gradient();
    TShadingFunction function = [&gradient, AOpacity](double T, double Rgba[4]) {
        GradientEvaluate(gradient, AOpacity, T, Rgba);
    };
    if (gradient.Style() == sxRadialGradient) {
        // From the centre of the rectangle to its edges, under the radial transform.
        paint.Placement = GfxConcat(RadialPlacement(*gradient.RadialTransform()), FractionsOf(ARect));
        paint.Shading = TShading::Radial({0.5, 0.5}, 0, {0.5, 0.5}, 0.5, std::move(function), true, true);
        return paint;
    }
    const TsxPosition& start = *gradient.StartPosition();
    const TsxPosition& stop = *gradient.StopPosition();
    const float w = sxRectWidth(ARect), h = sxRectHeight(ARect);
    paint.Shading = TShading::Axial({ARect.Left + w * start.X(), ARect.Top + h * start.Y()},
                                    {ARect.Left + w * stop.X(), ARect.Top + h * stop.Y()}, std::move(function),
                                    true, true);
    return paint;
}

TsxCanvasQuartz::TPreparedPaint TsxCanvasQuartz::PreparePaint(const TsxBrush& ABrush, const TsxRect& ARect,
                                                              float AOpacity) {
    TPreparedPaint paint;
    switch (ABrush.Style()) {
        case sxBrushSolid: paint.Kind = pkColor; break;
        case sxBrushGradient: paint = PrepareGradient(ABrush, ARect, AOpacity); break;
        case sxBrushBitmap: {
            TsxBitmap* bitmap = ABrush.Bitmap()->Bitmap();
            if (!bitmap || bitmap->Width() <= 0 || bitmap->Height() <= 0) break;
            EnsureBitmapContext(bitmap);
            if (!bitmap->Handle()) break;
            paint.Pattern = SourceImage(bitmap);
            if (paint.Pattern.IsNull()) break;
            paint.Kind = pkPattern;
            paint.WrapMode = ABrush.Bitmap()->WrapMode();
            break;
        }
        default: break;  // none, a resource that does not resolve, a visual: nothing to paint
    }
    paint.Rect = ARect;
    paint.Opacity = AOpacity;
    return paint;
}

void TsxCanvasQuartz::ApplyFill(const TsxRect& ARect, float AOpacity) {
    if (!FContext) return;
    ResolveResource(*Fill());
    FFillPaint = PreparePaint(*Fill(), ARect, AOpacity);
    if (FFillPaint.Kind != pkColor) return;
    const TComponents c = ColorToCGComponents(Fill()->GetSolidColor(), AOpacity);
    FContext->SetRGBFillColor(c[0], c[1], c[2], c[3]);
}

void TsxCanvasQuartz::ApplyStroke(const TsxRect& ARect, float AOpacity) {
    if (!FContext) return;
    TDrawContext& context = *FContext;
    ResolveResource(*Stroke());
    FStrokePaint = PreparePaint(*Stroke(), ARect, AOpacity);
    if (FStrokePaint.Kind == pkColor) {
        const TComponents c = ColorToCGComponents(Stroke()->GetSolidColor(), AOpacity);
        context.SetRGBStrokeColor(c[0], c[1], c[2], c[3]);
    }
    const bool round = StrokeCap() == sxCapRound;
    context.SetLineCap(round ? lcRound : lcButt);
    // Round caps reach half a thickness into each gap: dashes are drawn one
    // thickness shorter and gaps one longer, so the pattern keeps its look.
    const float t = StrokeThickness();
    std::vector<double> lengths;
    for (std::size_t i = 0; i < DashArray().size(); ++i) {
        const float a = DashArray()[i];
        lengths.push_back(!round ? a * t : i % 2 == 0 ? (a - 1) * t : (a + 1) * t);
    }
    context.SetLineDash(DashOffset(), lengths);
    context.SetLineJoin(StrokeJoin() == sxJoinRound ? ljRound : StrokeJoin() == sxJoinBevel ? ljBevel : ljMiter);
    // The limit objects count in the area their strokes reach.
    context.SetMiterLimit(sxMiterLimit);
    context.SetLineWidth(t);
}

void TsxCanvasQuartz::ReleaseBrush(const TsxRect& ARect, float AOpacity) {
    FFillPaint = {};
    FStrokePaint = {};
}

void TsxCanvasQuartz::FillStage() {
    if (FContext) PaintPath(FFillPaint, false);
}

void TsxCanvasQuartz::StrokeStage() {
    if (FContext) PaintPath(FStrokePaint, true);
}

void TsxCanvasQuartz::PaintPath(const TPreparedPaint& APaint, bool AStroke) {
    TDrawContext& context = *FContext;
    switch (APaint.Kind) {
        case pkColor: AStroke ? context.StrokePath() : context.FillPath(); break;
        case pkShading:
        case pkPattern:
            context.SaveGState();
            if (AStroke) context.ReplacePathWithStrokedPath();
            context.Clip();
            PaintClipArea(APaint);
            context.RestoreGState();
            break;
        case pkNothing: context.BeginPath(); break;
    }
}

void TsxCanvasQuartz::PaintClipArea(const TPreparedPaint& APaint) {
    TDrawContext& context = *FContext;
    if (APaint.Kind == pkShading) {
        context.ConcatCTM(APaint.Placement);
        context.DrawShading(APaint.Shading);
        return;
    }
    const TsxRect& r = APaint.Rect;
    const TGfxImage& image = APaint.Pattern;
    context.SetAlpha(APaint.Opacity);
    // Images stand upright in a space flipped back to y upwards.
    context.ScaleCTM(1, -1);
    switch (APaint.WrapMode) {
        case sxWrapTile: TileImage(image, r); break;
        case sxWrapTileOriginal:
            context.DrawImage({r.Left, -(r.Top + image.Height()), double(image.Width()), double(image.Height())},
                              image);
            break;
        case sxWrapTileStretch: context.DrawImage({r.Left, -r.Bottom, sxRectWidth(r), sxRectHeight(r)}, image); break;
    }
}

void TsxCanvasQuartz::TileImage(const TGfxImage& AImage, const TsxRect& ARect) {
    const double bw = AImage.Width(), bh = AImage.Height();
    if (bw * bh == 0) return;
    TDrawContext& context = *FContext;
    // Columns 0 .. W / bw and rows 0 .. H / bh, of which only those meeting the
    // clip are drawn: the clip would cut the others away. The clip's bounds
    // are in the flipped space, where canvas y is -y.
    const TGfxRect clip = context.GetClipBoundingBox();
    const double clipTop = -(clip.Y + clip.Height), clipBottom = -clip.Y;
    const int lastColumn = Trunc32(sxRectWidth(ARect) / bw), lastRow = Trunc32(sxRectHeight(ARect) / bh);
    const int firstI = std::max(0, Floor32((clip.X - ARect.Left) / bw));
    const int lastI = std::min(lastColumn, Floor32((clip.X + clip.Width - ARect.Left) / bw));
    const int firstJ = std::max(0, Floor32((clipTop - ARect.Top) / bh));
    const int lastJ = std::min(lastRow, Floor32((clipBottom - ARect.Top) / bh));
    for (int i = firstI; i <= lastI; ++i)
        for (int j = firstJ; j <= lastJ; ++j)
            context.DrawImage({ARect.Left + i * bw, -(ARect.Top + (j + 1) * bh), bw, bh}, AImage);
}
