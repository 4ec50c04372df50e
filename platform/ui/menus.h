// Pop-up menus built in code (or read from stored forms) and shown at a
// screen point:
//
//   TPopupMenu* menu = new TPopupMenu(this);
//   TMenuItem* copy = new TMenuItem(this);
//   copy->SetCaption("&Copy");
//   copy->OnClick = Method<&TMyForm::CopyClick>(this);
//   menu->Items()->Add(copy);
//   menu->Popup(X, Y);
//
// The chosen item's OnClick runs after the menu has closed and the event that
// opened it has returned, so a handler may free whatever opened the menu (the
// menu itself included). Tests script the user's choice with
// SetPopupMenuChooser instead of showing a menu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/events.h"
#include "platform/rtl/types.h"

class TPopupMenu;

class TMenuItem : public TComponent {
    SX_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    static void DeclareProperties(TPropertyList& p);

    // Leaves the parent item and frees the sub-items, while whole.
    void BeforeDestruction() override;

    // "&" marks the access key; "-" makes the item a separator.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    bool IsSeparator() const { return FCaption == "-"; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    // A radio entry: its check shows as a radio mark, and the radio entries
    // next to each other with the same GroupIndex form one group of choices.
    // Checking one leaves the others as they are: the caller checks exactly one.
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value) { FRadioItem = Value; }
    std::uint8_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(std::uint8_t Value) { FGroupIndex = Value; }

    // Sub-items: the parent frees those still inside when it goes.
    int Count() const { return static_cast<int>(FItems.size()); }
    // nullptr for an index outside the list.
    TMenuItem* Items(int Index) const;
    TMenuItem* Parent() const { return FParent; }
    // Takes Item out of its present parent first; an index out of range appends.
    void Insert(int Index, TMenuItem* Item);
    void Add(TMenuItem* Item) { Insert(Count(), Item); }
    void Remove(TMenuItem* Item);
    int IndexOf(const TMenuItem* Item) const;
    // Frees every sub-item.
    void Clear();

    // OnClick.
    virtual void Click();

    // Stored forms: sub-items are children of their item, top items of their menu.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

    TNotifyEvent OnClick;

private:
    friend class TPopupMenu;
    std::string FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    bool FRadioItem = false;
    std::uint8_t FGroupIndex = 0;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TPopupMenu* FMenu = nullptr;  // set on the root item of a pop-up menu
};

class TPopupMenu : public TComponent {
    SX_CLASS(TPopupMenu, TComponent)
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    static void DeclareProperties(TPropertyList& p);
    void BeforeDestruction() override;

    // The invisible root whose sub-items the menu shows.
    TMenuItem* Items() const { return FItems; }
    // Fires OnPopup, shows the menu at the screen point until the user chooses
    // or dismisses it, fires OnClose, and queues the chosen enabled item's Click.
    void Popup(int X, int Y);
    // The component the menu was last opened for (set by the caller); cleared
    // when that component is freed.
    TComponent* PopupComponent() const;
    void SetPopupComponent(TComponent* Value);

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    TNotifyEvent OnPopup;
    TNotifyEvent OnClose;

private:
    TMenuItem* FItems = nullptr;
    TWeakRef<TComponent> FPopupComponent;
};

// Chooses in place of the user: gets the menu and the point it pops up at and
// answers the item chosen (nullptr: dismissed). An empty chooser restores the
// real menus.
using TPopupMenuChooser = std::function<TMenuItem*(TPopupMenu& Menu, const TPoint& ScreenPoint)>;
void SetPopupMenuChooser(TPopupMenuChooser Chooser);
