// TsxCustomScene: the native control that hosts a scene. It owns the root
// objects, the scene's canvas and background brush, keeps the captured,
// hovered, focused and (at design time) selected objects, and implements
// IsxScene, through which every scene object reaches its host. TsxScene is the
// same control with its properties published; stored forms create it.
//
// The road of a repaint: an object asks for a dirty rectangle, the host widens
// it to whole pixels and marks that area of its widget (nothing is stored);
// the widget's paint event hands over the dirty region, which becomes
// UpdateRects, and a drawing context for the canvas; Draw paints the roots
// that meet a rectangle and empties the list.
//
// The road of input: the widget's pointer, wheel and key events arrive in
// client coordinates, which are scene coordinates; the host records the
// pointer, picks the receiving object (a press: the top-most hit object;
// moves, releases and wheel turns: the captured object, else the hit one;
// keys: the focused object) and calls its input operation with the point in
// the object's local coordinates. A left press whose release went elsewhere
// (a move comes without the left button, or a second left press comes) is
// ended first: the captured object gets it as a release
// (TsxVisualObject::EndLostPress).
//
// The files: sx_scene_host.cpp (life cycle, roots, dirty rectangles,
// properties, IsxScene), sx_scene_draw.cpp (the drawing pass),
// sx_scene_glue.cpp (paint and drag events of the widget),
// sx_scene_input.cpp (pointer and key routing), sx_scene_keys.cpp (key
// dispatch and tab order), sx_scene_design_input.cpp (the design-time
// branches of press, move, release and Delete), sx_scene_design_snap.cpp
// (snapping the selection to its siblings), sx_scene_design_menu.cpp (the
// design menu) and sx_scene_design_insert.cpp (inserting new objects).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/types.h"
#include "platform/ui/custom_control.h"
#include "scene/isx_scene.h"
#include "scene/sx_classes_geometry.h"
#include "scene/sx_scene_drag_object.h"

class TsxBrush;
class TsxCanvas;
class TsxControl;
class TsxObjectList;
class TsxTimer;
class TsxVisualObject;
class TPopupMenu;
class TsxDragProxy;

// Marks a control that resizes its window when dragged (the size grip): a
// press on it starts a resize of the scene's window instead of reaching it.
class IsxSizeGrip {
public:
    virtual ~IsxSizeGrip() = default;
};

// The object that has received DragEnter and not yet DragLeave or DragDrop in
// the drag in progress, in any scene; nullptr when none (also once it is freed).
TsxVisualObject* sxCurrentDragTarget();
void sxSetCurrentDragTarget(TsxVisualObject* Value);

// The pixels a dirty rectangle in scene coordinates asks to paint: left and
// top truncated, right and bottom just past the last pixel they touch.
TRect sxDirtyPixels(const TsxRect& R);

// A non-owned object the host refers to: nil once the object is freed, and
// compared by address alone, so that it may be asked about an object whose
// destruction has begun.
template <class T>
class TsxHostRef {
public:
    T* Get() const { return static_cast<T*>(FRef.Get()); }
    T* operator->() const { return Get(); }
    void Reset(T* Value = nullptr) { FRef.Reset(Value); }
    bool Refers(const TObject* Obj) const { return Obj && FRef.Get() == Obj; }

private:
    TWeakRef<TObject> FRef;
};

// The objects of Refs that are still alive, in order.
template <class T>
std::vector<T*> sxLiveObjects(const std::vector<TsxHostRef<T>>& Refs) {
    std::vector<T*> objects;
    for (const TsxHostRef<T>& ref : Refs)
        if (T* obj = ref.Get()) objects.push_back(obj);
    return objects;
}

// Number of scene hosts alive.
int sxSceneCount();

// Design-time drag flags: moving, then the eight resize grips, then rotation.
enum TsxDesignDragFlag {
    ddMove,
    ddTopLeft,
    ddTopRight,
    ddBottomLeft,
    ddBottomRight,
    ddTop,
    ddBottom,
    ddLeft,
    ddRight,
    ddRotate,
    ddCount
};
// Design grips: rotation first, then the four corners, then the four edges.
enum TsxGrip { grRotate, grTopLeft, grTopRight, grBottomLeft, grBottomRight, grTop, grBottom, grLeft, grRight, grCount };

class TsxCustomScene;
// Fills the design menu of a scene with its entries; the design tools install
// it. Without one no design menu opens. Answers the filler it replaces.
using TsxDesignMenuFiller = std::function<void(TsxCustomScene& Scene, TPopupMenu& Menu)>;
TsxDesignMenuFiller sxSetDesignMenuFiller(TsxDesignMenuFiller Filler);

class TsxCustomScene : public TCustomControl, public IsxScene {
    SX_CLASS(TsxCustomScene, TCustomControl)
public:
    explicit TsxCustomScene(TComponent* AOwner);
    ~TsxCustomScene() override;

    void BeforeDestruction() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The platform's child controls, then every stored root.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Every control of the shown tree that has an action lets it refresh:
    // from the root, through visible objects only.
    void InitiateAction() override;
    // The platform's child controls, then every scene object that is an
    // editor, roots first, each before its children (sx_scene_pending_edits.cpp).
    void HandOverPendingEdits(TPendingEdits& Edits) override;

    // IsxScene ------------------------------------------------------------------

    void AddObject(TsxObject* Obj) override;
    void RemoveObject(TsxObject* Obj) override;
    void BeginUpdate() override { FDisableUpdate = true; }
    void EndUpdate() override;
    void EndUpdateNoInvalidate() override { FDisableUpdate = false; }
    void BeginWindowDrag() override;
    void BeginWindowResize() override;
    // Widens R to whole pixels and marks that area of the widget; nothing while
    // updates are locked, loading, destroying, without a handle or outside the scene.
    void AddUpdateRect(const TsxRect& R) override;
    // Creates an object of the registered scene object class ClassName, owned
    // by the host's owner, inside the design selection (or as the first root
    // of an empty scene), names and reports it through the designer, places
    // it at the design menu point when the menu is what asked, and selects
    // it. Any other class name inserts nothing; a failure on the way is
    // dropped, keeping what was done (sx_scene_design_insert.cpp).
    void InsertObject(const std::string& ClassName) override;
    TsxControl* GetActiveControl() override;
    bool GetDisableUpdate() override { return FDisableUpdate; }
    void SetDisableUpdate(bool Value) override { FDisableUpdate = Value; }
    bool GetDesignTime() override { return FDesignTime; }
    // Puts the host into design time (or out of it) after it was made, as an
    // editor window does with a scene of its own.
    void SetDesignTime(bool Value) { FDesignTime = Value; }
    TsxCanvas* GetCanvas() override { return FCanvas; }
    TsxObject* GetRoot() override;
    TComponent* GetOwner() override { return Owner(); }
    TPersistent* GetOwner() const override { return Owner(); }
    TComponent* GetComponent() override { return this; }
    TsxResources* GetStyle() override;
    void SetStyle(TsxResources* Value) override;
    bool GetTransparency() override { return FTransparency; }
    void UpdateStyle() override;
    TsxVisualObject* GetSelected() override { return FSelected.Get(); }
    TsxVisualObject* GetDesignPlaceObject() override { return FDesignPlaceObject.Get(); }
    int GetUpdateRectsCount() override { return static_cast<int>(FUpdateRects.size()); }
    // An empty rectangle for an index outside the list.
    TsxRect GetUpdateRect(int Index) override;
    void SetCaptured(TsxVisualObject* Obj) override;
    TsxVisualObject* GetCaptured() override { return FCaptured.Get(); }
    void SetFocused(TsxVisualObject* Obj) override;
    TsxVisualObject* GetFocused() override { return FFocused.Get(); }
    void SetDesignClicked(TsxObject* Obj) override { FDesignClicked.Reset(Obj); }
    TsxPoint GetMousePos() override { return FMousePos; }
    TsxPoint LocalToScreen(const TsxPoint& P) override;
    // Carries Source through the platform's drag of a control: a hidden proxy
    // control of the scene (one, reused) is dragged in its place
    // (sx_scene_drag.cpp).
    void BeginPlatformDrag(TsxVisualObject* Source) override;
    void DesignSelectObject(TsxObject* Obj) override;
    bool GetAnimatedCaret() override { return FAnimatedCaret; }
    void ForgetObjects(TsxObject* Obj) override;

    // Roots and hit testing --------------------------------------------------------

    int GetChildrenCount() const;
    // nullptr for an index outside the roots.
    TsxObject* GetChild(int Index) const;
    // The top-most object under the scene point: roots last to first; a root
    // that is not a visual object ends the search.
    TsxVisualObject* ObjectAtPoint(float X, float Y);
    // The first root, when visual, covers the scene exactly (after its scale);
    // a root whose scale is zero or not finite keeps its size.
    void RealignRoot();
    // Frees every root.
    void DeleteChildren();

    // Keys at the scene level: dialog keys to the root first, Escape cancels
    // the owning form, Tab moves the focus in tab order, the rest goes to the
    // focused object.
    void ProcessKeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift);
    void ProcessKeyUp(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift);

    // Design settings and selection ------------------------------------------------

    // Trunc(Value / SnapGridSize) * SnapGridSize while DesignSnapToGrid is set.
    float SnapToGrid(float Value) const;
    float SnapGridSize() const { return FSnapGridSize; }
    bool DesignSnapToGrid() const { return FDesignSnapToGrid; }
    void SetDesignSnapToGrid(bool Value) { FDesignSnapToGrid = Value; }
    bool DesignSnapToLines() const { return FDesignSnapToLines; }
    void SetDesignSnapToLines(bool Value) { FDesignSnapToLines = Value; }
    bool DesignSnapGridShow() const { return FDesignSnapGridShow; }
    void SetDesignSnapGridShow(bool Value) { FDesignSnapGridShow = Value; }
    bool DesignMenuEnabled() const { return FDesignMenuEnabled; }
    void SetDesignMenuEnabled(bool Value) { FDesignMenuEnabled = Value; }
    void SetSelected(TsxVisualObject* Obj);
    TNotifyEvent OnSelectionChange;
    // Further objects picked with Ctrl, live ones only, in picking order.
    std::vector<TsxObject*> MultiSelection() const;
    // The siblings the dragged selection lines up with, live ones only.
    std::vector<TsxVisualObject*> SnapLines() const;
    // What the left-button drag in progress changes, and the grips under the pointer.
    bool DesignDragState(TsxDesignDragFlag Flag) const { return FDesignDragState[Flag]; }
    bool GripHot(TsxGrip Grip) const { return FGripHot[Grip]; }

    // Snapping the selection to its visual siblings (sx_scene_design_snap.cpp).
    // Lines the selection up with the edges and centres of its siblings and
    // lists the siblings it matched; with Move the selection (and MousePos)
    // moves onto them.
    void SnapSelectionToLines(bool Move);
    // P, in the selection's local coordinates, pulled onto the edges of the
    // siblings the selection lines up with.
    TsxPoint SnapPointToLines(const TsxPoint& P);
    // Marks the guide lines of a move or resize in progress dirty.
    void InvalidateSnapLines();

    // Builds the design menu anew and shows it at the pointer, while
    // DesignMenuEnabled is set and a filler is installed.
    virtual void PopupDesignMenu();
    TPopupMenu* DesignPopupMenu() const { return FDesignPopupMenu; }
    // The screen point the design menu last opened at; (-1, -1) once an
    // insertion has used it, so that later insertions keep their class's place.
    TPoint DesignMenuPoint() const { return FDesignMenuPoint; }
    void SetDesignMenuPoint(const TPoint& Value) { FDesignMenuPoint = Value; }
    // Frees the design selection; Next (when given) becomes the selection
    // and hears DesignSelect first. The multi-selection and the designer
    // forget the freed objects.
    void DeleteDesignSelection(TsxVisualObject* Next = nullptr);

    // Published state ---------------------------------------------------------------

    TsxBrush* Fill() const { return FFill; }
    // Copies the brush; the scene's own brush stays.
    void SetFill(TsxBrush* Value);
    bool Transparency() const { return FTransparency; }
    void SetTransparency(bool Value);
    TsxResources* Style() const;
    bool AnimatedCaret() const { return FAnimatedCaret; }
    void SetAnimatedCaret(bool Value) { FAnimatedCaret = Value; }
    // The control focused when the scene is shown.
    TsxControl* ActiveControl() const;
    void SetActiveControl(TsxControl* Value);

    // The frame object showing this scene's root in another scene, and the
    // copy of the owner form a frame made; both are the frame's to set.
    TsxVisualObject* HostFrame() const { return FHostFrame.Get(); }
    void SetHostFrame(TsxVisualObject* Value) { FHostFrame.Reset(Value); }
    TComponent* HostFrameForm() const { return FHostFrameForm.Get(); }
    void SetHostFrameForm(TComponent* Value) { FHostFrameForm.Reset(Value); }

    // The drag bridge (sx_scene_drag.cpp) ------------------------------------------------
    // Platform drags over the scene become object drags with one current
    // target (sxCurrentDragTarget), shared with file drags and every scene.

    // The scene object being dragged; nullptr when none.
    TsxVisualObject* DraggedObject() const;
    // The proxy's drag ended: it carries nothing any more.
    void DragEndHandler(TObject* Sender, TObject* Target, int X, int Y);
    // A platform drag moves over the scene (Source: the proxy, or a platform
    // control dragged in). The current target answers Accept, then the
    // target found under the point becomes current (DragLeave to the old
    // one, DragEnter to the new one). A scene object over itself is refused
    // and changes nothing; a scene without roots refuses everything.
    void DragOverHandler(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
    // The drop goes to the current target, without a new hit test.
    void DragDropHandler(TObject* Sender, TObject* Source, int X, int Y);
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override {
        DragOverHandler(this, Source, X, Y, State, Accept);
    }
    void DragDrop(TObject* Source, int X, int Y) override { DragDropHandler(this, Source, X, Y); }

    // Draw ------------------------------------------------------------------------------

    // The drawing pass (sx_scene_draw.cpp); paints only the dirty rectangles
    // of the paint event in progress.
    virtual void Draw();
    bool Drawing() const { return FDrawing; }

    // What the pointer routing keeps.
    TsxVisualObject* Hovered() const { return FHovered.Get(); }
    TsxPoint DownPos() const { return FDownPos; }
    TsxPoint PressPos() const { return FPressPos; }
    bool WindowDragging() const { return FWindowDragging; }
    bool WindowResizing() const { return FWindowResizing; }

protected:
    void CreateHandle() override;
    void Paint(const TPaintInfo& Info) override;
    void ShowingChanged() override;
    void DoShowHint(THintInfo& Info) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // The hovered object is left too, unless an object holds the pointer.
    void MouseLeave() override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, const TPoint& MousePos) override;
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void UTF8KeyPress(std::string& UTF8Key) override;
    void KeyUp(std::uint16_t& Key, TShiftState Shift) override;
    void DragFilesOver(const std::vector<std::u16string>& Files, const TPoint& P) override;
    void DragFilesLeave() override;
    bool DragFilesDrop(const std::vector<std::u16string>& Files, const TPoint& P) override;

    // The stored design settings: written always, read always
    // (DesignSnapGridShow only while designing).
    void DefineProperties(TFiler& Filer) override;

    // The rectangle list of the paint event in progress (sx_scene_glue.cpp).
    std::vector<TsxRect>& UpdateRects() { return FUpdateRects; }

    // Design state read by the drawing pass.
    std::array<bool, ddCount> FDesignDragState{};
    std::array<bool, grCount> FGripHot{};
    std::vector<TsxHostRef<TsxVisualObject>> FSnapLines;
    std::vector<TsxHostRef<TsxObject>> FMultiSelection;
    TsxHostRef<TsxVisualObject> FDesignPlaceObject;

private:
    // The destruction steps, once, while the host is whole.
    void ReleaseScene();
    void FillChanged(TObject* Sender);
    void DoFirstPaint(TObject* Sender);
    // The platform's inherited parts have run; the rest of a press at run time.
    void RoutePress(TMouseButton Button, TShiftState Shift);
    void RouteMove(TShiftState Shift, int X, int Y);
    // No object is hovered any more; the one that was hears MouseLeave.
    void EndHover();
    // The routed left press is over although its release never came: the
    // captured object ends it (TsxVisualObject::EndLostPress).
    void EndLostPress(TShiftState Shift);
    void RecordPointer(int X, int Y);
    // The design-time branches (sx_scene_design_input.cpp).
    void DesignPress(TMouseButton Button, TShiftState Shift);
    // A grip of the selection, else the object under the press: selected,
    // or with Ctrl added to the multi-selection.
    void PickFromPress(TShiftState Shift);
    // The grip of the selection under the scene point P, grCount for none.
    TsxGrip GripAtPoint(const TsxPoint& P);
    void SelectFromPress(TsxVisualObject* Hit);
    void AddToMultiSelection(TsxVisualObject* Hit);
    void DesignMove(TShiftState Shift);
    void UpdateHotGrips();
    void MoveSelection();
    void TrackPlaceTarget(TShiftState Shift);
    void RotateSelection();
    void ResizeSelection();
    void DesignRelease();
    // The two ways of InsertObject (sx_scene_design_insert.cpp).
    void InsertIntoSelection(TClass ObjectClass);
    void InsertAsRoot(TClass ObjectClass);
    // The designer selects Obj, the selection event fires, the designer hears
    // of the change; false when that freed the scene or Obj.
    bool ReportInserted(TsxObject* Obj);
    // Obj becomes the selection and hears DesignSelect, then DesignInsert
    // when TellInserted.
    void SelectInserted(TsxVisualObject* Obj, bool TellInserted);
    void ReportSelection(TsxObject* Obj, const std::vector<TsxObject*>& Multi);
    void ReportModified();
    // The left-button drag moves the selection or resizes it by a grip.
    bool DesignMovingOrResizing() const;
    // The window the scene moves and resizes: its top-level form.
    TControl* MovableWindow() const;
    // The tab-order search of ProcessKeyDown.
    void FocusNextInTabOrder(bool Backwards);
    // A drag record of local file paths: Data is the first one.
    static TsxDragObject FilesDragObject(const std::vector<std::u16string>& Files);
    // The record of a platform drag: the dragged scene object, else Source.
    TsxDragObject PlatformDragObject(TObject* Source) const;
    // The proxy carries nothing any more, and the dragged object's capture ends.
    void ForgetDraggedObject();
    void DrawBackground();
    void DrawRoots();
    void DrawDesignOverlays();

    TShiftState FKeyShift;
    TsxCanvas* FCanvas = nullptr;
    bool FDisableUpdate = false;
    TsxObjectList* FChildren = nullptr;
    TWeakRef<TsxObject> FDesignClicked;
    TsxHostRef<TsxVisualObject> FSelected;
    TsxHostRef<TsxVisualObject> FCaptured;
    TsxHostRef<TsxVisualObject> FHovered;
    TsxHostRef<TsxVisualObject> FFocused;
    TPopupMenu* FDesignPopupMenu = nullptr;
    TPoint FDesignMenuPoint{-1, -1};
    TsxPoint FDownPos;
    TsxPoint FMousePos;
    TsxPoint FPressPos;
    TPoint FStartSize;
    bool FWindowDragging = false;
    // A left press was routed to an object and its release has not come.
    bool FLeftPressHeld = false;
    bool FWindowResizing = false;
    bool FDesignTime = false;
    TsxBrush* FFill = nullptr;
    bool FTransparency = false;
    bool FDesignSnapToGrid = false;
    bool FDesignSnapToLines = false;
    bool FDesignSnapGridShow = false;
    float FSnapGridSize = 1;
    bool FDesignMenuEnabled = true;
    TsxHostRef<TsxVisualObject> FHostFrame;
    TWeakRef<TsxDragProxy> FDragProxy;
    TWeakRef<TComponent> FHostFrameForm;
    bool FDrawing = false;
    TsxTimer* FFirstPaintTimer = nullptr;
    TsxHostRef<TsxResources> FStyle;
    TCursor FSavedCursor = crDefault;
    TsxHostRef<TsxControl> FActiveControl;
    bool FAnimatedCaret = true;
    std::vector<TsxRect> FUpdateRects;
    bool FReleased = false;
};

class TsxScene : public TsxCustomScene {
    SX_CLASS(TsxScene, TsxCustomScene)
public:
    using TsxCustomScene::TsxCustomScene;

    static void DeclareProperties(TPropertyList& p);
};
