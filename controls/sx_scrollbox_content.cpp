// TsxScrollContent: the object a scroll box's children live in, seen only
// through the box's viewport.
#include "controls/sx_scrollbox.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

TsxScrollContent::TsxScrollContent(TComponent* AOwner) : TsxContent(AOwner) { SetClipChildren(true); }

TsxScrollBox* TsxScrollContent::ViewingBox() const {
    auto* box = dynamic_cast<TsxScrollBox*>(Parent());
    return box && box->ContentPart() ? box : nullptr;
}

void TsxScrollContent::Realign() {
    auto* box = dynamic_cast<TsxScrollBox*>(Parent());
    if (box && box->BarsUpdating())
        TsxVisualObject::Realign();
    else
        TsxContent::Realign();
}

TsxRect TsxScrollContent::GetClipRect() {
    TsxScrollBox* box = ViewingBox();
    if (!box) return TsxContent::GetClipRect();
    // The viewport, which the content moves under as it scrolls.
    TsxRect r = box->ViewportRect();
    sxOffsetRect(r, -Position()->X(), -Position()->Y());
    return r;
}

TsxVisualObject* TsxScrollContent::ObjectAtPoint(float X, float Y) {
    TsxVisualObject* hit = TsxContent::ObjectAtPoint(X, Y);
    if (!hit) return nullptr;
    return sxPtInRect(AbsoluteToLocal({X, Y}), GetClipRect()) ? hit : nullptr;
}

void TsxScrollContent::Paint() {
    TsxContent::Paint();
    TsxScrollBox* box = ViewingBox();
    TsxCanvas* canvas = Canvas();
    if (!box || !canvas) return;
    const int state = canvas->SaveState();
    canvas->SetMatrix(GetAbsoluteMatrix());
    canvas->IntersectClipRect(GetClipRect());
    box->PaintContent(canvas, GetLocalRect());
    canvas->RestoreState(state);
}

TsxRect TsxScrollContent::GetUpdateRect() {
    TsxRect r = TsxContent::GetUpdateRect();
    if (ViewingBox()) sxIntersectRect(r, r, LocalToAbsoluteRect(GetClipRect()));
    return r;
}

bool TsxScrollContent::LayoutUpdateLocked() const {
    auto* box = dynamic_cast<TsxScrollBox*>(Parent());
    return box && box->IsUpdating();
}

bool TsxScrollContent::RealignsOnChildResize() const {
    // While the content aligns its children it has the box realign once at
    // the end anyway.
    auto* box = dynamic_cast<TsxScrollBox*>(Parent());
    return box && !box->IsUpdating() && !box->BarsUpdating() && !AlignLock();
}

void TsxScrollContent::ApplyResource() {
    auto* box = dynamic_cast<TsxScrollBox*>(Parent());
    if (!box || !box->StylesOnlyWhatItShows()) {
        TsxContent::ApplyResource();
        return;
    }
    // A box not styled yet shows nothing: each child waits for its first paint.
    if (!box->ContentPart()) return;
    const TsxRect viewport = GetClipRect();
    ForEachVisualChild([&](TsxVisualObject& child) {
        if (ContentRectsMeet(child.GetParentedRect(), viewport)) child.ApplyResource();
    });
}

void TsxScrollContent::RemoveObject(TsxObject* Child) {
    const bool wasChild = Child && Child->Parent() == this;
    TsxContent::RemoveObject(Child);
    TsxVisualObject* box = VisualParent();
    // While the box is updated, its last EndUpdate measures once.
    if (wasChild && box && !InState(csDestroying) && !box->InState(csDestroying) && !LayoutUpdateLocked())
        box->Realign();
}
