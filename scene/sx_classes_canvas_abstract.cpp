// The operations only a concrete canvas can carry out.
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_canvas.h"

// SaveState hands out an index that RestoreState takes back; SaveStateRecord and
// RestoreStateRecord keep records under such indices, and a record's slot is free again once it
// has been restored.
int TsxCanvas::SaveState() { RaiseAbstractError(); }
void TsxCanvas::RestoreState(int Index) { RaiseAbstractError(); }
// SetClipRects takes a list of rectangles, while the three calls below each work on one rectangle
// or reset the clip region.
void TsxCanvas::SetClipRects(const std::vector<TsxRect>& ARects) { RaiseAbstractError(); }
void TsxCanvas::IntersectClipRect(const TsxRect& ARect) { RaiseAbstractError(); }
void TsxCanvas::ExcludeClipRect(const TsxRect& ARect) { RaiseAbstractError(); }
void TsxCanvas::ResetClipRect() { RaiseAbstractError(); }
void TsxCanvas::DrawLine(const TsxPoint& APt1, const TsxPoint& APt2, float AOpacity) { RaiseAbstractError(); }

// XRadius and YRadius round the corners named in ACorners in the style of ACornerType;
// DrawRectSides builds such an outline from path segments and passes it to DrawPath.
void TsxCanvas::FillRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners, float AOpacity,
                         TsxCornerType ACornerType) {
    RaiseAbstractError();
}

void TsxCanvas::DrawRect(const TsxRect& ARect, float XRadius, float YRadius, TsxCorners ACorners, float AOpacity,
                         TsxCornerType ACornerType) {
    RaiseAbstractError();
}

void TsxCanvas::FillEllipse(const TsxRect& ARect, float AOpacity) { RaiseAbstractError(); }
void TsxCanvas::DrawEllipse(const TsxRect& ARect, float AOpacity) { RaiseAbstractError(); }

// ARect is the bounding box that the path helpers compute with GetBounds and pass along with the
// path.
bool TsxCanvas::PtInPath(const TsxPoint& APoint, const TsxRect& ARect, const TsxPathData& APath) {
    RaiseAbstractError();
}

// FillPolygon, DrawPolygon, FillArc, DrawArc and DrawRectSides all end in these two calls, so a
// canvas that implements them also supports those shapes.
void TsxCanvas::FillPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity) { RaiseAbstractError(); }
void TsxCanvas::DrawPath(const TsxPathData& APath, const TsxRect& ARect, float AOpacity) { RaiseAbstractError(); }

void TsxCanvas::DrawBitmap(TsxBitmap* ABitmap, const TsxRect& SrcRect, const TsxRect& DstRect, float AOpacity,
                           bool HighSpeed) {
    RaiseAbstractError();
}

void TsxCanvas::FillText(const TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText, bool WordWrap,
                         float AOpacity, TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) {
    RaiseAbstractError();
}

// ARect is the only non-const rectangle, so the measured box is written back into it.
void TsxCanvas::MeasureText(TsxRect& ARect, const TsxRect& AClipRect, const std::u16string& AText, bool WordWrap,
                            TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) {
    RaiseAbstractError();
}

// Unlike FillText, the glyph outlines go into APath, and the result reports whether any were
// produced.
bool TsxCanvas::TextToPath(TsxPathData& APath, const TsxRect& ARect, const std::u16string& AText, bool WordWrap,
                           TsxTextAlign ATextAlign, TsxTextAlign AVTextAlign) {
    RaiseAbstractError();
}
