// Pop-up windows: a control whose content opens in a window of its own,
// placed against a target object (the drop-down of a combo box, a panel
// hanging from a form's top edge).
//
// While open, the pop-up leaves its scene for a transparent scene that fills a
// borderless, stay-on-top TsxPopupForm; it closes when that window loses the
// activation (unless StaysOpen), when it loses the focus, on Escape, when
// IsOpen goes False, on a second Popup and when it is freed, and then goes
// back to its parent and scene. PopupModal runs the event loop until the
// window's form gets a modal result.
//
// The window is freed after the event that closed it has returned, so a
// pop-up may close from inside its own events (a pick on release, focus loss,
// deactivation, Escape).
#pragma once

#include <string>

#include "platform/ui/forms.h"
#include "platform/ui/popup_form.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_link.h"
#include "scene/sx_scene_resources.h"

class TsxBounds;
class TsxCustomScene;
class TsxPopup;
class TsxTimer;

// Where a pop-up's window goes relative to its target.
SX_ENUM(TsxPlacement, sxPlacementBottom, sxPlacementTop, sxPlacementLeft, sxPlacementRight, sxPlacementCenter,
        sxPlacementAbsolute, sxPlacementMouse)

// The window of an open pop-up. Deactivated, it closes a pop-up that does not
// stay open; closed by the window system or by Escape outside a modal loop, it
// frees itself and closes its pop-up.
class TsxPopupForm : public TPopupForm {
    SX_CLASS(TsxPopupForm, TPopupForm)
public:
    explicit TsxPopupForm(TComponent* AOwner);
    ~TsxPopupForm() override;

    TsxPopup* Popup() const { return FPopup.Get(); }
    void SetPopup(TsxPopup* Value) { FPopup.Set(Value); }
    // The form closes itself (and frees itself afterwards).
    bool Closing() const { return FClosing; }
    void SetClosing(bool Value) { FClosing = Value; }

    // A pop-up still inside goes back home first.
    void BeforeDestruction() override;
    // Outside its pop-up's modal loop a modal result closes the window.
    void SetModalResult(TModalResult Value) override;

protected:
    void Deactivate() override;
    void DoClose(TCloseAction& Action) override;

private:
    TsxLink<TsxPopup> FPopup;
    bool FClosing = false;
};

class TsxPopup : public TsxControl {
    SX_CLASS(TsxPopup, TsxControl)
public:
    // Hidden until opened.
    explicit TsxPopup(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // Closes first.
    void BeforeDestruction() override;

    bool IsOpen() const { return FIsOpen; }
    // Opens or closes; stays False at design time.
    void SetIsOpen(bool Value);
    TsxPlacement Placement() const { return FPlacement; }
    void SetPlacement(TsxPlacement Value) { FPlacement = Value; }
    // nullptr: the parent.
    TsxVisualObject* PlacementTarget() const { return FPlacementTarget.Get(); }
    void SetPlacementTarget(TsxVisualObject* Value) { FPlacementTarget.Set(Value); }
    // Relative to the target, or in screen coordinates without one.
    TsxBounds* PlacementRectangle() const { return FPlacementRectangle.get(); }
    // Copies the four values.
    void SetPlacementRectangle(TsxBounds* Value);
    float HorizontalOffset() const { return FHorizontalOffset; }
    void SetHorizontalOffset(float Value) { FHorizontalOffset = Value; }
    float VerticalOffset() const { return FVerticalOffset; }
    void SetVerticalOffset(float Value) { FVerticalOffset = Value; }
    // Not closed when its window is deactivated.
    bool StaysOpen() const { return FStaysOpen; }
    void SetStaysOpen(bool Value) { FStaysOpen = Value; }
    // With StaysOpen: the window follows its target while open.
    bool DragWithParent() const { return FDragWithParent; }
    void SetDragWithParent(bool Value) { FDragWithParent = Value; }
    // The styles of the window's scene; nullptr: those of the pop-up's scene.
    TsxResources* Style() const { return FStyle.Get(); }
    void SetStyle(TsxResources* Value);

    // Moves the window where the placement properties say.
    virtual void ApplyPlacement();
    // Opens with StaysOpen set and runs the event loop until the window's form
    // gets a modal result; mrCancel when the window goes or the application
    // terminates. 0 when the pop-up was closing or open already (which ends a
    // running modal loop with mrCancel, or else closes it).
    virtual TModalResult PopupModal();
    // Opens; closes instead when the window exists.
    virtual void Popup();
    // Closes and goes back to its parent and scene; nothing when closed.
    virtual void ClosePopup();

    // The window and its scene while open.
    TsxPopupForm* PopupForm() const { return FPopupForm.Get(); }
    TsxCustomScene* PopupScene() const;
    // A modal loop runs.
    bool ModalRunning() const { return FModalRunning; }

    void Paint() override;
    void KillFocus() override;

protected:
    ~TsxPopup() override;

    // The target placement goes against: PlacementTarget, else the parent.
    TsxVisualObject* Target() const;
    // The scene the pop-up came from while open, else its scene.
    IsxScene* HomeScene() const { return FPopupForm.Get() ? FSavedScene.Get() : Scene(); }
    // Absolute and mouse placement; false for the other rules.
    bool PlaceByPointOrMouse();
    // The rules measured from a rectangle R in screen coordinates.
    void PlaceOnScreen(const TsxRect& R, float HorizontalOffset);
    // The same rules in Target's coordinates, from PlacementRectangle or,
    // when that is empty, from Target's own rectangle. Target has a scene.
    void PlaceAgainst(TsxVisualObject& Target, float HorizontalOffset);

private:
    // The window's top-left for the rules measured from a rectangle, in R's
    // coordinates.
    TsxPoint PlacementPoint(const TsxRect& R, float HorizontalOffset) const;
    void MoveWindowTo(int X, int Y);
    void FollowTimer(TObject* Sender);
    void RaiseOpenTrigger(bool Wait);

    bool FIsOpen = false;
    TsxPlacement FPlacement = sxPlacementBottom;
    TsxLink<TsxVisualObject> FPlacementTarget;
    TOwned<TsxBounds> FPlacementRectangle;
    float FHorizontalOffset = 0;
    float FVerticalOffset = 0;
    bool FStaysOpen = false;
    bool FDragWithParent = false;
    TWeakRef<TsxResources> FStyle;

    // While open.
    TWeakRef<TsxPopupForm> FPopupForm;
    TsxLink<TsxObject> FSavedParent;
    TsxSceneRef FSavedScene;
    TsxPoint FSavedScale{1, 1};
    TsxPoint FSavedPosition;
    int FSavedIndex = -1;
    bool FWasRoot = false;
    TsxTimer* FFollowTimer = nullptr;
    bool FClosing = false;
    TModalResult FModalResult = mrNone;
    bool FModalRunning = false;
};

// A panel that hangs centred from the top of its owner form's client area
// (the form of its scene when its owner is no form), or centred below its
// target, and slides in and out as its style animates "IsOpen".
// Modal, it disables its scene's root meanwhile.
class TsxMessagePopup : public TsxPopup {
    SX_CLASS(TsxMessagePopup, TsxPopup)
public:
    // StaysOpen and DragWithParent set.
    explicit TsxMessagePopup(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    void ApplyPlacement() override;
    TModalResult PopupModal() override;

protected:
    ~TsxMessagePopup() override = default;

private:
    TCustomForm* HostForm() const;
};

// Registers the pop-up unit (and those it uses).
void RegisterPopupUnit();
