// TsxBackground: the usual root of a style tree, and a control that paints its
// own fill. While the fill is set, the graphics of its own style stay hidden
// behind it; in a transparent scene whose root it is, only its children show.
#pragma once

#include "scene/sx_classes_brush.h"
#include "scene/sx_scene_control.h"

class TsxBackground : public TsxControl {
    SX_CLASS(TsxBackground, TsxControl)
public:
    // Fill: no paint at first (sxBrushNone, #FFE0E0E0).
    explicit TsxBackground(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    TsxBrush* Fill() const { return FFill.get(); }
    void SetFill(TsxBrush* Value) { FFill->Assign(Value); }

    // Fills the local rectangle with Fill, unless Fill paints nothing.
    void Paint() override;
    void PaintChildren() override;

protected:
    ~TsxBackground() override = default;

    // Repaints.
    virtual void FillChanged(TObject* Sender);

private:
    // The applied style is not painted: the fill stands in for it, or the
    // background is the root of a transparent scene.
    bool HidesStyle();

    TOwned<TsxBrush> FFill;
};
