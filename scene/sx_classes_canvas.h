// TsxCanvas: the abstract drawing surface every object paints through.
//
// The canvas holds the drawing state (size, matrix, fill and stroke brushes,
// stroke settings, font, saved states) and declares the drawing operations.
// The concrete canvas of the backend implements them; an operation it does
// not override raises EAbstractError, except those with a body here (the
// creation steps, matrix, buffer and scene steps, polygons, arcs, rectangle
// sides, text width and clearing). Painters load Fill and Stroke (Assign) and
// set the stroke settings before they draw.
//
// Canvases are made through a canvas class, normally DefaultCanvasClass, which
// the backend's unit sets when it initialises:
//   TsxCanvas* window = DefaultCanvasClass->CreateWithSize(W, H);
//   TsxCanvas* onBitmap = DefaultCanvasClass->CreateFromBitmap(Bitmap);
//   std::uint32_t* row = DefaultCanvasClass->GetBitmapScanline(Bitmap, Y);
// A canvas class is sxCanvasClass<TMyCanvas>(): it makes the object with the
// default constructor, then calls the creation operation, which a concrete
// canvas overrides and which first calls the inherited one.
//
// The buffered (off-screen) mode is dormant: no canvas switches it on, so
// FlushBuffer and FlushBufferRect do nothing and the buffer block only marks a
// window canvas as sized.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/metaclass.h"
#include "platform/rtl/persistent.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas_types.h"
#include "scene/sx_classes_cgrect.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_classes_geometry.h"

class TsxBitmap;
class TsxPathData;

// How far FillText may draw past its rectangle on each side: glyphs reaching
// past their line, descenders below the last one.
inline constexpr TsxRect sxTextOverhang{1, 1, 1, 3};
class TsxCanvas;
// The drawing context of the platform layer.
class TDrawContext;
// A printer of the platform; never made in this system.
using TsxPrinterHandle = void*;

// The class-level operations of a canvas: creation followed by the creation
// operation, and scanline access to a bitmap's pixels.
struct TsxCanvasClassOps {
    // The address of row Y of ABitmap's pixels, or nullptr.
    std::uint32_t* (*GetBitmapScanline)(TsxBitmap* ABitmap, int Y) = nullptr;
    template <class T>
    static TsxCanvasClassOps Of() {
        return {&T::GetBitmapScanline};
    }

    // A new canvas after its creation operation; the caller owns it.
    TsxCanvas* CreateWithSize(int AWidth, int AHeight) const;
    TsxCanvas* CreateFromBitmap(TsxBitmap* ABitmap) const;
    TsxCanvas* CreateFromPrinter(TsxPrinterHandle APrinter, int AWidth, int AHeight) const;
};

// The class of a canvas (Create alone makes it without a creation operation).
using TsxCanvasMetaclass = TMetaclass<TsxCanvas, TsxCanvasClassOps>;
using TsxCanvasClass = const TsxCanvasMetaclass*;

// Set by the canvas backend's unit initialisation; nullptr until then.
extern TsxCanvasClass DefaultCanvasClass;

// One line of text laid out once in a canvas font, for an editor that asks
// where its caret positions lie: the distance from the line's start to the
// caret before each character, read from that one layout. It keeps what it
// needs and outlives the canvas that made it.
class TsxTextLine {
public:
    virtual ~TsxTextLine() = default;
    // Pos from 0 (the start) to the length of the text (the end); outside
    // that range the nearer end.
    virtual float CaretX(int Pos) = 0;
};

// One saved state. Index -1 marks a record that is free for reuse; a used
// record owns its brush and font copies.
struct TsxSaveData {
    int Index = -1;
    TsxMatrix Matrix = IdentityMatrix;
    TOwned<TsxBrush> Fill;
    TOwned<TsxBrush> Stroke;
    float StrokeThickness = 0;
    TsxStrokeCap StrokeCap = sxCapFlat;
    TsxStrokeJoin StrokeJoin = sxJoinMiter;
    TsxStrokeDash StrokeDash = sxDashSolid;
    // Copied only for a dash style other than solid.
    std::vector<float> DashArray;
    float DashOffset = 0;
    TOwned<TsxFont> Font;
};
using TsxSaveDataArray = std::vector<TsxSaveData>;

class TsxCanvas : public TPersistent {
    SX_CLASS(TsxCanvas, TPersistent)
public:
    // Fill solid white, Stroke solid black, the default font. A canvas is
    // ready once a creation operation has run (see TsxCanvasMetaclass).
    TsxCanvas();
    // FreeBuffer, while the object is whole.
    void BeforeDestruction() override;

    // The class-level scanline access of this class: nullptr.
    static std::uint32_t* GetBitmapScanline(TsxBitmap* ABitmap, int Y) { return nullptr; }

    // Virtual operations ------------------------------------------------------

    // Font changed.
    virtual void FontChanged(TObject* Sender) {}
    // Window canvas: ResizeBuffer(AWidth, AHeight).
    virtual void CreateWithSize(int AWidth, int AHeight);
    // Canvas over a bitmap: the bitmap's size, no buffer. The concrete canvas
    // records the bitmap and its drawing context.
    virtual void CreateFromBitmap(TsxBitmap* ABitmap);
    virtual void CreateFromPrinter(TsxPrinterHandle APrinter, int AWidth, int AHeight);
    // A paint pass draws only when this answers true.
    virtual bool BeginScene() { return true; }
    virtual void EndScene() {}
    // Buffered mode only.
    virtual void FlushBuffer(int X, int Y) {}
    virtual void FlushBufferRect(int X, int Y, const TsxRect& ARect) {}
    virtual void FreeBuffer();
    // Nothing when both sizes are the present ones; otherwise the new size
    // (each at least 1) and a new buffer block.
    virtual void ResizeBuffer(int AWidth, int AHeight);
    // Stores M: the transform from local coordinates to the surface.
    virtual void SetMatrix(const TsxMatrix& M) { FMatrix = M; }
    // Following drawing uses M, then the present transform (M x Matrix, which
    // Matrix records); the base does nothing.
    virtual void MultiplyMatrix(const TsxMatrix& M) {}

    // From here to FillPolygon, and the three text operations: the concrete
    // canvas's work (EAbstractError here).

    // Saves the drawing state into a record and answers its index.
    virtual int SaveState();
    // Restores the state saved under Index and frees the record; an index
    // outside the array, or of a free record, does nothing.
    virtual void RestoreState(int Index);
    // Clipping narrows the drawable area until a RestoreState. SetClipRects
    // and ResetClipRect act on a buffered canvas only.
    virtual void SetClipRects(const std::vector<TsxRect>& ARects);
    virtual void IntersectClipRect(const TsxRect& ARect);
    virtual void ExcludeClipRect(const TsxRect& ARect);
    virtual void ResetClipRect();
    virtual void DrawLine(const TsxPoint& APt1, const TsxPoint& APt2, float AOpacity);
    virtual void FillRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners, float AOpacity,
                          TsxCornerType ACornerType);
    virtual void DrawRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners, float AOpacity,
                          TsxCornerType ACornerType);
    virtual void FillEllipse(const TsxRect& ARect, float AOpacity);
    virtual void DrawEllipse(const TsxRect& ARect, float AOpacity);
    // Paths are drawn with their bounds mapped onto ARect, each axis scaled on its own.
    virtual bool PtInPath(const TsxPoint& APoint, const TsxRect& ARect, const TsxPathData& APath);
    virtual void FillPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity);
    virtual void DrawPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity);
    virtual void DrawBitmap(TsxBitmap* ABitmap, const TsxRect& SrcRect, const TsxRect& DstRect, float AOpacity,
                            bool HighSpeed);
    // Through FillPath / DrawPath in the polygon's own coordinates: a
    // ClosePolygon point closes the figure, the point after it starts the next.
    virtual void FillPolygon(const TsxPolygon& APolygon, float AOpacity);
    virtual void DrawPolygon(const TsxPolygon& APolygon, float AOpacity);
    virtual void FillText(const TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText, bool WordWrap,
                          float AOpacity, TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign);
    // Lays the text out in ARect and answers there the rectangle it takes; an
    // empty text answers ARect with its right edge moved to its left edge.
    virtual void MeasureText(TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText, bool WordWrap,
                             TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign);
    // Appends the outlines of the laid-out text to APath; false for an empty text.
    virtual bool TextToPath(TsxPathData& APath, const TsxRect& ARect, const std::u16string& AText, bool WordWrap,
                            TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign);

    // AText as one unwrapped line in the canvas font. Here each prefix is
    // measured with MeasureText at once; a backend that can read every caret
    // position from one layout does so instead.
    virtual std::unique_ptr<TsxTextLine> LayOutLine(const std::u16string& AText);

    // The bounds, in the present local space (under Matrix), of the area
    // that drawing can still reach; drawing outside them shows nothing. Here
    // the canvas area (0, 0, Width, Height) mapped back through Matrix; a
    // canvas that keeps a clip answers the bounds of the clip within it.
    virtual TsxRect ClipBounds();

    // Operations built on the ones above -----------------------------------

    // Makes the rectangle fully transparent; nothing on a canvas without a
    // buffer block (bitmap and printer canvases, a window canvas never sized).
    // AColor is for the buffered mode only.
    void ClearRect(const TsxRect& ARect, TsxColor AColor = 0);
    // The width of one line of text.
    float TextWidth(const std::u16string& AText);
    // Arcs in their own coordinates; angles in degrees.
    void FillArc(const TsxPoint& Center, const TsxPoint& Radius, float StartAngle, float SweepAngle, float AOpacity);
    void DrawArc(const TsxPoint& Center, const TsxPoint& Radius, float StartAngle, float SweepAngle, float AOpacity);
    // Strokes only the sides in ASides; corners in ACorners are drawn whatever
    // ASides holds.
    void DrawRectSides(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners, float AOpacity,
                       TsxSides ASides, TsxCornerType ACornerType);

    // State -------------------------------------------------------------------

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    const TsxMatrix& Matrix() const { return FMatrix; }
    TsxBrush* Fill() const { return FFill.get(); }
    TsxBrush* Stroke() const { return FStroke.get(); }
    TsxFont* Font() const { return FFont.get(); }
    float StrokeThickness() const { return FStrokeThickness; }
    void SetStrokeThickness(float Value) { FStrokeThickness = Value; }
    TsxStrokeCap StrokeCap() const { return FStrokeCap; }
    void SetStrokeCap(TsxStrokeCap Value) { FStrokeCap = Value; }
    TsxStrokeJoin StrokeJoin() const { return FStrokeJoin; }
    void SetStrokeJoin(TsxStrokeJoin Value) { FStrokeJoin = Value; }
    TsxStrokeDash StrokeDash() const { return FStrokeDash; }
    // Nothing for the present style; otherwise stores it and sets the dash
    // array of the style with offset 0. sxDashCustom keeps the array and the
    // offset a painter wrote.
    void SetStrokeDash(TsxStrokeDash Value);
    // Dash and gap lengths in multiples of StrokeThickness.
    const std::vector<float>& DashArray() const { return FDashArray; }
    void SetDashArray(std::vector<float> Value) { FDashArray = std::move(Value); }
    float DashOffset() const { return FDashOffset; }
    void SetDashOffset(float Value) { FDashOffset = Value; }

    // The bitmap a bitmap canvas draws into; nullptr otherwise.
    TsxBitmap* Bitmap() const { return FBitmap; }
    // The context drawn into; the scene host sets it for each draw event.
    TDrawContext* Context() const { return FContext; }
    void SetContext(TDrawContext* Value) { FContext = Value; }
    // Where a buffered canvas would flush to.
    TDrawContext* ParentContext() const { return FParentContext; }
    void SetParentContext(TDrawContext* Value) { FParentContext = Value; }
    TsxPrinterHandle Printer() const { return FPrinter; }
    bool Buffered() const { return FBuffered; }
    const TsxSaveDataArray& SaveData() const { return FSaveData; }

protected:
    // Into a TsxBitmap: the bitmap takes the canvas size.
    void AssignTo(TPersistent* Dest) override;

    // For the concrete SaveState / RestoreState, next to their context's own
    // save and restore:
    //   SaveState:    Context->SaveGState(); return SaveStateRecord();
    //   RestoreState: if (!IsSavedState(Index)) return;
    //                 Context->RestoreGState(); RestoreStateRecord(Index);
    // SaveStateRecord fills the first free record (or a new one) and answers
    // its index. RestoreStateRecord marks the record free, restores Matrix
    // through SetMatrix and everything else, frees the copies and answers
    // true; for an index that IsSavedState refuses it does nothing and
    // answers false, so a state is never restored (or freed) twice.
    int SaveStateRecord();
    bool IsSavedState(int Index) const;
    bool RestoreStateRecord(int Index);

    // Clears an area of Context (ClearRect, unbuffered); the concrete canvas
    // makes the platform call.
    virtual void ClearContextRect(const TsxCGRect& ARect) {}

    int FWidth = 0;
    int FHeight = 0;
    TsxBitmap* FBitmap = nullptr;
    TDrawContext* FContext = nullptr;
    TDrawContext* FParentContext = nullptr;
    TsxPrinterHandle FPrinter = nullptr;
    bool FBuffered = false;

private:
    bool HasBuffer() const { return !FBuffer.empty(); }
    void PolygonToPath(const TsxPolygon& APolygon, TsxPathData& APath) const;

    TsxMatrix FMatrix = IdentityMatrix;
    TOwned<TsxBrush> FFill;
    TOwned<TsxBrush> FStroke;
    TOwned<TsxFont> FFont;
    float FStrokeThickness = 0;
    TsxStrokeCap FStrokeCap = sxCapFlat;
    TsxStrokeJoin FStrokeJoin = sxJoinMiter;
    TsxStrokeDash FStrokeDash = sxDashSolid;
    std::vector<float> FDashArray;
    float FDashOffset = 0;
    TsxSaveDataArray FSaveData;
    // A single placeholder pixel unbuffered: it marks the canvas as sized.
    std::vector<std::uint32_t> FBuffer;
};

template <class T>
TsxCanvasClass sxCanvasClass() {
    return TsxCanvasMetaclass::Of<T>();
}
