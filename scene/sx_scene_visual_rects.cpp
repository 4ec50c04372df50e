// TsxVisualObject: the rectangles it reports, the cached update rectangle and
// Repaint.
#include <array>

#include "scene/sx_classes_rects.h"
#include "scene/sx_effects_base.h"
#include "scene/sx_scene_visual.h"

namespace {
// Room in scene units that ComputeUpdateRect adds for the focus frame, for the selection frame
// with its grips above, and for the design place target with its label.
constexpr float FocusMargin = 5;
constexpr float SelectionMargin = 4;
constexpr float SelectionGripRoom = 13;
constexpr float PlaceTargetLabelRoom = 20;
constexpr float PlaceTargetLabelWidth = 160;
// Smoothing along an edge that is neither level nor upright may touch the
// pixels just past it.
constexpr float TurnedEdgeSmoothing = 1;

// The bounding box in scene coordinates of R mapped by Object's absolute matrix.
TsxRect AbsoluteBox(TsxVisualObject& Object, const TsxRect& R) {
    // All four corners are mapped and boxed, since a turned rectangle reaches past any two
    // opposite corners: a 10 by 10 square turned 45 degrees has a box about 14.1 wide.
    const std::array<TsxPoint, 4> corners{
        Object.LocalToAbsolute({R.Left, R.Top}), Object.LocalToAbsolute({R.Right, R.Top}),
        Object.LocalToAbsolute({R.Right, R.Bottom}), Object.LocalToAbsolute({R.Left, R.Bottom})};
    return sxNormalizeRect(corners);
}
}  // namespace

TsxRect TsxVisualObject::GetLocalRect() { return {0, 0, FWidth, FHeight}; }

TsxRect TsxVisualObject::GetBoundsRect() { return {0, 0, FWidth, FHeight}; }

TsxRect TsxVisualObject::GetClipRect() { return {0, 0, FWidth, FHeight}; }

// Offset into parent coordinates by Position alone; scale and rotation are not applied.
TsxRect TsxVisualObject::GetParentedRect() {
    TsxRect r{0, 0, FWidth, FHeight};
    sxOffsetRect(r, FPosition->X(), FPosition->Y());
    return r;
}

TsxRect TsxVisualObject::GetAbsoluteRect() { return AbsoluteBox(*this, {0, 0, FWidth, FHeight}); }

TsxRect TsxVisualObject::LocalToAbsoluteRect(const TsxRect& R) { return AbsoluteBox(*this, R); }

// An object that clips its children reports only its own box; otherwise each visible child adds
// its own children rectangle, recursively.
TsxRect TsxVisualObject::GetChildrenRect() {
    TsxRect result = GetAbsoluteRect();
    if (!FClipChildren)
        ForEachVisualChild([&](TsxVisualObject& child) {
            if (child.Visible()) result = sxUnionRect(result, child.GetChildrenRect());
        });
    return result;
}

TsxRect TsxVisualObject::GetEffectsRect() {
    const TsxRect local = GetLocalRect();
    TsxRect result = local;
    for (TsxEffect* effect : EnabledEffects()) result = sxUnionRect(result, effect->GetRect(local));
    return result;
}

void TsxVisualObject::RecalcUpdateRect() {
    FUpdateRectStale = true;
    if (TsxVisualObject* parent = VisualParent()) parent->FUpdateRectStale = true;
    // Also when this object was marked already: a child marks its parent
    // alone, so the other children may still hold areas worked out before.
    std::vector<TsxVisualObject*> fresh;
    // Swapped out, with each FFreshIn cleared first, so that the children can join again when they
    // next compute their rectangle.
    fresh.swap(FFreshChildren);
    for (TsxVisualObject* child : fresh) child->FFreshIn = nullptr;
    for (TsxVisualObject* child : fresh) child->RecalcUpdateRect();
}

// Joins the parent's list at most once and remembers its index, so LeaveFreshChildren can remove
// it without a search.
void TsxVisualObject::JoinFreshChildren() {
    TsxVisualObject* parent = VisualParent();
    if (FFreshIn || !parent) return;
    FFreshIn = parent;
    FFreshIndex = parent->FFreshChildren.size();
    parent->FFreshChildren.push_back(this);
}

void TsxVisualObject::LeaveFreshChildren() {
    if (!FFreshIn) return;
    std::vector<TsxVisualObject*>& list = FFreshIn->FFreshChildren;
    // Removes by moving the last entry into this slot; when this object is itself the last entry,
    // it writes itself and is then popped.
    TsxVisualObject* last = list.back();
    list[FFreshIndex] = last;
    last->FFreshIndex = FFreshIndex;
    list.pop_back();
    FFreshIn = nullptr;
}

void TsxVisualObject::MarkSubtreeUpdateRectsStale() {
    FUpdateRectStale = true;
    ForEachVisualChild([](TsxVisualObject& child) { child.MarkSubtreeUpdateRectsStale(); });
}

TsxRect TsxVisualObject::GetUpdateRect() {
    if (FUpdateRectStale) ComputeUpdateRect();
    return FUpdateRect;
}

// Clears the flag and joins the parent's fresh list first, so a later RecalcUpdateRect on the
// parent will mark this rectangle stale again.
void TsxVisualObject::ComputeUpdateRect() {
    FUpdateRectStale = false;
    JoinFreshChildren();
    FUpdateRect = GetAbsoluteRect();
    // A paint area that differs from the local rectangle, or that has a pixel margin, widens the
    // rectangle by its mapped box grown by that many pixels.
    if (const TsxPaintArea painted = GetPaintArea(); painted.Local != GetLocalRect() || painted.Pixels > 0) {
        TsxRect box = AbsoluteBox(*this, painted.Local);
        sxInflateRect(box, painted.Pixels, painted.Pixels);
        FUpdateRect = sxUnionRect(FUpdateRect, box);
    }
    // A non-zero m12 or m21 means the object is turned, so its edges are neither level nor
    // upright.
    if (const TsxMatrix m = GetAbsoluteMatrix(); m.m12 != 0 || m.m21 != 0)
        sxInflateRect(FUpdateRect, TurnedEdgeSmoothing, TurnedEdgeSmoothing);
    IsxScene* scene = Scene();
    // While updates are locked the plain rectangle is cached as it is.
    if (!scene || scene->GetDisableUpdate() || InState(csLoading)) return;
    // Each clipping ancestor's update rectangle limits this one, and may be computed in turn to do
    // so.
    for (TsxVisualObject* ancestor = VisualParent(); ancestor; ancestor = ancestor->VisualParent())
        if (ancestor->ClipChildren()) sxIntersectRect(FUpdateRect, FUpdateRect, ancestor->GetUpdateRect());
    if (FCanFocused && FIsFocused) sxInflateRect(FUpdateRect, FocusMargin, FocusMargin);
    if (scene->GetSelected() == this) {
        sxInflateRect(FUpdateRect, SelectionMargin, SelectionMargin);
        FUpdateRect.Top -= SelectionGripRoom;
    }
    if (scene->GetDesignPlaceObject() == this) {
        sxInflateRect(FUpdateRect, 1, 1);
        FUpdateRect.Top -= PlaceTargetLabelRoom;
        // The label needs a minimum width: a frame 60 wide gets its right edge moved to Left plus
        // 160.
        if (sxRectWidth(FUpdateRect) < PlaceTargetLabelWidth)
            FUpdateRect.Right = FUpdateRect.Left + PlaceTargetLabelWidth;
    }
    // Only a non-clipping object grows by its effects and by its children's update rectangles.
    if (!FClipChildren) {
        if (HasEffect()) FUpdateRect = sxUnionRect(FUpdateRect, AbsoluteBox(*this, GetEffectsRect()));
        ForEachVisualChild(
            [&](TsxVisualObject& child) { FUpdateRect = sxUnionRect(FUpdateRect, child.GetUpdateRect()); });
    }
}

bool TsxVisualObject::CheckParentVisible() {
    for (TsxVisualObject* object = this; object; object = object->VisualParent())
        if (!object->Visible()) return false;
    return true;
}

// Queues nothing without a scene, while updates are disabled, or at run time for a hidden object
// or one with a hidden ancestor; at design time hidden objects still repaint unless FDesignHide is
// set.
void TsxVisualObject::Repaint() {
    IsxScene* scene = Scene();
    if (!scene) return;
    const bool designTime = scene->GetDesignTime();
    if (!FVisible && !designTime) return;
    if (designTime && FDesignHide) return;
    if (scene->GetDisableUpdate()) return;
    if (!designTime && !CheckParentVisible()) return;
    scene->AddUpdateRect(GetUpdateRect());
}
