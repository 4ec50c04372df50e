/*
 * Keeps each control's bounds, visibility, enabled state and cursor as plain fields, and mirrors
 * them onto a Qt widget only for windowed controls that have one. Parent links are kept on both
 * sides: SetParent cuts the child's pointer before the old parent's RemoveControl runs, and the
 * new parent's InsertControl appends the child and makes its widget when the parent already has
 * one. A windowed control places its aligned children in AlignControls, which a size change
 * reaches through Resize, and which nested requests defer through FAlignLevel and FAlignPending.
 * On destruction children are freed before the parent's own widget goes, and a widget is only
 * queued for deletion while events are being dispatched.
 */
#include "platform/ui/controls.h"

#include <QCursor>
#include <QWidget>

#include <algorithm>

#include "platform/ui/deferred.h"
#include "platform/ui/drag_manager.h"
#include "platform/ui/forms.h"
#include "platform/ui/qt_input.h"
#include "platform/ui/widget_handle.h"

// TControl ----------------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    // Only a control deleted without Free still has its parent here.
    if (FParent) SetParent(nullptr);
}

void TControl::DeclareProperties(TPropertyList& p) {
    p.Integer("Left", &TControl::Left, &TControl::SetLeft).NoDefault();
    p.Integer("Top", &TControl::Top, &TControl::SetTop).NoDefault();
    p.Integer("Width", &TControl::Width, &TControl::SetWidth).NoDefault();
    p.Integer("Height", &TControl::Height, &TControl::SetHeight).NoDefault();
}

// Leaves the parent while the control is still whole, so the parent's removal and any realignment
// see a complete object.
void TControl::BeforeDestruction() {
    TComponent::BeforeDestruction();
    SetParent(nullptr);
}

// Stores the rectangle without notifying anyone; negative sizes become 0. Both SetBounds and
// WidgetBoundsChanged go through it.
void TControl::StoreBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    FLeft = ALeft;
    FTop = ATop;
    FWidth = std::max(AWidth, 0);
    FHeight = std::max(AHeight, 0);
}

// Sizes are clamped before the comparison, so SetBounds(0, 0, -5, 10) on a control at 0, 0 of size
// 0 x 10 is no change and returns early. Only a size change calls Resize. An aligned child then
// asks its parent to realign; when that parent is itself placing it, its raised FAlignLevel turns
// the request into a pending flag instead of recursion.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    StoreBounds(ALeft, ATop, AWidth, AHeight);
    BoundsChanged();
    if (sized) Resize();
    if (FParent && FAlign != alNone) FParent->AlignControls();
}

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value) return;
    FAlign = Value;
    if (FParent) FParent->AlignControls();
}

void TControl::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    VisibleChanged();
    if (FParent && FAlign != alNone) FParent->AlignControls();
}

// With no parent a control is never showing by this rule; a chain of visible parents must lead up
// to one whose own IsShowing holds.
bool TControl::IsShowing() const { return FVisible && FParent && FParent->IsShowing(); }

void TControl::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    EnabledChanged();
}

// The link is cut before RemoveControl runs, so while the old parent destroys the child's widget
// and realigns, the child no longer names it as parent.
void TControl::SetParent(TWinControl* Value) {
    if (FParent == Value) return;
    if (FParent) {
        TWinControl* old = FParent;
        FParent = nullptr;
        old->RemoveControl(this);
    }
    FParent = Value;
    if (Value) Value->InsertControl(this);
}

// Walks to the topmost ancestor: nullptr when that one is not a form, and a form with no parent
// gets itself.
TCustomForm* TControl::GetParentForm() const {
    const TControl* top = this;
    while (top->FParent) top = top->FParent;
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

void TControl::SetCursor(TCursor Value) {
    if (FCursor == Value) return;
    FCursor = Value;
    CursorChanged();
}

// Without widgets the offsets are added up the parent chain: a point (5, 5) in a control at (10,
// 20) inside a parentless control at (100, 100) becomes (115, 125).
TPoint TControl::ClientToScreen(const TPoint& P) const {
    const TPoint inParent{P.X + FLeft, P.Y + FTop};
    return FParent ? FParent->ClientToScreen(inParent) : inParent;
}

TPoint TControl::ScreenToClient(const TPoint& P) const {
    const TPoint inParent = FParent ? FParent->ScreenToClient(P) : P;
    return {inParent.X - FLeft, inParent.Y - FTop};
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value) {
    if (auto* parent = dynamic_cast<TWinControl*>(Value)) SetParent(parent);
}

void TControl::BeginDrag(bool Immediate, int Threshold) { StartControlDrag(*this, Immediate, Threshold); }

void TControl::EndDrag(bool Drop) {
    if (Dragging()) StopControlDrag(Drop);
}

// Only the control the drag manager names as source counts as dragging, so EndDrag on any other
// control does nothing.
bool TControl::Dragging() const { return ControlDragSource() == this; }

// Refuses by default; only an OnDragOver handler can set Accept to true.
void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    Accept = false;
    if (OnDragOver) OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
    if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
    if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

// With no handler the wheel is reported as unhandled.
bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, const TPoint& MousePos) {
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
    return handled;
}

void TControl::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TControl::UTF8KeyPress(std::string& UTF8Key) {
    if (OnUTF8KeyPress) OnUTF8KeyPress(this, UTF8Key);
}

void TControl::KeyPress(char& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
}

void TControl::KeyUp(std::uint16_t& Key, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

// TWinControl -------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

// Reached with children only for a control deleted without Free; each SetParent(nullptr) erases
// the child from FControls through RemoveControl, so the loop ends.
TWinControl::~TWinControl() {
    while (!FControls.empty()) FControls.back()->SetParent(nullptr);
    DestroyHandle();
}

// Each child is taken out of FControls and its FParent cleared by hand, so its own
// BeforeDestruction finds no parent to leave and triggers no realignment here; a windowed child
// loses its widget before it is freed.
void TWinControl::BeforeDestruction() {
    // Children go first, while this control is still whole.
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        FControls.pop_back();
        child->FParent = nullptr;
        if (auto* windowed = dynamic_cast<TWinControl*>(child)) windowed->DestroyHandle();
        child->Free();
    }
    TControl::BeforeDestruction();
    DestroyHandle();
}

// An index out of range gives nullptr.
TControl* TWinControl::Controls(int Index) const {
    if (Index < 0 || Index >= ControlCount()) return nullptr;
    return FControls[static_cast<size_t>(Index)];
}

// Only children whose owner is Root are passed to Proc; the others are skipped.
void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    for (TControl* control : FControls)
        if (control->Owner() == Root) Proc(control);
}

void TWinControl::HandOverPendingEdits(TPendingEdits& Edits) {
    // A copy: handing over may free controls.
    const std::vector<TWeakRef<TControl>> children(FControls.begin(), FControls.end());
    // A child freed by an earlier child's hand-over reads as empty through its weak reference and
    // is skipped.
    for (const TWeakRef<TControl>& child : children)
        if (child) child->HandOverPendingEdits(Edits);
}

void TWinControl::HandleNeeded() {
    if (FHandle) return;
    // The parent's handle brings the handles of its children with it.
    if (Parent()) Parent()->HandleNeeded();
    if (!FHandle) CreateHandle();
}

// A top-level control, or one with no parent, gets a widget with no parent widget; a child whose
// parent has no widget yet gets none and returns. The new widget takes the current state and
// geometry before the windowed children without widgets get theirs, over a copy of the list.
void TWinControl::CreateHandle() {
    if (FHandle) return;
    QWidget* parentWidget = nullptr;
    if (!IsTopLevel() && Parent()) {
        if (!Parent()->FHandle) return;
        parentWidget = Parent()->FHandle;
    }
    FHandle = new TWidgetHandle(this, parentWidget);
    ApplyWidgetState();
    ApplyWidgetGeometry();
    for (TControl* control : std::vector<TControl*>(FControls))
        if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed && !windowed->FHandle)
            windowed->CreateHandle();
}

// Children's widgets go first. FHandle is cleared before the widget is touched, so the control no
// longer refers to it, and a widget still holding the mouse grab releases it before it is hidden
// or deleted.
void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    for (TControl* control : FControls)
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->DestroyHandle();
    TWidgetHandle* widget = FHandle;
    FHandle = nullptr;
    widget->Detach();
    if (QWidget::mouseGrabber() == widget) widget->releaseMouse();
    if (EventDispatchDepth() > 0) {
        // Qt may still be inside an event of this widget or of a child.
        widget->hide();
        widget->deleteLater();
    } else {
        delete widget;
    }
}

// A top-level widget is placed with move and resize, so Left and Top position its window frame; a
// child's geometry is set in its parent widget's coordinates.
void TWinControl::ApplyWidgetGeometry() {
    if (!FHandle) return;
    if (IsTopLevel()) {
        FHandle->move(Left(), Top());
        FHandle->resize(Width(), Height());
    } else {
        FHandle->setGeometry(Left(), Top(), Width(), Height());
    }
}

// Needs FHandle; CreateHandle calls it right after making the widget. A tab stop takes focus by
// keyboard and click, any other control by click only.
void TWinControl::ApplyWidgetState() {
    FHandle->setEnabled(Enabled());
    FHandle->setFocusPolicy(FTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    FHandle->setAcceptDrops(FAcceptFiles);
    CursorChanged();
    // A control on no window stays hidden instead of becoming one.
    if (!IsTopLevel() && FHandle->parentWidget()) FHandle->setVisible(Visible());
}

void TWinControl::BoundsChanged() { ApplyWidgetGeometry(); }

void TWinControl::VisibleChanged() {
    if (FHandle && !IsTopLevel() && FHandle->parentWidget()) FHandle->setVisible(Visible());
}

void TWinControl::EnabledChanged() {
    if (FHandle) FHandle->setEnabled(Enabled());
}

// For crDefault the widget's own cursor is unset so it takes its parent's, instead of forcing the
// arrow.
void TWinControl::CursorChanged() {
    if (!FHandle) return;
    if (Cursor() == crDefault)
        FHandle->unsetCursor();
    else
        FHandle->setCursor(QCursor(QtCursorShape(Cursor())));
}

// Realigns the children to the new client area after OnResize has run.
void TWinControl::Resize() {
    TControl::Resize();
    AlignControls();
}

// Stores the bounds without BoundsChanged, so they are not pushed back into the widget, and unlike
// SetBounds never asks the parent to realign; only a size change calls Resize.
void TWinControl::WidgetBoundsChanged(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == Left() && ATop == Top() && AWidth == Width() && AHeight == Height()) return;
    const bool sized = AWidth != Width() || AHeight != Height();
    StoreBounds(ALeft, ATop, AWidth, AHeight);
    if (sized) Resize();
}

// Places the visible aligned children in the client rectangle, all alTop ones first, then
// alBottom, alLeft, alRight and alClient, each cutting its slice off r. With a client area of 200
// x 100, a top child 20 high gets (0, 0, 200, 20), a left child 30 wide gets (0, 20, 30, 80), and
// an alClient child gets (30, 20, 170, 80).
void TWinControl::AlignControls() {
    // A request made during a pass, or while FAlignLevel is raised by disabling, only marks a pass
    // as pending.
    if (FAlignLevel > 0) {
        FAlignPending = true;
        return;
    }
    ++FAlignLevel;
    TRect r = ClientRect();
    // A child may leave while another one is placed; work on a copy.
    const std::vector<TControl*> controls = FControls;
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* c : controls) {
            if (c->Align() != align || !c->Visible()) continue;
            // Once earlier slices overrun the rectangle the space left is clamped to 0, so no
            // child is given a negative size.
            const int w = std::max(r.Right - r.Left, 0), h = std::max(r.Bottom - r.Top, 0);
            switch (align) {
                case alTop:
                    c->SetBounds(r.Left, r.Top, w, c->Height());
                    r.Top += c->Height();
                    break;
                case alBottom:
                    c->SetBounds(r.Left, r.Bottom - c->Height(), w, c->Height());
                    r.Bottom -= c->Height();
                    break;
                case alLeft:
                    c->SetBounds(r.Left, r.Top, c->Width(), h);
                    r.Left += c->Width();
                    break;
                case alRight:
                    c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), h);
                    r.Right -= c->Width();
                    break;
                // alClient takes whatever remains; several alClient children all get the same
                // rectangle and overlap.
                default:
                    c->SetBounds(r.Left, r.Top, w, h);
                    break;
            }
        }
    }
    --FAlignLevel;
    // Requests made while placing were this pass's own.
    FAlignPending = false;
}

// Undoes one level of disabling without going below 0; when the last level goes, a pass requested
// meanwhile runs.
void TWinControl::EnableAlign() {
    if (FAlignLevel > 0) --FAlignLevel;
    if (FAlignLevel == 0 && FAlignPending) {
        FAlignPending = false;
        AlignControls();
    }
}

void TWinControl::SetTabStop(bool Value) {
    FTabStop = Value;
    if (FHandle) FHandle->setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
}

// A control hidden or disabled anywhere up its parent chain cannot take focus; whether a widget
// exists plays no part.
bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

// Builds the widget chain if needed; focus is set only when a widget exists afterwards.
void TWinControl::SetFocus() {
    HandleNeeded();
    if (FHandle) FHandle->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return FHandle && FHandle->hasFocus(); }

// The flag is kept even with no widget or while hidden, where no grab happens; releasing only ends
// a grab this widget holds.
void TWinControl::SetMouseCapture(bool Value) {
    FMouseCapture = Value;
    if (!FHandle) return;
    if (Value) {
        if (FHandle->isVisible()) FHandle->grabMouse();
    } else if (QWidget::mouseGrabber() == FHandle) {
        FHandle->releaseMouse();
    }
}

bool TWinControl::MouseCapture() const { return FMouseCapture; }

void TWinControl::Invalidate() {
    if (FHandle) FHandle->update();
}

void TWinControl::InvalidateRect(const TRect& R) {
    if (!FHandle) return;
    // Cut to the control first: R may span the whole integer range, whose
    // width an int cannot hold.
    const QRect area = FHandle->rect();
    const int left = std::max(R.Left, area.left()), top = std::max(R.Top, area.top());
    // Right and bottom are exclusive: for a 100 x 50 widget, an R from the lowest to the highest
    // int becomes left 0, right 100, top 0, bottom 50.
    const int right = std::min(R.Right, area.left() + area.width());
    const int bottom = std::min(R.Bottom, area.top() + area.height());
    if (left < right && top < bottom) FHandle->update(QRect(left, top, right - left, bottom - top));
}

TPoint TWinControl::ClientToScreen(const TPoint& P) const {
    if (!FHandle) return TControl::ClientToScreen(P);
    const QPoint g = FHandle->mapToGlobal(QPoint(P.X, P.Y));
    return {g.x(), g.y()};
}

TPoint TWinControl::ScreenToClient(const TPoint& P) const {
    if (!FHandle) return TControl::ScreenToClient(P);
    const QPoint c = FHandle->mapFromGlobal(QPoint(P.X, P.Y));
    return {c.x(), c.y()};
}

void TWinControl::SetAcceptFiles(bool Value) {
    FAcceptFiles = Value;
    if (FHandle) FHandle->setAcceptDrops(Value);
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

void TWinControl::DoShowHint(THintInfo& Info) {
    if (ShowHint()) Info.HintStr = Hint();
}

// A windowed child added to a control that already has a widget gets its own at once; an aligned
// child makes the siblings realign.
void TWinControl::InsertControl(TControl* Control) {
    FControls.push_back(Control);
    if (FHandle)
        if (auto* windowed = dynamic_cast<TWinControl*>(Control); windowed && !windowed->FHandle)
            windowed->CreateHandle();
    if (Control->Align() != alNone) AlignControls();
}

void TWinControl::RemoveControl(TControl* Control) {
    std::erase(FControls, Control);
    // A windowed child gets a new widget under its next parent.
    if (auto* windowed = dynamic_cast<TWinControl*>(Control)) windowed->DestroyHandle();
    // The remaining aligned children are placed again to fill the space it left.
    if (Control->Align() != alNone) AlignControls();
}
