// TsxControl: the platform action a control shows and runs.
#include "platform/rtl/utf.h"
#include "platform/ui/actions.h"
#include "scene/isx_text_control.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_control_action_link.h"

TBasicAction* TsxControl::GetAction() const { return FActionLink ? FActionLink->Action() : nullptr; }

// A null action frees the link, so the control follows no action. Otherwise one link is made on
// first use and reused. The control is synced at once and registered to hear when the action is
// freed.
void TsxControl::SetAction(TBasicAction* Value) {
    if (!Value) {
        FActionLink.reset();
        return;
    }
    if (!FActionLink) FActionLink.reset(new TsxControlActionLink(this));
    FActionLink->SetAction(Value);
    FActionLink->OnChange = Method<&TsxControl::DoActionChange>(this);
    // An action still being read may not hold its final values: only values
    // the control has at their defaults take them.
    ActionChange(Value, Value->InState(csLoading));
    Value->FreeNotification(this);
}

void TsxControl::DoActionChange(TObject* Sender) {
    if (Sender && Sender == GetAction()) ActionChange(Sender, false);
}

// With CheckDefaults, a value is taken only where the control still holds its default: empty text
// or text equal to Name, enabled, empty hint, visible, no OnClick. For example, a disabled control
// keeps Enabled false.
void TsxControl::ActionChange(TObject* Sender, bool CheckDefaults) {
    auto* action = dynamic_cast<TCustomAction*>(Sender);
    if (!action) return;
    if (auto* text = dynamic_cast<IsxTextControl*>(this)) {
        const std::u16string current = text->GetText();
        if (!CheckDefaults || current.empty() || current == UTF8ToUTF16(Name()))
            text->SetText(UTF8ToUTF16(action->Caption()));
    }
    if (!CheckDefaults || Enabled()) SetEnabled(action->Enabled());
    if (!CheckDefaults || Hint().empty()) SetHint(UTF8ToUTF16(action->Hint()));
    if (!CheckDefaults || Visible()) SetVisible(action->Visible());
    if (!CheckDefaults || !OnClick) OnClick = action->OnExecute();
}

void TsxControl::InitiateAction() {
    if (FActionLink) FActionLink->Update();
}
