/*
 * Builds a visual object with its owned margin, padding, position, scale and rotation-centre
 * objects, whose change notices lead to a matrix rebuild or a realignment, and declares its stored
 * and bindable properties with their defaults. Adding a child marks the update rectangles of this
 * object and its visual parent stale, marks the effect pictures stale, and realigns when the child
 * is aligned. Removing a child takes it out of the tab list, the fresh-children bookkeeping and
 * the effect pictures. Several setters push one value down the whole visual subtree through
 * ForEachVisualChild.
 */
#include "scene/sx_scene_visual.h"

#include <algorithm>

#include "platform/ui/menus.h"
#include "scene/sx_effects_base.h"
#include "scene/sx_scene_effect_bitmaps.h"

// Scale starts at (1, 1) and RotateCenter at (0.5, 0.5), the middle of the object, since it is
// given as fractions of the size.
TsxVisualObject::TsxVisualObject(TComponent* AOwner)
    : TsxObject(AOwner),
      FMargins(new TsxBounds()),
      FPadding(new TsxBounds()),
      FPosition(new TsxPosition({0, 0})),
      FScale(new TsxPosition({1, 1})),
      FRotateCenter(new TsxPosition({0.5f, 0.5f})) {
    // Position, Scale and RotateCenter all enter the local matrix, so a change to any of them
    // rebuilds it through MatrixChanged.
    FPosition->OnChange = Method<&TsxVisualObject::PositionChanged>(this);
    FScale->OnChange = Method<&TsxVisualObject::PositionChanged>(this);
    FRotateCenter->OnChange = Method<&TsxVisualObject::PositionChanged>(this);
    // Margins realign this object itself, while Padding realigns the visual parent (see
    // PaddingChanged).
    FMargins->OnChange = Method<&TsxVisualObject::MarginsChanged>(this);
    FPadding->OnChange = Method<&TsxVisualObject::PaddingChanged>(this);
}

TsxVisualObject::~TsxVisualObject() {
    // Leaves the parent's fresh list first, then clears FFreshIn on the children still listed
    // here, so that none of them later removes itself from this object's list after it is gone.
    LeaveFreshChildren();
    for (TsxVisualObject* child : FFreshChildren) child->FFreshIn = nullptr;
}

void TsxVisualObject::DeclareProperties(TPropertyList& p) {
    using T = TsxVisualObject;
    // These four entries have no setter: they expose state as read-only. "IsVisible" reads the
    // same getter as the writable "Visible".
    p.Bool("IsMouseOver", &T::IsMouseOver);
    p.Bool("IsDragOver", &T::IsDragOver);
    p.Bool("IsFocused", &T::IsFocused);
    p.Bool("IsVisible", &T::Visible);
    p.Enum("Align", &T::Align, &T::SetAlign).Default(vaNone);
    p.Enum("DragMode", &T::DragMode, &T::SetDragMode).Default(sxDragManual);
    p.Bool("DragDisableHighlight", &T::DragDisableHighlight, &T::SetDragDisableHighlight).Default(false);
    p.Bool("Enabled", &T::Enabled, &T::SetEnabled).Default(true);
    p.Object("Position", &T::Position, &T::SetPosition);
    p.Float("RotateAngle", &T::RotateAngle, &T::SetRotateAngle).NoDefault();
    p.Object("RotateCenter", &T::RotateCenter, &T::SetRotateCenter);
    p.Bool("Locked", &T::Locked, &T::SetLocked).Default(false);
    p.Float("Width", &T::Width, &T::SetWidth).NoDefault();
    p.Float("Height", &T::Height, &T::SetHeight).NoDefault();
    p.Object("Margins", &T::Margins, &T::SetMargins);
    p.Object("Padding", &T::Padding, &T::SetPadding);
    p.Float("Opacity", &T::Opacity, &T::SetOpacity).Default(1.0f);
    p.Bool("ClipChildren", &T::ClipChildren, &T::SetClipChildren).Default(false);
    p.Bool("ClipParent", &T::ClipParent, &T::SetClipParent).Default(false);
    p.Bool("HitTest", &T::HitTest, &T::SetHitTest).Default(true);
    p.WideString("Hint", &T::Hint, &T::SetHint);
    p.Bool("ShowHint", &T::ShowHint, &T::SetShowHint).Default(false);
    p.Bool("CanClipped", &T::CanClipped, &T::SetCanClipped).Default(true);
    p.Object("Scale", &T::Scale, &T::SetScale);
    p.Bool("Visible", &T::Visible, &T::SetVisible).Default(true);
    p.Bool("DesignHide", &T::DesignHide, &T::SetDesignHide).Default(false);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor).Default(crDefault);
    p.Component("PopupMenu", &T::PopupMenu, &T::SetPopupMenu);
    p.Event("OnDragOver", &T::OnDragOver);
    p.Event("OnPaint", &T::OnPaint);
    p.Event("OnMouseDown", &T::OnMouseDown);
    p.Event("OnMouseMove", &T::OnMouseMove);
    p.Event("OnMouseUp", &T::OnMouseUp);
    p.Event("OnMouseWheel", &T::OnMouseWheel);
    p.Event("OnKeyDown", &T::OnKeyDown);
    p.Event("OnKeyUp", &T::OnKeyUp);
    p.Event("OnClick", &T::OnClick);
    p.Event("OnDblClick", &T::OnDblClick);
    p.Event("OnMouseEnter", &T::OnMouseEnter);
    p.Event("OnMouseLeave", &T::OnMouseLeave);
    p.Event("OnDragEnter", &T::OnDragEnter);
    p.Event("OnDragDrop", &T::OnDragDrop);
    p.Event("OnDragLeave", &T::OnDragLeave);
}

TsxVisualObject* TsxVisualObject::VisualParent() const { return Parent() ? Parent()->AsVisual() : nullptr; }

bool TsxVisualObject::IsDesignTime() {
    IsxScene* scene = Scene();
    return scene && scene->GetDesignTime();
}

// Repaints are suppressed while PaintTo renders the subtree into another canvas.
bool TsxVisualObject::SceneTakesUpdates() {
    IsxScene* scene = Scene();
    return scene && !scene->GetDisableUpdate() && !FInPaintTo;
}

void TsxVisualObject::Loaded() {
    TsxObject::Loaded();
    // The last size starts equal to the loaded size, so the first resize after loading compares
    // against the stored values.
    FLastWidth = FWidth;
    FLastHeight = FHeight;
    // Stored TabOrder values wait until loading ends, and they are applied only with a scene and a
    // non-empty tab list.
    if (Scene() && !FTabList.empty()) FixupTabList();
    MatrixChanged();
    if (GetChildrenCount() > 0) Realign();
}

void TsxVisualObject::DeleteChildren() {
    TsxObject::DeleteChildren();
    // The tab list holds plain pointers to the children, so it must be emptied together with them.
    FTabList.clear();
}

void TsxVisualObject::ChildAdded(TsxObject* Child) {
    TsxVisualObject* visual = Child->AsVisual();
    // Set even while loading, so that the next Realign looks at the children again.
    if (visual && visual->FAlign != vaNone) FMayHaveAlignedChild = true;
    // While loading, nothing is marked here: Loaded rebuilds the matrix and realigns once at the
    // end.
    if (!InState(csLoading)) {
        // The union this object paints over grows by the child, whose own
        // area is stale already (PlaceChanged); the other children's areas
        // do not depend on it.
        if (!FUpdateRectStale) {
            FUpdateRectStale = true;
            if (TsxVisualObject* parent = VisualParent()) parent->FUpdateRectStale = true;
        }
        if (HasEffect()) {
            FEffectsStale = true;
            Repaint();
        }
        if (visual && visual->Align() != vaNone) Realign();
        if (visual) visual->Repaint();
    }
    // Every visual child joins at the end, loading included; FixupTabList reorders afterwards.
    if (visual) FTabList.push_back(visual);
}

void TsxVisualObject::ChildRemoved(TsxObject* Child) {
    // From the end: children go last first when many go.
    if (auto at = std::find(FTabList.rbegin(), FTabList.rend(), Child->AsVisual()); at != FTabList.rend())
        FTabList.erase(std::next(at).base());
    // Only a child registered in this object's fresh list leaves it; a child registered under
    // another parent is left alone.
    if (TsxVisualObject* visual = Child->AsVisual(); visual && visual->FFreshIn == this) visual->LeaveFreshChildren();
    TsxEffect* effect = dynamic_cast<TsxEffect*>(Child);
    // The effect's picture is dropped only when pictures were ever made.
    if (effect && FEffectBitmaps) FEffectBitmaps->Forget(effect);
}

void TsxVisualObject::PlaceChanged() {
    // Moving in the tree changes everything that depends on ancestors: the absolute matrix, the
    // update rectangles of the whole subtree, and the absolute enabled state.
    RecalcAbsolute();
    MarkSubtreeUpdateRectsStale();
    RecalcEnabled();
}

void TsxVisualObject::PaddingChanged(TObject* Sender) {
    if (TsxVisualObject* parent = VisualParent()) parent->Realign();
}

void TsxVisualObject::ApplyResource() {
    ForEachVisualChild([](TsxVisualObject& child) { child.ApplyResource(); });
}

void TsxVisualObject::LockRecursive() {
    FLocked = true;
    ForEachVisualChild([&](TsxVisualObject& child) { child.LockRecursive(); });
}

void TsxVisualObject::SetDesignHideRecursive(bool Value) {
    FDesignHide = Value;
    ForEachVisualChild([&](TsxVisualObject& child) { child.SetDesignHideRecursive(Value); });
}

TsxCanvas* TsxVisualObject::Canvas() {
    // A temporary canvas set by PaintTo overrides the scene's canvas; without either, the result
    // is nil.
    if (FTempCanvas) return FTempCanvas;
    IsxScene* scene = Scene();
    return scene ? scene->GetCanvas() : nullptr;
}

void TsxVisualObject::SetTempCanvas(TsxCanvas* Value) {
    FTempCanvas = Value;
    ForEachVisualChild([&](TsxVisualObject& child) { child.SetTempCanvas(Value); });
}

void TsxVisualObject::SetInPaintTo(bool Value) {
    FInPaintTo = Value;
    ForEachVisualChild([&](TsxVisualObject& child) { child.SetInPaintTo(Value); });
}
