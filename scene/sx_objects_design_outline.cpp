/*
 * Decides whether an object shows its design outline, and strokes it. The image draws the outline
 * under its picture and the path draws it over its own, each after checking sxShowsDesignOutline.
 */
#include "scene/sx_objects_design_outline.h"

#include "scene/sx_classes_canvas.h"
#include "scene/sx_scene_visual.h"

namespace {
constexpr TsxColor OutlineColor = 0xA0909090;
}

bool sxShowsDesignOutline(TsxVisualObject& Object) {
    IsxScene* scene = Object.Scene();
    return scene && scene->GetDesignTime() && !Object.Locked() && !Object.InPaintTo();
}

void sxDrawDesignOutline(TsxVisualObject& Object, TsxCanvas& Canvas) {
    Canvas.SetStrokeThickness(1);
    Canvas.SetStrokeDash(sxDashDash);
    Canvas.Stroke()->SetStyle(sxBrushSolid);
    Canvas.Stroke()->SetSolidColor(OutlineColor);
    const TsxRect r{0.5f, 0.5f, Object.Width() - 0.5f, Object.Height() - 0.5f};
    Canvas.DrawRect(r, 0, 0, AllCorners, Object.GetAbsoluteOpacity(), sxCornerRound);
    Canvas.SetStrokeDash(sxDashSolid);
}
