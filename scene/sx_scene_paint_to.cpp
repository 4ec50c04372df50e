// TsxVisualObject: rendering an object with its children into another canvas.
#include "scene/sx_classes_canvas.h"
#include "scene/sx_scene_visual.h"

// Renders the object and its children into Target so that the object's FWidth by FHeight area
// fills ARect. For the duration it is parented to AParent, moved to ARect's top-left, scaled and
// unrotated, with scene updates and alignment locked and Target as its temporary canvas. The
// restore lambda then puts back position, scale, parent, angle, locks, canvas state and temporary
// canvas, and recomputes the matrix, update rect, absolute values, opacity and enabled state,
// whether painting returns or throws.
void TsxVisualObject::PaintTo(TsxCanvas* Target, const TsxRect& ARect, TsxObject* AParent) {
    IsxScene* scene = Scene();
    // A zero width or height would make the scale below divide by zero.
    if (!scene || !Target || FWidth * FHeight == 0) return;

    const bool lockWas = scene->GetDisableUpdate();
    const bool alignLockWas = FAlignLock;
    TsxCanvas* const tempCanvasWas = FTempCanvas;
    const TsxPoint positionWas = FPosition->Point();
    const TsxPoint scaleWas = FScale->Point();
    TsxObject* const parentWas = Parent();
    const float angleWas = FRotateAngle;

    scene->SetDisableUpdate(true);
    FAlignLock = true;
    SetInPaintTo(true);
    SetTempCanvas(Target);
    const int state = Target->SaveState();

    // Puts back what the rendering changed; runs also when painting raises.
    auto restore = [&] {
        FRotateAngle = angleWas;
        SetPointSilently(*FPosition, positionWas);
        SetPointSilently(*FScale, scaleWas);
        SetParentField(parentWas);
        MatrixChanged();
        RecalcUpdateRect();
        RecalcAbsoluteNow();
        RecalcOpacity();
        RecalcEnabled();
        SetInPaintTo(false);
        FAlignLock = alignLockWas;
        Target->RestoreState(state);
        SetTempCanvas(tempCanvasWas);
        if (IsxScene* sceneNow = Scene()) sceneNow->SetDisableUpdate(lockWas);
    };
    try {
        SetParentField(AParent);
        SetPointSilently(*FPosition, {ARect.Left, ARect.Top});
        // Example: an ARect 200 wide for an FWidth of 100 gives an X scale of 2.
        SetPointSilently(*FScale, {(ARect.Right - ARect.Left) / FWidth, (ARect.Bottom - ARect.Top) / FHeight});
        FRotateAngle = 0;
        MatrixChanged();
        Target->SetMatrix(GetAbsoluteMatrix());
        BeforePaint();
        Paint();
        AfterPaint();
        PaintChildren();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
