// TsxDockBar: lays its visible children out in a row along its bottom edge,
// MinSize square each and centred, and magnifies the child under the mouse
// to MaxSize and, by a cosine falloff, its neighbours within 1.5 MaxSize of
// the mouse. The child under the mouse is found in the previous layout; a
// mouse between two children leaves the row at MinSize. The bar draws
// nothing of its own: its look comes from its children and its style, when
// one is found.
#pragma once

#include "scene/sx_scene_control.h"

class TsxDockBar : public TsxControl {
    SX_CLASS(TsxDockBar, TsxControl)
public:
    // MinSize 32, MaxSize 64.
    explicit TsxDockBar(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // Both only store the value; the next layout uses it.
    float MinSize() const { return FMinSize; }
    void SetMinSize(float Value) { FMinSize = Value; }
    float MaxSize() const { return FMaxSize; }
    void SetMaxSize(float Value) { FMaxSize = Value; }
    // The last mouse position in the bar; an X of 0 counts as away.
    TsxPoint MousePos() const { return FMousePos; }

    // Store the position and lay out again; leaving stores (0, 0).
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseLeave() override;
    // After the inherited alignment, the row of visible visual children
    // (not the style), ordered by their X (children at the same X keep
    // their order).
    void Realign() override;

protected:
    ~TsxDockBar() override = default;

private:
    float FMinSize = 32;
    float FMaxSize = 64;
    TsxPoint FMousePos{0, 0};
};
