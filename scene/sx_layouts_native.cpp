// TsxNonSXLayout: a native platform control kept over the layout's area.
#include "platform/rtl/sysutils.h"
#include "platform/ui/controls.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_layouts.h"

namespace {
// Ten checks a second hide the control soon after an ancestor is hidden.
constexpr std::uint32_t VisibilityCheckInterval = 100;
}  // namespace

TsxNonSXLayout::TsxNonSXLayout(TComponent* AOwner) : TsxLayout(AOwner) {
    FVisibilityTimer = new TsxTimer(this);
    FVisibilityTimer->SetEnabled(false);
    FVisibilityTimer->SetInterval(VisibilityCheckInterval);
    FVisibilityTimer->SetOnTimer(Method<&TsxNonSXLayout::VisibilityTimerFired>(this));
}

TsxNonSXLayout::~TsxNonSXLayout() = default;

void TsxNonSXLayout::DeclareProperties(TPropertyList& p) {
    p.Component("NonSXControl", &TsxNonSXLayout::NonSXControl, &TsxNonSXLayout::SetNonSXControl);
}

TControl* TsxNonSXLayout::NonSXControl() const {
    TControl* control = FNonSXControl.Get();
    // A control on its way out is as good as gone.
    return control && !control->InState(csDestroying) ? control : nullptr;
}

void TsxNonSXLayout::SetNonSXControl(TControl* Value) {
    TControl* old = FNonSXControl.Get();
    if (old == Value) return;
    if (old) RemoveFreeNotification(old);
    FNonSXControl.Reset(Value);
    // Heard as Notification when the control starts being freed, wherever it is owned.
    if (Value) FreeNotification(Value);
    WatchControl();
    Realign();
}

void TsxNonSXLayout::WatchControl() {
    TControl* control = NonSXControl();
    if (FVisibilityTimer) FVisibilityTimer->SetEnabled(control && control->Visible());
}

void TsxNonSXLayout::Notification(TComponent* AComponent, TOperation Operation) {
    TsxLayout::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent && AComponent == FNonSXControl.Get()) FNonSXControl.Reset();
}

void TsxNonSXLayout::VisibilityTimerFired(TObject* Sender) { CheckParentVisible(); }

bool TsxNonSXLayout::CheckParentVisible() {
    const bool visible = TsxLayout::CheckParentVisible();
    TControl* control = NonSXControl();
    if (control && control->Visible() != visible) {
        control->SetVisible(visible);
        // Whatever showing set off, the control is asked for again.
        if (TControl* shown = NonSXControl(); shown && shown->Visible()) Realign();
    }
    // A control that shows is watched, also one that was shown before the layout had it.
    WatchControl();
    return visible;
}

void TsxNonSXLayout::Realign() {
    TsxLayout::Realign();
    PlaceControl();
}

void TsxNonSXLayout::RecalcAbsolute() {
    TsxLayout::RecalcAbsolute();
    PlaceControl();
}

void TsxNonSXLayout::PlaceControl() {
    TControl* control = NonSXControl();
    if (!control || !control->Visible()) return;
    const TsxRect r = GetAbsoluteRect();
    control->SetBounds(Round32(r.Left), Round32(r.Top), Round32(r.Right - r.Left), Round32(r.Bottom - r.Top));
}
