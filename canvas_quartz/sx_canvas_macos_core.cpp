// The canvas core: bitmap contexts, the canvas space and its matrix, saved
// states and clipping.
#include <array>

#include "canvas_quartz/sx_canvas_macos.h"
#include "canvas_quartz/sx_canvas_macos_gfx.h"
#include "platform/gfx/context.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_matrix.h"

namespace {
// Installed as the bitmap's OnDestroyHandle event: the sender is the bitmap itself, and its
// context is freed only when the sender really is a TsxBitmap.
void ReleaseHook(TObject* Data, TObject* Sender) {
    if (auto* bitmap = dynamic_cast<TsxBitmap*>(Sender)) FreeBitmapContext(bitmap);
}
}  // namespace

// A context is created over the bitmap's own pixel memory only when there is none yet, so repeated
// calls keep one context; the pixels-changed flag and the release hook are set on every call that
// gets past the checks, even when no context was created.
void EnsureBitmapContext(TsxBitmap* ABitmap) {
    if (!ABitmap || !ABitmap->Bits()) return;
    if (!ABitmap->Handle())
        ABitmap->SetHandle(
            TDrawContext::CreateBitmapContext(ABitmap->Bits(), ABitmap->Width(), ABitmap->Height()).release());
    ABitmap->SetPixelsChanged(false);
    ABitmap->OnDestroyHandle = TNotifyEvent(&ReleaseHook, nullptr);
}

// Nulling the handle after deleting it lets a later EnsureBitmapContext build a new context
// instead of reusing a freed one.
void FreeBitmapContext(TsxBitmap* ABitmap) {
    if (!ABitmap) return;
    delete ABitmap->Handle();
    ABitmap->SetHandle(nullptr);
}

// Rows are Width pixels each with no padding; the product is taken in size_t so that row 40000 of
// a 60000-wide bitmap does not overflow int.
std::uint32_t* TsxCanvasQuartz::GetBitmapScanline(TsxBitmap* ABitmap, int Y) {
    if (!ABitmap || !ABitmap->Bits() || Y < 0 || Y >= ABitmap->Height()) return nullptr;
    return ABitmap->Bits() + static_cast<std::size_t>(Y) * static_cast<std::size_t>(ABitmap->Width());
}

void TsxCanvasQuartz::CreateFromBitmap(TsxBitmap* ABitmap) {
    TsxCanvas::CreateFromBitmap(ABitmap);
    FBitmap = ABitmap;
    EnsureBitmapContext(ABitmap);
    // FContext stays null for a null bitmap, and for one without pixels and without a context yet.
    FContext = ABitmap ? ABitmap->Handle() : nullptr;
}

// The context's transformation is rebuilt from scratch each time: device space, then a y flip
// about the bitmap's height so canvas y grows downwards, then M. With height 100, canvas y 0 lands
// at device y 100 and y 100 at device y 0.
void TsxCanvasQuartz::SetMatrix(const TsxMatrix& M) {
    TsxCanvas::SetMatrix(M);
    if (!FContext) return;
    TDrawContext& c = *FContext;
    // Back to device space whatever the context's transformation was; one
    // that cannot be inverted counts as the identity.
    const TAffineTransform ctm = c.GetCTM();
    if (GfxIsInvertible(ctm)) c.ConcatCTM(GfxInvert(ctm));
    c.TranslateCTM(0, FBitmap ? FBitmap->Height() : Height());
    c.ScaleCTM(1, -1);
    c.ConcatCTM(AffineFromMatrix(M));
}

void TsxCanvasQuartz::MultiplyMatrix(const TsxMatrix& M) {
    // M is applied before the current matrix, and the qualified call rebuilds the context's
    // transformation from the product.
    if (FContext) TsxCanvasQuartz::SetMatrix(sxMatrixMultiply(M, Matrix()));
}

int TsxCanvasQuartz::SaveState() {
    if (!FContext) return -1;
    FContext->SaveGState();
    return SaveStateRecord();
}

void TsxCanvasQuartz::RestoreState(int Index) {
    // A free record was restored already: popping the context again would
    // undo a state saved by someone else.
    if (!FContext || !IsSavedState(Index)) return;
    FContext->RestoreGState();
    RestoreStateRecord(Index);
}

void TsxCanvasQuartz::IntersectClipRect(const TsxRect& ARect) {
    if (FContext) FContext->ClipToRect(GfxRectFromRect(ARect));
}

// Clips to the four strips around ARect over the whole canvas. For a 100x100 canvas and ARect
// (20,30,60,70), the strips are x 0..20, x 60..100, and x 20..60 above y 30 and below y 70.
void TsxCanvasQuartz::ExcludeClipRect(const TsxRect& ARect) {
    if (!FContext) return;
    const auto w = static_cast<float>(Width()), h = static_cast<float>(Height());
    const std::array<TGfxRect, 4> around = {
        GfxRectFromRect({0, 0, ARect.Left, h}), GfxRectFromRect({ARect.Right, 0, w, h}),
        GfxRectFromRect({ARect.Left, 0, ARect.Right, ARect.Top}),
        GfxRectFromRect({ARect.Left, ARect.Bottom, ARect.Right, h})};
    FContext->ClipToRects(around);
}

TsxRect TsxCanvasQuartz::ClipBounds() {
    if (!FContext) return TsxCanvas::ClipBounds();
    // The context's user space is the canvas's local space (SetMatrix).
    const TGfxRect clip = FContext->GetClipBoundingBox();
    return {static_cast<float>(clip.X), static_cast<float>(clip.Y), static_cast<float>(clip.X + clip.Width),
            static_cast<float>(clip.Y + clip.Height)};
}

void TsxCanvasQuartz::ClearContextRect(const TsxCGRect& ARect) {
    if (FContext) FContext->ClearRect({ARect.X, ARect.Y, ARect.Width, ARect.Height});
}
