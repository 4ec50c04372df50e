/*
 * Top-level windows built on TWinControl. A form reads itself from a stored stream and keeps those
 * bytes, so that a copy can later be read from them. It maps its border, style and translucency
 * settings onto Qt window flags on its handle. Showing places the window once, according to
 * Position. ShowModal runs a nested QEventLoop, which SetModalResult, Close or the form's
 * destruction ends. Closing, modal or not, asks OnCloseQuery and stores pending edits; OnClose
 * then chooses between hiding, minimizing and freeing, and freeing is deferred through Release.
 */
#include "platform/ui/forms.h"

#include <QEventLoop>

#include <vector>

#include "platform/rtl/filer.h"
#include "platform/rtl/pending_edits.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/screen.h"
#include "platform/ui/widget_handle.h"

namespace {
constexpr int ReaderBufferSize = 4096;
}  // namespace

struct TCustomForm::TModalLoop {
    QEventLoop Loop;
};

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner), FConstraints(new TSizeConstraints) {
    // A form shows when asked to.
    SetVisible(false);
    // Each change to Constraints re-clamps the bounds and updates the handle's limits through
    // ConstraintsChanged.
    FConstraints->OnChange = Method<&TCustomForm::ConstraintsChanged>(this);
}

TCustomForm::~TCustomForm() = default;

void TCustomForm::DeclareProperties(TPropertyList& p) {
    using T = TCustomForm;
    p.String("Caption", &T::Caption, &T::SetCaption);
    p.Integer("ClientWidth", &T::ClientWidth, &T::SetClientWidth).Stored(false);
    p.Integer("ClientHeight", &T::ClientHeight, &T::SetClientHeight).Stored(false);
    p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle).Default(bsSizeable);
    p.Object("Constraints", &T::Constraints, &T::SetConstraints);
    p.Enum("FormStyle", &T::FormStyle, &T::SetFormStyle).Default(fsNormal);
    p.Enum("Position", &T::Position, &T::SetPosition).Default(poDesigned);
    p.Bool("Translucent", &T::Translucent, &T::SetTranslucent).Default(false);
    p.Event("OnClose", &T::OnClose);
    p.Event("OnCloseQuery", &T::OnCloseQuery);
    p.Event("OnCreate", &T::OnCreate);
    p.Event("OnDestroy", &T::OnDestroy);
    p.Event("OnHide", &T::OnHide);
    p.Event("OnResize", &T::OnResize);
    p.Event("OnShow", &T::OnShow);
    p.Event("OnKeyDown", &T::OnKeyDown);
    p.Event("OnKeyUp", &T::OnKeyUp);
}

// Pending edits are stored first, with failures swallowed, and then OnDestroy runs guarded. The
// form stops being the main form, and a running modal loop is told to exit, so ShowModal finds its
// weak reference cleared and returns mrCancel.
void TCustomForm::BeforeDestruction() {
    // While the controls still exist, so that what they hold is stored too.
    // An edit that cannot be stored stays with its holder, which reports it
    // as it is closed or freed.
    try {
        StorePendingEdits();
    } catch (...) {
    }
    if (OnDestroy) GuardedCall(Application(), [this] { OnDestroy(this); });
    if (Application() && Application()->MainForm() == this) Application()->SetMainForm(nullptr);
    if (FModalLoop) FModalLoop->Loop.exit();
    TWinControl::BeforeDestruction();
}

namespace {
// Gives a form's root a name its owner does not hold yet (Name_1, Name_2, ...):
// a second window read from the same stored form, or a copy.
struct TCopyNamer : TObject {
    TComponent* Root = nullptr;
    void SetName(TReader* Reader, TComponent* Component, std::string& Name) {
        // Only the root is renamed, and only when it has an owner; the other components keep their
        // stored names.
        TComponent* owner = Component == Root ? Root->Owner() : nullptr;
        if (!owner || Name.empty()) return;
        const std::string base = Name;
        // Stops at a name that no component of the owner holds, or one held by the root itself:
        // "Main" becomes "Main_1", or "Main_2" if "Main_1" is taken too.
        for (int n = 1; owner->FindComponent(Name) && owner->FindComponent(Name) != Root; ++n)
            Name = base + "_" + std::to_string(n);
    }
};
}  // namespace

void TCustomForm::LoadFromStream(TStream& Stream) {
    TCopyNamer namer;
    namer.Root = this;
    ReadStoredForm(Stream, Method<&TCopyNamer::SetName>(&namer));
}

void TCustomForm::ReadStoredForm(TStream& Stream, const TSetNameEvent& OnSetName) {
    // Kept, so that a copy of the form can be read from the same bytes.
    const std::int64_t start = Stream.Position();
    TMemoryStream stored;
    if (const std::int64_t remaining = Stream.Size() - start; remaining > 0) stored.CopyFrom(Stream, remaining);
    Stream.SetPosition(start);
    TReader reader(Stream, ReaderBufferSize);
    reader.OnSetName = OnSetName;
    reader.ReadRootComponent(this);
    FStoredForm = stored.Bytes();
}

TCustomForm* CreateFormCopy(const TCustomForm& Form) {
    TComponent* made = nullptr;
    try {
        // The copy belongs to Application. A class that cannot create a component, or that makes
        // something other than a form, gives nullptr. TOwned frees the copy if reading or OnCreate
        // throws.
        made = Form.ClassType()->CreateComponent(Application());
    } catch (const EComponentError&) {
        return nullptr;
    }
    TOwned<TCustomForm> copy(dynamic_cast<TCustomForm*>(made));
    if (!copy) {
        FreeObject(made);
        return nullptr;
    }
    // A form never read from a stream has no stored bytes, so the copy stays as its constructor
    // made it.
    if (!Form.StoredForm().empty()) {
        TMemoryStream stream;
        stream.WriteBuffer(Form.StoredForm().data(), static_cast<std::int64_t>(Form.StoredForm().size()));
        stream.SetPosition(0);
        TCopyNamer namer;
        namer.Root = copy.get();
        copy->ReadStoredForm(stream, Method<&TCopyNamer::SetName>(&namer));
    }
    copy->DoCreate();
    return copy.release();
}

void TCustomForm::LoadFromResource(std::string_view Name) {
    TResourceStream stream(Name);
    LoadFromStream(stream);
}

void TCustomForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    TWinControl::GetChildren(Proc, Root);
    // After the controls, components without a parent are reported too; looping over a copy of the
    // list lets Proc change the component list.
    for (TComponent* component : std::vector<TComponent*>(ComponentList()))
        if (!component->HasParent()) Proc(component);
}

void TCustomForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TCustomForm::SetCaption(const std::string& Value) {
    FCaption = Value;
    if (Handle()) Handle()->setWindowTitle(QString::fromStdString(Value));
}

void TCustomForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Width and height are clamped by Constraints before the base sets them, so every change of
    // bounds keeps to them.
    TWinControl::SetBounds(ALeft, ATop, FConstraints->ConstrainWidth(AWidth), FConstraints->ConstrainHeight(AHeight));
}

void TCustomForm::ConstraintsChanged(TObject* Sender) {
    // Reapplying the current bounds clamps them to the new limits; on the handle, a maximum of 0
    // means no upper limit.
    SetBounds(Left(), Top(), Width(), Height());
    if (!Handle()) return;
    Handle()->setMinimumSize(FConstraints->MinWidth(), FConstraints->MinHeight());
    Handle()->setMaximumSize(FConstraints->MaxWidth() > 0 ? FConstraints->MaxWidth() : QWIDGETSIZE_MAX,
                             FConstraints->MaxHeight() > 0 ? FConstraints->MaxHeight() : QWIDGETSIZE_MAX);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    ApplyWindowFlags();
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
    if (FFormStyle == Value) return;
    FFormStyle = Value;
    ApplyWindowFlags();
}

void TCustomForm::SetTranslucent(bool Value) {
    if (FTranslucent == Value) return;
    FTranslucent = Value;
    ApplyWindowFlags();
}

void TCustomForm::SetShowInTaskBar(bool Value) {
    if (FShowInTaskBar == Value) return;
    FShowInTaskBar = Value;
    ApplyWindowFlags();
}

void TCustomForm::CreateHandle() {
    TWinControl::CreateHandle();
    if (!Handle()) return;
    Handle()->setWindowTitle(QString::fromStdString(FCaption));
    ApplyWindowFlags();
    // A window without limits is left as the platform makes it.
    if (FConstraints->MinWidth() || FConstraints->MinHeight() || FConstraints->MaxWidth() || FConstraints->MaxHeight())
        ConstraintsChanged(FConstraints.get());
}

void TCustomForm::ApplyWindowFlags() {
    TWidgetHandle* widget = Handle();
    if (!widget) return;
    // The flags are rebuilt each time. bsDialog gives a dialog. The tool borders, or leaving the
    // task bar, give a tool window, which drops the dialog flag. bsNone adds the frameless hint,
    // and both stay-on-top styles add the on-top hint.
    Qt::WindowFlags flags = FBorderStyle == bsDialog ? Qt::Dialog : Qt::Window;
    if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin || !FShowInTaskBar) flags = Qt::Tool;
    if (FBorderStyle == bsNone) flags |= Qt::FramelessWindowHint;
    if (FFormStyle == fsStayOnTop || FFormStyle == fsSystemStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // Changing the flags hides a shown window; show it again.
    const bool shown = widget->isVisible();
    // The flags are set only when they differ, because setting them hides the window.
    if (widget->windowFlags() != flags) widget->setWindowFlags(flags);
    widget->setAttribute(Qt::WA_TranslucentBackground, FTranslucent);
    widget->setAttribute(Qt::WA_NoSystemBackground, FTranslucent);
    if (shown && !widget->isVisible()) widget->show();
}

void TCustomForm::PlaceOnFirstShow() {
    // Runs once per form, so later shows keep the window wherever it was moved.
    if (FPlaced) return;
    FPlaced = true;
    TRect area = ScreenWorkArea();
    if (FPosition == poOwnerFormCenter || FPosition == poMainFormCenter) {
        // poOwnerFormCenter uses the owning form and falls back to the main form; poMainFormCenter
        // uses the main form. A form never centers on itself, and then the work area is used.
        const TCustomForm* around = FPosition == poOwnerFormCenter ? FindOwnerForm(this) : nullptr;
        if (!around && Application()) around = Application()->MainForm();
        if (around && around != this) area = around->BoundsRect();
    } else if (FPosition != poScreenCenter && FPosition != poDesktopCenter) {
        return;
    }
    // An empty area leaves the bounds unchanged.
    if (area == TRect{}) return;
    // Centers the current size: an area from 0 to 1920 with a width of 800 puts Left at 560.
    SetBounds(area.Left + (area.Right - area.Left - Width()) / 2, area.Top + (area.Bottom - area.Top - Height()) / 2,
              Width(), Height());
}

void TCustomForm::VisibleChanged() {
    if (Visible()) {
        // Showing creates the handle when needed, and OnShow fires after the window is shown;
        // OnHide fires only when a visible handle was hidden.
        HandleNeeded();
        if (!Handle()) return;
        PlaceOnFirstShow();
        Handle()->show();
        if (OnShow) OnShow(this);
    } else if (Handle() && Handle()->isVisible()) {
        Handle()->hide();
        if (OnHide) OnHide(this);
    }
}

void TCustomForm::BringToFront() {
    if (!Visible() || !Handle()) return;
    Handle()->raise();
    Handle()->activateWindow();
}

TModalResult TCustomForm::ShowModal() {
    // A form that is already visible or already modal makes this throw EInvalidOperation.
    if (Visible() || FModalLoop) throw EInvalidOperation("Cannot make a visible window modal");
    // The weak reference detects the form being freed inside the loop; once that has happened no
    // member is touched, and the result is mrCancel.
    TWeakRef<TCustomForm> self(this);
    TModalLoop loop;
    FModalLoop = &loop;
    FModalResult = mrNone;
    HandleNeeded();
    if (Handle()) Handle()->setWindowModality(Qt::ApplicationModal);
    TCloseAction action = caHide;
    try {
        Show();
        for (;;) {
            // The loop is entered only while the form lives, no result is set and the application
            // is not terminating; a result set through SetModalResult, or the form's destruction,
            // ends it.
            if (self && FModalResult == mrNone && !(Application() && Application()->Terminated())) loop.Loop.exec();
            if (!self) return mrCancel;
            if (FModalResult == mrNone) {
                // The loop ended for another reason: the application terminates.
                FModalResult = mrCancel;
                break;
            }
            action = caHide;
            // A result closes the form only when CloseModal agrees; a refused close clears the
            // result and loops again, so the window stays up.
            if (CloseModal(action)) break;
            if (!self) return mrCancel;
            FModalResult = mrNone;
        }
    } catch (...) {
        // On an exception the loop pointer is cleared while the form lives, and the exception goes
        // on.
        if (self) FModalLoop = nullptr;
        throw;
    }
    FModalLoop = nullptr;
    const TModalResult result = FModalResult;
    Hide();
    // Modality changes take effect on a hidden window only.
    if (self && Handle()) Handle()->setWindowModality(Qt::NonModal);
    // caFree from OnClose frees the form, deferred, only after the result has been taken.
    if (self && action == caFree) Release();
    return result;
}

bool TCustomForm::CloseModal(TCloseAction& Action) {
    TWeakRef<TCustomForm> self(this);
    // Each handler may free the form, so the weak reference is checked after every step; caNone
    // from OnClose keeps the form open.
    if (!CloseQuery() || !self) return false;
    if (!StoreEditsBeforeClosing() || !self) return false;
    DoClose(Action);
    return self && Action != caNone;
}

void TCustomForm::SetModalResult(TModalResult Value) {
    FModalResult = Value;
    // mrNone is stored without ending the loop.
    if (Value != mrNone && FModalLoop) FModalLoop->Loop.exit();
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action) {
    if (OnClose) OnClose(this, Action);
}

void TCustomForm::Close() {
    // Closing a modal form only sets mrCancel; the close query and OnClose then run inside
    // ShowModal, through CloseModal.
    if (FModalLoop) {
        SetModalResult(mrCancel);
        return;
    }
    TWeakRef<TCustomForm> self(this);
    if (!CloseQuery() || !self) return;
    if (!StoreEditsBeforeClosing() || !self) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (!self || action == caNone) return;
    // Closing the main form with any action other than caNone terminates the application.
    const bool isMain = Application() && Application()->MainForm() == this;
    switch (action) {
        case caMinimize:
            if (Handle()) Handle()->showMinimized();
            break;
        case caFree:
            Release();
            break;
        default:
            Hide();
            break;
    }
    if (isMain) Application()->Terminate();
}

void TCustomForm::StorePendingEdits() {
    // Edits handed over to this form are gathered with those of the holders it owns and stored
    // together; a failure throws.
    TPendingEdits edits;
    HandOverPendingEdits(edits);
    edits.AddOwnedHolders(*this);
    edits.Store();
}

bool TCustomForm::StoreEditsBeforeClosing() {
    try {
        StorePendingEdits();
    } catch (...) {
        // A failure is reported against this form and refuses the close.
        ReportCurrentException(this);
        return false;
    }
    return true;
}

// Freeing is deferred, so a form can release itself from its own event handler.
void TCustomForm::Release() { DeferredFree(this); }

TCustomForm* FindOwnerForm(TComponent* Component) {
    // Starts at the owner, so a form passed in gives its owning form, not itself; the result is
    // nullptr when no owner up the chain is a form.
    for (TComponent* c = Component ? Component->Owner() : nullptr; c; c = c->Owner())
        if (auto* form = dynamic_cast<TCustomForm*>(c)) return form;
    return nullptr;
}
