/*
 * Lets the user drag an edge-aligned bar to resize the sibling beside it. MouseDown finds that
 * neighbour from a point one unit beyond the splitter's edge, notes the press position, and
 * computes the largest size the parent allows. Each MouseMove turns the pointer's travel since the
 * press into a size clamped between MinSize and that maximum. It then resizes the neighbour, also
 * moving its position when the neighbour lies after the splitter. MouseUp ends the drag and drops
 * the weak reference to the neighbour.
 */
#include "controls/sx_controls_splitter.h"

#include <cmath>

#include "platform/rtl/update_field.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_objects_design_outline.h"

namespace {
bool IsHorizontalAlign(TsxAlign Align) {
    return Align == vaLeft || Align == vaRight || Align == vaMostLeft || Align == vaMostRight;
}
bool IsVerticalAlign(TsxAlign Align) {
    return Align == vaTop || Align == vaBottom || Align == vaMostTop || Align == vaMostBottom;
}
// The neighbour lies after the splitter: its far edge stays while it is resized.
bool GrowsTowardsStart(TsxAlign Align) {
    return Align == vaRight || Align == vaMostRight || Align == vaBottom || Align == vaMostBottom;
}
// The right and bottom edges count as inside, so a point exactly on a sibling's far edge still
// finds it.
bool ContainsWithEdges(const TsxRect& R, const TsxPoint& P) {
    return P.X >= R.Left && P.X <= R.Right && P.Y >= R.Top && P.Y <= R.Bottom;
}
}  // namespace

TsxSplitter::TsxSplitter(TComponent* AOwner) : TsxControl(AOwner) {
    SetAutoCapture(true);
    SetWidth(5);
    SetAlign(vaLeft);
}

void TsxSplitter::DeclareProperties(TPropertyList& p) {
    using T = TsxSplitter;
    p.Enum("Align", &T::Align, &T::SetAlign).Default(vaLeft);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor).Default(crHSplit);
    p.Float("MinSize", &T::MinSize, &T::SetMinSize).NoDefault();
    p.Bool("ShowGrip", &T::ShowGrip, &T::SetShowGrip).Default(true);
}

void TsxSplitter::SetMinSize(float Value) {
    if (!std::isnan(Value)) FMinSize = Value;
}

void TsxSplitter::SetAlign(TsxAlign Value) {
    TsxControl::SetAlign(Value);
    // Only the plain top and bottom alignments get the vertical cursor. vaMostTop and vaMostBottom
    // keep crHSplit.
    SetCursor(Value == vaTop || Value == vaBottom ? crVSplit : crHSplit);
}

void TsxSplitter::SetShowGrip(bool Value) {
    // ApplyStyle runs again so that the grip part follows the new flag.
    if (UpdateField(FShowGrip, Value)) ApplyStyle();
}

void TsxSplitter::ApplyStyle() {
    TsxControl::ApplyStyle();
    TsxObject* part = FindResource("grip");
    if (TsxVisualObject* grip = part ? part->AsVisual() : nullptr) grip->SetVisible(FShowGrip);
}

void TsxSplitter::Paint() {
    TsxCanvas* canvas = Canvas();
    if (canvas && sxShowsDesignOutline(*this)) sxDrawDesignOutline(*this, *canvas);
}

// The neighbour ------------------------------------------------------------------------

bool TsxSplitter::IsHorizontal() const { return IsHorizontalAlign(Align()); }

TsxVisualObject* TsxSplitter::FindNeighbour() {
    TsxVisualObject* parent = VisualParent();
    if (!parent) return nullptr;
    // The probe point lies one unit outside the splitter: before its position for left and top,
    // past its width or height for right and bottom. Example: a right-aligned splitter at X 200
    // that is 5 wide probes at X 206.
    TsxPoint p = Position()->Point();
    // The most-edge alignments of the vertical axis work like their plain
    // forms, as those of the horizontal axis do.
    switch (Align()) {
        case vaTop: case vaMostTop: p.Y -= 1; break;
        case vaLeft: case vaMostLeft: p.X -= 1; break;
        case vaRight: case vaMostRight: p.X += Width() + 1; break;
        case vaBottom: case vaMostBottom: p.Y += Height() + 1; break;
        // Any other alignment has no neighbour to resize.
        default: return nullptr;
    }
    const bool horizontal = IsHorizontal();
    // For left and top the neighbour lies before the splitter. A zero-width sibling there sits at
    // the splitter's X, and moving its Left back one unit brings the probe point X - 1 inside it.
    const bool towardsStart = !GrowsTowardsStart(Align());
    for (TsxObject* child : parent->ChildObjects()) {
        TsxVisualObject* sibling = child->AsVisual();
        if (!sibling || sibling == this || sibling->Locked() || !sibling->Visible()) continue;
        // A vertical splitter takes top and bottom siblings, most-edge forms included. A
        // horizontal one takes left and right siblings.
        if (horizontal ? !IsHorizontalAlign(sibling->Align()) : !IsVerticalAlign(sibling->Align())) continue;
        TsxRect r = sibling->GetParentedRect();
        // A collapsed sibling still lies on the splitter's edge.
        if (r.Right == r.Left) (towardsStart ? r.Left : r.Right) += towardsStart ? -1 : 1;
        if (r.Bottom == r.Top) (towardsStart ? r.Top : r.Bottom) += towardsStart ? -1 : 1;
        if (ContainsWithEdges(r, p)) return sibling;
    }
    return nullptr;
}

float TsxSplitter::ComputeMaxSize(TsxVisualObject& Neighbour) const {
    const TsxVisualObject* parent = VisualParent();
    // The parent is not checked here. MouseDown calls this only after FindNeighbour has found a
    // neighbour, which needs a parent.
    const TsxBounds& margins = *parent->Margins();
    float size;
    if (IsHorizontal()) {
        // Every sibling of the axis is subtracted with its padding, the splitter and the neighbour
        // included, and the neighbour's width is then added back. Example: parent 500, margins 0,
        // MinSize 20, neighbour 100, one other sibling 50 and the splitter 5 give 500 - 20 - 155 +
        // 100 = 425.
        size = parent->Width() - FMinSize - margins.Left() - margins.Right();
        for (TsxObject* child : parent->ChildObjects()) {
            TsxVisualObject* sibling = child->AsVisual();
            if (sibling && IsHorizontalAlign(sibling->Align()))
                size -= sibling->Width() + sibling->Padding()->Left() + sibling->Padding()->Right();
        }
        return size + Neighbour.Width();
    }
    size = parent->Height() - FMinSize - margins.Top() - margins.Bottom();
    for (TsxObject* child : parent->ChildObjects()) {
        TsxVisualObject* sibling = child->AsVisual();
        // This branch counts only the plain vaTop and vaBottom siblings.
        if (sibling && (sibling->Align() == vaTop || sibling->Align() == vaBottom))
            size -= sibling->Height() + sibling->Padding()->Top() + sibling->Padding()->Bottom();
    }
    return size + Neighbour.Height();
}

float TsxSplitter::SplitSize(const TsxPoint& P) {
    TsxVisualObject* neighbour = FNeighbour.Get();
    // FSplit starts as the pointer's travel along the axis since the press.
    FSplit = IsHorizontal() ? P.X - FPressPos.X : P.Y - FPressPos.Y;
    float s = 0;
    switch (Align()) {
        // Left and top neighbours grow with positive travel, and right and bottom ones shrink with
        // it.
        case vaLeft: case vaMostLeft: s = neighbour->Width() + FSplit; break;
        case vaRight: case vaMostRight: s = neighbour->Width() - FSplit; break;
        case vaTop: case vaMostTop: s = neighbour->Height() + FSplit; break;
        case vaBottom: case vaMostBottom: s = neighbour->Height() - FSplit; break;
        default: break;
    }
    float size = s;
    if (size < FMinSize)
        size = FMinSize;
    else if (size > FMaxSize)
        size = FMaxSize;
    // Example: right-aligned, neighbour 100, MinSize 20, travel +90: s is 10, size becomes 20, and
    // FSplit becomes 90 + (10 - 20) = 80, the travel actually applied.
    if (size != s) FSplit += GrowsTowardsStart(Align()) ? s - size : size - s;
    return size;
}

void TsxSplitter::ResizeNeighbour(TsxVisualObject& Neighbour, float Size) {
    TsxPosition& position = *Neighbour.Position();
    switch (Align()) {
        case vaLeft: case vaMostLeft: Neighbour.SetWidth(Size); break;
        case vaTop: case vaMostTop: Neighbour.SetHeight(Size); break;
        case vaRight: case vaMostRight:
            // For right and bottom the far edge stays where it is, so the position shifts by the
            // size change. Example: a neighbour at X 300 that is 100 wide, resized to 120, moves
            // to X 280.
            position.SetX(position.X() + Neighbour.Width() - Size);
            Neighbour.SetWidth(Size);
            break;
        case vaBottom: case vaMostBottom:
            position.SetY(position.Y() + Neighbour.Height() - Size);
            Neighbour.SetHeight(Size);
            break;
        default: break;
    }
}

// Dragging --------------------------------------------------------------------------------

void TsxSplitter::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // The base handler may destroy the splitter, so alive is taken before calling it.
    TWeakRef<TsxSplitter> alive(this);
    TsxControl::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != mbLeft) return;
    FPressing = true;
    FPressPos = {X, Y};
    // A press without a neighbour still sets FPressing. MouseMove also needs FNeighbour, so it
    // then does nothing.
    FNeighbour.Reset(FindNeighbour());
    TsxVisualObject* neighbour = FNeighbour.Get();
    if (!neighbour) return;
    // The neighbour may have been resized since the last drag.
    FOldSize = IsHorizontal() ? neighbour->Width() : neighbour->Height();
    FMaxSize = ComputeMaxSize(*neighbour);
    // At the press point the travel is zero, so this is the current size clamped into range.
    FNewSize = SplitSize(FPressPos);
}

void TsxSplitter::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxSplitter> alive(this);
    TsxControl::MouseMove(Shift, X, Y, Dx, Dy);
    if (!alive || !FPressing || !FNeighbour) return;
    FNewSize = SplitSize({X, Y});
    // An unchanged size skips the resize, for example while the pointer moves beyond a clamp.
    if (FNewSize == FOldSize) return;
    TsxVisualObject* neighbour = FNeighbour.Get();
    ResizeNeighbour(*neighbour, FNewSize);
    // FOldSize keeps the size last applied, for the comparison on the next move.
    if (alive) FOldSize = FNewSize;
}

void TsxSplitter::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxSplitter> alive(this);
    TsxControl::MouseUp(Button, Shift, X, Y);
    if (!alive) return;
    // The drag ends on any button's release.
    FPressing = false;
    FNeighbour.Reset();
}
