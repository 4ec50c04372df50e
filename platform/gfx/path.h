// A path value: subpaths of lines and curves, built in its own coordinates and
// added to a drawing context's current path with TDrawContext::AddPath.
#pragma once

#include <memory>

#include "platform/gfx/geometry.h"

class TGfxPath {
public:
    TGfxPath();
    ~TGfxPath();
    TGfxPath(const TGfxPath& Other);
    TGfxPath& operator=(const TGfxPath& Other);

    // Starts a subpath.
    void MoveToPoint(double X, double Y);
    // Line and curves from the current point; ignored while there is none.
    void AddLineToPoint(double X, double Y);
    void AddCurveToPoint(double C1X, double C1Y, double C2X, double C2Y, double X, double Y);
    void AddQuadCurveToPoint(double CX, double CY, double X, double Y);
    // Closes the subpath; its start becomes the current point.
    void CloseSubpath();
    // Closed subpaths of their own.
    void AddRect(const TGfxRect& R);
    void AddEllipseInRect(const TGfxRect& R);

    bool IsEmpty() const;
    // The smallest rectangle holding every point, control points included (a
    // quadratic curve is kept as the same curve in cubic form, with its points).
    TGfxRect BoundingBox() const;

    struct TImpl;
    const TImpl& Impl() const { return *FImpl; }
    TImpl& Impl() { return *FImpl; }

private:
    std::unique_ptr<TImpl> FImpl;
};
