/*
 * Paints a fill brush over the control's local rectangle and repaints whenever the brush changes.
 * While painting its children it hides the style clone through its visible field alone, when the
 * fill covers it or the background is the root of a transparent scene.
 */
#include "scene/sx_scene_background.h"

#include "scene/sx_classes_canvas.h"

TsxBackground::TsxBackground(TComponent* AOwner)
    : TsxControl(AOwner), FFill(new TsxBrush(sxBrushNone, 0xFFE0E0E0)) {
    FFill->OnChanged = Method<&TsxBackground::FillChanged>(this);
}

void TsxBackground::DeclareProperties(TPropertyList& p) {
    p.Object("Fill", &TsxBackground::Fill, &TsxBackground::SetFill);
}

void TsxBackground::FillChanged(TObject* Sender) { Repaint(); }

void TsxBackground::Paint() {
    // A fill style of sxBrushNone draws nothing.
    if (FFill->Style() == sxBrushNone) return;
    TsxCanvas* canvas = Canvas();
    if (!canvas) return;
    canvas->Fill()->Assign(FFill.get());
    canvas->FillRect(GetLocalRect(), 0, 0, AllCorners, GetAbsoluteOpacity(), sxCornerRound);
}

bool TsxBackground::HidesStyle() {
    if (FFill->Style() != sxBrushNone) return true;
    IsxScene* scene = Scene();
    // Only a parentless background that is the scene's root counts here.
    return !Parent() && scene && scene->GetRoot() == this && scene->GetTransparency();
}

void TsxBackground::PaintChildren() {
    TsxVisualObject* style = StyleObject();
    if (!style || !HidesStyle()) {
        TsxControl::PaintChildren();
        return;
    }
    // Hidden through the field alone: no repaint, realign or trigger.
    SetVisibleField(*style, false);
    // The style is shown again even when painting the children throws.
    try {
        TsxControl::PaintChildren();
    } catch (...) {
        SetVisibleField(*style, true);
        throw;
    }
    SetVisibleField(*style, true);
}
