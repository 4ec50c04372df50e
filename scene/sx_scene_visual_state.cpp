// TsxVisualObject: the setters of size, alignment, angle, opacity, enabled
// state and visibility, and the absolute opacity and enabled state they feed.
#include <algorithm>

#include "scene/sx_classes_matrix.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_visual.h"

namespace {
// A disabled object below the root's own children draws at this part of its opacity.
constexpr float DisabledOpacity = 0.8f;
}  // namespace

// At design time a negative size is stored as its magnitude and its sign moves into the scale on
// that axis. For example, width -40 with scale (1, 1) stores 40 and makes the scale (-1, 1).
// Notify picks between the scale's own setter and SetPointSilently; SetBounds passes false.
// Outside design time Value is stored as given.
void TsxVisualObject::StoreSize(float& Field, float Value, bool Horizontal, bool Notify) {
    if (Value < 0 && IsDesignTime()) {
        Value = -Value;
        TsxPoint scale = FScale->Point();
        (Horizontal ? scale.X : scale.Y) *= -1;
        if (Notify)
            FScale->SetPoint(scale);
        else
            SetPointSilently(*FScale, scale);
    }
    Field = Value;
}

// Does nothing while loading or outside a scene. The parent realigns when this object is aligned
// or when the parent asks for it on child resizes. This object realigns when it has children or
// asks for it itself.
void TsxVisualObject::SizeChanged() {
    if (InState(csLoading) || !Scene()) return;
    RecalcUpdateRect();
    TsxVisualObject* parent = VisualParent();
    if (parent && (FAlign != vaNone || parent->RealignsOnChildResize())) parent->Realign();
    if (GetChildrenCount() > 0 || RealignsWhenResized()) Realign();
    Repaint();  // the new area
}

void TsxVisualObject::SetHeight(float Value) {
    if (FHeight == Value) return;
    // The old area is repainted before the size changes, and the new one is repainted in
    // SizeChanged.
    Repaint();
    StoreSize(FHeight, Value, false, true);
    SizeChanged();
}

void TsxVisualObject::SetWidth(float Value) {
    if (FWidth == Value) return;
    Repaint();
    StoreSize(FWidth, Value, true, true);
    SizeChanged();
}

void TsxVisualObject::SetBounds(float X, float Y, float AWidth, float AHeight) {
    Repaint();
    const bool sizeChanged = FWidth != AWidth || FHeight != AHeight;
    StoreSize(FHeight, AHeight, false, false);
    StoreSize(FWidth, AWidth, true, false);
    if (X != FPosition->X() || Y != FPosition->Y()) {
        SetPointSilently(*FPosition, {X, Y});
        MatrixChanged();
    }
    // A move alone ends here. A size change runs the same follow-up as SizeChanged, but without
    // its check for a scene and with Children() in place of the child count.
    if (!sizeChanged || InState(csLoading)) return;
    // As the size setters do: the cached area no longer fits.
    RecalcUpdateRect();
    TsxVisualObject* parent = VisualParent();
    if (parent && (FAlign != vaNone || parent->RealignsOnChildResize())) parent->Realign();
    if (Children() || RealignsWhenResized()) Realign();
    Repaint();  // the new area
}

void TsxVisualObject::SetSizeWithoutChange(float AWidth, float AHeight) {
    FWidth = FLastWidth = AWidth;
    FHeight = FLastHeight = AHeight;
}

void TsxVisualObject::SetAlign(TsxAlign Value) {
    if (FAlign == Value) return;
    FAlign = Value;
    TsxVisualObject* parent = VisualParent();
    // This setter only sets the parent's flag and never clears it, even when the alignment goes
    // back to vaNone.
    if (parent && Value != vaNone) parent->FMayHaveAlignedChild = true;
    if (parent && !InState(csLoading)) parent->Realign();
}

void TsxVisualObject::SetRotateAngle(float Value) {
    // The angle is normalised before the comparison, so a value that normalises to the current
    // angle causes no matrix change.
    Value = sxNormalizeAngle(Value);
    if (FRotateAngle == Value) return;
    FRotateAngle = Value;
    MatrixChanged();
}

void TsxVisualObject::SetClipChildren(bool Value) {
    if (FClipChildren == Value) return;
    // Children past the edge leave the area or come back into it.
    ChangeUpdateRect([&] { FClipChildren = Value; });
}

void TsxVisualObject::SetDesignHide(bool Value) {
    if (FDesignHide == Value) return;
    FDesignHide = Value;
    if (!IsDesignTime() || !Parent()) return;
    // A hidden selection hands the designer's selection to the parent.
    if (Value && Scene()->GetSelected() == this && ActiveDesigner) ActiveDesigner->SelectObject(Owner(), Parent(), {});
    if (TsxVisualObject* parent = VisualParent()) parent->Repaint();
}

void TsxVisualObject::SetOpacity(float Value) {
    // The value is clamped before the comparison, so 1.5 on an object already at 1 changes
    // nothing.
    Value = std::clamp(Value, 0.0f, 1.0f);
    if (FOpacity == Value) return;
    FOpacity = Value;
    RecalcOpacity();
    Repaint();
}

void TsxVisualObject::RecalcOpacity() {
    // Only marks this object and its visual descendants stale; each one recomputes its absolute
    // opacity on its next read.
    FAbsoluteOpacityStale = true;
    ForEachVisualChild([](TsxVisualObject& child) { child.RecalcOpacity(); });
}

float TsxVisualObject::GetAbsoluteOpacity() {
    if (FAbsoluteOpacityStale) {
        TsxVisualObject* parent = VisualParent();
        // The result is the object's own opacity times the parent's absolute opacity, found
        // recursively. For example, 0.5 under a parent at 0.6 gives 0.3, or 0.24 if this object is
        // disabled and lies below the root's children. Reading it also reads the absolute enabled
        // state, which may clear the scene's focus.
        FAbsoluteOpacity = parent ? FOpacity * parent->GetAbsoluteOpacity() : FOpacity;
        IsxScene* scene = Scene();
        if (!GetAbsoluteEnabled() && scene) {
            TsxObject* root = scene->GetRoot();
            if (root != this && root != Parent()) FAbsoluteOpacity *= DisabledOpacity;
        }
        FAbsoluteOpacityStale = false;
    }
    return FAbsoluteOpacity;
}

void TsxVisualObject::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    RecalcEnabled();
    RecalcOpacity();
    Repaint();
}

void TsxVisualObject::RecalcEnabled() {
    FAbsoluteEnabledStale = true;
    ForEachVisualChild([](TsxVisualObject& child) { child.RecalcEnabled(); });
}

bool TsxVisualObject::GetAbsoluteEnabled() {
    if (FAbsoluteEnabledStale) {
        TsxVisualObject* parent = VisualParent();
        // False when any visual ancestor is disabled, found by recursing up the parent chain;
        // otherwise this object's own flag.
        FAbsoluteEnabled = parent && !parent->GetAbsoluteEnabled() ? false : FEnabled;
        FAbsoluteEnabledStale = false;
        IsxScene* scene = Scene();
        // Focus is dropped on this lazy read, not when Enabled is set: a focusable, focused object
        // found disabled clears the scene's focus.
        if (!FAbsoluteEnabled && scene && FCanFocused && FIsFocused) scene->SetFocused(nullptr);
    }
    return FAbsoluteEnabled;
}

void TsxVisualObject::SetVisible(bool Value) {
    if (FVisible == Value) return;
    // Through Repaint: nothing is measured for an object nobody sees.
    Repaint();
    FVisible = Value;
    TsxVisualObject* parent = VisualParent();
    if (!InState(csLoading) && parent && FAlign != vaNone) parent->Realign();
    if (Value) {
        // Repainted again now that it is visible, then the IsVisible trigger animation starts.
        // Hiding instead takes focus away from a focused object.
        Repaint();
        StartTriggerAnimation(this, "IsVisible");
    } else if (FCanFocused && FIsFocused && Scene()) {
        Scene()->SetFocused(nullptr);
    }
}

void TsxVisualObject::DragOver(const TsxDragObject& Data, const TsxPoint& Point, bool& Accept) {
    if (OnDragOver) OnDragOver(this, Data, Point, Accept);
}
