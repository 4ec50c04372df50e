// Drawing a bitmap, or part of it, scaled into a rectangle.
#include <algorithm>

#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_gfx.h"
#include "platform/gfx/context.h"
#include "scene/sx_classes_bitmap.h"

namespace {
// Where Part, a piece of Src, lands when Src is stretched over Dst.
TsxRect MapPart(const TsxRect& Part, const TsxRect& Src, const TsxRect& Dst) {
    const double sx = double(sxRectWidth(Dst)) / sxRectWidth(Src), sy = double(sxRectHeight(Dst)) / sxRectHeight(Src);
    return {static_cast<float>(Dst.Left + (Part.Left - Src.Left) * sx),
            static_cast<float>(Dst.Top + (Part.Top - Src.Top) * sy),
            static_cast<float>(Dst.Left + (Part.Right - Src.Left) * sx),
            static_cast<float>(Dst.Top + (Part.Bottom - Src.Top) * sy)};
}
}  // namespace

TGfxImage TsxCanvasQuartz::SourceImage(TsxBitmap* ABitmap) const {
    const TDrawContext& context = *ABitmap->Handle();
    return ABitmap == FBitmap ? context.CreateImage() : context.CreateImageView();
}

void TsxCanvasQuartz::DrawBitmap(TsxBitmap* ABitmap, const TsxRect& SrcRect, const TsxRect& DstRect, float AOpacity,
                                 bool HighSpeed) {
    if (!FContext || !ABitmap) return;
    EnsureBitmapContext(ABitmap);
    if (!ABitmap->Handle()) return;
    // Only the part of the source inside the bitmap is drawn, at its own place
    // in the target: a selection that overhangs the picture crops to the picture.
    const auto width = static_cast<float>(ABitmap->Width()), height = static_cast<float>(ABitmap->Height());
    const TsxRect src{std::min(SrcRect.Left, SrcRect.Right), std::min(SrcRect.Top, SrcRect.Bottom),
                      std::max(SrcRect.Left, SrcRect.Right), std::max(SrcRect.Top, SrcRect.Bottom)};
    const TsxRect part{std::max(src.Left, 0.0f), std::max(src.Top, 0.0f), std::min(src.Right, width),
                       std::min(src.Bottom, height)};
    if (!(part.Right > part.Left && part.Bottom > part.Top)) return;  // NaN too
    TGfxImage image = SourceImage(ABitmap);
    if (part != TsxRect{0, 0, width, height}) image = image.SubImage(GfxRectFromRect(part));
    if (image.IsNull()) return;
    const TsxRect target = part == src ? DstRect : MapPart(part, src, DstRect);
    TDrawContext& context = *FContext;
    context.SaveGState();
    context.SetAlpha(AOpacity);
    context.SetInterpolationQuality(HighSpeed ? iqNone : iqDefault);
    // Upright in a space flipped back to y upwards.
    context.ScaleCTM(1, -1);
    context.DrawImage({target.Left, -target.Bottom, sxRectWidth(target), sxRectHeight(target)}, image);
    context.RestoreGState();
}
