// Drawing a bitmap, or part of it, scaled into a rectangle.
#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_gfx.h"
#include "platform/gfx/context.h"
#include "scene/sx_classes_bitmap.h"

void TsxCanvasQuartz::DrawBitmap(TsxBitmap* ABitmap, const TsxRect& SrcRect, const TsxRect& DstRect, float AOpacity,
                                 bool HighSpeed) {
    if (!FContext || !ABitmap) return;
    EnsureBitmapContext(ABitmap);
    if (!ABitmap->Handle()) return;
    // A snapshot: the bitmap may be the one this canvas draws into.
    TGfxImage image = ABitmap->Handle()->CreateImage();
    if (image.IsNull()) return;
    const TsxRect whole{0, 0, static_cast<float>(ABitmap->Width()), static_cast<float>(ABitmap->Height())};
    if (SrcRect != whole) image = image.SubImage(GfxRectFromRect(SrcRect));
    if (image.IsNull()) return;
    TDrawContext& context = *FContext;
    context.SaveGState();
    context.SetAlpha(AOpacity);
    context.SetInterpolationQuality(HighSpeed ? iqNone : iqDefault);
    // Upright in a space flipped back to y upwards.
    context.ScaleCTM(1, -1);
    context.DrawImage({DstRect.Left, -DstRect.Bottom, sxRectWidth(DstRect), sxRectHeight(DstRect)}, image);
    context.RestoreGState();
}
