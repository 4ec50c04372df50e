// The selection frame and its relatives:
//   TsxSelection       a rectangular frame the user moves by dragging its
//                      inside and resizes by dragging one of four round grips
//                      at its corners; it can keep its aspect ratio and stay
//                      inside its parent. The icon maker's crop frame.
//   TsxSelectionPoint  a single round grip dragged within its parent; its
//                      position is the grip's centre.
//   TsxDesignFrame     a visual object with two events and no behaviour.
// OnTrack fires after each step of a drag, OnChange when the button is
// released after a drag began, also when the pointer did not move.
#pragma once

#include <array>

#include "scene/sx_scene_visual.h"

class TsxCanvas;

// The corners of the frame, in the order their grips are tried.
enum TsxSelectionCorner { scLeftTop, scRightTop, scRightBottom, scLeftBottom };
// What the current drag changes.
enum TsxSelectionDrag { sdNone, sdMoving, sdLeftTop, sdRightTop, sdRightBottom, sdLeftBottom };

class TsxSelection : public TsxVisualObject {
    SX_CLASS(TsxSelection, TsxVisualObject)
public:
    // A press captures the pointer for the frame.
    explicit TsxSelection(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // The inherited rectangle inflated by 5 on every side.
    TsxRect GetAbsoluteRect() override;
    // The inherited rectangle inflated by GripSize / 2 on every side.
    TsxRect GetUpdateRect() override;
    // Strictly inside the frame, or in a grip square (edges included).
    bool PointInObject(float X, float Y) override;
    void Paint() override;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseLeave() override;

    // 1 to 20: the radius of the grips and the half side of their squares.
    float GripSize() const { return FGripSize; }
    void SetGripSize(float Value);
    // The frame stays inside its visual parent; a frame without one is not bound.
    bool ParentBounds() const { return FParentBounds; }
    void SetParentBounds(bool Value) { FParentBounds = Value; }
    // The frame is not drawn but still moves and resizes.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    // At least 1; a resize keeps both sides at least this long. No repaint.
    int MinSize() const { return FMinSize; }
    void SetMinSize(int Value);
    // Resizing keeps the ratio of the last left press.
    bool Proportional() const { return FProportional; }
    void SetProportional(bool Value) { FProportional = Value; }

    // Width / Height at the last left press of a frame with area; 1 before.
    float Ratio() const { return FRatio; }
    TsxSelectionDrag Dragging() const { return FDrag; }
    // The pointer rests over the grip.
    bool Hot(TsxSelectionCorner Corner) const { return FHot[Corner]; }

    TNotifyEvent OnChange;
    TNotifyEvent OnTrack;

protected:
    ~TsxSelection() override = default;

private:
    TsxPoint CornerPoint(TsxSelectionCorner Corner);
    // The grip square of the corner holds the local point.
    bool InGrip(TsxSelectionCorner Corner, const TsxPoint& P);
    // A local point in the parent's coordinates (scene coordinates without one).
    TsxPoint ToParent(const TsxPoint& P);
    void UpdateHover();
    void DragMove();
    void DragCorner();
    void ResizeFree(const TsxPoint& Target, const TsxVector& Change);
    void ResizeProportional(const TsxPoint& Target, const TsxVector& Change);

    bool FParentBounds = true;
    bool FHideSelection = false;
    int FMinSize = 15;
    bool FProportional = false;
    float FGripSize = 3;
    float FRatio = 1;
    TsxSelectionDrag FDrag = sdNone;
    std::array<bool, 4> FHot{};
    TsxPoint FDownPos;
    TsxPoint FMovePos;
    // Pointer minus grabbed corner at the press, in the parent's coordinates:
    // the corner keeps this distance from the pointer while dragged.
    TsxPoint FGripOffset;
};

class TsxSelectionPoint : public TsxVisualObject {
    SX_CLASS(TsxSelectionPoint, TsxVisualObject)
public:
    // A press captures the pointer; the design view draws no frame around it.
    explicit TsxSelectionPoint(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Both ignore Value: the size stays 2 x GripSize.
    void SetWidth(float Value) override;
    void SetHeight(float Value) override;
    // The inherited rectangle inflated by GripSize + 1.
    TsxRect GetUpdateRect() override;
    // Within GripSize of the position on both axes.
    bool PointInObject(float X, float Y) override;
    void Paint() override;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseEnter() override;
    void MouseLeave() override;

    // 1 to 20; does not resize the point.
    float GripSize() const { return FGripSize; }
    void SetGripSize(float Value);
    // The point stays inside its parent.
    bool ParentBounds() const { return FParentBounds; }
    void SetParentBounds(bool Value) { FParentBounds = Value; }
    bool Pressed() const { return FPressed; }

    TNotifyEvent OnChange;
    TNotifyEvent OnTrack;

protected:
    ~TsxSelectionPoint() override = default;

private:
    bool FParentBounds = true;
    float FGripSize = 3;
    bool FPressed = false;
};

class TsxDesignFrame : public TsxVisualObject {
    SX_CLASS(TsxDesignFrame, TsxVisualObject)
public:
    explicit TsxDesignFrame(TComponent* AOwner) : TsxVisualObject(AOwner) {}
    static void DeclareProperties(TPropertyList& p);

    // Nothing fires them.
    TNotifyEvent OnChange;
    TNotifyEvent OnTrack;

protected:
    ~TsxDesignFrame() override = default;
};
