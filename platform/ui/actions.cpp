/*
 * Connects commands to the controls that show them. A link registers with one action, and the
 * action keeps a list of its client links so it can push changes and clear them when it dies. A
 * contained action joins an action list, whose OnExecute and OnUpdate handlers get the first
 * chance to handle it. TCustomAction's setters hand each new value to every link before storing it
 * and firing Change. Free notifications clear the pointers that actions and lists hold when the
 * component they refer to is destroyed.
 */
#include "platform/ui/actions.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"
#include "platform/ui/image_list.h"

// TBasicActionLink ------------------------------------------------------------

TBasicActionLink::~TBasicActionLink() {
    // UnRegisterChanges also clears FAction.
    if (FAction) FAction->UnRegisterChanges(this);
}

// FAction is not assigned here. UnRegisterChanges clears it and RegisterChanges sets it, so a null
// Value leaves the link without an action.
void TBasicActionLink::SetAction(TBasicAction* Value) {
    if (Value == FAction) return;
    if (FAction) FAction->UnRegisterChanges(this);
    if (Value) Value->RegisterChanges(this);
}

bool TBasicActionLink::Execute(TComponent* AComponent) {
    if (!FAction) return false;
    // Taken before the handler runs, so the action's survival can be checked afterwards.
    TWeakRef<TBasicAction> action(FAction);
    // ActionComponent is only set for the duration of the handler and is cleared on both paths.
    FAction->SetActionComponent(AComponent);
    bool result = false;
    try {
        result = FAction->Execute();
    } catch (...) {
        // The handler may have freed the action.
        if (action) action->SetActionComponent(nullptr);
        throw;
    }
    if (action) action->SetActionComponent(nullptr);
    return result;
}

bool TBasicActionLink::Update() { return FAction && FAction->Update(); }

void TBasicActionLink::Change() {
    if (OnChange) OnChange(FAction);
}

// TBasicAction ----------------------------------------------------------------

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

// Each UnRegisterChanges call removes the last entry and clears that link's FAction, so the loop
// ends with every link detached.
TBasicAction::~TBasicAction() {
    while (!FClients.empty()) UnRegisterChanges(FClients.back());
}

bool TBasicAction::Execute() {
    if (!FOnExecute) return false;
    FOnExecute(this);
    return true;
}

bool TBasicAction::Update() {
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

void TBasicAction::SetOnExecute(const TNotifyEvent& Value) {
    // Every client link is handed the new handler before FOnExecute changes. OnChange fires only
    // for a different value.
    if (Value == FOnExecute) return;
    ForEachClient<TBasicActionLink>([&](TBasicActionLink& link) { link.SetOnExecute(Value); });
    FOnExecute = Value;
    Change();
}

// The free notification lets Notification clear the pointer if the component is destroyed while it
// is held.
void TBasicAction::SetActionComponent(TComponent* Value) {
    if (Value == FActionComponent) return;
    if (FActionComponent) FActionComponent->RemoveFreeNotification(this);
    FActionComponent = Value;
    if (Value) Value->FreeNotification(this);
}

// There is no duplicate check. Going through SetAction keeps a link registered with at most one
// action, because the old action is left first.
void TBasicAction::RegisterChanges(TBasicActionLink* Value) {
    Value->FAction = this;
    FClients.push_back(Value);
}

// An unknown link is ignored and keeps its FAction.
void TBasicAction::UnRegisterChanges(TBasicActionLink* Value) {
    auto at = std::find(FClients.begin(), FClients.end(), Value);
    if (at == FClients.end()) return;
    FClients.erase(at);
    Value->FAction = nullptr;
}

void TBasicAction::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FActionComponent) FActionComponent = nullptr;
}

void TBasicAction::Change() {
    if (OnChange) OnChange(this);
}

// TContainedAction ------------------------------------------------------------

TContainedAction::TContainedAction(TComponent* AOwner) : TBasicAction(AOwner) {}

TContainedAction::~TContainedAction() {
    // Keeps the list from holding a pointer to a destroyed action.
    if (FActionList) FActionList->RemoveAction(this);
}

void TContainedAction::DeclareProperties(TPropertyList& p) {
    p.String("Category", &TContainedAction::Category, &TContainedAction::SetCategory);
}

bool TContainedAction::Execute() {
    // When the list's OnExecute sets Handled, the action's own handler does not run and the result
    // is true.
    if (FActionList && FActionList->ExecuteAction(this)) return true;
    return TBasicAction::Execute();
}

bool TContainedAction::Update() {
    if (FActionList && FActionList->UpdateAction(this)) return true;
    return TBasicAction::Update();
}

// The list's AddAction and RemoveAction maintain FActionList; this method never writes it
// directly.
void TContainedAction::SetActionList(TCustomActionList* Value) {
    if (Value == FActionList) return;
    if (FActionList) FActionList->RemoveAction(this);
    if (Value) Value->AddAction(this);
}

void TContainedAction::SetCategory(const std::string& Value) {
    if (Value == FCategory) return;
    FCategory = Value;
    Change();
}

int TContainedAction::Index() const {
    if (!FActionList) return -1;
    const auto& list = FActionList->FActions;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// The action is removed first and then inserted at the clamped position. With three actions,
// SetIndex(10) clamps to 2 and puts it last, and SetIndex(-5) puts it first.
void TContainedAction::SetIndex(int Value) {
    if (!FActionList) return;
    auto& list = FActionList->FActions;
    std::erase(list, this);
    list.insert(list.begin() + std::clamp(Value, 0, static_cast<int>(list.size())), this);
}

TComponent* TContainedAction::GetParentComponent() const { return FActionList; }

// Parents that are not action lists are ignored.
void TContainedAction::SetParentComponent(TComponent* AParent) {
    if (auto* list = dynamic_cast<TCustomActionList*>(AParent)) SetActionList(list);
}

// TCustomAction ---------------------------------------------------------------

TCustomAction::TCustomAction(TComponent* AOwner) : TContainedAction(AOwner) {}

bool TCustomAction::Execute() {
    // Both suspended states return false without updating or executing.
    if (ActionList() && ActionList()->State() != asNormal) return false;
    TWeakRef<TCustomAction> self(this);
    // Update runs user handlers that may free this action, so the weak reference is checked before
    // any field is touched.
    Update();
    if (!self) return false;
    // Group 0 toggles either way. In a group, an unchecked action becomes checked and unchecks its
    // peers, while a checked one stays checked.
    if (FEnabled && FAutoCheck && (!FChecked || FGroupIndex == 0)) SetChecked(!FChecked);
    return FEnabled && TContainedAction::Execute();
}

// The handler may rewrite HintStr in place.
bool TCustomAction::DoHint(std::string& HintStr) {
    bool canShow = true;
    if (OnHint) OnHint(HintStr, canShow);
    return canShow;
}

void TCustomAction::SetCaption(const std::string& Value) {
    // All these setters follow one pattern: links first, then the field, then Change, and only
    // when the value differs.
    if (StoreProperty(FCaption, Value, &TActionLink::SetCaption)) Change();
}

void TCustomAction::SetEnabled(bool Value) {
    if (StoreProperty(FEnabled, Value, &TActionLink::SetEnabled)) Change();
}

void TCustomAction::SetHint(const std::string& Value) {
    if (StoreProperty(FHint, Value, &TActionLink::SetHint)) Change();
}

void TCustomAction::SetVisible(bool Value) {
    if (StoreProperty(FVisible, Value, &TActionLink::SetVisible)) Change();
}

void TCustomAction::SetChecked(bool Value) {
    if (!StoreProperty(FChecked, Value, &TActionLink::SetChecked)) return;
    // Run after the value is stored. A peer's SetChecked(false) does not call UncheckGroup again,
    // and already-unchecked peers stop at the equality test.
    if (Value && FGroupIndex > 0) UncheckGroup();
    Change();
}

void TCustomAction::UncheckGroup() {
    // A group only covers actions of the same list; without a list nothing is unchecked.
    TCustomActionList* list = ActionList();
    if (!list) return;
    for (int i = 0; i < list->ActionCount(); ++i) {
        auto* other = dynamic_cast<TCustomAction*>(list->Actions(i));
        if (other && other != this && other->FGroupIndex == FGroupIndex) other->SetChecked(false);
    }
}

void TCustomAction::SetAutoCheck(bool Value) {
    if (StoreProperty(FAutoCheck, Value, &TActionLink::SetAutoCheck)) Change();
}

void TCustomAction::SetGroupIndex(int Value) {
    if (!StoreProperty(FGroupIndex, Value, &TActionLink::SetGroupIndex)) return;
    // Joining a group with this action checked leaves it the group's only one.
    if (FChecked && Value > 0) UncheckGroup();
    Change();
}

void TCustomAction::SetHelpContext(int Value) {
    if (StoreProperty(FHelpContext, Value, &TActionLink::SetHelpContext)) Change();
}

void TCustomAction::SetImageIndex(int Value) {
    if (StoreProperty(FImageIndex, Value, &TActionLink::SetImageIndex)) Change();
}

void TCustomAction::SetShortCut(TShortCut Value) {
    if (StoreProperty(FShortCut, Value, &TActionLink::SetShortCut)) Change();
}

// TActionLink -------------------------------------------------------------------

TCustomAction* TActionLink::CustomAction() const { return dynamic_cast<TCustomAction*>(Action()); }

// Every property counts as linked exactly when the action is a TCustomAction.
bool TActionLink::IsCaptionLinked() { return CustomAction() != nullptr; }
bool TActionLink::IsCheckedLinked() { return CustomAction() != nullptr; }
bool TActionLink::IsEnabledLinked() { return CustomAction() != nullptr; }
bool TActionLink::IsGroupIndexLinked() { return CustomAction() != nullptr; }
bool TActionLink::IsHelpContextLinked() { return CustomAction() != nullptr; }
bool TActionLink::IsHintLinked() { return CustomAction() != nullptr; }
bool TActionLink::IsImageIndexLinked() { return CustomAction() != nullptr; }
bool TActionLink::IsShortCutLinked() { return CustomAction() != nullptr; }
bool TActionLink::IsVisibleLinked() { return CustomAction() != nullptr; }

// TAction -------------------------------------------------------------------------

void TAction::DeclareProperties(TPropertyList& p) {
    using T = TCustomAction;
    // The defaults match TCustomAction's field initialisers: enabled, visible, unchecked, no group
    // and ImageIndex -1.
    p.Bool("AutoCheck", &T::AutoCheck, &T::SetAutoCheck).Default(false);
    p.String("Caption", &T::Caption, &T::SetCaption);
    p.Bool("Checked", &T::Checked, &T::SetChecked).Default(false);
    p.Bool("Enabled", &T::Enabled, &T::SetEnabled).Default(true);
    p.Integer("GroupIndex", &T::GroupIndex, &T::SetGroupIndex).Default(0);
    p.Integer("HelpContext", &T::HelpContext, &T::SetHelpContext).Default(0);
    p.String("Hint", &T::Hint, &T::SetHint);
    p.Integer("ImageIndex", &T::ImageIndex, &T::SetImageIndex).Default(-1);
    p.Integer("ShortCut", &T::ShortCut, &T::SetShortCut).Default(0);
    p.Bool("Visible", &T::Visible, &T::SetVisible).Default(true);
    p.Event("OnExecute", &TBasicAction::OnExecute, &TBasicAction::SetOnExecute);
    p.Event("OnHint", &T::OnHint);
    p.Event("OnUpdate", &TBasicAction::OnUpdate);
}

// TCustomActionList ---------------------------------------------------------------

TCustomActionList::TCustomActionList(TComponent* AOwner)
    : TComponent(AOwner), FImageChangeLink(new TChangeLink()) {
    // Picture changes reported through this link arrive at ImageListChange.
    FImageChangeLink->OnChange = Method<&TCustomActionList::ImageListChange>(this);
}

TCustomActionList::~TCustomActionList() {
    // Detaches the change link from the image list before the owned link is destroyed.
    SetImages(nullptr);
    while (!FActions.empty()) FActions.back()->Free();
}

TContainedAction* TCustomActionList::Actions(int Index) const {
    // Out-of-range indexes go to RaiseListIndexError before the vector is indexed.
    if (Index < 0 || Index >= ActionCount()) RaiseListIndexError(Index);
    return FActions[static_cast<size_t>(Index)];
}

TContainedAction* TCustomActionList::ActionByName(const std::string& Name) const {
    // Returns the first match in list order.
    for (TContainedAction* action : FActions)
        if (SameText(action->Name(), Name)) return action;
    return nullptr;
}

// A null action, or one already in this list, is ignored. An action in another list is moved, so
// it is always in at most one list.
void TCustomActionList::AddAction(TContainedAction* Action) {
    if (!Action || Action->FActionList == this) return;
    if (Action->FActionList) Action->FActionList->RemoveAction(Action);
    FActions.push_back(Action);
    Action->FActionList = this;
    // The free notification lets Notification drop the action if it is destroyed elsewhere.
    Action->FreeNotification(this);
}

// An action not in the list is ignored, and its FActionList is left unchanged.
void TCustomActionList::RemoveAction(TContainedAction* Action) {
    auto at = std::find(FActions.begin(), FActions.end(), Action);
    if (at == FActions.end()) return;
    FActions.erase(at);
    Action->FActionList = nullptr;
    Action->RemoveFreeNotification(this);
}

bool TCustomActionList::ExecuteAction(TBasicAction* Action) {
    // Handled starts false, so with no handler the action's own handler runs.
    bool handled = false;
    if (OnExecute) OnExecute(Action, handled);
    return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* Action) {
    bool handled = false;
    if (OnUpdate) OnUpdate(Action, handled);
    return handled;
}

// The list neither owns nor frees the image list. It holds a free notification so Notification can
// clear FImages.
void TCustomActionList::SetImages(TCustomImageList* Value) {
    if (Value == FImages) return;
    if (FImages) {
        FImages->UnRegisterChanges(FImageChangeLink.get());
        FImages->RemoveFreeNotification(this);
    }
    FImages = Value;
    if (Value) {
        Value->RegisterChanges(FImageChangeLink.get());
        Value->FreeNotification(this);
    }
}

void TCustomActionList::SetState(TActionListState Value) {
    // OnStateChange fires only on a real change.
    if (Value == FState) return;
    FState = Value;
    if (OnStateChange) OnStateChange(this);
}

// Only actions owned by Root are streamed as children here. Actions owned elsewhere are left to
// their owner.
void TCustomActionList::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    for (TContainedAction* action : FActions)
        if (action->Owner() == Root) Proc(action);
}

void TCustomActionList::SetChildOrder(TComponent* Child, int Order) {
    // Children of other lists and non-actions are ignored.
    if (auto* action = dynamic_cast<TContainedAction*>(Child); action && action->FActionList == this)
        action->SetIndex(Order);
}

void TCustomActionList::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // Compared as pointers only: the component may be half destroyed, and
    // both kinds have already let go of this list themselves.
    if (AComponent == FImages) FImages = nullptr;
    // An action destroyed elsewhere is dropped from the list, which also clears its FActionList.
    auto action = std::find(FActions.begin(), FActions.end(), AComponent);
    if (action != FActions.end()) RemoveAction(*action);
}

void TCustomActionList::Change() {
    if (OnChange) OnChange(this);
    // Each action's Change fires its own OnChange.
    for (size_t i = 0; i < FActions.size(); ++i) FActions[i]->Change();
}

void TCustomActionList::ImageListChange(TObject* Sender) {
    // Changes reported by any other image list are ignored.
    if (Sender == FImages) Change();
}

// Images is stored as a component reference, and State defaults to asNormal.
void TActionList::DeclareProperties(TPropertyList& p) {
    using T = TCustomActionList;
    p.Component("Images", &T::Images, &T::SetImages);
    p.Enum("State", &T::State, &T::SetState).Default(asNormal);
    p.Event("OnChange", &T::OnChange);
    p.Event("OnExecute", &T::OnExecute);
    p.Event("OnStateChange", &T::OnStateChange);
    p.Event("OnUpdate", &T::OnUpdate);
}
