/*
 * Implements the push button's pressing, repeating and clicking. MouseDown starts a press and
 * either flips the toggle, or shows the button pressed and arms the repeat timer. MouseMove keeps
 * a non-toggle press showing pressed only while the pointer is inside. MouseUp ends the press
 * before the base handler gets the release. The repeat timer waits RepeatDelay, then switches
 * itself to RepeatInterval and RepeatTick, and on every tick checks that the press still holds,
 * ending it when the release was lost. Every visible change of the pressed state goes through
 * RaiseIsPressed, which plays the style's "IsPressed" trigger animation and then its effect.
 */
#include "controls/sx_controls_button.h"

#include "platform/ui/actions.h"
#include "platform/ui/screen.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_scene_variant_refs.h"

namespace {
constexpr std::uint32_t RepeatDelay = 500;
constexpr std::uint32_t RepeatInterval = 100;
}  // namespace

TsxCustomButton::TsxCustomButton(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetAutoTranslate(true);
    SetWidth(80);
    SetHeight(22);
    SetAutoCapture(true);
    SetCanFocused(true);
}

TsxCustomButton::~TsxCustomButton() = default;

void TsxCustomButton::DeclareProperties(TPropertyList& p) {
    using T = TsxCustomButton;
    p.Component("Action", &T::GetAction, &T::SetAction);
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    // Before IsPressed, so that a stored pressed toggle reads back pressed.
    p.Bool("StaysPressed", &T::StaysPressed, &T::SetStaysPressed);
    p.Bool("IsPressed", &T::IsPressed, &T::SetIsPressed);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Integer("ModalResult", &T::ModalResult, &T::SetModalResult).Default(0);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Bool("RepeatClick", &T::RepeatClick, &T::SetRepeatClick).Default(false);
}

void TsxCustomButton::RaiseIsPressed() {
    TWeakRef<TsxCustomButton> alive(this);
    StartTriggerAnimation(this, "IsPressed");
    // The effect is applied only if the animation's side effects left the button alive.
    if (alive) ApplyTriggerEffect(this, "IsPressed");
}

void TsxCustomButton::SetIsPressed(bool Value) {
    // Ignored unless StaysPressed is on, and an unchanged value raises nothing.
    if (FStaysPressed && UpdateField(FIsPressed, Value)) RaiseIsPressed();
}

void TsxCustomButton::ApplyStyle() {
    TsxTextControl::ApplyStyle();
    // Replays the trigger, so the new style shows the current state, pressed or released.
    RaiseIsPressed();
}

// Pressing ------------------------------------------------------------------------

void TsxCustomButton::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxCustomButton> alive(this);
    TsxTextControl::MouseDown(Button, Shift, X, Y);
    // The base handler may free the button, and only the left button presses.
    if (!alive || Button != mbLeft) return;
    FPressing = true;
    if (FStaysPressed) {
        // A toggle flips on the press, not on the release.
        FIsPressed = !FIsPressed;
    } else {
        FIsPressed = true;
        // Only non-toggle buttons repeat.
        if (FRepeatClick) StartRepeat();
    }
    RaiseIsPressed();
}

void TsxCustomButton::MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) {
    TWeakRef<TsxCustomButton> alive(this);
    TsxTextControl::MouseMove(Shift, X, Y, Dx, Dy);
    // Toggles ignore moves. Dragging out of a held button shows it released and back in shows it
    // pressed, without ending the press.
    if (!alive || !Shift.Contains(ssLeft) || !FPressing || FStaysPressed) return;
    const bool inside = sxPtInRect({X, Y}, GetLocalRect());
    // The trigger is raised only when the pointer crosses the edge.
    if (inside == FIsPressed) return;
    FIsPressed = inside;
    RaiseIsPressed();
}

void TsxCustomButton::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxCustomButton> alive(this);
    // The press ends first, so the button shows released before the base handler gets the release.
    if (FPressing) EndPress();
    if (alive) TsxTextControl::MouseUp(Button, Shift, X, Y);
}

void TsxCustomButton::EndPress() {
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    FPressing = false;
    // A toggle keeps the state it took at the press.
    if (FStaysPressed) return;
    FIsPressed = false;
    RaiseIsPressed();
}

// Repeating -----------------------------------------------------------------------

void TsxCustomButton::StartRepeat() {
    // The timer is made once, with no owner, and held by FRepeatTimer; later presses reuse it.
    if (!FRepeatTimer) FRepeatTimer.reset(new TsxTimer(nullptr));
    // Disabled while its interval and handler change, then enabled, which arms it afresh for this
    // press.
    FRepeatTimer->SetEnabled(false);
    FRepeatTimer->SetInterval(RepeatDelay);
    FRepeatTimer->SetOnTimer(Method<&TsxCustomButton::FirstRepeatTick>(this));
    FRepeatTimer->SetEnabled(true);
}

void TsxCustomButton::FirstRepeatTick(TObject* Sender) {
    if (PressLost()) return EndLostRepeat();
    // The first tick does not click. It only switches the timer to the faster interval and to
    // RepeatTick.
    FRepeatTimer->SetOnTimer(Method<&TsxCustomButton::RepeatTick>(this));
    FRepeatTimer->SetInterval(RepeatInterval);
}

bool TsxCustomButton::PressLost() {
    IsxScene* scene = Scene();
    // The press counts as lost when it has ended, when there is no scene, when another control
    // holds the capture, or when the left button is no longer down.
    return !FPressing || !scene || scene->GetCaptured() != this || !GetMouseButtons().Contains(ssLeft);
}

void TsxCustomButton::EndLostRepeat() {
    // A held button gets no moves: the timer is the first to learn that the
    // release went elsewhere, and ends the press the way every control's is.
    if (FPressing)
        EndLostPress({});
    else
        FRepeatTimer->SetEnabled(false);
}

void TsxCustomButton::RepeatTick(TObject* Sender) {
    // A click that runs a modal loop lets ticks through: they wait for it.
    if (FInRepeatClick) return;
    if (PressLost()) return EndLostRepeat();
    TWeakRef<TsxCustomButton> alive(this);
    FInRepeatClick = true;
    Click();
    // The flag is cleared only if the click left the button alive.
    if (alive) FInRepeatClick = false;
}

// Clicking ------------------------------------------------------------------------

void TsxCustomButton::HandModalResultToForm() {
    IsxScene* scene = Scene();
    // Walks the owner chain up from the scene's owner, and the first TCustomForm found takes the
    // result. With no form, nothing happens.
    for (TComponent* c = scene ? scene->GetOwner() : nullptr; c; c = c->Owner())
        if (auto* form = dynamic_cast<TCustomForm*>(c)) return form->SetModalResult(FModalResult);
}

void TsxCustomButton::Click() {
    TWeakRef<TsxCustomButton> alive(this);
    // mrNone leaves the form alone. Otherwise the form gets the result before OnClick runs.
    if (FModalResult != mrNone) HandModalResultToForm();
    if (alive) TsxTextControl::Click();
}

void TsxCustomButton::DblClick() {
    TWeakRef<TsxCustomButton> alive(this);
    TsxTextControl::DblClick();
    if (alive) Click();
}

void TsxCustomButton::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxCustomButton> alive(this);
    TsxTextControl::KeyDown(Key, KeyChar, Shift);
    // Key is read after the base handler, which takes it by reference and may change it.
    if (alive && (Key == VK_RETURN || Key == VK_SPACE)) Click();
}

void TsxCustomButton::SetData(const Variant& Value) {
    if (sxVariantIsEvent(Value)) OnClick = sxVariantToEventOf<void(TObject*)>(Value);
}
