// TsxCustomScene: the pointer and the Delete key at design time. Nothing is
// routed to objects: a press picks the selection (Ctrl adds further objects)
// or one of its grips, a left drag moves the selection (snapped to the grid
// and to its siblings; Alt drops it into the object under the pointer),
// resizes it by one of eight grips or turns it by its rotation handle, and the
// release commits the change. A right press picks likewise and then opens the
// design menu.
//
// The designer hook, the selection events and the objects' design hooks may
// free anything, the scene included: each is followed by a check.
#include <algorithm>
#include <cmath>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_matrix.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_design_geometry.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_visual.h"

namespace {
// Room repainted around a grip whose hot state changes.
constexpr float HotGripRoom = 2;

// The grip squares of Obj in its local coordinates, in TsxGrip order. Corner
// and edge squares stand at 0 on the left and top, whatever the bounds.
std::array<TsxRect, grCount> DesignGripSquares(TsxVisualObject& Obj) {
    const TsxRect b = Obj.GetBoundsRect();
    const float w = sxRectWidth(b), h = sxRectHeight(b);
    return {sxGripSquare(Obj.Width() / 2, -sxRotationHandleDistance),
            sxGripSquare(0, 0),
            sxGripSquare(b.Right, 0),
            sxGripSquare(0, b.Bottom),
            sxGripSquare(b.Right, b.Bottom),
            sxGripSquare(w / 2, 0),
            sxGripSquare(w / 2, b.Bottom),
            sxGripSquare(0, h / 2),
            sxGripSquare(b.Right, h / 2)};
}

TsxDesignDragFlag DragFlagOf(TsxGrip Grip) {
    // The resize grips share their order with the drag flags.
    return Grip == grRotate ? ddRotate : static_cast<TsxDesignDragFlag>(Grip);
}

// The bounds a resize grip's drag gives, P the pointer in local coordinates.
TsxRect ResizedBounds(TsxDesignDragFlag Flag, const TsxRect& B, const TsxPoint& P) {
    switch (Flag) {
        case ddTopLeft: return {P.X, P.Y, B.Right, B.Bottom};
        case ddTopRight: return {B.Left, P.Y, P.X, B.Bottom};
        case ddBottomLeft: return {P.X, B.Top, B.Right, P.Y};
        case ddBottomRight: return {B.Left, B.Top, P.X, P.Y};
        case ddTop: return {B.Left, P.Y, B.Right, B.Bottom};
        case ddBottom: return {B.Left, B.Top, B.Right, P.Y};
        case ddLeft: return {P.X, B.Top, B.Right, B.Bottom};
        case ddRight: return {B.Left, B.Top, P.X, B.Bottom};
        default: return B;
    }
}

// Degrees to add to the angle when the pointer goes from U to V around the
// centre (clockwise on the screen is positive). A pointer on the centre has
// no direction and turns nothing; rounding never makes the angle NaN.
float TurnAngle(const TsxVector& V, const TsxVector& U) {
    if (sxVectorLength(U) == 0 || sxVectorLength(V) == 0) return 0;
    const float cosine = sxVectorAngleCosine(V, U);
    if (std::isnan(cosine)) return 0;
    const float theta = sxRadToDeg(static_cast<float>(std::acos(std::clamp(cosine, -1.0f, 1.0f))));
    return sxVectorCrossProductZ(V, U) >= 0 ? -theta : theta;
}

// Obj is Ancestor or lies inside it.
bool IsWithinObject(const TsxObject* Obj, const TsxObject* Ancestor) {
    for (const TsxObject* o = Obj; o; o = o->Parent())
        if (o == Ancestor) return true;
    return false;
}
}  // namespace

std::vector<TsxObject*> TsxCustomScene::MultiSelection() const { return sxLiveObjects(FMultiSelection); }

void TsxCustomScene::ReportSelection(TsxObject* Obj, const std::vector<TsxObject*>& Multi) {
    if (ActiveDesigner) ActiveDesigner->SelectObject(Owner(), Obj, Multi);
}

void TsxCustomScene::ReportModified() {
    if (ActiveDesigner) ActiveDesigner->Modified(Owner());
}

// Press -----------------------------------------------------------------------------

void TsxCustomScene::DesignPress(TMouseButton Button, TShiftState Shift) {
    TWeakRef<TsxCustomScene> self(this);
    if (GetChildrenCount() == 0) {
        // A scene being designed always has a root to put things on.
        TsxBackground* root = new TsxBackground(Owner());
        if (ActiveDesigner) root->SetName(ActiveDesigner->UniqueName(Owner(), "Root"));
        if (!self) return;
        AddObject(root);
        RealignRoot();
    }
    PickFromPress(Shift);
    // Menu entries run once the press has returned: the menu is built for
    // what the press picked, so that they act on what they were shown for.
    if (self && Button == mbRight) PopupDesignMenu();
}

void TsxCustomScene::PickFromPress(TShiftState Shift) {
    TWeakRef<TsxCustomScene> self(this);
    if (TsxVisualObject* selected = FSelected.Get(); selected && !selected->NoDesignFrame()) {
        const TsxGrip grip = GripAtPoint(FDownPos);
        if (grip != grCount) {
            ReportSelection(selected, {});
            if (!self) return;
            if (OnSelectionChange) OnSelectionChange(this);
            if (!self) return;
            FDesignDragState[DragFlagOf(grip)] = true;
            FDesignDragState[ddMove] = false;
            return;
        }
    }
    TWeakRef<TsxVisualObject> hit(ObjectAtPoint(FDownPos.X, FDownPos.Y));
    if (hit && hit.Get() == FSelected.Get() && Shift.Contains(ssDouble)) {
        hit->DesignClick();
        if (!self) return;
    }
    TsxVisualObject* obj = hit.Get();
    if (!obj) return;
    // A Ctrl press with nothing selected yet picks the selection itself.
    if (Shift.Contains(ssCtrl) && FSelected.Get() && obj != FSelected.Get())
        AddToMultiSelection(obj);
    else
        SelectFromPress(obj);
}

TsxGrip TsxCustomScene::GripAtPoint(const TsxPoint& P) {
    TsxVisualObject* selected = FSelected.Get();
    if (!selected) return grCount;
    const TsxPoint local = selected->AbsoluteToLocal(P);
    const std::array<TsxRect, grCount> squares = DesignGripSquares(*selected);
    for (int grip = 0; grip < grCount; ++grip)
        if (sxPtInRect(local, squares[static_cast<size_t>(grip)])) return static_cast<TsxGrip>(grip);
    return grCount;
}

void TsxCustomScene::SelectFromPress(TsxVisualObject* Hit) {
    TWeakRef<TsxCustomScene> self(this);
    TWeakRef<TsxVisualObject> hit(Hit);
    FMultiSelection.clear();
    if (TsxVisualObject* old = FSelected.Get()) {
        // Still selected, so its area takes in the frame and grips.
        old->RecalcUpdateRect();
        old->Repaint();
    }
    FSelected.Reset(Hit);
    Hit->DesignSelect();
    if (!self || !hit) return;
    ReportSelection(Hit, {});
    if (!self) return;
    if (OnSelectionChange) OnSelectionChange(this);
    if (!self) return;
    if (TsxVisualObject* now = FSelected.Get()) {
        now->RecalcUpdateRect();
        now->Repaint();
    }
    FDesignDragState[ddMove] = FSelected.Get() != nullptr;
}

void TsxCustomScene::AddToMultiSelection(TsxVisualObject* Hit) {
    // Picking an object already added again puts the selection in its place.
    TsxVisualObject* selected = FSelected.Get();
    bool replaced = false;
    for (TsxHostRef<TsxObject>& entry : FMultiSelection) {
        if (!entry.Refers(Hit)) continue;
        entry.Reset(selected);
        replaced = true;
    }
    if (!replaced) {
        FMultiSelection.emplace_back();
        FMultiSelection.back().Reset(Hit);
    }
    ReportSelection(selected, MultiSelection());
}

// Move ------------------------------------------------------------------------------

void TsxCustomScene::DesignMove(TShiftState Shift) {
    TWeakRef<TsxCustomScene> self(this);
    if (!FSelected.Get()) return;
    UpdateHotGrips();
    if (!Shift.Contains(ssLeft)) return;
    if (FDesignDragState[ddMove]) {
        MoveSelection();
        if (FSelected.Get()) TrackPlaceTarget(Shift);
    }
    if (FDesignDragState[ddRotate] && FSelected.Get()) RotateSelection();
    if (DesignMovingOrResizing() && !FDesignDragState[ddMove] && FSelected.Get()) ResizeSelection();
    if (!self) return;
    FPressPos = FMousePos;
}

void TsxCustomScene::UpdateHotGrips() {
    TsxVisualObject* selected = FSelected.Get();
    const TsxPoint local = selected->AbsoluteToLocal(FDownPos);
    const std::array<TsxRect, grCount> squares = DesignGripSquares(*selected);
    for (size_t grip = 0; grip < squares.size(); ++grip) {
        const bool hot = sxPtInRect(local, squares[grip]);
        if (hot == FGripHot[grip]) continue;
        FGripHot[grip] = hot;
        TsxRect area = selected->LocalToAbsoluteRect(squares[grip]);
        sxInflateRect(area, HotGripRoom, HotGripRoom);
        AddUpdateRect(area);
    }
}

void TsxCustomScene::MoveSelection() {
    TsxVisualObject* selected = FSelected.Get();
    // The guide lines of the last step go before the selection moves on.
    InvalidateSnapLines();
    TsxVector d{FDownPos.X - FPressPos.X, FDownPos.Y - FPressPos.Y, 0};
    TsxVisualObject* parent = selected->VisualParent();
    d = (parent ? parent : selected)->AbsoluteToLocalVector(d);
    TsxPosition& position = *selected->Position();
    position.SetX(SnapToGrid(position.X() + d.X));
    position.SetY(SnapToGrid(position.Y() + d.Y));
    SnapSelectionToLines(true);
}

void TsxCustomScene::TrackPlaceTarget(TShiftState Shift) {
    TsxVisualObject* selected = FSelected.Get();
    // The selection is passed over so that what lies beneath it is found.
    const bool wasLocked = selected->Locked();
    selected->SetLocked(true);
    TsxVisualObject* hit = ObjectAtPoint(FDownPos.X, FDownPos.Y);
    selected->SetLocked(wasLocked);
    // Its own parent takes nothing new, and nothing inside it can take it.
    if (hit && (hit == selected->Parent() || IsWithinObject(hit, selected))) hit = nullptr;
    if (TsxVisualObject* old = FDesignPlaceObject.Get()) old->Repaint();
    FDesignPlaceObject.Reset(hit);
    if (!hit) return;
    hit->RecalcUpdateRect();
    hit->Repaint();
    if (!Shift.Contains(ssAlt)) return;
    // Into the target, keeping the top-left corner where it is on the screen.
    TsxPoint corner = selected->LocalToAbsolute({0, 0});
    selected->Repaint();
    selected->SetParent(hit);
    corner = hit->AbsoluteToLocal(corner);
    selected->Position()->SetX(corner.X);
    selected->Position()->SetY(corner.Y);
}

void TsxCustomScene::RotateSelection() {
    TsxVisualObject* selected = FSelected.Get();
    const TsxPoint c{selected->Width() / 2, selected->Height() / 2};
    const TsxPoint from = selected->AbsoluteToLocal(FPressPos);
    const TsxPoint to = selected->AbsoluteToLocal(FMousePos);
    const float turn = TurnAngle({to.X - c.X, to.Y - c.Y, 1}, {from.X - c.X, from.Y - c.Y, 1});
    selected->SetRotateAngle(selected->RotateAngle() + turn);
}

void TsxCustomScene::ResizeSelection() {
    TsxVisualObject* selected = FSelected.Get();
    const auto flag = std::find(FDesignDragState.begin() + ddTopLeft, FDesignDragState.begin() + ddRotate, true);
    const TsxRect bounds = selected->GetBoundsRect();
    const TsxPoint p = SnapPointToLines(selected->AbsoluteToLocal(FMousePos));
    const auto resizeFlag = static_cast<TsxDesignDragFlag>(flag - FDesignDragState.begin());
    selected->SetBoundsRect(ResizedBounds(resizeFlag, bounds, p));
}

// Release ---------------------------------------------------------------------------

void TsxCustomScene::DesignRelease() {
    TWeakRef<TsxCustomScene> self(this);
    if (TsxVisualObject* place = FDesignPlaceObject.Get()) {
        place->Repaint();
        FDesignPlaceObject.Reset();
        // Its area no longer takes in the target marks.
        place->RecalcUpdateRect();
    }
    InvalidateSnapLines();
    FSnapLines.clear();
    const bool dragged = std::find(FDesignDragState.begin(), FDesignDragState.end(), true) != FDesignDragState.end();
    FDesignDragState.fill(false);
    TWeakRef<TsxVisualObject> selected(FSelected.Get());
    if (!selected || !dragged) return;
    if (TsxVisualObject* parent = selected->VisualParent()) parent->Realign();
    ReportModified();
    if (!self) return;
    if (selected && !selected->Parent()) RealignRoot();
}

// Delete ----------------------------------------------------------------------------

void TsxCustomScene::DeleteDesignSelection(TsxVisualObject* Next) {
    TsxVisualObject* selected = FSelected.Get();
    if (!selected || Next == selected) return;
    TWeakRef<TsxCustomScene> self(this);
    TWeakRef<TsxVisualObject> doomed(selected);
    // Nothing freed with the selection stays picked.
    std::erase_if(FMultiSelection, [&](const TsxHostRef<TsxObject>& Entry) {
        TsxObject* obj = Entry.Get();
        return !obj || IsWithinObject(obj, selected);
    });
    selected->Repaint();
    FSelected.Reset(Next && !IsWithinObject(Next, selected) ? Next : nullptr);
    if (TsxVisualObject* next = FSelected.Get()) {
        next->DesignSelect();
        if (!self) return;
        if (TsxVisualObject* now = FSelected.Get()) now->Repaint();
    }
    if (TsxVisualObject* obj = doomed.Get()) FreeObject(obj);
    if (!self) return;
    ReportSelection(FSelected.Get(), MultiSelection());
    if (!self) return;
    ReportModified();
}
