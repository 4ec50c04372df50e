// Drawing context: paints paths, shadings and images into a caller's pixel
// buffer (a bitmap context) or through a window's painter during a paint event
// (a window context, made inside platform/ by CreatePainterContext in
// context_qt.h).
//
// Coordinates. Every context has a device space with its origin at the
// bottom-left corner of the surface, x to the right, y upwards, one unit per
// pixel. The current transformation (CTM) maps user space to device space.
// A new bitmap context starts with the identity, so the buffer's first row
// (the top row of the picture) lies between y = Height - 1 and y = Height;
// code that wants a top-left origin with y downwards translates by
// (0, Height) and scales by (1, -1). A new window context starts with that
// flip already made; concatenating the inverse of GetCTM() returns either kind
// to device space.
//
// Images are drawn upright in user space: DrawImage puts the image's top row
// at the rectangle's largest y. In a user space whose y grows downwards an
// image therefore comes out upside down unless the caller scales by (1, -1)
// first and places it at (x, -bottom).
//
// The current path is built in user space and kept in device space: a point
// is mapped by the CTM in force when it is added. The path is not part of the
// graphics state (it survives RestoreGState); the fill, stroke and clip calls
// use it up and leave it empty. Line widths and dash lengths are in user
// space at the time of stroking.
//
// The graphics state (SaveGState / RestoreGState) holds the CTM, the clip,
// the fill and stroke colours, the line settings, the alpha, the
// interpolation quality and antialiasing. Clipping only ever narrows the
// drawable area; RestoreGState widens it again. A clip rectangle whose edges
// run along the pixel grid snaps to whole pixels; clip paths are antialiased.
//
// A context is used by one thread at a time. A bitmap context paints straight
// into the buffer; it opens its painter on the first drawing call and keeps it
// open until Release or destruction, which must come before the buffer is
// freed or moved.
#pragma once

#include <memory>
#include <span>

#include "platform/gfx/geometry.h"
#include "platform/gfx/image.h"
#include "platform/gfx/path.h"
#include "platform/gfx/shading.h"

enum TLineCap { lcButt = 0, lcRound = 1, lcSquare = 2 };
enum TLineJoin { ljMiter = 0, ljRound = 1, ljBevel = 2 };
enum TPathDrawingMode { pdFill = 0, pdEOFill = 1, pdStroke = 2, pdFillStroke = 3, pdEOFillStroke = 4 };
enum TInterpolationQuality { iqDefault = 0, iqNone = 1, iqLow = 2, iqHigh = 3, iqMedium = 4 };

class TDrawContext {
public:
    // Over Width x Height pixels at Pixels: bytes R, G, B, A, premultiplied,
    // the top row first, rows Width x 4 bytes apart. The buffer stays the
    // caller's. Null when Pixels is null or a size is not positive or too large.
    static std::unique_ptr<TDrawContext> CreateBitmapContext(void* Pixels, int Width, int Height);

    struct TImpl;
    explicit TDrawContext(std::unique_ptr<TImpl> Impl);
    ~TDrawContext();
    TDrawContext(const TDrawContext&) = delete;
    TDrawContext& operator=(const TDrawContext&) = delete;

    int Width() const;
    int Height() const;
    bool IsBitmapContext() const;
    // Ends the painter over the buffer; the next drawing call opens it again.
    // The graphics state and the current path are kept.
    void Release();

    // Graphics state. RestoreGState without a matching save does nothing.
    void SaveGState();
    void RestoreGState();

    TAffineTransform GetCTM() const;
    // The new CTM is T followed by the old one: T acts in the current user space.
    // A T that is not finite, or that would make the CTM so, is refused: the
    // CTM stays as it was.
    void ConcatCTM(const TAffineTransform& T);
    void TranslateCTM(double TX, double TY);
    void ScaleCTM(double SX, double SY);
    void RotateCTM(double Angle);  // radians, from the x axis towards the y axis

    // Components 0 .. 1, alpha not premultiplied. Both start opaque black.
    void SetRGBFillColor(double R, double G, double B, double A);
    void SetRGBStrokeColor(double R, double G, double B, double A);
    void SetLineWidth(double Width);  // starts at 1; 0 is the thinnest visible line
    void SetLineCap(TLineCap Cap);    // starts butt
    void SetLineJoin(TLineJoin Join); // starts miter
    void SetMiterLimit(double Limit); // starts at 10: longest miter / line width
    // Dash and gap lengths in turn, starting Phase units into the pattern. An
    // empty list (or one that adds up to 0) draws solid lines. A dash of length
    // 0 with round or square caps draws a dot.
    void SetLineDash(double Phase, std::span<const double> Lengths);
    void SetAlpha(double Alpha);  // 0 .. 1, multiplies everything drawn
    void SetInterpolationQuality(TInterpolationQuality Quality);
    TInterpolationQuality GetInterpolationQuality() const;
    void SetShouldAntialias(bool Antialias);  // starts on

    // The current path.
    void BeginPath();  // empties it
    void MoveToPoint(double X, double Y);
    // Line and curves from the current point; ignored while the path is empty.
    void AddLineToPoint(double X, double Y);
    void AddCurveToPoint(double C1X, double C1Y, double C2X, double C2Y, double X, double Y);
    void AddQuadCurveToPoint(double CX, double CY, double X, double Y);
    void ClosePath();
    void AddRect(const TGfxRect& R);
    void AddEllipseInRect(const TGfxRect& R);
    // An arc of the circle around (X, Y), from StartAngle to EndAngle (radians,
    // from the x axis towards the y axis), turning towards smaller angles when
    // Clockwise. Joined to the current point by a line when there is one.
    void AddArc(double X, double Y, double Radius, double StartAngle, double EndAngle, bool Clockwise);
    void AddPath(const TGfxPath& Path);
    bool IsPathEmpty() const;
    // Bounds of the path in the current user space, control points included
    // (those of the cubic form of a quadratic curve); zero-sized when the path
    // is empty.
    TGfxRect GetPathBoundingBox() const;
    // Replaces the path by the outline of its stroke with the current line settings.
    void ReplacePathWithStrokedPath();
    // Whether P (user space) would be painted by drawing the path in Mode: inside
    // the filled path (winding or even-odd rule) and/or under its stroke. The
    // path is kept.
    bool PathContainsPoint(const TGfxPoint& P, TPathDrawingMode Mode) const;

    // Painting. The path calls use up the path; the rectangle and ellipse calls
    // replace it with their shape and use that up.
    void FillPath();    // non-zero winding rule
    void EOFillPath();  // even-odd rule
    void StrokePath();
    void DrawPath(TPathDrawingMode Mode);  // fill and/or stroke, then empties the path
    void FillRect(const TGfxRect& R);
    void StrokeRect(const TGfxRect& R);
    // Strokes R's outline as BeginPath, AddRect(R) and StrokePath would, by
    // filling its four sides, when that gives the same pixels: a solid line
    // of width 1, antialiased, under a transform that only moves or flips
    // and with every edge through pixel centres. False, with nothing drawn
    // and the path kept, otherwise.
    bool StrokeRectAsSides(const TGfxRect& R);
    void FillEllipseInRect(const TGfxRect& R);
    void StrokeEllipseInRect(const TGfxRect& R);
    // Makes the area fully transparent (bitmap contexts: every byte 0),
    // inside the clip; ignores the alpha. The path is kept.
    void ClearRect(const TGfxRect& R);
    // Paints the whole clip area with the shading, placed in user space.
    void DrawShading(const TShading& Shading);
    // Draws the image scaled into R (user space), upright as described above,
    // with the alpha and the interpolation quality (iqNone: nearest pixel).
    // Nothing is drawn for an R that is not finite.
    void DrawImage(const TGfxRect& R, const TGfxImage& Image);

    // Clipping: intersects the clip with the area given.
    void Clip();    // the path, winding rule; empties the path
    void EOClip();  // the path, even-odd rule; empties the path
    void ClipToRect(const TGfxRect& R);
    void ClipToRects(std::span<const TGfxRect> Rects);  // their union; none leaves nothing drawable
    // Bounds of the drawable area in user space.
    TGfxRect GetClipBoundingBox() const;
    // Whether nothing drawn inside R (user space) can change a pixel: R lies
    // wholly outside the clip, the surface or (window contexts) the region
    // of the paint event, a pixel apart at least.
    bool ClipsAway(const TGfxRect& R) const;

    // Bitmap contexts: a copy of the pixels as they are now; later drawing does
    // not change it. The null image for a window context.
    TGfxImage CreateImage() const;
    // Bitmap contexts: the buffer's pixels themselves, not copied. Only for
    // drawing them at once into another context: the image and its parts
    // show whatever the buffer holds and must not be used once it is freed.
    // The null image for a window context.
    TGfxImage CreateImageView() const;

    TImpl& Impl() { return *FImpl; }
    const TImpl& Impl() const { return *FImpl; }

private:
    std::unique_ptr<TImpl> FImpl;
};
