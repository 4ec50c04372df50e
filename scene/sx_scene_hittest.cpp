// TsxVisualObject: which object lies under a scene point, for the pointer
// and for drag and drop.
#include "scene/sx_scene_visual.h"

namespace {
// The first result of Search over the visual children, last (top-most) to
// first; hidden children are passed over at run time.
template <class TSearch>
TsxVisualObject* SearchChildren(TsxObject& Parent, bool DesignTime, TSearch Search) {
    for (int i = Parent.GetChildrenCount() - 1; i >= 0; --i) {
        TsxVisualObject* child = Parent.GetChild(i)->AsVisual();
        if (!child || (!child->Visible() && !DesignTime)) continue;
        if (TsxVisualObject* found = Search(*child)) return found;
    }
    return nullptr;
}
}  // namespace

bool TsxVisualObject::PointInObject(float X, float Y) {
    const TsxPoint p = AbsoluteToLocal({X, Y});
    return p.X > 0 && p.X < FWidth && p.Y > 0 && p.Y < FHeight;
}

bool TsxVisualObject::CheckHitTest() {
    // At design time style parts (locked) are never hit, everything else is.
    if (IsDesignTime()) return !FLocked && !FDesignHide;
    return FHitTest;
}

bool TsxVisualObject::SearchableAt(bool DesignTime) {
    if (!FVisible && !DesignTime) return false;
    // Nothing inside a disabled control takes the pointer at run time.
    return DesignTime || !IsStyledControl() || GetAbsoluteEnabled();
}

TsxVisualObject* TsxVisualObject::ObjectAtPoint(float X, float Y) {
    const bool designTime = IsDesignTime();
    if (!SearchableAt(designTime)) return nullptr;
    if (FClipChildren && !PointInObject(X, Y)) return nullptr;
    if (!(designTime && FDesignHide)) {
        TsxVisualObject* hit =
            SearchChildren(*this, designTime, [&](TsxVisualObject& child) { return child.ObjectAtPoint(X, Y); });
        if (hit) return hit;
    }
    return PointInObject(X, Y) && CheckHitTest() ? this : nullptr;
}

TsxVisualObject* TsxVisualObject::FindDragTarget(const TsxPoint& Point, const TsxDragObject& Data) {
    const bool designTime = IsDesignTime();
    if (!SearchableAt(designTime)) return nullptr;
    const bool searchChildren = !(designTime && FDesignHide) && !(FClipChildren && !PointInObject(Point.X, Point.Y));
    if (searchChildren) {
        TsxVisualObject* target = SearchChildren(
            *this, designTime, [&](TsxVisualObject& child) { return child.FindDragTarget(Point, Data); });
        if (target) return target;
    }
    // Asked whether or not the point lies inside, so its handler can react.
    bool accept = false;
    DragOver(Data, Point, accept);
    return PointInObject(Point.X, Point.Y) && CheckHitTest() && accept ? this : nullptr;
}
