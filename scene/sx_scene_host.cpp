// TsxCustomScene: life cycle, roots, dirty rectangles, properties and the
// IsxScene operations.
#include <cmath>
#include <limits>

#include "platform/rtl/filer.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "platform/rtl/utf.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "platform/ui/screen.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_object_list.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_ani_thread.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_visual.h"

namespace {
// Counts live scene hosts. The constructor raises it, ReleaseScene lowers it, and a count of zero
// frees the animation thread.
int SceneCount = 0;
// A single drag target shared by every scene, held as a weak reference so that a freed object
// reads back as null.
TWeakRef<TsxVisualObject> CurrentDragTarget;

// Width and height that every new host starts with, passed to SetBounds in the constructor.
constexpr int InitialSize = 100;
// Far beyond any window: the whole scene, whatever its size.
constexpr TsxRect EverythingRect{0, 0, 10000, 10000};

// The pixel column or row just past an edge; one at the end of the pixel
// range stays there.
int PixelPast(float Edge) {
    // For an edge of 12.5, Trunc32 gives 12 and 13 is returned; the check keeps the +1 from
    // overflowing int.
    const int pixel = Trunc32(Edge);
    return pixel < std::numeric_limits<int>::max() ? pixel + 1 : pixel;
}
}  // namespace

// Left and top are truncated while right and bottom go one pixel past, so {1.7, 2.2, 10.0, 20.5}
// becomes {1, 2, 11, 21} and fractional edges stay covered.
TRect sxDirtyPixels(const TsxRect& R) {
    return {Trunc32(R.Left), Trunc32(R.Top), PixelPast(R.Right), PixelPast(R.Bottom)};
}

TsxVisualObject* sxCurrentDragTarget() { return CurrentDragTarget.Get(); }
void sxSetCurrentDragTarget(TsxVisualObject* Value) { CurrentDragTarget.Reset(Value); }
int sxSceneCount() { return SceneCount; }

// Life cycle --------------------------------------------------------------------

TsxCustomScene::TsxCustomScene(TComponent* AOwner) : TCustomControl(AOwner) {
    // The host joins the scene list before anything else, and ReleaseScene takes it out again.
    sxAddScene(this);
    SetShowHint(true);
    // Design time is fixed once, from the component state at construction.
    FDesignTime = InState(csDesigning);
    // The scene paints every pixel itself, takes Tab for its own focus order
    // and follows files dragged over it.
    SetOpaquePaint(true);
    SetWantTabs(true);
    SetAcceptFiles(true);
    FDesignSnapToLines = true;
    // Without a default canvas class FCanvas stays null, and Paint then clears the dirty
    // rectangles and draws nothing.
    if (DefaultCanvasClass) FCanvas = DefaultCanvasClass->CreateWithSize(Width(), Height());
    // Any change to the fill repaints the whole scene through FillChanged.
    FFill = new TsxBrush(sxBrushNone, 0xFF000000);
    FFill->OnChanged = Method<&TsxCustomScene::FillChanged>(this);
    // This class's SetBounds runs here, but with no handle yet the canvas and root are left for
    // CreateHandle.
    SetBounds(Left(), Top(), InitialSize, InitialSize);
    if (ActiveDesigner) ActiveDesigner->AddScene(this);
    ++SceneCount;
}

// FReleased stops ReleaseScene from running twice, because BeforeDestruction already runs it for a
// freed host.
TsxCustomScene::~TsxCustomScene() {
    // Only a host deleted without Free gets here unreleased.
    if (!FReleased) ReleaseScene();
}

// The scene is released while the object is whole, before the base class tears the control down.
void TsxCustomScene::BeforeDestruction() {
    ReleaseScene();
    TCustomControl::BeforeDestruction();
}

void TsxCustomScene::ReleaseScene() {
    FReleased = true;
    // Once Destroying has run, AddUpdateRect ignores new rectangles and AddObject skips its
    // repaint and realign.
    Destroying();
    // The count is lowered before it is read at the end, so the last host to go frees the
    // animation thread.
    --SceneCount;
    FreeAndNil(FDesignPopupMenu);
    if (ActiveDesigner) ActiveDesigner->RemoveScene(this);
    // The frame showing the root gives it back before the roots go.
    if (TsxVisualObject* frame = FHostFrame.Get())
        if (const TPropInfo* prop = GetPropInfo(frame, "SceneObject")) SetObjectProp(frame, *prop, nullptr);
    if (TsxResources* style = FStyle.Get()) style->RemoveSceneRef(this);
    FStyle.Reset();
    // A root just given back by a frame is among the roots freed here.
    DeleteChildren();
    FreeAndNil(FFill);
    FreeAndNil(FCanvas);
    sxRemoveScene(this);
    // No object left anywhere reaches a host that is going.
    RevokeSceneRefs();
    // The animation clock lives as long as some scene host does.
    if (sxSceneCount() == 0) sxFreeAniThread();
}

void TsxCustomScene::Loaded() {
    TCustomControl::Loaded();
    // FSavedCursor is the cursor RouteMove starts from, and it is shown when no object lies under
    // the pointer.
    FSavedCursor = Cursor();
    // Snapping to lines turns grid snapping off.
    if (FDesignSnapToLines) FDesignSnapToGrid = false;
    // A timer with interval 1 defers the first full paint until after loading, and DoFirstPaint
    // frees the timer.
    FFirstPaintTimer = new TsxTimer(this);
    FFirstPaintTimer->SetInterval(1);
    FFirstPaintTimer->SetOnTimer(Method<&TsxCustomScene::DoFirstPaint>(this));
}

void TsxCustomScene::DoFirstPaint(TObject* Sender) {
    TsxTimer* timer = FFirstPaintTimer;
    // The timer is cleared and disabled before the work starts, so no later tick comes back here.
    FFirstPaintTimer = nullptr;
    if (timer) timer->SetEnabled(false);
    // Forcing the handle gives the following Invalidate a window to mark.
    HandleNeeded();
    Invalidate();
    // The timer frees itself from inside its own event; it touches nothing afterwards.
    FreeObject(timer);
}

void TsxCustomScene::CreateHandle() {
    TCustomControl::CreateHandle();
    if (!Handle()) return;
    // SetBounds skips buffer and root sizing until a handle exists, so they catch up here before
    // the whole client area is marked dirty.
    if (FCanvas) FCanvas->ResizeBuffer(Width(), Height());
    RealignRoot();
    AddUpdateRect({0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
    // A transparent scene placed on a form makes its window translucent.
    if (FTransparency && !FDesignTime)
        if (auto* form = dynamic_cast<TCustomForm*>(Parent())) form->SetTranslucent(true);
}

namespace {
// The controls with an action below Obj, while Obj and its ancestors are visible.
void InitiateActionsBelow(TsxVisualObject& Obj) {
    // When CheckParentVisible fails, nothing below Obj is visited; each visible control that has
    // an action updates it before its own children are walked.
    if (!Obj.CheckParentVisible()) return;
    for (TsxObject* child : Obj.ChildObjects()) {
        TsxVisualObject* visual = child->AsVisual();
        if (!visual) continue;
        TsxControl* control = visual->AsControl();
        if (control && control->Visible() && control->GetAction()) control->InitiateAction();
        InitiateActionsBelow(*visual);
    }
}
}  // namespace

void TsxCustomScene::InitiateAction() {
    TCustomControl::InitiateAction();
    TsxObject* root = GetRoot();
    // A root that is not visual has no actions walked.
    if (TsxVisualObject* visual = root ? root->AsVisual() : nullptr) InitiateActionsBelow(*visual);
}

void TsxCustomScene::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // Before the handle exists only the base bounds change, and CreateHandle brings the canvas and
    // root up to date later.
    if (FCanvas && HandleAllocated()) {
        FCanvas->ResizeBuffer(Width(), Height());
        RealignRoot();
    }
}

// Every change in showing marks the whole client area dirty; AddUpdateRect ignores this when there
// is no handle.
void TsxCustomScene::ShowingChanged() {
    AddUpdateRect({0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
}

void TsxCustomScene::DefineProperties(TFiler& Filer) {
    TCustomControl::DefineProperties(Filer);
    // Each boolean is filed under its own name. On reading, a design-only value is applied only at
    // design time, and the writer writes the field's current value.
    const auto define = [&](const char* Name, bool TsxCustomScene::*Field, bool DesignOnly) {
        Filer.DefineProperty(
            Name,
            [this, Field, DesignOnly](TReader& Reader) {
                const bool value = Reader.ReadBoolean();
                if (!DesignOnly || FDesignTime) this->*Field = value;
            },
            [this, Field](TWriter& Writer) { Writer.WriteBoolean(this->*Field); }, true);
    };
    // Grid display is design-only, while both snap switches are read at run time too.
    define("DesignSnapGridShow", &TsxCustomScene::FDesignSnapGridShow, true);
    define("DesignSnapToGrid", &TsxCustomScene::FDesignSnapToGrid, false);
    define("DesignSnapToLines", &TsxCustomScene::FDesignSnapToLines, false);
}

// Roots ----------------------------------------------------------------------------

int TsxCustomScene::GetChildrenCount() const { return FChildren ? FChildren->Count() : 0; }

// An out-of-range index, or a host with no root list, gives nullptr.
TsxObject* TsxCustomScene::GetChild(int Index) const {
    if (Index < 0 || Index >= GetChildrenCount()) return nullptr;
    return FChildren->Items<TsxObject>(Index);
}

// The root is the first child, so a host with no children has no root.
TsxObject* TsxCustomScene::GetRoot() { return GetChild(0); }

void TsxCustomScene::AddObject(TsxObject* Obj) {
    if (!Obj) return;
    // From a parent, or from the roots of another scene.
    if (Obj->Parent() || (Obj->Scene() && Obj->Scene() != this)) Obj->LeaveCurrentPlace(this);
    if (!FChildren) FChildren = new TsxObjectList();
    // Adding an object that is already listed makes no duplicate entry; it only sets the scene
    // again and lays the object out again.
    if (FChildren->IndexOf(Obj) < 0) FChildren->Add(Obj);
    Obj->SetSceneRecursive(this);
    TsxVisualObject* visual = Obj->AsVisual();
    // A non-visual object, or any object added during destruction, is listed without a repaint or
    // realign.
    if (!visual || InState(csDestroying)) return;
    visual->RecalcUpdateRect();
    visual->RecalcAbsolute();
    visual->Repaint();
    // Only the first root is realigned, and it may not be the object just added.
    RealignRoot();
}

void TsxCustomScene::RemoveObject(TsxObject* Obj) {
    if (!FChildren || !Obj) return;
    // The host is invalidated while the object still belongs to it, and Notification clears
    // reference fields before the list entry goes.
    Invalidate();
    Obj->LeaveScene();
    Notification(Obj, opRemove);
    FChildren->Remove(Obj);
}

void TsxCustomScene::DeleteChildren() {
    while (FChildren && FChildren->Count() > 0) {
        // Each pass unlinks the front root from the list before freeing it, and Count is read
        // again on every pass.
        TsxObject* root = FChildren->Items<TsxObject>(0);
        FChildren->Delete(0);
        root->SetParent(nullptr);
        root->LeaveScene();
        root->Free();
    }
    // The list goes last, after which GetChildrenCount reports zero.
    FreeAndNil(FChildren);
}

void TsxCustomScene::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    TCustomControl::GetChildren(Proc, Root);
    for (int i = 0; i < GetChildrenCount(); ++i)
        if (TsxObject* root = GetChild(i); root->Stored()) Proc(root);
}

TsxVisualObject* TsxCustomScene::ObjectAtPoint(float X, float Y) {
    for (int i = GetChildrenCount() - 1; i >= 0; --i) {
        TsxVisualObject* root = GetChild(i)->AsVisual();
        // The search runs from the last root backwards, and meeting a non-visual root stops it
        // with no result.
        if (!root) return nullptr;
        if (!root->Visible() && !FDesignTime) continue;
        if (TsxVisualObject* hit = root->ObjectAtPoint(X, Y)) return hit;
    }
    return nullptr;
}

void TsxCustomScene::RealignRoot() {
    TsxObject* first = GetRoot();
    TsxVisualObject* root = first ? first->AsVisual() : nullptr;
    if (!root) return;
    // The root is sized in its own unscaled units, so a 400 x 300 host with scale 2 gives a 200 x
    // 150 root.
    const TsxPoint scale = root->Scale()->Point();
    // A stored scale may be zero or not finite (a point text that does not
    // parse reads as zero): no size of the root covers the scene then.
    const float width = Width() / scale.X, height = Height() / scale.Y;
    if (!std::isfinite(scale.X) || !std::isfinite(scale.Y) || !std::isfinite(width) || !std::isfinite(height)) return;
    root->SetBounds(0, 0, width, height);
}

// Dirty rectangles -------------------------------------------------------------------

void TsxCustomScene::AddUpdateRect(const TsxRect& R) {
    // Nothing is marked while updates are disabled, during loading or destruction, or before the
    // handle exists.
    if (FDisableUpdate || InState(csLoading) || InState(csDestroying) || !HandleAllocated()) return;
    const TRect pixels = sxDirtyPixels(R);
    const TsxRect widened{static_cast<float>(pixels.Left), static_cast<float>(pixels.Top),
                          static_cast<float>(pixels.Right), static_cast<float>(pixels.Bottom)};
    TsxRect common;
    // Rectangles that lie wholly outside the client area are dropped; the rest are invalidated as
    // widened whole pixels, without clipping.
    if (!sxIntersectRect(common, widened, {0, 0, static_cast<float>(Width()), static_cast<float>(Height())})) return;
    InvalidateRect(pixels);
}

TsxRect TsxCustomScene::GetUpdateRect(int Index) {
    // An out-of-range index gives an empty rectangle; each Paint fills the list again.
    if (Index < 0 || Index >= GetUpdateRectsCount()) return {};
    return FUpdateRects[static_cast<size_t>(Index)];
}

// Dirty marking starts again, and the whole control is invalidated to cover anything skipped in
// the meantime.
void TsxCustomScene::EndUpdate() {
    FDisableUpdate = false;
    Invalidate();
}

void TsxCustomScene::FillChanged(TObject* Sender) {
    // Pending rectangles are thrown away because the whole area is marked dirty straight after.
    FUpdateRects.clear();
    AddUpdateRect({0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
}

// Focus, capture, selection ----------------------------------------------------------

void TsxCustomScene::SetFocused(TsxVisualObject* Obj) {
    TsxVisualObject* old = FFocused.Get();
    if (Obj == old) return;
    // The next object is held as a weak reference across KillFocus.
    TWeakRef<TsxVisualObject> next(Obj);
    if (old) old->KillFocus();
    // KillFocus may free the next object; a freed one is not focused.
    FFocused.Reset(next.Get());
    if (TsxVisualObject* focused = FFocused.Get()) focused->EnterFocus();
}

void TsxCustomScene::SetCaptured(TsxVisualObject* Obj) {
    FCaptured.Reset(Obj);
    // The widget's mouse capture follows whether any object is captured.
    SetMouseCapture(Obj != nullptr);
}

void TsxCustomScene::ForgetObjects(TsxObject* Obj) {
    if (!Obj) return;
    // Obj itself or any of its descendants counts as held, so freeing a parent also drops
    // references to its children.
    const auto holds = [Obj](const TsxObject* Held) { return Obj->IsSelfOrAncestorOf(Held); };
    if (holds(FCaptured.Get())) SetCaptured(nullptr);
    for (TsxHostRef<TsxVisualObject>* field : {&FHovered, &FDesignPlaceObject})
        if (holds(field->Get())) field->Reset();
    if (holds(sxCurrentDragTarget())) sxSetCurrentDragTarget(nullptr);
    if (!holds(FFocused.Get())) return;
    // Nothing is asked of an object being freed, nor by a host that is going.
    if (Obj->InState(csDestroying) || InState(csDestroying))
        FFocused.Reset();
    else
        SetFocused(nullptr);
}

// The old and new selections both repaint, the event fires, and the whole scene is marked and
// drawn at once.
void TsxCustomScene::SetSelected(TsxVisualObject* Obj) {
    TsxVisualObject* old = FSelected.Get();
    if (Obj == old) return;
    if (old) old->Repaint();
    FSelected.Reset(Obj);
    if (Obj) Obj->Repaint();
    if (OnSelectionChange) OnSelectionChange(this);
    AddUpdateRect({0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
    Draw();
}

void TsxCustomScene::DesignSelectObject(TsxObject* Obj) {
    TsxVisualObject* visual = Obj ? Obj->AsVisual() : nullptr;
    // Only a visual object whose scene belongs to this host can be selected, and unlike
    // SetSelected no change event fires.
    if (!visual || !visual->Scene() || visual->Scene()->GetComponent() != this) return;
    FSelected.Reset(visual);
    visual->DesignSelect();
    // EverythingRect is invalidated out to pixel 10001 on the right and bottom, because PixelPast
    // adds one to 10000.
    AddUpdateRect(EverythingRect);
    Draw();
}

TsxPoint TsxCustomScene::LocalToScreen(const TsxPoint& P) {
    // Scene points are truncated to whole pixels before conversion, so 10.9 becomes 10.
    const TPoint screen = ClientToScreen({Trunc32(P.X), Trunc32(P.Y)});
    return {static_cast<float>(screen.X), static_cast<float>(screen.Y)};
}

float TsxCustomScene::SnapToGrid(float Value) const {
    // With snapping off or a grid size of zero the value passes through unchanged. Otherwise it is
    // truncated toward zero onto the grid, so 23 with grid 10 gives 20 and -7 gives 0.
    if (!FDesignSnapToGrid || FSnapGridSize == 0) return Value;
    return static_cast<float>(Trunc(static_cast<double>(Value) / FSnapGridSize)) * FSnapGridSize;
}

// Owner window -------------------------------------------------------------------------

TControl* TsxCustomScene::MovableWindow() const { return GetParentForm(); }

void TsxCustomScene::BeginWindowDrag() {
    TControl* window = MovableWindow();
    // The window is the parent form, and with no form no drag starts.
    if (!window) return;
    FWindowDragging = true;
    const TPoint p = window->ScreenToClient(GetCursorPos());
    // The press is kept in window client coordinates, so MouseMove can keep that client point
    // under the pointer.
    FPressPos = {static_cast<float>(p.X), static_cast<float>(p.Y)};
}

void TsxCustomScene::BeginWindowResize() {
    TControl* window = MovableWindow();
    if (!window) return;
    FWindowResizing = true;
    const TPoint p = window->ScreenToClient(GetCursorPos());
    FPressPos = {static_cast<float>(p.X), static_cast<float>(p.Y)};
    // MouseMove grows this starting size by the pointer's movement.
    FStartSize = {window->Width(), window->Height()};
}

// Properties -------------------------------------------------------------------------------

void TsxCustomScene::SetFill(TsxBrush* Value) { FFill->Assign(Value); }

void TsxCustomScene::SetTransparency(bool Value) {
    // An unchanged value does nothing; a change marks the whole scene dirty.
    if (!UpdateField(FTransparency, Value)) return;
    AddUpdateRect(EverythingRect);
}

void TsxCustomScene::SetStyle(TsxResources* Value) {
    TsxResources* old = FStyle.Get();
    if (old == Value) return;
    // The old style loses this host's reference and its free notification before the new style
    // gains them, so only the current style notifies this host.
    if (old) {
        old->RemoveSceneRef(this);
        old->RemoveFreeNotification(this);
    }
    FStyle.Reset(Value);
    if (Value) {
        Value->AddSceneRef(this);
        Value->FreeNotification(this);
    }
    // The root is restyled even when the style is cleared.
    UpdateStyle();
}

void TsxCustomScene::UpdateStyle() {
    // Only the first root is restyled.
    if (TsxObject* root = GetRoot()) root->UpdateStyle();
}

TsxResources* TsxCustomScene::GetStyle() { return FStyle.Get(); }

TsxResources* TsxCustomScene::Style() const { return FStyle.Get(); }

void TsxCustomScene::SetActiveControl(TsxControl* Value) {
    if (FActiveControl.Get() == Value) return;
    if (FActiveControl.Get()) FActiveControl->RemoveFreeNotification(this);
    FActiveControl.Reset(Value);
    if (!Value) return;
    Value->FreeNotification(this);
    // While loading, the control is only recorded and is not given focus.
    if (!InState(csLoading)) Value->SetFocus();
}

TsxControl* TsxCustomScene::ActiveControl() const { return FActiveControl.Get(); }

TsxControl* TsxCustomScene::GetActiveControl() { return FActiveControl.Get(); }

void TsxCustomScene::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != opRemove || !AComponent) return;
    // AComponent may be part-way through its destruction: only addresses are compared.
    if (FCaptured.Refers(AComponent)) SetMouseCapture(false);
    for (TsxHostRef<TsxVisualObject>* field :
         {&FCaptured, &FSelected, &FHovered, &FFocused, &FDesignPlaceObject, &FHostFrame})
        if (field->Refers(AComponent)) field->Reset();
    if (FActiveControl.Refers(AComponent)) FActiveControl.Reset();
    // The style resource is going: it is not asked to forget the scene any more.
    if (FStyle.Refers(AComponent)) {
        FStyle.Reset();
        // The root restyles without the style that is going.
        UpdateStyle();
    }
}

// Where the constructor sets a value, the default here matches it, as ShowHint true does.
void TsxScene::DeclareProperties(TPropertyList& p) {
    using T = TsxScene;
    p.Enum("Align", &T::Align, &T::SetAlign).Default(alNone);
    p.Bool("AnimatedCaret", &T::AnimatedCaret, &T::SetAnimatedCaret).Default(true);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor).Default(crDefault);
    p.Object("Fill", &T::Fill, &T::SetFill).NoDefault();
    p.String("Hint", &T::Hint, &T::SetHint);
    p.Bool("ShowHint", &T::ShowHint, &T::SetShowHint).Default(true);
    p.Bool("Transparency", &T::Transparency, &T::SetTransparency).Default(false);
    p.Component("Style", &T::Style, &T::SetStyle);
    p.Bool("TabStop", &T::TabStop, &T::SetTabStop).Default(false);
    p.Bool("Visible", &T::Visible, &T::SetVisible).Default(true);
    p.Component("ActiveControl", &T::ActiveControl, &T::SetActiveControl);
    p.Event("OnMouseDown", &T::OnMouseDown);
    p.Event("OnMouseMove", &T::OnMouseMove);
    p.Event("OnMouseUp", &T::OnMouseUp);
    p.Event("OnMouseWheel", &T::OnMouseWheel);
    p.Event("OnKeyDown", &T::OnKeyDown);
    p.Event("OnKeyUp", &T::OnKeyUp);
    p.Event("OnResize", &T::OnResize);
}
