#include "platform/rtl/component.h"

#include <algorithm>

#include "platform/rtl/filer.h"
#include "platform/rtl/sysutils.h"

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Free has done this already; only a component deleted without it gets here
    // unnotified, and is then heard of as the base part it has become.
    Destroying();
    SendFreeNotifications();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DeclareProperties(TPropertyList& p) {
    p.String("Name", &TComponent::FName, &TComponent::SetName).Stored(false);
    p.Integer("Tag", &TComponent::FTag, &TComponent::SetTag).Default(0);
}

void TComponent::BeforeDestruction() {
    Destroying();
    SendFreeNotifications();
}

void TComponent::SendFreeNotifications() {
    // Take entries off one at a time: a notified component may change the list.
    while (FFreeNotifies && !FFreeNotifies->empty()) {
        TComponent* c = FFreeNotifies->back();
        FFreeNotifies->pop_back();
        c->Notification(this, opRemove);
    }
    delete FFreeNotifies;
    FFreeNotifies = nullptr;
}

void TComponent::Destroying() {
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState.Include(csDestroying);
    for (TComponent* c : FComponents) c->Destroying();
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount()) RaiseListIndexError(Index);
    return FComponents[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    auto& list = FOwner->FComponents;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    if (AName.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, AName)) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    AComponent->ValidateContainer(this);
    ValidateRename(AComponent, "", AComponent->FName);
    Insert(AComponent);
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    Notification(AComponent, opRemove);
    Remove(AComponent);
    AComponent->SetDesigning(false);
}

void TComponent::Insert(TComponent* AComponent) {
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
    AComponent->FOwner = nullptr;
    auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (it != FComponents.end()) FComponents.erase(it);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        Remove(c);
        c->Free();
    }
}

void TComponent::SetName(const std::string& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsValidIdent(NewName)) throw EComponentError(FormatMsg(rtlmsg::InvalidName, {NewName}));
    if (FOwner)
        FOwner->ValidateRename(this, FName, NewName);
    else
        ValidateRename(nullptr, FName, NewName);
    ChangeName(NewName);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName) {
    if (AComponent && !SameText(CurName, NewName) && !NewName.empty()) {
        TComponent* other = FindComponent(NewName);
        if (other && other != AComponent) throw EComponentError(FormatMsg(rtlmsg::DuplicateName, {NewName}));
    }
}

void TComponent::SetSubComponent(bool Value) {
    if (Value)
        FComponentStyle.Include(csSubComponent);
    else
        FComponentStyle.Exclude(csSubComponent);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
    SetComponentStateFlag(csDesigning, Value);
    if (SetChildren)
        for (TComponent* c : FComponents) c->SetDesigning(Value, true);
}

void TComponent::SetComponentStateFlag(TComponentStateItem s, bool on) {
    if (on)
        FComponentState.Include(s);
    else
        FComponentState.Exclude(s);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    if (FOwner && AComponent == FOwner) return;
    if (!FFreeNotifies) FFreeNotifies = new std::vector<TComponent*>();
    if (std::find(FFreeNotifies->begin(), FFreeNotifies->end(), AComponent) == FFreeNotifies->end()) {
        FFreeNotifies->push_back(AComponent);
        FComponentState.Include(csFreeNotification);
        AComponent->FreeNotification(this);
    }
}

void TComponent::RemoveNotification(TComponent* AComponent) {
    if (!FFreeNotifies) return;
    auto it = std::find(FFreeNotifies->begin(), FFreeNotifies->end(), AComponent);
    if (it != FFreeNotifies->end()) FFreeNotifies->erase(it);
    if (FFreeNotifies->empty()) {
        delete FFreeNotifies;
        FFreeNotifies = nullptr;
        FComponentState.Exclude(csFreeNotification);
    }
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    RemoveNotification(AComponent);
    AComponent->RemoveNotification(this);
}

void TComponent::ReadState(TReader& Reader) { Reader.ReadData(this); }

void TComponent::WriteState(TWriter& Writer) { Writer.WriteData(this); }

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent) RemoveNotification(AComponent);
    // Owned components hear of every insertion and removal below the owner. A
    // handler may free components, so the bound is read again on every step.
    for (size_t i = 0; i < FComponents.size(); ++i) FComponents[i]->Notification(AComponent, Operation);
}

std::string TComponent::GetNamePath() const { return FName; }
