// TsxVisualObject: painting the visual children, with the dirty-rectangle
// test, clipping, effects under or over each child and the design marks.
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_visual.h"

namespace {
constexpr TsxColor SelectionMarkColor = 0xB200CC5A;
constexpr TsxColor DragOverMarkColor = 0xB2005ACC;
constexpr float DragOverMarkThickness = 3;

// Only whether the rectangles overlap matters; the intersection itself is discarded.
bool Intersect(const TsxRect& A, const TsxRect& B) {
    TsxRect r;
    return sxIntersectRect(r, A, B);
}

// A rounded frame just inside the local rectangle, under the current matrix.
void DrawMark(TsxCanvas& Canvas, const TsxRect& LocalRect, TsxColor Color, float Thickness, TsxStrokeDash Dash) {
    TsxRect r = LocalRect;
    // Shrunk by one on each side so the frame is drawn inside the child's bounds.
    sxInflateRect(r, -1, -1);
    Canvas.Stroke()->SetStyle(sxBrushSolid);
    Canvas.Stroke()->SetSolidColor(Color);
    Canvas.SetStrokeThickness(Thickness);
    Canvas.SetStrokeCap(sxCapFlat);
    Canvas.SetStrokeJoin(sxJoinMiter);
    Canvas.SetStrokeDash(Dash);
    Canvas.DrawRect(r, 1, 1, AllCorners, 1, sxCornerRound);
    // The dash goes back to solid so that later strokes on the same canvas are not dashed.
    Canvas.SetStrokeDash(sxDashSolid);
}
}  // namespace

void TsxVisualObject::PaintChildren() {
    // PaintChild and ChildMeetsDirtyRects use the scene without checking it, so this return is
    // what keeps them from running without a scene.
    if (!Scene() || GetChildrenCount() == 0) return;
    // By index: a paint handler may change the children.
    for (int i = 0; i < GetChildrenCount(); ++i)
        if (TsxVisualObject* child = GetChild(i)->AsVisual()) PaintChild(*child);
}

bool TsxVisualObject::ChildMeetsDirtyRects(TsxVisualObject& Child) {
    IsxScene* scene = Child.Scene();
    // At design time, or while painting into another canvas, every child is painted. Otherwise the
    // child's rectangle joined with its children's must meet one of the scene's update rectangles,
    // so children spilling outside the child are repainted even when only the spill is dirty.
    if (scene->GetDesignTime() || Child.InPaintTo()) return true;
    const TsxRect area = sxUnionRect(Child.GetUpdateRect(), Child.GetChildrenRect());
    for (int i = 0; i < scene->GetUpdateRectsCount(); ++i)
        if (Intersect(area, scene->GetUpdateRect(i))) return true;
    return false;
}

void TsxVisualObject::PaintChild(TsxVisualObject& Child) {
    IsxScene* scene = Scene();
    // An invisible child is still painted at design time, unless it is locked.
    if (!Child.Visible() && !(scene->GetDesignTime() && !Child.Locked())) return;
    if (Child.IsDesignTime() && Child.DesignHide()) return;
    Child.SetScene(scene);
    // The cheap test against the parent's rectangle runs before the loop over every update
    // rectangle.
    if (FClipChildren && !Intersect(Child.GetUpdateRect(), GetUpdateRect())) return;
    if (!ChildMeetsDirtyRects(Child)) return;
    TsxCanvas* canvas = Child.Canvas();
    if (!canvas) return;

    // -1 marks that no state was saved, so nothing is restored at the end.
    int parentClip = -1;
    if (FClipChildren && Child.CanClipped()) {
        parentClip = canvas->SaveState();
        // The parent's matrix is set first because its clip rectangle is in the parent's local
        // coordinates.
        canvas->SetMatrix(GetAbsoluteMatrix());
        canvas->IntersectClipRect(GetClipRect());
    }
    canvas->SetMatrix(Child.GetAbsoluteMatrix());
    Child.BeforePaint();
    const bool effectsOver = Child.HasAfterPaintEffect();
    if (!effectsOver) Child.ApplyEffect();
    // The matrix is set again after BeforePaint and ApplyEffect, so painting starts from the
    // child's own matrix whatever those calls left.
    canvas->SetMatrix(Child.GetAbsoluteMatrix());
    // An effect whose picture replaces the child stands for it and its children.
    if (!Child.HasDisablePaintEffect()) {
        int clipParentExclusion = -1;
        if (TsxVisualObject* cutter = Child.GetClipParentChild()) {
            clipParentExclusion = canvas->SaveState();
            canvas->SetMatrix(cutter->GetAbsoluteMatrix());
            canvas->ExcludeClipRect(cutter->GetLocalRect());
            canvas->SetMatrix(Child.GetAbsoluteMatrix());
        }
        if (Child.ClipChildren()) {
            const int ownClip = canvas->SaveState();
            canvas->SetMatrix(Child.GetAbsoluteMatrix());
            canvas->IntersectClipRect(Child.GetClipRect());
            Child.Paint();
            canvas->RestoreState(ownClip);
        } else {
            Child.Paint();
        }
        // The cut-out concerns the child's own painting only.
        if (clipParentExclusion >= 0) canvas->RestoreState(clipParentExclusion);
        Child.PaintChildren();
        if (Child.OnPaint) {
            canvas->SetMatrix(Child.GetAbsoluteMatrix());
            Child.OnPaint(&Child, canvas, Child.GetLocalRect());
        }
    }
    Child.AfterPaint();
    PaintDesignMarks(Child);
    // The parent clip is released before an effect painted over the child, so that effect is not
    // cut to the parent's clip rectangle.
    if (parentClip >= 0) canvas->RestoreState(parentClip);
    if (effectsOver) {
        canvas->SetMatrix(Child.GetAbsoluteMatrix());
        Child.ApplyEffect();
    }
}

void TsxVisualObject::PaintDesignMarks(TsxVisualObject& Child) {
    TsxCanvas* canvas = Child.Canvas();
    IsxScene* scene = Scene();
    // Asked for every painted child, also at run time; the checks before the
    // designer's own answer are the cheap ones.
    const bool selected = ActiveDesigner && scene && Owner() && scene->GetSelected() != &Child &&
                          ActiveDesigner->IsSelected(scene->GetOwner(), &Child);
    if (selected) {
        canvas->SetMatrix(Child.GetAbsoluteMatrix());
        DrawMark(*canvas, Child.GetLocalRect(), SelectionMarkColor, 1, sxDashDash);
    }
    if (Child.IsDragOver() && !Child.DragDisableHighlight()) {
        canvas->SetMatrix(Child.GetAbsoluteMatrix());
        DrawMark(*canvas, Child.GetLocalRect(), DragOverMarkColor, DragOverMarkThickness, sxDashSolid);
    }
}
