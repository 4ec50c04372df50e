/*
 * Binds one TsxControl to an action. Each Is...Linked check compares a control property with the
 * action's current value, and each setter writes to the control only while that check holds, so a
 * property edited on the control itself stops following the action. Caption and hint are UTF-8 on
 * the action and converted to UTF-16 for the control.
 */
#include "scene/sx_scene_control_action_link.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "scene/isx_text_control.h"
#include "scene/sx_scene_control.h"

TsxControlActionLink::TsxControlActionLink(TObject* AClient) { AssignClient(AClient); }

void TsxControlActionLink::AssignClient(TObject* AClient) {
    auto* control = dynamic_cast<TsxControl*>(AClient);
    // The client is fixed here once, and every later method dereferences FClient without a null
    // check, so this throw is what keeps that sound.
    if (!control) throw EInvalidCast(rtlmsg::InvalidCast);
    FClient = control;
}

bool TsxControlActionLink::DoShowHint(std::string& HintStr) {
    if (TCustomAction* action = CustomAction()) action->DoHint(HintStr);
    return true;
}

bool TsxControlActionLink::IsCaptionLinked() {
    TCustomAction* action = CustomAction();
    auto* text = dynamic_cast<IsxTextControl*>(FClient);
    // A control that is not an IsxTextControl never has a linked caption, so SetCaption does
    // nothing for it.
    return action && text && text->GetText() == UTF8ToUTF16(action->Caption());
}

bool TsxControlActionLink::IsEnabledLinked() {
    TCustomAction* action = CustomAction();
    return action && action->Enabled() == FClient->Enabled();
}

bool TsxControlActionLink::IsHintLinked() {
    TCustomAction* action = CustomAction();
    return action && UTF8ToUTF16(action->Hint()) == FClient->Hint();
}

bool TsxControlActionLink::IsVisibleLinked() {
    TCustomAction* action = CustomAction();
    return action && action->Visible() == FClient->Visible();
}

bool TsxControlActionLink::IsOnExecuteLinked() {
    // The handlers' objects are not compared: the same method of another
    // form still counts as the action's handler.
    return Action() && FClient->OnClick.Code() == Action()->OnExecute().Code();
}

void TsxControlActionLink::SetCaption(const std::string& Value) {
    if (IsCaptionLinked()) dynamic_cast<IsxTextControl*>(FClient)->SetText(UTF8ToUTF16(Value));
}

void TsxControlActionLink::SetEnabled(bool Value) {
    if (IsEnabledLinked()) FClient->SetEnabled(Value);
}

void TsxControlActionLink::SetHint(const std::string& Value) {
    if (IsHintLinked()) FClient->SetHint(UTF8ToUTF16(Value));
}

void TsxControlActionLink::SetVisible(bool Value) {
    if (IsVisibleLinked()) FClient->SetVisible(Value);
}

void TsxControlActionLink::SetOnExecute(const TNotifyEvent& Value) {
    if (IsOnExecuteLinked()) FClient->OnClick = Value;
}
