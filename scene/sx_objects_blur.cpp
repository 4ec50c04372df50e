/*
 * Keeps a blurred picture of a shape in a bitmap sized to the shape's rounded width and height,
 * and makes it again only when it is marked stale or the rounded size changes. Paint sizes the
 * bitmap, calls Render when needed, then draws the bitmap over the shape at its absolute opacity.
 * Render clears the bitmap, loads the shape's brushes into the bitmap's canvas, draws the figure
 * inset by the blur radius and stack-blurs the result. The two blurred shapes pass their figure as
 * a lambda and mark the cache stale from each geometry setter.
 */
#include "scene/sx_objects_blur.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_effects_blur.h"

namespace {
constexpr float SoftnessToRadius = 15;

// A bitmap has at least one pixel each way.
int CacheSide(float Size) { return std::max(1, Round32(Size)); }
}  // namespace

TsxBlurCache::TsxBlurCache() = default;
TsxBlurCache::~TsxBlurCache() = default;

void TsxBlurCache::Paint(TsxShape& Shape, float Softness, const TFigure& Figure) {
    TsxCanvas* canvas = Shape.Canvas();
    if (!canvas) return;
    const float w = Shape.Width(), h = Shape.Height();
    // Softness 0.3 gives 0.3 x 15 = 4.5, truncated to a radius of 4.
    const int radius = Trunc32(static_cast<double>(Softness) * SoftnessToRadius);
    if (!FBitmap) {
        FBitmap.reset(new TsxBitmap(CacheSide(w), CacheSide(h)));
        FStale = true;
    } else if (FBitmap->Width() != CacheSide(w) || FBitmap->Height() != CacheSide(h)) {
        FBitmap->SetSize(CacheSide(w), CacheSide(h));
        FStale = true;
    }
    if (FStale) Render(Shape, radius, Figure);
    canvas->DrawBitmap(FBitmap.get(), {0, 0, w, h}, {0, 0, w, h}, Shape.GetAbsoluteOpacity(), true);
}

void TsxBlurCache::Render(TsxShape& Shape, int Radius, const TFigure& Figure) {
    FBitmap->Clear(0);
    if (TsxCanvas* cache = FBitmap->GetCanvas()) {
        // The figure sits Radius units inside each edge, so the blur has room to spread within the
        // bitmap.
        const float b = static_cast<float>(Radius);
        Shape.LoadPaintInto(*cache);
        // At full opacity: the object's opacity is applied once, when the picture is drawn.
        Figure(*cache, {b, b, Shape.Width() - b, Shape.Height() - b});
    }
    sxStackBlur(FBitmap.get(), Radius, true);
    FBitmap->BitmapChanged();
    FStale = false;
}

TsxBlurRectangle::TsxBlurRectangle(TComponent* AOwner) : TsxBlurred(AOwner) { Stroke()->SetStyle(sxBrushNone); }

void TsxBlurRectangle::Paint() {
    FCache.Paint(*this, Softness(), [this](TsxCanvas& Canvas, const TsxRect& R) {
        Canvas.FillRect(R, xRadius(), yRadius(), Corners(), 1, CornerType());
        Canvas.DrawRect(R, xRadius(), yRadius(), Corners(), 1, CornerType());
    });
}

void TsxBlurRectangle::SetxRadius(float Value) {
    TsxRectangle::SetxRadius(Value);
    FCache.MarkStale();
}
void TsxBlurRectangle::SetyRadius(float Value) {
    TsxRectangle::SetyRadius(Value);
    FCache.MarkStale();
}
void TsxBlurRectangle::SetCorners(TsxCorners Value) {
    TsxRectangle::SetCorners(Value);
    FCache.MarkStale();
}
void TsxBlurRectangle::SetCornerType(TsxCornerType Value) {
    TsxRectangle::SetCornerType(Value);
    FCache.MarkStale();
}

TsxBlurRoundRect::TsxBlurRoundRect(TComponent* AOwner) : TsxBlurred(AOwner) { Stroke()->SetStyle(sxBrushNone); }

void TsxBlurRoundRect::Paint() {
    FCache.Paint(*this, Softness(), [this](TsxCanvas& Canvas, const TsxRect& R) {
        const float radius = sxRectHeight(R) / 2;
        Canvas.FillRect(R, radius, radius, Corners(), 1, sxCornerRound);
        Canvas.DrawRect(R, radius, radius, Corners(), 1, sxCornerRound);
    });
}

void TsxBlurRoundRect::SetCorners(TsxCorners Value) {
    TsxRoundRect::SetCorners(Value);
    FCache.MarkStale();
}
