// TsxVisualObject: the base of everything drawn in a scene.
//
// Local coordinates run from (0, 0) to (Width, Height). The local matrix turns
// the object about RotateCenter (fractions of its size), then scales it and
// moves it to Position in the parent's coordinates; the absolute matrix is the
// local one times the parent's children matrix times the parent's absolute
// matrix. The absolute matrix, the update rectangle (the scene area to
// invalidate for the object), the absolute opacity and the answer of HasEffect
// are cached behind stale flags: setters and tree changes only mark them, the
// getters recompute.
//
// Painting and hit testing live in sx_scene_paint*.cpp and sx_scene_hittest.cpp.
// Input, focus, tab order and the remaining state setters, realignment and
// style application are added by their own units, through the virtual
// operations and fields declared here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/typinfo.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_colors.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_scene_object.h"
#include "scene/sx_scene_visual_types.h"

class TsxCanvas;
class TsxEffect;
class TsxEffectBitmaps;
class TsxRectangle;
class TPopupMenu;

class TsxVisualObject : public TsxObject {
    SX_CLASS(TsxVisualObject, TsxObject)
public:
    explicit TsxVisualObject(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    void Loaded() override;
    void DeleteChildren() override;
    TsxVisualObject* AsVisual() override { return this; }
    bool ForwardsTriggers() const override { return FLocked && !FHitTest; }

    // The parent when it is a visual object.
    TsxVisualObject* VisualParent() const;

    // Size and alignment --------------------------------------------------------

    float Width() const { return FWidth; }
    float Height() const { return FHeight; }
    float LastWidth() const { return FLastWidth; }
    float LastHeight() const { return FLastHeight; }
    // At design time a negative size is stored as its absolute value and
    // mirrors the object through Scale.
    virtual void SetHeight(float Value);
    virtual void SetWidth(float Value);
    TsxAlign Align() const { return FAlign; }
    virtual void SetAlign(TsxAlign Value);
    // Sets size and position without the setters' notifications; then one
    // matrix change and one realignment.
    void SetBounds(float X, float Y, float AWidth, float AHeight);
    // Size and last size, with no notification at all.
    void SetSizeWithoutChange(float AWidth, float AHeight);
    TsxBounds* Margins() const { return FMargins.get(); }
    void SetMargins(TsxBounds* Value) { FMargins->Assign(Value); }
    TsxBounds* Padding() const { return FPadding.get(); }
    void SetPadding(TsxBounds* Value) { FPadding->Assign(Value); }
    bool AlignLock() const { return FAlignLock; }
    void DisableAlign() { FAlignLock = true; }
    void EnableAlign() { FAlignLock = false; }
    // Lays out the visual children by their Align (sx_scene_visual_align.cpp).
    void Realign() override;

    // Matrices and coordinates --------------------------------------------------

    TsxPosition* Position() const { return FPosition.get(); }
    void SetPosition(TsxPosition* Value) { FPosition->Assign(Value); }
    TsxPosition* Scale() const { return FScale.get(); }
    void SetScale(TsxPosition* Value) { FScale->Assign(Value); }
    TsxPosition* RotateCenter() const { return FRotateCenter.get(); }
    void SetRotateCenter(TsxPosition* Value) { FRotateCenter->Assign(Value); }
    float RotateAngle() const { return FRotateAngle; }
    // Degrees, brought into [-180, 360).
    void SetRotateAngle(float Value);

    const TsxMatrix& LocalMatrix() const { return FLocalMatrix; }
    // Rebuilds the local matrix and repaints the old and the new area.
    void MatrixChanged();
    virtual TsxMatrix GetAbsoluteMatrix();
    // Applied between this object and its children; identity here.
    virtual TsxMatrix GetChildrenMatrix() { return IdentityMatrix; }
    // The inverse of the absolute matrix. A matrix without one (a scale of 0,
    // or values out of range) gives the matrix that takes every point to the
    // local origin, which lies on the border and so inside nothing.
    TsxMatrix GetInvertAbsoluteMatrix();
    // Marks the absolute matrices of the object and its visual descendants stale.
    virtual void RecalcAbsolute();
    // Computes every stale absolute matrix of the subtree at once.
    void RecalcAbsoluteNow();
    // Scale times the Scale of every visual ancestor; rotation ignored.
    virtual TsxPoint GetAbsoluteScale();
    virtual TsxPoint AbsoluteToLocal(const TsxPoint& P);
    virtual TsxPoint LocalToAbsolute(const TsxPoint& P);
    // Directions: W is 0 before the transform, so translation is left out.
    virtual TsxVector AbsoluteToLocalVector(TsxVector V);
    virtual TsxVector LocalToAbsoluteVector(TsxVector V);

    // Rectangles ----------------------------------------------------------------

    virtual TsxRect GetAbsoluteRect();
    // The scene rectangle covering the local rectangle R.
    TsxRect LocalToAbsoluteRect(const TsxRect& R);
    virtual TsxRect GetLocalRect();
    // The area the object's own painting may cover: the local rectangle, or
    // more where painting reaches past it (strokes, text).
    virtual TsxPaintArea GetPaintArea() { return {GetLocalRect()}; }
    // Scene area to invalidate for the object, its marks, effects and children.
    virtual TsxRect GetUpdateRect();
    // The frame the design view draws and resizes.
    virtual TsxRect GetBoundsRect();
    // The local rectangle moved to Position (rotation and scale ignored).
    virtual TsxRect GetParentedRect();
    // The area children are clipped to.
    virtual TsxRect GetClipRect();
    // The local rectangle united with the area of every enabled effect.
    virtual TsxRect GetEffectsRect();
    // The absolute rectangle united with the children's (not past ClipChildren).
    TsxRect GetChildrenRect();
    // Marks the update rectangles of the object, its parent and its
    // descendants stale.
    void RecalcUpdateRect();
    // Marks this object's update rectangle alone (an effect changing its area).
    void SetUpdateRectStale() { FUpdateRectStale = true; }
    // R in local coordinates; the rotation centre stays where R's rotation
    // centre point lies, and a rectangle turned inside out mirrors the object.
    virtual void SetBoundsRect(const TsxRect& R);

    // Opacity and state ---------------------------------------------------------

    float Opacity() const { return FOpacity; }
    // Clamped to 0 to 1.
    void SetOpacity(float Value);
    // Opacity times the ancestors'; a disabled object below the root's own
    // children draws at 0.8 of that, and so does each level below it again.
    virtual float GetAbsoluteOpacity();
    void RecalcOpacity() override;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Enabled itself and through every visual ancestor. Dropping the scene's
    // focus when that turns out False happens here, on recomputation.
    virtual bool GetAbsoluteEnabled();
    void RecalcEnabled();
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // The object and every visual ancestor are Visible.
    virtual bool CheckParentVisible();
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value; }
    // Locks the object and every visual descendant (cloned styles).
    void LockRecursive();
    bool HitTest() const { return FHitTest; }
    void SetHitTest(bool Value) { FHitTest = Value; }
    bool ClipChildren() const { return FClipChildren; }
    void SetClipChildren(bool Value);
    bool ClipParent() const { return FClipParent; }
    void SetClipParent(bool Value) { FClipParent = Value; }
    bool CanClipped() const { return FCanClipped; }
    void SetCanClipped(bool Value) { FCanClipped = Value; }
    bool DesignHide() const { return FDesignHide; }
    void SetDesignHide(bool Value);
    void SetDesignHideRecursive(bool Value);
    bool NoDesignFrame() const { return FNoDesignFrame; }
    bool CanFocused() const { return FCanFocused; }
    void SetCanFocused(bool Value) { FCanFocused = Value; }
    bool DisableFocusEffect() const { return FDisableFocusEffect; }
    void SetDisableFocusEffect(bool Value) { FDisableFocusEffect = Value; }
    bool IsFocused() const { return FIsFocused; }
    bool IsMouseOver() const { return FIsMouseOver; }
    bool IsDragOver() const { return FIsDragOver; }
    bool DragDisableHighlight() const { return FDragDisableHighlight; }
    void SetDragDisableHighlight(bool Value) { FDragDisableHighlight = Value; }
    TsxDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TsxDragMode Value) { FDragMode = Value; }
    // Shown by the scene while the pointer is over the object.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value) { FCursor = Value; }
    // The context menu; not owned, and nil once the menu is freed.
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* Value);
    // A press with any button but the right one captures the pointer.
    bool AutoCapture() const { return FAutoCapture; }
    void SetAutoCapture(bool Value) { FAutoCapture = Value; }
    // A single left press is outstanding; the press was a double click.
    bool Pressed() const { return FPressed; }
    bool DoubleClicked() const { return FDoubleClicked; }
    const std::u16string& Hint() const { return FHint; }
    void SetHint(const std::u16string& Value) { FHint = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }
    // Visual children in tab order; every visual child joins at the end.
    const std::vector<TsxVisualObject*>& TabList() const { return FTabList; }
    // Appends the tab list; with Children, each entry is followed at once by
    // its own list, so the result is the subtree in depth-first tab order
    // (the object itself is not in it).
    void GetTabOrderList(std::vector<TsxVisualObject*>& List, bool Children);
    // The index in the parent's tab list, -1 outside one.
    int GetTabOrder() const;
    // While loading the value waits for FixupTabList; otherwise UpdateTabOrder.
    void SetTabOrder(int Value);
    // Moves the object to Value in its parent's tab list (clamped to the list).
    void UpdateTabOrder(int Value);
    // Applies the TabOrder values read from a stored form to the tab list.
    void FixupTabList();

    // Capture and focus through the scene; nothing without one.
    void Capture();
    void ReleaseCapture();
    // Only an object that CanFocused.
    void SetFocus();

    // Invalidation ----------------------------------------------------------------

    // Hands the update rectangle to the scene, unless the object is hidden at
    // run time (itself or through an ancestor), hidden from the design view,
    // or the scene's updates are locked.
    void Repaint() override;

    // Effects -----------------------------------------------------------------------

    // Some child effect is enabled or has a trigger.
    bool HasEffect();
    // Some enabled child effect replaces the object's own painting.
    bool HasDisablePaintEffect();
    // Some enabled child effect is drawn over the object, after its children.
    bool HasAfterPaintEffect();
    // The enabled child effects, in child order.
    std::vector<TsxEffect*> EnabledEffects() const;
    // The first visual child with ClipParent, nil if none.
    TsxVisualObject* GetClipParentChild();
    // The effect pictures must be rendered again before they are drawn.
    bool EffectsStale() const { return FEffectsStale; }
    void SetEffectsStale(bool Value) { FEffectsStale = Value; }
    // Marks the effect pictures of the object and of every ancestor that has
    // effects stale; an object without effects changes nothing.
    void UpdateEffects();

    // Painting ----------------------------------------------------------------------

    // TempCanvas while rendered elsewhere, else the scene's canvas, else nil.
    TsxCanvas* Canvas();
    TsxCanvas* TempCanvas() const { return FTempCanvas; }
    // The object and its visual descendants draw on Value.
    void SetTempCanvas(TsxCanvas* Value);
    bool InPaintTo() const { return FInPaintTo; }
    void SetInPaintTo(bool Value);
    virtual void BeforePaint() {}
    // Applies the pending styles of the subtree: here those of the visual
    // children, first to last; styled controls then apply their own.
    virtual void ApplyResource();
    // Draws the object itself on Canvas, in local coordinates.
    virtual void Paint() {}
    virtual void AfterPaint() {}
    // Paints the visual children that meet a dirty rectangle, first to last.
    virtual void PaintChildren();
    // Draws the enabled effects, rendering their pictures again when stale.
    void ApplyEffect();
    // Renders the object and its children into Target so that its local
    // rectangle fills ARect, unrotated, with AParent standing as its parent.
    // Everything it changes is restored, also when painting raises.
    void PaintTo(TsxCanvas* Target, const TsxRect& ARect, TsxObject* AParent);

    // Hit testing -------------------------------------------------------------------

    // The scene point lies strictly inside the local rectangle.
    virtual bool PointInObject(float X, float Y);
    // The top-most object of the subtree hit at the scene point, or nil.
    virtual TsxVisualObject* ObjectAtPoint(float X, float Y);
    bool CheckHitTest();
    // The top-most object under the scene point whose DragOver accepts Data.
    TsxVisualObject* FindDragTarget(const TsxPoint& Point, const TsxDragObject& Data);
    // Point in scene coordinates; Accept keeps the caller's value without OnDragOver.
    virtual void DragOver(const TsxDragObject& Data, const TsxPoint& Point, bool& Accept);

    // Input, focus and state -------------------------------------------------------
    // The default reactions to what the scene host routes to the object; controls
    // override them and call these. Mouse coordinates are local, drag points are
    // scene coordinates.

    virtual void BeginAutoDrag();
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y);
    virtual void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y);
    virtual void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled);
    virtual void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift);
    virtual void KeyUp(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift);
    virtual void DialogKey(std::uint16_t& Key, TShiftState Shift);
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void ContextMenu(const TsxPoint& ScreenPoint);
    virtual void DragEnter(const TsxDragObject& Data, const TsxPoint& Point);
    virtual void DragDrop(const TsxDragObject& Data, const TsxPoint& Point);
    virtual void DragLeave();
    virtual void ChildFocused(TsxVisualObject* Child);
    virtual void EnterFocus();
    virtual void KillFocus();

    // A press that lost its release ------------------------------------------------
    // The release of a left press can go elsewhere: to another window, or to
    // a modal loop that a handler of the press ran. The press then ends here,
    // in the one place every pressing object shares: the object receives
    // MouseUp(mbLeft, Shift, X, Y) at the pointer's last known place (the
    // place a release routed by the scene would have had), while
    // ReleaseLost() answers true.
    //
    // So a control that ends its press, drag or capture in MouseUp needs no
    // code of its own for it: the scene host calls EndLostPress on the
    // captured object when a move arrives without the left button held, or a
    // new left press arrives before the old one's release. The only thing a
    // control must do is act on nothing that a release *on* it would do
    // (a click, a toggle, a pick): the base MouseUp fires no Click then, and a
    // control with a release action of its own tests ReleaseLost() there.
    //
    // A control that learns of the lost release otherwise (a repeat timer
    // that finds the button up) calls EndLostPress itself. Without a scene
    // the release comes at the local origin.
    void EndLostPress(TShiftState Shift);
    // True while EndLostPress runs MouseUp.
    bool ReleaseLost() const { return FReleaseLost; }

    // Text caret ------------------------------------------------------------------
    // A thin rectangle child that shows an editor's insertion point; it
    // blinks through a float animation when the scene wants an animated
    // caret. Every operation but HideCaret makes the caret first.

    // nullptr until made, and once freed.
    TsxRectangle* Caret() const;
    // A hidden 3 x 20 blue rectangle, not stored and taking no hits, with
    // its blink animation (bound as "caret") when the scene asks for one.
    void CreateCaret();
    // Shows the caret and starts its blink unless it runs.
    void ShowCaret();
    void HideCaret();
    // P in local coordinates, rounded to whole units (halves to even).
    void SetCaretPos(const TsxPoint& P);
    // P.X is the width, P.Y the height.
    void SetCaretSize(const TsxPoint& P);
    void SetCaretColor(TsxColor Color);

    // Design view hooks: the object became the selection, was clicked, or was
    // inserted by the designer.
    virtual void DesignSelect() {}
    virtual void DesignClick() {}
    virtual void DesignInsert() {}

    TOnPaintEvent OnPaint;
    TsxDragOverEvent OnDragOver;
    TsxMouseEvent OnMouseDown;
    TsxMouseEvent OnMouseUp;
    TsxMouseMoveEvent OnMouseMove;
    TsxMouseWheelEvent OnMouseWheel;
    TsxKeyEvent OnKeyDown;
    TsxKeyEvent OnKeyUp;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TsxDragEnterEvent OnDragEnter;
    TsxDragDropEvent OnDragDrop;
    TsxDragLeaveEvent OnDragLeave;

protected:
    ~TsxVisualObject() override;

    void ChildAdded(TsxObject* Child) override;
    void ChildRemoved(TsxObject* Child) override;
    void PlaceChanged() override;

    // The object realigns when a child's size changes, also when the child is
    // not aligned (scroll content).
    virtual bool RealignsOnChildResize() const { return false; }
    // The object realigns when its own size changes, also without children
    // (a layout keeping a native control over its area).
    virtual bool RealignsWhenResized() const { return false; }

    // Repaints the update rectangle before and after Change, which may move
    // it. For a change already made (a brush's or a font's own notice) the
    // cached rectangle still holds the area before, as last worked out.
    template <class TChange>
    void ChangeUpdateRect(TChange Change) {
        Repaint();
        Change();
        RecalcUpdateRect();
        Repaint();
    }

    // Obj's Visible field alone, with nothing that the setter sets off.
    static void SetVisibleField(TsxVisualObject& Obj, bool Value) { Obj.FVisible = Value; }
    // Obj's Opacity and the absolute opacities below it, without a repaint
    // (for a change that lasts one paint pass).
    static void SetOpacityField(TsxVisualObject& Obj, float Value) {
        Obj.FOpacity = Value;
        Obj.RecalcOpacity();
    }

    bool FCanFocused = false;
    bool FIsFocused = false;
    bool FIsMouseOver = false;
    bool FIsDragOver = false;
    bool FDisableFocusEffect = false;
    bool FNoDesignFrame = false;
    short FStoredTabOrder = -1;
    bool FAutoCapture = false;
    bool FPressed = false;
    bool FDoubleClicked = false;
    bool FReleaseLost = false;

    // Action(child) for every visual child, first to last.
    template <class TAction>
    void ForEachVisualChild(TAction Action) {
        for (int i = 0; i < GetChildrenCount(); ++i)
            if (TsxVisualObject* child = GetChild(i)->AsVisual()) Action(*child);
    }

private:
    void PositionChanged(TObject* Sender) { MatrixChanged(); }
    void MarginsChanged(TObject* Sender) { Realign(); }
    void PaddingChanged(TObject* Sender);
    // Repaints are wanted: a scene that takes updates, outside PaintTo.
    bool SceneTakesUpdates();
    bool IsDesignTime();
    // Stores a size field; at design time a negative value mirrors the
    // object through Scale (notifying it when Notify is set).
    void StoreSize(float& Field, float Value, bool Horizontal, bool Notify);
    void SizeChanged();
    static void SetPointSilently(TsxPosition& Position, const TsxPoint& Value);
    void ComputeUpdateRect();
    // Marks the update rectangles of the object and every visual descendant,
    // also below objects already marked.
    void MarkSubtreeUpdateRectsStale();
    // Into the parent's FFreshChildren, or out of it.
    void JoinFreshChildren();
    void LeaveFreshChildren();
    // Alignment helpers (sx_scene_visual_align.cpp).
    float OuterWidth() const;
    float OuterHeight() const;
    // One pass over Aligned, the children whose Align is not vaNone, in order.
    void AlignPass(TsxAlign Kind, TsxRect& Remaining, const std::vector<TsxVisualObject*>& Aligned);
    void PlaceAligned(TsxVisualObject& Child, TsxAlign Kind, TsxRect& Remaining);
    void PlaceContents(TsxVisualObject& Child);
    void PlaceFit(TsxVisualObject& Child, TsxAlign Kind);
    void PlaceScaled(TsxVisualObject& Child);
    // Hit searches enter the object: hidden ones only at design time, and
    // disabled controls not at run time.
    bool SearchableAt(bool DesignTime);

    // Painting helpers (sx_scene_paint*.cpp).
    void PaintChild(TsxVisualObject& Child);
    bool ChildMeetsDirtyRects(TsxVisualObject& Child);
    void PaintDesignMarks(TsxVisualObject& Child);
    void DrawEffectPictures(TsxCanvas& Target, bool Render);

    bool FHitTest = true;
    bool FClipChildren = false;
    TOwned<TsxBounds> FMargins;
    TsxAlign FAlign = vaNone;
    // Cleared by a realignment that found no child with an Align, set again
    // when one may have come: a parent of many children that take no part
    // (a list's items) then realigns without looking at each.
    bool FMayHaveAlignedChild = true;
    TOwned<TsxBounds> FPadding;
    TsxCanvas* FTempCanvas = nullptr;
    float FRotateAngle = 0;
    TOwned<TsxPosition> FPosition;
    TOwned<TsxPosition> FScale;
    TOwned<TsxPosition> FRotateCenter;
    bool FClipParent = false;
    bool FDesignHide = false;
    bool FCanClipped = true;
    TsxDragMode FDragMode = sxDragManual;
    bool FDragDisableHighlight = false;
    std::u16string FHint;
    bool FShowHint = false;
    TCursor FCursor = crDefault;
    TWeakRef<TComponent> FPopupMenu;
    bool FAbsoluteEnabledStale = true;
    bool FEnabled = true;
    bool FAbsoluteEnabled = true;
    std::vector<TsxVisualObject*> FTabList;
    float FHeight = 50;
    float FLastHeight = 50;
    float FWidth = 50;
    float FLastWidth = 50;
    bool FVisible = true;
    TsxMatrix FLocalMatrix = IdentityMatrix;
    TsxMatrix FAbsoluteMatrix = IdentityMatrix;
    bool FAbsoluteMatrixStale = true;
    bool FAlignLock = false;
    bool FEffectsStale = true;
    // One picture per effect; made on the first rendering.
    std::unique_ptr<TsxEffectBitmaps> FEffectBitmaps;
    bool FLocked = false;
    float FOpacity = 1;
    float FAbsoluteOpacity = 1;
    bool FAbsoluteOpacityStale = true;
    bool FInPaintTo = false;
    TsxRect FUpdateRect;
    bool FUpdateRectStale = true;
    // The visual children whose update rectangles were worked out since
    // this object last marked its children stale (some may have been marked
    // since): the only ones that can hold a fresh one, so that marking a
    // parent of many children visits those seen, not all.
    std::vector<TsxVisualObject*> FFreshChildren;
    // The parent whose FFreshChildren holds this object, and where.
    TsxVisualObject* FFreshIn = nullptr;
    std::size_t FFreshIndex = 0;
    TWeakRef<TsxRectangle> FCaret;
};

// Holds an object's realignment off for a scope: DisableAlign, then
// EnableAlign when the scope ends.
class TsxAlignLockScope {
public:
    explicit TsxAlignLockScope(TsxVisualObject& Object) : FObject(Object) { FObject.DisableAlign(); }
    ~TsxAlignLockScope() { FObject.EnableAlign(); }
    TsxAlignLockScope(const TsxAlignLockScope&) = delete;
    TsxAlignLockScope& operator=(const TsxAlignLockScope&) = delete;

private:
    TsxVisualObject& FObject;
};
