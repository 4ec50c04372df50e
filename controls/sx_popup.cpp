/*
 * Moves a pop-up control into a window of its own, and later back again. Popup saves the control's
 * parent, index, scene, scale and position, builds a TsxPopupForm around a transparent scene,
 * places the window and shows it. ClosePopup plays the closing trigger, restores what Popup saved
 * and hands the window to DeferredFree. The form and the pop-up point at each other through
 * FPopupForm and SetPopup, and the form's deactivation, close and destruction each end in
 * ClosePopup. After each call that can run the event loop, a weak reference is checked, because
 * either object may have been freed meanwhile.
 */
#include "controls/sx_popup.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/screen.h"
#include "scene/scene_units.h"
#include "scene/sx_classes_bounds.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_resources.h"

namespace {
// How often an open pop-up that drags with its parent places itself again.
constexpr std::uint32_t FollowInterval = 10;

// True when the object or its scene is in design mode; SetIsOpen then keeps IsOpen False.
bool IsDesigning(TsxObject& Obj) {
    IsxScene* scene = Obj.Scene();
    return Obj.InState(csDesigning) || (scene && scene->GetDesignTime());
}
}  // namespace

// TsxPopupForm ------------------------------------------------------------------------

TsxPopupForm::TsxPopupForm(TComponent* AOwner) : TPopupForm(AOwner) {}

TsxPopupForm::~TsxPopupForm() = default;

void TsxPopupForm::BeforeDestruction() {
    // Whatever frees the window, its pop-up goes home first rather than
    // going down with the window's scene.
    Destroying();
    // This runs only if the pop-up still points at this window. Setting FClosing first makes
    // ClosePopup leave the hiding and freeing to this destruction.
    if (TsxPopup* popup = Popup(); popup && popup->PopupForm() == this) {
        FClosing = true;
        popup->ClosePopup();
    }
    TPopupForm::BeforeDestruction();
}

void TsxPopupForm::SetModalResult(TModalResult Value) {
    TPopupForm::SetModalResult(Value);
    TsxPopup* popup = Popup();
    // Inside PopupModal's loop, the loop reads the result from the form instead. Outside it, a
    // result closes the window, and DoClose then closes the pop-up.
    if (Value != mrNone && popup && !popup->ModalRunning()) Close();
}

void TsxPopupForm::Deactivate() {
    TPopupForm::Deactivate();
    // Activation moving elsewhere closes the pop-up unless it is StaysOpen.
    if (TsxPopup* popup = Popup(); popup && !popup->StaysOpen()) popup->ClosePopup();
}

void TsxPopupForm::DoClose(TCloseAction& Action) {
    TPopupForm::DoClose(Action);
    // caFree makes the window free itself; FClosing marks that, so ClosePopup neither hides nor
    // frees it a second time.
    Action = caFree;
    FClosing = true;
    if (TsxPopup* popup = Popup()) popup->ClosePopup();
}

// TsxPopup ----------------------------------------------------------------------------

TsxPopup::TsxPopup(TComponent* AOwner) : TsxControl(AOwner), FPlacementRectangle(new TsxBounds()) {
    SetVisible(false);
}

TsxPopup::~TsxPopup() = default;

void TsxPopup::DeclareProperties(TPropertyList& p) {
    using T = TsxPopup;
    p.Bool("IsOpen", &T::IsOpen, &T::SetIsOpen).Default(false);
    p.Enum("Placement", &T::Placement, &T::SetPlacement).Default(sxPlacementBottom);
    p.Component("PlacementTarget", &T::PlacementTarget, &T::SetPlacementTarget);
    p.Object("PlacementRectangle", &T::PlacementRectangle, &T::SetPlacementRectangle);
    p.Float("HorizontalOffset", &T::HorizontalOffset, &T::SetHorizontalOffset).Default(0);
    p.Float("VerticalOffset", &T::VerticalOffset, &T::SetVerticalOffset).Default(0);
    p.Bool("StaysOpen", &T::StaysOpen, &T::SetStaysOpen).Default(false);
    p.Bool("DragWithParent", &T::DragWithParent, &T::SetDragWithParent).Default(false);
    p.Component("Style", &T::Style, &T::SetStyle);
    // Shown only while open.
    p.Bool("Visible", &T::Visible, &T::SetVisible).Default(false);
}

void TsxPopup::BeforeDestruction() {
    // Closing skips the animation and the way home of an object that goes.
    Destroying();
    ClosePopup();
    TsxControl::BeforeDestruction();
}

// SetIsOpen(True) on an open pop-up returns here, so it does not reach Popup's
// close-on-second-call.
void TsxPopup::SetIsOpen(bool Value) {
    if (FIsOpen == Value) return;
    if (IsDesigning(*this)) {
        FIsOpen = false;
        return;
    }
    FIsOpen = Value;
    if (Value)
        Popup();
    else
        ClosePopup();
}

void TsxPopup::SetPlacementRectangle(TsxBounds* Value) { FPlacementRectangle->Assign(Value); }

void TsxPopup::SetStyle(TsxResources* Value) { FStyle.Reset(Value); }

// The first control of the window that is a TsxCustomScene; nullptr while closed.
TsxCustomScene* TsxPopup::PopupScene() const {
    TsxPopupForm* form = FPopupForm.Get();
    if (!form) return nullptr;
    for (int i = 0; i < form->ControlCount(); ++i)
        if (auto* scene = dynamic_cast<TsxCustomScene*>(form->Controls(i))) return scene;
    return nullptr;
}

TsxVisualObject* TsxPopup::Target() const {
    if (TsxVisualObject* target = FPlacementTarget.Get()) return target;
    // While open the pop-up is a root of its window's scene: its parent is
    // the one it came from.
    TsxObject* parent = FPopupForm.Get() ? FSavedParent.Get() : Parent();
    return parent ? parent->AsVisual() : nullptr;
}

// Placement ---------------------------------------------------------------------------

TsxPoint TsxPopup::PlacementPoint(const TsxRect& R, float HorizontalOffset) const {
    // For Bottom with R = (10, 20, 110, 40), a horizontal offset of 5 and a vertical offset of 3,
    // the top-left is (15, 43). Top puts the window h + vo above R.Top, and Left puts it w +
    // offset left of R.Left, so for those two the offsets push away from R.
    const float w = Width(), h = Height(), vo = FVerticalOffset;
    switch (FPlacement) {
        case sxPlacementTop:
            return {R.Left + HorizontalOffset, R.Top - h - vo};
        case sxPlacementLeft:
            return {R.Left - w - HorizontalOffset, R.Top + vo};
        case sxPlacementRight:
            return {R.Right + HorizontalOffset, R.Top + vo};
        case sxPlacementCenter:
            return {R.Left + (sxRectWidth(R) - w) / 2 + HorizontalOffset, R.Top + (sxRectHeight(R) - h) / 2 + vo};
        // Bottom, and any value not listed. Absolute and Mouse never get here, because
        // PlaceByPointOrMouse handles them before this is called.
        default:
            return {R.Left + HorizontalOffset, R.Bottom + vo};
    }
}

// Only moves the window; its size stays the one Popup gave it.
void TsxPopup::MoveWindowTo(int X, int Y) {
    if (TsxPopupForm* form = FPopupForm.Get()) form->SetBounds(X, Y, form->Width(), form->Height());
}

// Both offsets are ignored here: Absolute uses the rounded top-left of PlacementRectangle in
// screen coordinates, and Mouse uses the cursor.
bool TsxPopup::PlaceByPointOrMouse() {
    if (FPlacement == sxPlacementAbsolute) {
        const TsxRect r = FPlacementRectangle->Rect();
        MoveWindowTo(Round32(r.Left), Round32(r.Top));
        return true;
    }
    if (FPlacement == sxPlacementMouse) {
        const TPoint p = GetCursorPos();
        MoveWindowTo(p.X, p.Y);
        return true;
    }
    return false;
}

void TsxPopup::PlaceOnScreen(const TsxRect& R, float HorizontalOffset) {
    const TsxPoint p = PlacementPoint(R, HorizontalOffset);
    MoveWindowTo(Trunc32(p.X), Trunc32(p.Y));
}

void TsxPopup::PlaceAgainst(TsxVisualObject& Target, float HorizontalOffset) {
    // An empty rectangle stands for the whole target.
    const TsxRect r = FPlacementRectangle->IsRectEmpty() ? Target.GetLocalRect() : FPlacementRectangle->Rect();
    const TsxPoint local = PlacementPoint(r, HorizontalOffset);
    // The point goes from target-local to absolute coordinates, is truncated there, and is then
    // taken to screen coordinates and rounded.
    const TsxPoint absolute = Target.LocalToAbsolute(local);
    const TsxPoint screen = Target.Scene()->LocalToScreen(
        {static_cast<float>(Trunc32(absolute.X)), static_cast<float>(Trunc32(absolute.Y))});
    MoveWindowTo(Round32(screen.X), Round32(screen.Y));
}

void TsxPopup::ApplyPlacement() {
    // Nothing happens while closed.
    if (!FPopupForm.Get() || PlaceByPointOrMouse()) return;
    TsxVisualObject* target = Target();
    // A target outside every scene has no screen place to measure from.
    if (target && target->Scene())
        PlaceAgainst(*target, FHorizontalOffset);
    else
        PlaceOnScreen(FPlacementRectangle->Rect(), FHorizontalOffset);
}

void TsxPopup::FollowTimer(TObject* Sender) { ApplyPlacement(); }

// Opening and closing -----------------------------------------------------------------

void TsxPopup::RaiseOpenTrigger(bool Wait) {
    // The trigger effects are applied first. With Wait, the call waits for the animations, and
    // ClosePopup relies on this for the closing animation.
    ApplyTriggerEffect(this, "IsOpen");
    if (Wait)
        StartTriggerAnimationWait(this, "IsOpen");
    else
        StartTriggerAnimation(this, "IsOpen");
}

void TsxPopup::Popup() {
    // A Popup made while ClosePopup is running, for example from the closing animation's event
    // loop, does not reopen the pop-up.
    if (FClosing) {
        FIsOpen = false;
        return;
    }
    if (FPopupForm.Get()) {
        ClosePopup();
        return;
    }
    // The diagonal of the absolute matrix gives the on-screen scale: a pop-up 100 wide under a
    // scale of 2 gets a window 200 wide, and its own Scale becomes 2.
    const TsxMatrix absolute = GetAbsoluteMatrix();
    const TsxPoint scale{absolute.m11, absolute.m22};
    TOwned<TsxPopupForm> form(new TsxPopupForm(nullptr));
    form->SetBounds(form->Left(), form->Top(), Round32(scale.X * Width()), Round32(scale.Y * Height()));
    FSavedScale = Scale()->Point();
    FSavedPosition = Position()->Point();
    // The content keeps its size on the screen.
    Scale()->SetPoint(scale);

    IsxScene* scene = Scene();
    // The pop-up's own Style wins; otherwise the scene's style is used, and nullptr without a
    // scene.
    TsxResources* style = FStyle.Get() ? FStyle.Get() : (scene ? scene->GetStyle() : nullptr);
    auto* popupScene = new TsxScene(form.get());
    popupScene->SetTransparency(true);
    popupScene->SetParent(form.get());
    popupScene->SetAlign(alClient);
    popupScene->SetStyle(style);

    FPopupForm.Reset(form.get());
    form->SetPopup(this);
    form->SetClosing(false);
    // The way home is recorded before the pop-up leaves its parent. FWasRoot lets ClosePopup
    // return a root to its scene's roots.
    FSavedParent.Set(Parent());
    FSavedIndex = GetIndex();
    FWasRoot = !Parent();
    FSavedScene = TsxSceneRef(scene);
    // Placed before Show, so the window appears where it belongs.
    ApplyPlacement();

    SetVisible(true);
    // A root leaves its scene's roots; a child leaves its parent.
    if (!Parent() && scene) scene->RemoveObject(this);
    popupScene->AddObject(this);
    SetSceneRecursive(popupScene);
    SetResource(Resource());
    TWeakRef<TsxPopup> self(this);
    // Ownership passes to the window itself. If Show frees the pop-up, nothing after this line
    // touches it.
    form.release()->Show();
    if (!self) return;
    popupScene->SetFocus();
    FIsOpen = true;
    RaiseOpenTrigger(false);
    // The follow timer exists only with both DragWithParent and StaysOpen; it re-places the window
    // every FollowInterval, and ClosePopup frees it first.
    if (FDragWithParent && FStaysOpen) {
        FFollowTimer = new TsxTimer(this);
        FFollowTimer->SetInterval(FollowInterval);
        FFollowTimer->SetOnTimer(Method<&TsxPopup::FollowTimer>(this));
        FFollowTimer->SetEnabled(true);
    }
}

void TsxPopup::ClosePopup() {
    TsxPopupForm* form = FPopupForm.Get();
    // A call made while already closing, or while closed, does nothing.
    if (FClosing || !form) return;
    FreeAndNil(FFollowTimer);
    FClosing = true;
    FIsOpen = false;
    // Taken before the animation, this decides whether to wait and whether to go back to the
    // parent. A pop-up being destroyed still gets its home scene back below.
    const bool destroying = InState(csDestroying);
    TWeakRef<TsxPopupForm> window(form);
    // Nothing waits for the closing animation while the pop-up or its window goes.
    if (!destroying && !form->InState(csDestroying)) {
        TWeakRef<TsxPopup> self(this);
        // The closing animation runs the event loop: anything may go meanwhile.
        RaiseOpenTrigger(true);
        if (!self) {
            // The pop-up went during the animation: its window is freed later, unless it is
            // closing and freeing itself.
            if (TsxPopupForm* left = window.Get(); left && !left->Closing()) DeferredFree(left);
            return;
        }
    }
    SetVisible(false);
    if (TsxCustomScene* popupScene = PopupScene()) popupScene->RemoveObject(this);
    Scale()->SetPoint(FSavedScale);
    Position()->SetPoint(FSavedPosition);
    IsxScene* home = FSavedScene.Get();
    if (!destroying) {
        // A parent freed meanwhile leaves the pop-up without one.
        if (TsxObject* parent = FSavedParent.Get()) {
            parent->AddObject(this);
            // Puts the pop-up back at its old place among its siblings.
            SetIndex(FSavedIndex);
        } else if (FWasRoot && home) {
            home->AddObject(this);
        }
    }
    SetSceneRecursive(home);
    // The window is read again, since the animation may have freed it.
    form = window.Get();
    FPopupForm.Reset();
    if (form) {
        form->SetPopup(nullptr);
        // A window closing by itself frees itself.
        if (!form->Closing()) {
            form->Hide();
            DeferredFree(form);
        }
    }
    // Cleared last, so a Popup attempted at any earlier point of this close was refused.
    FClosing = false;
    FSavedParent.Set(nullptr);
    FSavedScene = TsxSceneRef();
}

TModalResult TsxPopup::PopupModal() {
    if (FClosing) {
        FIsOpen = false;
        return mrNone;
    }
    if (FPopupForm.Get()) {
        // A second call while the loop runs ends the loop with mrCancel; the first call's own
        // ClosePopup then closes the window.
        if (FModalRunning) {
            FModalResult = mrCancel;
            FModalRunning = false;
        } else {
            ClosePopup();
        }
        return mrNone;
    }
    // Forced on so that deactivation cannot close the window and end the loop; it is not reset
    // afterwards.
    SetStaysOpen(true);
    Popup();
    FModalResult = mrNone;
    FModalRunning = true;
    TWeakRef<TsxPopup> self(this);
    TApplication* app = Application();
    // Each pass handles one message, re-places the window so it follows its target, and takes any
    // modal result from the form.
    while (FModalResult == mrNone && FModalRunning) {
        if (!app || app->Terminated()) {
            FModalResult = mrCancel;
            if (TsxPopupForm* form = FPopupForm.Get()) form->SetModalResult(mrCancel);
            break;
        }
        app->HandleMessage();
        // The pop-up was freed during the message: return without touching any member.
        if (!self) return mrCancel;
        TsxPopupForm* form = FPopupForm.Get();
        if (!form) {
            // The window went (closed by the window system, or freed).
            FModalResult = mrCancel;
            break;
        }
        ApplyPlacement();
        if (form->ModalResult() != mrNone) FModalResult = form->ModalResult();
    }
    FModalRunning = false;
    ClosePopup();
    return FModalResult;
}

// Painting and focus ------------------------------------------------------------------

void TsxPopup::Paint() { sxPaintLayoutDesignFrame(*this); }

void TsxPopup::KillFocus() {
    TsxControl::KillFocus();
    // Losing the focus closes the pop-up whatever StaysOpen says.
    ClosePopup();
}

// TsxMessagePopup -----------------------------------------------------------------------

TsxMessagePopup::TsxMessagePopup(TComponent* AOwner) : TsxPopup(AOwner) {
    SetStaysOpen(true);
    SetDragWithParent(true);
}

void TsxMessagePopup::DeclareProperties(TPropertyList& p) {
    using T = TsxMessagePopup;
    p.Bool("StaysOpen", &T::StaysOpen, &T::SetStaysOpen).Default(true);
    p.Bool("DragWithParent", &T::DragWithParent, &T::SetDragWithParent).Default(true);
}

void TsxMessagePopup::ApplyPlacement() {
    if (!PopupForm() || PlaceByPointOrMouse()) return;
    if (TsxVisualObject* target = PlacementTarget(); target && target->Scene()) {
        // Only an explicit PlacementTarget counts here, not the parent. The offset centres the
        // pop-up on it: a target 200 wide and a pop-up 120 wide give (200 - 120) / 2 = 40.
        // FHorizontalOffset is not used.
        PlaceAgainst(*target, (target->Width() - Width()) / 2);
        return;
    }
    TCustomForm* form = HostForm();
    if (!form) {
        TsxPopup::ApplyPlacement();
        return;
    }
    // Hangs centred from the top edge of the owner form's client area.
    const TPoint origin = form->ClientToScreen({0, 0});
    const float x = static_cast<float>(origin.X), y = static_cast<float>(origin.Y);
    // R is a zero-height line at the client area's top edge, so Bottom puts the window right under
    // it. A form 800 wide and a pop-up 300 wide give an offset of 250.
    PlaceOnScreen({x, y, x + Width(), y}, (static_cast<float>(form->Width()) - Width()) / 2);
}

TCustomForm* TsxMessagePopup::HostForm() const {
    // The owner when it is a form; otherwise the form of the control that hosts the home scene.
    // The home scene is used because, while open, Scene() is the window's scene.
    if (auto* form = dynamic_cast<TCustomForm*>(Owner())) return form;
    IsxScene* home = HomeScene();
    auto* host = home ? dynamic_cast<TControl*>(home->GetComponent()) : nullptr;
    return host ? host->GetParentForm() : nullptr;
}

TModalResult TsxMessagePopup::PopupModal() {
    IsxScene* scene = Scene();
    TsxObject* first = scene ? scene->GetRoot() : nullptr;
    // The home scene's first root is disabled for the loop unless it is this pop-up. Its former
    // state is restored only if it still exists.
    TsxVisualObject* root = first && first != this ? first->AsVisual() : nullptr;
    TWeakRef<TsxVisualObject> rootRef(root);
    const bool wasEnabled = root && root->Enabled();
    if (root) root->SetEnabled(false);
    const TModalResult result = TsxPopup::PopupModal();
    if (TsxVisualObject* back = rootRef.Get()) back->SetEnabled(wasEnabled);
    return result;
}

// Unit -----------------------------------------------------------------------------------

namespace {
void InitializeSxPopup() {
    // Registers both pop-up classes under the "Popup" group.
    sxRegisterObjects("Popup", {TsxPopup::StaticClass(), TsxMessagePopup::StaticClass()});
}
}  // namespace

void RegisterPopupUnit() {
    RegisterSceneUnits();
    // Registers the scene units first, then this unit, which depends on sx_scene and runs
    // InitializeSxPopup.
    RegisterUnit("sx_popup", {"sx_scene"}, &InitializeSxPopup, nullptr);
}
