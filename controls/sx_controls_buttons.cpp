/*
 * Implements the push buttons' key and click behaviour and the starting sizes of the circle and
 * speed buttons. Each handler that runs inherited code or Click first takes a weak reference to
 * the button. It stops once that reference is gone, because those calls may free the button.
 * Default and cancel buttons act in DialogKey after the inherited handling. The pop-up button
 * opens its menu after the inherited click.
 */
#include "controls/sx_controls_buttons.h"

#include "platform/rtl/sysutils.h"
#include "platform/ui/menus.h"

void TsxButton::DeclareProperties(TPropertyList& p) {
    using T = TsxButton;
    p.Bool("Default", &T::Default, &T::SetDefault).Default(false);
    p.Bool("Cancel", &T::Cancel, &T::SetCancel).Default(false);
}

void TsxButton::DialogKey(std::uint16_t& Key, TShiftState Shift) {
    // The inherited handling and Click may free the button; the weak reference tells each later
    // step to stop.
    TWeakRef<TsxButton> alive(this);
    TsxCustomButton::DialogKey(Key, Shift);
    if (!alive) return;
    // Key is zeroed before Click, so the Escape test below no longer matches: a button that is
    // both default and cancel clicks only once on Return.
    if (FDefault && Key == VK_RETURN) {
        Key = 0;
        Click();
        if (!alive) return;
    }
    if (FCancel && Key == VK_ESCAPE) {
        Key = 0;
        Click();
    }
}

TsxCircleButton::TsxCircleButton(TComponent* AOwner) : TsxButton(AOwner) {
    SetWidth(21);
    SetHeight(21);
}

void TsxPopupButton::DeclareProperties(TPropertyList& p) {
    p.Component("PopupMenu", &TsxPopupButton::PopupMenu, &TsxPopupButton::SetPopupMenu);
}

TPopupMenu* TsxPopupButton::PopupMenu() const { return dynamic_cast<TPopupMenu*>(FPopupMenu.Get()); }

void TsxPopupButton::SetPopupMenu(TPopupMenu* Value) { FPopupMenu.Reset(Value); }

void TsxPopupButton::Click() {
    TWeakRef<TsxPopupButton> alive(this);
    TsxButton::Click();
    if (!alive) return;
    TPopupMenu* menu = PopupMenu();
    IsxScene* scene = Scene();
    if (!menu || !scene) return;
    // The local point (0, Height) is the bottom-left corner, taken to absolute and then screen
    // coordinates; on a 21-high button the menu opens 21 units below the button's top.
    const TsxPoint screen = scene->LocalToScreen(LocalToAbsolute({0, Height()}));
    menu->SetPopupComponent(this);
    // The chosen item runs once the menu has closed and this event returned,
    // so its handler may free the button and the menu.
    menu->Popup(Round32(screen.X), Round32(screen.Y));
}

TsxSpeedButton::TsxSpeedButton(TComponent* AOwner) : TsxCustomButton(AOwner) {
    SetCanFocused(false);
    SetRepeatClick(true);
    SetWidth(23);
    SetHeight(23);
}

void TsxSpeedButton::DeclareProperties(TPropertyList& p) {
    using T = TsxSpeedButton;
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(false);
    p.Bool("RepeatClick", &T::RepeatClick, &T::SetRepeatClick).Default(true);
}
