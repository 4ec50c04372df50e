// TsxCanvasQuartz: the canvas over the graphics layer's drawing context.
//
// It draws into one context at a time: the window context that the scene host
// sets (SetContext) for the length of a draw event, or the context of the
// TsxBitmap it was made over (CreateFromBitmap), which belongs to the bitmap.
// Without a context every operation does nothing (SaveState answers -1,
// PtInPath false).
//
// The canvas space has its origin at the top-left corner, y downwards, one
// unit per device pixel, and Matrix (row vectors) applied on top. SetMatrix
// rebuilds the context's transformation from device space each time.
//
// Brushes: a solid brush paints its colour with the opacity folded into its
// alpha; a gradient paints between its start and stop positions (fractions of
// the painted rectangle) or, radial, from the centre of the rectangle to its
// edges under its radial transform; a bitmap brush tiles, places or stretches
// a snapshot of its bitmap, with the opacity. A resource brush is replaced by
// the brush it resolves to; one that does not resolve, a visual brush and a
// bitmap brush without pixels paint nothing. Strokes use the same paints.
//
// The text operations live in sx_canvas_macos_text.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas_quartz/sx_canvas_macos_outline.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/image.h"
#include "platform/gfx/shading.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_classes_canvas.h"

class TsxBitmap;
class TsxBrush;
class TsxPathData;

// Gives ABitmap a drawing context over its pixels when it has none, and in
// every case hooks FreeBitmapContext as its release and clears its
// pixels-changed flag. Nothing for nullptr or a bitmap without pixels.
void EnsureBitmapContext(TsxBitmap* ABitmap);
// The release hook: frees the bitmap's context, if any, and forgets it.
void FreeBitmapContext(TsxBitmap* ABitmap);

class TsxCanvasQuartz : public TsxCanvas {
    SX_CLASS(TsxCanvasQuartz, TsxCanvas)
public:
    // Row Y of the bitmap's pixels; nullptr outside 0 .. Height - 1 or without pixels.
    static std::uint32_t* GetBitmapScanline(TsxBitmap* ABitmap, int Y);

    // The inherited creation, then the bitmap's own context becomes the canvas's.
    void CreateFromBitmap(TsxBitmap* ABitmap) override;

    void SetMatrix(const TsxMatrix& M) override;
    // M in the present local space, then Matrix; nothing without a context.
    void MultiplyMatrix(const TsxMatrix& M) override;
    int SaveState() override;
    void RestoreState(int Index) override;
    // These two act only on a buffered canvas, which this one never is.
    void SetClipRects(const std::vector<TsxRect>& ARects) override {}
    void ResetClipRect() override {}
    void IntersectClipRect(const TsxRect& ARect) override;
    // Leaves drawable the canvas area (0, 0, Width, Height) outside ARect.
    void ExcludeClipRect(const TsxRect& ARect) override;
    // The context's clip; the canvas area where it has none, or without a context.
    TsxRect ClipBounds() override;

    void DrawLine(const TsxPoint& APt1, const TsxPoint& APt2, float AOpacity) override;
    void FillRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners, float AOpacity,
                  TsxCornerType ACornerType) override;
    void DrawRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners, float AOpacity,
                  TsxCornerType ACornerType) override;
    void FillEllipse(const TsxRect& ARect, float AOpacity) override;
    void DrawEllipse(const TsxRect& ARect, float AOpacity) override;
    // Inside the filled path or under its stroke with the context's present line settings.
    bool PtInPath(const TsxPoint& APoint, const TsxRect& ARect, const TsxPathData& APath) override;
    void FillPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity) override;
    void DrawPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity) override;
    // Draws the part of SrcRect that lies inside the bitmap where it maps to in
    // DstRect; a bitmap may be drawn onto its own canvas.
    void DrawBitmap(TsxBitmap* ABitmap, const TsxRect& SrcRect, const TsxRect& DstRect, float AOpacity,
                    bool HighSpeed) override;

    // sx_canvas_macos_text.cpp
    void FillText(const TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText, bool WordWrap,
                  float AOpacity, TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) override;
    void MeasureText(TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText, bool WordWrap,
                     TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) override;
    bool TextToPath(TsxPathData& APath, const TsxRect& ARect, const std::u16string& AText, bool WordWrap,
                    TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) override;
    // One layout; each caret position is read from it when first asked for.
    std::unique_ptr<TsxTextLine> LayOutLine(const std::u16string& AText) override;

protected:
    void ClearContextRect(const TsxCGRect& ARect) override;

    // Brush set-up, for the drawing operations and the text ones. Each needs
    // a context. ApplyFill resolves a resource Fill and prepares it for
    // painting ARect at AOpacity: a solid colour becomes the context's fill
    // colour; a gradient or a bitmap snapshot is held until ReleaseBrush.
    // ApplyStroke does the same for Stroke and also sets the line width, cap,
    // join and dash on the context (they stay there afterwards).
    void ApplyFill(const TsxRect& ARect, float AOpacity);
    void ApplyStroke(const TsxRect& ARect, float AOpacity);
    // Drops what ApplyFill and ApplyStroke hold.
    void ReleaseBrush(const TsxRect& ARect, float AOpacity);
    // Paint the context's current path with the prepared fill or stroke and
    // use it up; clips and transformations they make do not outlast the call.
    void FillStage();
    void StrokeStage();

    // What a prepared brush paints: nothing (style none, a resource that does
    // not resolve, a visual, a bitmap without pixels), its colour (already
    // set on the context), a gradient shading or a bitmap pattern.
    enum TPaintKind { pkNothing, pkColor, pkShading, pkPattern };
    TPaintKind FillPaintKind() const { return FFillPaint.Kind; }

private:
    // A brush made ready for one operation.
    struct TPreparedPaint {
        TPaintKind Kind = pkNothing;
        // pkShading: the shading lies in a space that Placement maps into canvas space.
        TShading Shading;
        TAffineTransform Placement;
        // pkPattern: a snapshot of the brush bitmap, laid out over Rect by WrapMode.
        TGfxImage Pattern;
        TsxWrapMode WrapMode = sxWrapTile;
        TsxRect Rect;
        float Opacity = 1;
    };

    // A resource brush becomes a copy of the brush it resolves to.
    static void ResolveResource(TsxBrush& ABrush);
    // The pixels of a bitmap with a context, to draw from within one call: a
    // snapshot when it is the bitmap this canvas draws into, else the pixels
    // themselves.
    TGfxImage SourceImage(TsxBitmap* ABitmap) const;
    TPreparedPaint PreparePaint(const TsxBrush& ABrush, const TsxRect& ARect, float AOpacity);
    TPreparedPaint PrepareGradient(const TsxBrush& ABrush, const TsxRect& ARect, float AOpacity);
    // Fills or strokes the current path with the paint and uses it up.
    void PaintPath(const TPreparedPaint& APaint, bool AStroke);
    // Paints the clip area, already narrowed to the shape, with a shading or pattern.
    void PaintClipArea(const TPreparedPaint& APaint);
    void TileImage(const TGfxImage& AImage, const TsxRect& ARect);
    // Puts the path's points into the context's current path, its bounds mapped onto ARect.
    void AddFittedPath(const TsxPathData& APath, const TsxRect& ARect);

    TPreparedPaint FFillPaint;
    TPreparedPaint FStrokePaint;
    TRectOutlineCache FRectOutlines;
};
