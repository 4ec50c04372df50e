// The selection frame under the pointer: hover, move and resize.
#include <algorithm>
#include <cmath>

#include "platform/rtl/sysutils.h"
#include "scene/sx_objects_selection.h"

namespace {
// The grip a corner drag changes.
TsxSelectionDrag DragOf(TsxSelectionCorner Corner) {
    switch (Corner) {
        case scLeftTop:
            return sdLeftTop;
        case scRightTop:
            return sdRightTop;
        case scRightBottom:
            return sdRightBottom;
        case scLeftBottom:
            break;
    }
    return sdLeftBottom;
}

bool IsLeftGrip(TsxSelectionDrag Drag) { return Drag == sdLeftTop || Drag == sdLeftBottom; }
bool IsTopGrip(TsxSelectionDrag Drag) { return Drag == sdLeftTop || Drag == sdRightTop; }

float Clamp(float Value, float Low, float High) { return std::min(std::max(Value, Low), High); }

constexpr TsxSelectionCorner GripOrder[] = {scLeftTop, scRightTop, scRightBottom, scLeftBottom};
}  // namespace

TsxPoint TsxSelection::ToParent(const TsxPoint& P) {
    const TsxPoint scene = LocalToAbsolute(P);
    TsxVisualObject* parent = VisualParent();
    return parent ? parent->AbsoluteToLocal(scene) : scene;
}

void TsxSelection::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TsxVisualObject::MouseDown(Button, Shift, X, Y);
    FDownPos = {X, Y};
    if (Button != mbLeft) return;
    // A frame without area keeps the ratio it had.
    const float ratio = Width() / Height();
    if (std::isfinite(ratio) && ratio > 0) FRatio = ratio;
    FDrag = sdMoving;
    for (TsxSelectionCorner corner : GripOrder)
        if (InGrip(corner, FDownPos)) {
            FDrag = DragOf(corner);
            const TsxPoint pointer = ToParent(FDownPos), grabbed = ToParent(CornerPoint(corner));
            FGripOffset = {pointer.X - grabbed.X, pointer.Y - grabbed.Y};
            break;
        }
}

void TsxSelection::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TsxVisualObject::MouseMove(Shift, X, Y, Dx, Dy);
    if (Shift.Empty()) {
        FMovePos = {X, Y};
        UpdateHover();
        return;
    }
    if (!Shift.Contains(ssLeft)) return;
    FMovePos = {X, Y};
    if (FDrag == sdMoving)
        DragMove();
    else if (FDrag != sdNone)
        DragCorner();
}

void TsxSelection::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TsxVisualObject::MouseUp(Button, Shift, X, Y);
    const bool dragged = FDrag != sdNone;
    FDrag = sdNone;
    if (dragged && OnChange) OnChange(this);
}

void TsxSelection::MouseLeave() {
    TsxVisualObject::MouseLeave();
    FHot.fill(false);
    Repaint();
}

void TsxSelection::UpdateHover() {
    for (TsxSelectionCorner corner : GripOrder) {
        const bool over = InGrip(corner, FMovePos);
        if (over == FHot[corner]) continue;
        FHot[corner] = over;
        Repaint();
    }
}

void TsxSelection::DragMove() {
    // The pressed point stays under the pointer.
    TsxPoint p{Position()->X() + FMovePos.X - FDownPos.X, Position()->Y() + FMovePos.Y - FDownPos.Y};
    TsxVisualObject* parent = VisualParent();
    if (FParentBounds && parent) {
        p.X = std::max(p.X, 0.0f);
        p.Y = std::max(p.Y, 0.0f);
        // Last, so a frame larger than its parent ends at a negative position.
        p.X = std::min(p.X, parent->Width() - Width());
        p.Y = std::min(p.Y, parent->Height() - Height());
    }
    Position()->SetPoint(p);
    if (OnTrack) OnTrack(this);
}

void TsxSelection::DragCorner() {
    // Where the grabbed corner goes, in the parent's coordinates.
    TsxPoint target = ToParent(FMovePos);
    target = {target.X - FGripOffset.X, target.Y - FGripOffset.Y};
    TsxVisualObject* parent = VisualParent();
    if (FParentBounds && parent) {
        target.X = Clamp(target.X, 0, parent->Width());
        target.Y = Clamp(target.Y, 0, parent->Height());
    }
    Repaint();
    // The change in the parent's units: a new size for a right or bottom
    // edge, a growth for a left or top one.
    const float x0 = Position()->X(), y0 = Position()->Y();
    TsxVector change{IsLeftGrip(FDrag) ? x0 - target.X : target.X - x0,
                     IsTopGrip(FDrag) ? y0 - target.Y : target.Y - y0, 0};
    if (parent) change = parent->LocalToAbsoluteVector(change);
    change = AbsoluteToLocalVector(change);
    if (FProportional)
        ResizeProportional(target, change);
    else
        ResizeFree(target, change);
    if (OnTrack) OnTrack(this);
    Repaint();
}

void TsxSelection::ResizeFree(const TsxPoint& Target, const TsxVector& Change) {
    const bool left = IsLeftGrip(FDrag), top = IsTopGrip(FDrag);
    const float w = Width(), h = Height();
    SetWidth(left ? w + Change.X : Change.X);
    if (top) {
        SetHeight(h + Change.Y);
        Position()->SetY(Target.Y);
    }
    if (left) Position()->SetX(Target.X);
    if (!top) SetHeight(Change.Y);
    // The position is not corrected: a frame held at its minimum size by a
    // left or top grip moves its other edge instead.
    const float minSize = static_cast<float>(FMinSize);
    if (Width() < minSize) SetWidth(minSize);
    if (Height() < minSize) SetHeight(minSize);
}

void TsxSelection::ResizeProportional(const TsxPoint& Target, const TsxVector& Change) {
    const bool left = IsLeftGrip(FDrag), top = IsTopGrip(FDrag);
    const float x0 = Position()->X(), y0 = Position()->Y(), w = Width(), h = Height();
    SetWidth(left ? w + Change.X : Change.X);
    const float setWidth = Width();
    const float minSize = static_cast<float>(FMinSize);
    if (Width() < minSize) SetWidth(minSize);
    if (Width() / FRatio < minSize) SetWidth(static_cast<float>(Round32(static_cast<double>(minSize) * FRatio)));
    float height = static_cast<float>(Round32(static_cast<double>(Width()) / FRatio));
    TsxVisualObject* parent = VisualParent();
    if (FParentBounds && parent) {
        // The largest frame of the ratio between the edges that stay and the
        // parent's far edges; it wins over the minimum size.
        const float roomX = std::max(left ? x0 + w : parent->Width() - x0, 0.0f);
        const float roomY = std::max(top ? y0 + h : parent->Height() - y0, 0.0f);
        if (Width() > std::min(roomX, roomY * FRatio)) SetWidth(std::min(roomX, roomY * FRatio));
        height = std::min(static_cast<float>(Round32(static_cast<double>(Width()) / FRatio)), roomY);
    }
    // The opposite edges stay where they were, whatever the raises did.
    if (left) Position()->SetX(Target.X - (Width() - setWidth));
    if (top) Position()->SetY(y0 + h - height);
    SetHeight(height);
}
