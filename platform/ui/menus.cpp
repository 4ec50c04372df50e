/*
 * Builds pop-up menus as trees of TMenuItem and shows them as a native QMenu, or asks a chooser
 * set for tests. Each item owns the sub-items in its list and points back to its parent. A
 * TPopupMenu holds a hidden root item whose sub-items are the entries shown. Popup fires OnPopup,
 * gets the choice, fires OnClose, then queues the chosen item's Click.
 */
#include "platform/ui/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <algorithm>
#include <map>

#include "platform/ui/deferred.h"

namespace {
// Set by SetPopupMenuChooser; while it holds a function, Popup asks it instead of showing a QMenu.
TPopupMenuChooser gChooser;

// Fills Menu with the visible sub-items of Item; Actions maps back to items.
void BuildMenu(QMenu& Menu, const TMenuItem& Item, std::map<QAction*, TWeakRef<TMenuItem>>& Actions) {
    // The radio group in progress: neighbouring radio entries of one GroupIndex.
    QActionGroup* group = nullptr;
    int groupIndex = -1;
    for (int i = 0; i < Item.Count(); ++i) {
        TMenuItem* sub = Item.Items(i);
        if (!sub->Visible()) continue;
        // A non-radio entry or a change of GroupIndex ends the current group; hidden items were
        // skipped above, so they do not split one. Radio entries with GroupIndex 1, 1, 2 give two
        // groups: the first two share one, and the third starts a new one.
        if (!sub->RadioItem() || sub->GroupIndex() != groupIndex) group = nullptr;
        if (sub->IsSeparator()) {
            Menu.addSeparator();
            continue;
        }
        const QString caption = QString::fromStdString(sub->Caption());
        // An item with sub-items becomes a submenu with no action of its own, so it never enters
        // Actions and cannot be chosen.
        if (sub->Count() > 0) {
            QMenu* child = Menu.addMenu(caption);
            child->setEnabled(sub->Enabled());
            BuildMenu(*child, *sub, Actions);
            continue;
        }
        QAction* action = Menu.addAction(caption);
        action->setEnabled(sub->Enabled());
        if (sub->RadioItem()) {
            // An exclusive group is what makes the style draw a radio mark.
            if (!group) {
                group = new QActionGroup(&Menu);
                groupIndex = sub->GroupIndex();
            }
            action->setActionGroup(group);
            action->setCheckable(true);
        } else {
            // An unchecked plain item is not checkable, so it shows no check box and setChecked
            // below has no effect on it.
            action->setCheckable(sub->Checked());
        }
        action->setChecked(sub->Checked());
        // The weak reference lets an item freed while the menu is open come back as nullptr.
        Actions[action] = TWeakRef<TMenuItem>(sub);
    }
}

TMenuItem* RunNativeMenu(const TMenuItem& Items, const TPoint& P) {
    QMenu menu;
    std::map<QAction*, TWeakRef<TMenuItem>> actions;
    BuildMenu(menu, Items, actions);
    // exec runs a nested event loop until the user chooses or dismisses the menu; a dismissal
    // gives nullptr, which is no key of actions, so nullptr is returned.
    QAction* chosen = menu.exec(QPoint(P.X, P.Y));
    const auto found = actions.find(chosen);
    return found == actions.end() ? nullptr : found->second.Get();
}
}  // namespace

// TMenuItem ---------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    if (FParent) FParent->Remove(this);
    Clear();
}

void TMenuItem::DeclareProperties(TPropertyList& p) {
    p.String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    p.Bool("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
    p.Bool("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
    p.Integer("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
    p.Bool("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
    p.Bool("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
    p.Event("OnClick", &TMenuItem::OnClick);
}

void TMenuItem::BeforeDestruction() {
    TComponent::BeforeDestruction();
    if (FParent) FParent->Remove(this);
    Clear();
}

TMenuItem* TMenuItem::Items(int Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return FItems[static_cast<size_t>(Index)];
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (!Item || Item == this) return;
    // The item leaves its old parent before Index is clamped, so moving an item within this list
    // counts it once. In a list of three, moving the first item to index 3 leaves two items,
    // clamps 3 to 2 and appends it.
    if (Item->FParent) Item->FParent->Remove(Item);
    Index = std::clamp(Index, 0, Count());
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* Item) {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end()) return;
    FItems.erase(it);
    Item->FParent = nullptr;
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Clear() {
    while (!FItems.empty()) {
        TMenuItem* item = FItems.back();
        FItems.pop_back();
        // Cleared before Free so the sub-item's own teardown finds no parent and does not call
        // Remove on this list while the loop empties it.
        item->FParent = nullptr;
        item->Free();
    }
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

void TMenuItem::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    for (TMenuItem* item : FItems)
        if (item->Owner() == Root) Proc(item);
}

TComponent* TMenuItem::GetParentComponent() const {
    // Top items report the menu rather than its hidden root, matching SetParentComponent, which
    // adds them to the menu's root.
    if (FParent && FParent->FMenu) return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
    if (auto* item = dynamic_cast<TMenuItem*>(Value))
        item->Add(this);
    else if (auto* menu = dynamic_cast<TPopupMenu*>(Value))
        menu->Items()->Add(this);
}

// TPopupMenu --------------------------------------------------------------------

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(nullptr)) {
    // The root has no owner; the menu frees it itself, and FMenu marks it for GetParentComponent.
    FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu() { FreeAndNil(FItems); }

void TPopupMenu::DeclareProperties(TPropertyList& p) {
    p.Event("OnClose", &TPopupMenu::OnClose);
    p.Event("OnPopup", &TPopupMenu::OnPopup);
}

void TPopupMenu::BeforeDestruction() {
    TComponent::BeforeDestruction();
    FreeAndNil(FItems);
}

void TPopupMenu::Popup(int X, int Y) {
    // OnPopup, the chooser or the native menu's nested loop may free the menu, so the weak
    // reference is checked after each before members are touched.
    TWeakRef<TPopupMenu> self(this);
    if (OnPopup) OnPopup(this);
    if (!self) return;
    const TPoint point{X, Y};
    TMenuItem* chosen = gChooser ? gChooser(*this, point) : RunNativeMenu(*FItems, point);
    if (!self) return;
    if (OnClose) OnClose(this);
    // Checked here as well because a chooser may answer a disabled item.
    if (!chosen || !chosen->Enabled()) return;
    TWeakRef<TMenuItem> item(chosen);
    // Click runs later from the queue; an item freed in the meantime is skipped.
    QueueCall([item] {
        if (TMenuItem* i = item.Get()) i->Click();
    });
}

TComponent* TPopupMenu::PopupComponent() const { return FPopupComponent.Get(); }

void TPopupMenu::SetPopupComponent(TComponent* Value) { FPopupComponent.Reset(Value); }

void TPopupMenu::GetChildren(const TGetChildProc& Proc, TComponent* Root) { FItems->GetChildren(Proc, Root); }

// An empty function makes gChooser test false, which brings back the native menu.
void SetPopupMenuChooser(TPopupMenuChooser Chooser) { gChooser = std::move(Chooser); }
