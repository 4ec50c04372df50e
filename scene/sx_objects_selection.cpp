// The selection frame's properties, hit test and painting; the selection
// point and the design frame.
#include "scene/sx_objects_selection.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/update_field.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

namespace {
// StoreGripSize keeps grip sizes between 1 and 20 units.
constexpr float MinGripSize = 1;
constexpr float MaxGripSize = 20;
// The selection's absolute rectangle reaches 5 units past its edges on every side.
constexpr float AbsoluteRectMargin = 5;
// How far a grip's outline and its antialiasing reach past the grip's circle.
constexpr float GripOutlineReach = 1;
constexpr TsxColor FrameColor = 0xFF1072C5;
constexpr TsxColor FrameGripColor = 0xFFFFFFFF;
constexpr TsxColor HotFrameGripColor = 0xFFFF0000;

// Stores a new grip size within its range; false when it was the same.
bool StoreGripSize(float& Field, float Value) {
    // The test is on the raw value: storing 25 over a held 20 stores 20 again, yet returns true,
    // so the caller repaints once more.
    if (Field == Value) return false;
    Field = std::max(std::min(Value, MaxGripSize), MinGripSize);
    return true;
}

// One unit of solid frame colour.
void LoadFrameStroke(TsxCanvas& Canvas) {
    Canvas.SetStrokeThickness(1);
    Canvas.Stroke()->SetStyle(sxBrushSolid);
    Canvas.Stroke()->SetSolidColor(FrameColor);
}

// A filled and outlined circle of the given radius around Center.
void PaintGrip(TsxCanvas& Canvas, const TsxPoint& Center, float Radius, bool Hot, float Opacity) {
    Canvas.Fill()->SetStyle(sxBrushSolid);
    Canvas.Fill()->SetSolidColor(Hot ? HotFrameGripColor : FrameGripColor);
    const TsxRect r{Center.X - Radius, Center.Y - Radius, Center.X + Radius, Center.Y + Radius};
    Canvas.FillEllipse(r, Opacity);
    Canvas.DrawEllipse(r, Opacity);
}
}  // namespace

// TsxSelection ---------------------------------------------------------------

TsxSelection::TsxSelection(TComponent* AOwner) : TsxVisualObject(AOwner) { SetAutoCapture(true); }

void TsxSelection::DeclareProperties(TPropertyList& p) {
    using T = TsxSelection;
    p.Float("GripSize", &T::GripSize, &T::SetGripSize);
    p.Bool("ParentBounds", &T::ParentBounds, &T::SetParentBounds).Default(true);
    p.Bool("HideSelection", &T::HideSelection, &T::SetHideSelection);
    p.Integer("MinSize", &T::MinSize, &T::SetMinSize).Default(15);
    p.Bool("Proportional", &T::Proportional, &T::SetProportional);
    p.Event("OnChange", &T::OnChange);
    p.Event("OnTrack", &T::OnTrack);
}

void TsxSelection::SetGripSize(float Value) {
    if (StoreGripSize(FGripSize, Value)) Repaint();
}

void TsxSelection::SetHideSelection(bool Value) {
    if (!UpdateField(FHideSelection, Value)) return;
    Repaint();
}

// No repaint, since Paint does not use the minimum size; 0 or a negative value becomes 1.
void TsxSelection::SetMinSize(int Value) {
    if (FMinSize == Value) return;
    FMinSize = std::max(Value, 1);
}

TsxRect TsxSelection::GetAbsoluteRect() {
    TsxRect r = TsxVisualObject::GetAbsoluteRect();
    sxInflateRect(r, AbsoluteRectMargin, AbsoluteRectMargin);
    return r;
}

TsxRect TsxSelection::GetUpdateRect() {
    TsxRect r = TsxVisualObject::GetUpdateRect();
    // Half a grip each way for the base rectangle, then the grips' own reach: a grip size of 6
    // inflates the local rectangle by 6 + 1 = 7 before it is mapped to absolute coordinates.
    sxInflateRect(r, FGripSize / 2, FGripSize / 2);
    // The grips: circles of GripSize around the corners, their outline and its antialiased edge.
    TsxRect grips = GetLocalRect();
    sxInflateRect(grips, FGripSize + GripOutlineReach, FGripSize + GripOutlineReach);
    return sxUnionRect(r, LocalToAbsoluteRect(grips));
}

// Corners are in local coordinates; scLeftBottom and any value outside the switch land on the
// bottom-left corner.
TsxPoint TsxSelection::CornerPoint(TsxSelectionCorner Corner) {
    switch (Corner) {
        case scLeftTop:
            return {0, 0};
        case scRightTop:
            return {Width(), 0};
        case scRightBottom:
            return {Width(), Height()};
        case scLeftBottom:
            break;
    }
    return {0, Height()};
}

bool TsxSelection::InGrip(TsxSelectionCorner Corner, const TsxPoint& P) {
    const TsxPoint c = CornerPoint(Corner);
    // The grip is a square of side 2 x GripSize around the corner, larger than the painted circle
    // of that radius. With GripSize 4, a point at (3.5, 3.5) from the corner is in the grip
    // although it lies outside the circle.
    return std::fabs(P.X - c.X) <= FGripSize && std::fabs(P.Y - c.Y) <= FGripSize;
}

// The frame's own area is tested first, then each grip, so grips that stick out past the frame
// still take the mouse.
bool TsxSelection::PointInObject(float X, float Y) {
    if (TsxVisualObject::PointInObject(X, Y)) return true;
    const TsxPoint p = AbsoluteToLocal({X, Y});
    for (TsxSelectionCorner corner : {scLeftTop, scRightTop, scRightBottom, scLeftBottom})
        if (InGrip(corner, p)) return true;
    return false;
}

void TsxSelection::Paint() {
    TsxCanvas* canvas = Canvas();
    // With HideSelection nothing is painted, though PointInObject still reports hits on the grips.
    if (FHideSelection || !canvas) return;
    const float opacity = GetAbsoluteOpacity();
    canvas->Fill()->SetStyle(sxBrushSolid);
    canvas->Fill()->SetSolidColor(FrameGripColor);
    LoadFrameStroke(*canvas);
    canvas->SetStrokeDash(sxDashDash);
    // Inset by half a unit so the one-unit dashed line stays inside the object's rectangle; the
    // dash goes back to solid before the grips are stroked.
    canvas->DrawRect({0.5f, 0.5f, Width() - 0.5f, Height() - 0.5f}, 0, 0, AllCorners, opacity, sxCornerRound);
    canvas->SetStrokeDash(sxDashSolid);
    for (TsxSelectionCorner corner : {scLeftTop, scRightTop, scLeftBottom, scRightBottom})
        PaintGrip(*canvas, CornerPoint(corner), FGripSize, FHot[corner], opacity);
}

// TsxSelectionPoint ------------------------------------------------------------

TsxSelectionPoint::TsxSelectionPoint(TComponent* AOwner) : TsxVisualObject(AOwner) {
    // Width and height go through the overrides below, which ignore the value and use twice the
    // grip size held at this point.
    SetAutoCapture(true);
    FNoDesignFrame = true;
    SetWidth(0);
    SetHeight(0);
}

void TsxSelectionPoint::DeclareProperties(TPropertyList& p) {
    using T = TsxSelectionPoint;
    p.Float("GripSize", &T::GripSize, &T::SetGripSize);
    p.Bool("ParentBounds", &T::ParentBounds, &T::SetParentBounds).Default(true);
    p.Event("OnChange", &T::OnChange);
    p.Event("OnTrack", &T::OnTrack);
}

void TsxSelectionPoint::SetGripSize(float Value) {
    if (StoreGripSize(FGripSize, Value)) Repaint();
}

// The size always follows the grip size: with GripSize 6, any width asked for becomes 12.
void TsxSelectionPoint::SetWidth(float Value) { TsxVisualObject::SetWidth(2 * FGripSize); }
void TsxSelectionPoint::SetHeight(float Value) { TsxVisualObject::SetHeight(2 * FGripSize); }

TsxRect TsxSelectionPoint::GetUpdateRect() {
    TsxRect r = TsxVisualObject::GetUpdateRect();
    // One unit past the grip radius on each side covers the grip's outline.
    sxInflateRect(r, FGripSize + 1, FGripSize + 1);
    return r;
}

bool TsxSelectionPoint::PointInObject(float X, float Y) {
    const TsxPoint p = AbsoluteToLocal({X, Y});
    // A square of half-side GripSize around the local origin; points on its edge are outside.
    return std::fabs(p.X) < FGripSize && std::fabs(p.Y) < FGripSize;
}

void TsxSelectionPoint::Paint() {
    TsxVisualObject::Paint();
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    LoadFrameStroke(*canvas);
    IsxScene* scene = Scene();
    // The grip is hot while the mouse is over it or while the scene's selection is this point.
    const bool hot = IsMouseOver() || (scene && scene->GetSelected() == this);
    PaintGrip(*canvas, {0, 0}, FGripSize, hot, GetAbsoluteOpacity());
}

void TsxSelectionPoint::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TsxVisualObject::MouseDown(Button, Shift, X, Y);
    // Only the left button starts a drag; MouseUp clears it whatever the button.
    if (Button == mbLeft) FPressed = true;
}

void TsxSelectionPoint::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TsxVisualObject::MouseMove(Shift, X, Y, Dx, Dy);
    TsxVisualObject* parent = VisualParent();
    if (!FPressed || !parent) return;
    // The mouse point is taken to absolute coordinates, then into the parent's local coordinates,
    // and becomes the new Position.
    TsxPoint p = parent->AbsoluteToLocal(LocalToAbsolute({X, Y}));
    // With ParentBounds, the point is held to 0..Width and 0..Height of the parent: a drag to x =
    // -8 on a 200-wide parent stops at 0, and one to 250 stops at 200.
    if (FParentBounds) {
        p.X = std::min(std::max(p.X, 0.0f), parent->Width());
        p.Y = std::min(std::max(p.Y, 0.0f), parent->Height());
    }
    Position()->SetPoint(p);
    if (OnTrack) OnTrack(this);
}

void TsxSelectionPoint::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TsxVisualObject::MouseUp(Button, Shift, X, Y);
    // OnChange fires once per finished drag, after the OnTrack calls from each move; a release
    // without an earlier left press fires nothing.
    if (FPressed && OnChange) OnChange(this);
    FPressed = false;
}

// Repaints so the grip's hot colour follows the mouse.
void TsxSelectionPoint::MouseEnter() {
    TsxVisualObject::MouseEnter();
    Repaint();
}

void TsxSelectionPoint::MouseLeave() {
    TsxVisualObject::MouseLeave();
    Repaint();
}

// TsxDesignFrame ---------------------------------------------------------------

void TsxDesignFrame::DeclareProperties(TPropertyList& p) {
    // The design frame declares only its two events.
    p.Event("OnChange", &TsxDesignFrame::OnChange);
    p.Event("OnTrack", &TsxDesignFrame::OnTrack);
}
