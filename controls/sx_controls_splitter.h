// TsxSplitter: an edge-aligned bar that resizes the edge-aligned sibling next
// to it while it is dragged, between MinSize and what the parent leaves
// once every other sibling of its axis keeps its size.
#pragma once

#include "scene/sx_scene_control.h"

class TsxSplitter : public TsxControl {
    SX_CLASS(TsxSplitter, TsxControl)
public:
    // 5 wide, aligned left, with the horizontal-split cursor, capturing the
    // pointer while pressed.
    explicit TsxSplitter(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    float MinSize() const { return FMinSize; }
    // NaN is refused.
    void SetMinSize(float Value);
    bool ShowGrip() const { return FShowGrip; }
    // Shows or hides the style part "grip".
    void SetShowGrip(bool Value);
    // The cursor follows the axis: vertical split for top and bottom.
    void SetAlign(TsxAlign Value) override;

    // The sibling being resized by the drag in progress; nullptr otherwise.
    TsxVisualObject* Neighbour() const { return FNeighbour.Get(); }
    // The largest size the neighbour may take in the drag in progress.
    float MaxSize() const { return FMaxSize; }

    // Nothing at run time; an outline while designing, so the bar can be found.
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;

protected:
    ~TsxSplitter() override = default;
    void ApplyStyle() override;

private:
    bool IsHorizontal() const;
    // The first unlocked, visible sibling of the splitter's axis whose
    // rectangle holds the point just beyond the splitter's edge.
    TsxVisualObject* FindNeighbour();
    // The room the parent leaves the neighbour, siblings of the axis counted.
    float ComputeMaxSize(TsxVisualObject& Neighbour) const;
    // The neighbour's size for the pointer at P, clamped to MinSize and
    // MaxSize; FSplit becomes the pointer's travel less the clamped amount.
    float SplitSize(const TsxPoint& P);
    void ResizeNeighbour(TsxVisualObject& Neighbour, float Size);

    float FMinSize = 20;
    bool FShowGrip = true;
    TWeakRef<TsxVisualObject> FNeighbour;
    TsxPoint FPressPos{};
    float FMaxSize = 0;
    float FNewSize = 0;
    float FOldSize = 0;
    float FSplit = 0;
    bool FPressing = false;
};
