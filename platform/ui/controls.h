// Controls of the widget set: a control with bounds, alignment, visibility
// and a parent; a windowed control over a native widget that holds child
// controls; both readable from stored forms.
//
// The native widget of a windowed control (its handle) is made on demand: by
// HandleNeeded, by showing a form, or when the control joins a parent whose
// handle exists. Everything else works without one (bounds, alignment of
// children, streaming), so forms can be read and laid out before they show.
//
// Input reaches a control through its protected handlers (MouseDown, KeyDown,
// ...), which a descendant overrides and whose base fires the published
// events. Every handler runs inside the exception boundary of the platform
// (GuardedCall): whatever it throws goes to the application's handler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/events.h"
#include "platform/rtl/types.h"
#include "platform/ui/input_types.h"

SX_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)

class TWinControl;
class TCustomForm;
class TPendingEdits;
class TWidgetHandle;

using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseWheelEvent =
    TEvent<void(TObject* Sender, TShiftState Shift, int WheelDelta, const TPoint& MousePos, bool& Handled)>;
using TKeyEvent = TEvent<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;
using TUTF8KeyPressEvent = TEvent<void(TObject* Sender, std::string& UTF8Key)>;

// A control dragged inside the program: entering a control, leaving it, or
// moving over it.
SX_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove)
// Source is the dragged control; X, Y are client coordinates of the control
// dragged over. Accept arrives False.
using TDragOverEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y)>;
// Target is the control that took the drop, nullptr when the drag ended without one.
using TEndDragEvent = TEvent<void(TObject* Sender, TObject* Target, int X, int Y)>;

// What a tool tip about to show says: CursorPos is the pointer in client
// coordinates; the tip shows HintStr (nothing when empty) and hides when the
// pointer leaves CursorRect (client coordinates; empty: the whole control).
struct THintInfo {
    TPoint CursorPos;
    std::string HintStr;
    TRect CursorRect;
};

class TControl : public TComponent {
    SX_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    static void DeclareProperties(TPropertyList& p);

    // Leaves the parent while the control is still whole.
    void BeforeDestruction() override;

    // Bounds in the parent's client coordinates (screen coordinates for a
    // window without parent).
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    // Negative sizes become 0. The parent realigns when the control is aligned.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    // (0, 0, Width, Height).
    TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so is every parent up to a shown window.
    virtual bool IsShowing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    // The action update: lets the actions the control shows refresh their
    // state. Nothing here; controls that show actions override it.
    virtual void InitiateAction() {}
    // Before its window closes: the editors inside the control hand what
    // they hold to their holders and add those to Edits (pending_edits.h).
    // Nothing here; controls that hold editors override it.
    virtual void HandOverPendingEdits(TPendingEdits& Edits) {}

    TWinControl* Parent() const { return FParent; }
    // Leaves the old parent's controls and joins Value's (at the end).
    virtual void SetParent(TWinControl* Value);
    // The top-level form the control lies on (the control itself for a form);
    // nullptr outside any form.
    TCustomForm* GetParentForm() const;

    TCursor Cursor() const { return FCursor; }
    virtual void SetCursor(TCursor Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }

    // Client and screen coordinates; the identity while the control is on no
    // window with a handle.
    virtual TPoint ClientToScreen(const TPoint& P) const;
    virtual TPoint ScreenToClient(const TPoint& P) const;
    // The control's area needs painting.
    virtual void Invalidate() {}

    // Dragging the control inside the program (platform/ui/drag_manager.h).
    // Immediate starts at once; otherwise once the pointer, its button held,
    // has moved Threshold pixels (5 for a negative Threshold). The drag then
    // takes the pointer: each move goes as DragOver to the control under it,
    // releasing the button drops on that control when its last DragOver
    // accepted, Escape cancels; DoEndDrag ends it on this control. A drag
    // already running is cancelled first.
    void BeginDrag(bool Immediate, int Threshold = -1);
    // Drop (or cancel) the drag of this control, if it runs.
    void EndDrag(bool Drop);
    bool Dragging() const;
    // The drag of another control moves over this one; the base leaves
    // Accept False and fires OnDragOver.
    virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    // That drag was dropped here; the base fires OnDragDrop.
    virtual void DragDrop(TObject* Source, int X, int Y);
    // This control's drag ended; the base fires OnEndDrag.
    virtual void DoEndDrag(TObject* Target, int X, int Y);

    // Stored forms: a control's parent is its stream parent.
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TUTF8KeyPressEvent OnUTF8KeyPress;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;

protected:
    friend class TWidgetHandle;
    friend class TWinControl;

    // Input handlers: the base of each fires its event. Points are client
    // coordinates.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The pointer has left the control; the base does nothing.
    virtual void MouseLeave() {}
    // Answers whether the turn was handled.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, const TPoint& MousePos);
    // A key going down: Key is the virtual key code; set it to 0 to swallow
    // the key, so that the character it types is not delivered either.
    virtual void KeyDown(std::uint16_t& Key, TShiftState Shift);
    // The character a key typed, as UTF-8 (one character per call); emptied,
    // it goes no further. Then KeyPress for an ASCII character.
    virtual void UTF8KeyPress(std::string& UTF8Key);
    virtual void KeyPress(char& Key);
    virtual void KeyUp(std::uint16_t& Key, TShiftState Shift);
    // The size changed: OnResize.
    virtual void Resize();

    // Called after the stored bounds changed; windowed controls move their widget.
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void CursorChanged() {}

    // Stores the bounds without telling anybody (the native window moved).
    void StoreBounds(int ALeft, int ATop, int AWidth, int AHeight);

private:
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    TWinControl* FParent = nullptr;
    TCursor FCursor = crDefault;
    std::string FHint;
    bool FShowHint = false;
};

// A control with a native window (widget) that holds child controls and lays
// out the aligned ones.
class TWinControl : public TControl {
    SX_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // Frees the child controls still inside, then leaves the parent.
    void BeforeDestruction() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    // nullptr for an index outside the list.
    TControl* Controls(int Index) const;
    // Writes the child controls that Root owns (stored forms).
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    // Of every child control, in order.
    void HandOverPendingEdits(TPendingEdits& Edits) override;

    bool HandleAllocated() const { return FHandle != nullptr; }
    // Makes the native widget (and the parent's first) when it does not exist yet.
    void HandleNeeded();
    // The native widget; nullptr before HandleNeeded. Only platform/ looks inside.
    TWidgetHandle* Handle() const { return FHandle; }

    // Places the aligned children: top, bottom, left and right ones along the
    // edges in their list order, client ones in what remains.
    virtual void AlignControls();
    // Children align again once the matching EnableAlign runs.
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // Tab and Shift+Tab reach KeyDown instead of moving the platform focus.
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    bool CanFocus() const;
    // Gives the control the keyboard focus (its window becomes active).
    virtual void SetFocus();
    bool Focused() const;

    // Takes or releases the pointer: while captured, every pointer event goes
    // to this control wherever the pointer is.
    void SetMouseCapture(bool Value);
    bool MouseCapture() const;

    void Invalidate() override;
    // Marks a client rectangle as needing paint.
    void InvalidateRect(const TRect& R);
    TPoint ClientToScreen(const TPoint& P) const override;
    TPoint ScreenToClient(const TPoint& P) const override;

    // Files dragged from the desktop may be dropped here (off by default).
    bool AcceptFiles() const { return FAcceptFiles; }
    void SetAcceptFiles(bool Value);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    friend class TWidgetHandle;
    friend class TControl;

    // Makes the widget and then the handles of the children. A descendant
    // that needs the handle in place calls the inherited one first.
    virtual void CreateHandle();
    // Frees the widget of this control (those of the children go first). A
    // widget whose event is being dispatched is hidden at once and deleted
    // after the event returns.
    void DestroyHandle();

    virtual void DoEnter();
    virtual void DoExit();
    // The widget was shown or hidden on screen.
    virtual void ShowingChanged() {}
    // The widget's size or place changed from outside (window manager).
    virtual void WidgetBoundsChanged(int ALeft, int ATop, int AWidth, int AHeight);
    // The window system asks the top-level window to close.
    virtual void WindowCloseRequested() {}
    // A tool tip is about to show; the base says Hint when ShowHint is set.
    virtual void DoShowHint(THintInfo& Info);

    // Files dragged from the desktop (AcceptFiles set). Every drag that enters
    // is accepted; Files holds the local file paths it carries, in order (items
    // that are not local files are left out); P is in client coordinates. The
    // drop answers whether it was taken.
    virtual void DragFilesEnter() {}
    virtual void DragFilesOver(const std::vector<std::u16string>& Files, const TPoint& P) {}
    virtual void DragFilesLeave() {}
    virtual bool DragFilesDrop(const std::vector<std::u16string>& Files, const TPoint& P) { return false; }

    void BoundsChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void CursorChanged() override;
    void Resize() override;

    // Adds and removes child controls; used by TControl::SetParent.
    virtual void InsertControl(TControl* Control);
    virtual void RemoveControl(TControl* Control);

    // The widget of a top-level window is made by forms.
    virtual bool IsTopLevel() const { return false; }

private:
    void ApplyWidgetGeometry();
    void ApplyWidgetState();

    std::vector<TControl*> FControls;
    TWidgetHandle* FHandle = nullptr;
    int FAlignLevel = 0;
    bool FAlignPending = false;
    bool FTabStop = false;
    bool FWantTabs = false;
    bool FAcceptFiles = false;
    bool FMouseCapture = false;
};
