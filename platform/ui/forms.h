// Forms: top-level windows with a caption, a place on the screen, a modal
// result, closing with a close query, and the owner chain that controls on
// them search. A form's own class is read from its stored form:
//
//   class TfrmMain : public TForm { SX_CLASS(TfrmMain, TForm) ... };
//   TfrmMain* main = CreateForm<TfrmMain>(nullptr, "frmmain");  // OnCreate has run
//   Application()->SetMainForm(main);
//   main->Show();
//   Application()->Run();  // until the main form closes
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/size_constraints.h"

class TReader;
class TStream;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;
constexpr TModalResult mrClose = 11;

SX_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)
SX_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
        poMainFormCenter, poOwnerFormCenter)
SX_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
SX_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop, fsSplash, fsSystemStayOnTop)

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;

// The designer a design-time host attaches to a form while it edits it; a
// form of a running program has none. The form does not own it.
class THostFormDesigner : public TObject {
    SX_CLASS(THostFormDesigner, TObject)
public:
    // The form was changed.
    virtual void Modified() = 0;
    // Selects Component and nothing else on the form.
    virtual void SelectOnlyThisComponent(TComponent* Component) = 0;
    // A component name built from BaseName that the form does not use yet.
    virtual std::string CreateUniqueComponentName(const std::string& BaseName) = 0;
};

class TCustomForm : public TWinControl {
    SX_CLASS(TCustomForm, TWinControl)
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    static void DeclareProperties(TPropertyList& p);

    // While the form is whole: the pending edits are stored (see Close),
    // OnDestroy, and a modal loop of the form ends.
    void BeforeDestruction() override;

    // Reads the form's stored properties, children and handler names into
    // this instance (a binary component stream; resources are converted to
    // it when the program is built). Raises what reading raises. A stored
    // name the owner already holds becomes Name_1, Name_2, ..., so that one
    // stored form can make several windows at once.
    void LoadFromStream(TStream& Stream);
    // EResNotFound when there is no resource of that name.
    void LoadFromResource(std::string_view Name);
    // The bytes of the stored form last read into this form; empty for a
    // form made in code.
    const std::vector<std::uint8_t>& StoredForm() const { return FStoredForm; }
    // Fires OnCreate; CreateForm calls it once the form is read.
    virtual void DoCreate();
    // The child controls, then the owned components that have no parent of
    // their own (menus, style resources, timers).
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value);
    // The window is composed with the desktop through its alpha channel: what
    // its controls leave transparent shows what lies behind the window. Takes
    // effect for a window not yet shown.
    bool Translucent() const { return FTranslucent; }
    void SetTranslucent(bool Value);
    // False: a helper window (a pop-up) left out of task bars and window lists.
    bool ShowInTaskBar() const { return FShowInTaskBar; }
    void SetShowInTaskBar(bool Value);
    // The limits of the form's size, kept by SetBounds and by the window.
    TSizeConstraints* Constraints() const { return FConstraints.get(); }
    void SetConstraints(TSizeConstraints* Value) { FConstraints->Assign(Value); }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    int ClientWidth() const { return Width(); }
    void SetClientWidth(int Value) { SetWidth(Value); }
    int ClientHeight() const { return Height(); }
    void SetClientHeight(int Value) { SetHeight(Value); }

    bool IsShowing() const override { return Visible(); }
    // The form shown on the screen, placed as Position says the first time.
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Raises a shown form above the other windows and activates it; nothing
    // for a hidden one.
    void BringToFront();
    // Shows the form and runs the event loop until a modal result is set and
    // the close query agrees, then hides it. mrCancel when the form is freed
    // meanwhile or the application terminates. EInvalidOperation for a form
    // already showing.
    TModalResult ShowModal();
    bool IsModal() const { return FModalLoop != nullptr; }
    TModalResult ModalResult() const { return FModalResult; }
    // A modal form leaves its loop once this is not mrNone.
    virtual void SetModalResult(TModalResult Value);
    // A modal form: ModalResult := mrCancel. Otherwise, when CloseQuery agrees,
    // the pending edits are stored (StorePendingEdits: a data set posts its
    // record), then OnClose chooses what happens (hide by
    // default, free, minimize, nothing); closing the application's main form
    // ends the application. An edit that cannot be stored is shown
    // (ReportCurrentException) and the form stays open. A modal form stores
    // its edits the same way before it leaves its loop.
    void Close();
    // OnCloseQuery's answer (true without a handler).
    virtual bool CloseQuery();
    // Frees the form once its events have returned.
    void Release();

    // The host's designer of this form; nil in a running program and once the
    // designer is freed.
    THostFormDesigner* Designer() const { return FDesigner.Get(); }
    void SetDesigner(THostFormDesigner* Value) { FDesigner.Reset(Value); }

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    bool IsTopLevel() const override { return true; }
    void CreateHandle() override;
    void VisibleChanged() override;
    void WindowCloseRequested() override { Close(); }
    virtual void DoClose(TCloseAction& Action);

private:
    friend TCustomForm* CreateFormCopy(const TCustomForm& Form);
    struct TModalLoop;
    void ReadStoredForm(TStream& Stream, const TEvent<void(TReader*, TComponent*, std::string&)>& OnSetName);
    void ApplyWindowFlags();
    void ConstraintsChanged(TObject* Sender);
    void PlaceOnFirstShow();
    // CloseQuery and OnClose for a modal result; false keeps the form open.
    bool CloseModal(TCloseAction& Action);
    // The editors on the form hand over what they hold; then the holders they
    // edit, wherever those are owned, and those the form owns store their
    // edits. Raises when one cannot.
    void StorePendingEdits();
    // False, the reason shown, when StorePendingEdits raises.
    bool StoreEditsBeforeClosing();

    std::string FCaption;
    TPosition FPosition = poDesigned;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TFormStyle FFormStyle = fsNormal;
    bool FTranslucent = false;
    bool FShowInTaskBar = true;
    bool FPlaced = false;
    TModalResult FModalResult = mrNone;
    TModalLoop* FModalLoop = nullptr;
    std::vector<std::uint8_t> FStoredForm;
    TOwned<TSizeConstraints> FConstraints;
    TWeakRef<THostFormDesigner> FDesigner;
};

class TForm : public TCustomForm {
    SX_CLASS(TForm, TCustomForm)
public:
    using TCustomForm::TCustomForm;
};

// The first form among Component's owners (its owner, that owner's owner, ...);
// nullptr when there is none.
TCustomForm* FindOwnerForm(TComponent* Component);

// A new, independent form of Form's class, owned by the application and read
// from the stored form Form was read from (none for a form made in code),
// after which OnCreate fires. nullptr when the class cannot be created from
// its class reference; what reading raises passes on, the half-read copy freed.
TCustomForm* CreateFormCopy(const TCustomForm& Form);

// A new form of class T owned by AOwner, read from the resource named
// ResourceName (none when empty), after which OnCreate fires.
template <class T>
T* CreateForm(TComponent* AOwner, std::string_view ResourceName = {}) {
    TOwned<T> form(new T(AOwner));
    if (!ResourceName.empty()) form->LoadFromResource(ResourceName);
    form->DoCreate();
    return form.release();
}
