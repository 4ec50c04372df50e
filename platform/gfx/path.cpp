/*
 * TGfxPath is a thin wrapper over a Qt path held in TImpl. Each building call adds to that path,
 * and copying or assigning duplicates the TImpl, so no two paths share one.
 */
#include "platform/gfx/path.h"

#include "platform/gfx/qt_bridge.h"

TGfxPath::TGfxPath() : FImpl(std::make_unique<TImpl>()) {}
TGfxPath::~TGfxPath() = default;
TGfxPath::TGfxPath(const TGfxPath& Other) : FImpl(std::make_unique<TImpl>(*Other.FImpl)) {}

TGfxPath& TGfxPath::operator=(const TGfxPath& Other) {
    *FImpl = *Other.FImpl;
    return *this;
}

void TGfxPath::MoveToPoint(double X, double Y) { FImpl->Path.moveTo(X, Y); }

// An element count of zero means no MoveToPoint or shape has been added, so there is no current
// point and the segment is dropped.
void TGfxPath::AddLineToPoint(double X, double Y) {
    if (!IsEmpty()) FImpl->Path.lineTo(X, Y);
}

void TGfxPath::AddCurveToPoint(double C1X, double C1Y, double C2X, double C2Y, double X, double Y) {
    if (!IsEmpty()) FImpl->Path.cubicTo(C1X, C1Y, C2X, C2Y, X, Y);
}

void TGfxPath::AddQuadCurveToPoint(double CX, double CY, double X, double Y) {
    if (!IsEmpty()) FImpl->Path.quadTo(CX, CY, X, Y);
}

void TGfxPath::CloseSubpath() { FImpl->Path.closeSubpath(); }

void TGfxPath::AddRect(const TGfxRect& R) { FImpl->Path.addRect(GfxToQt(R)); }

void TGfxPath::AddEllipseInRect(const TGfxRect& R) { FImpl->Path.addEllipse(GfxToQt(GfxStandardizeRect(R))); }

bool TGfxPath::IsEmpty() const { return FImpl->Path.elementCount() == 0; }

TGfxRect TGfxPath::BoundingBox() const {
    // Control points are included, so a curve's box can be larger than the curve itself.
    const QRectF r = FImpl->Path.controlPointRect();
    return {r.x(), r.y(), r.width(), r.height()};
}
